// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <cmath>

#include "formula/Formelcompclass.h"
#include "formula/Funktionstabelle.h"
#include "formula/Zahltext.h"

using namespace formelinterna;

namespace {

// Every written form of the table, with the code it stands for.
std::vector<std::pair<QString, QString>> schreibweisen() {
    std::vector<std::pair<QString, QString>> s;
    for (const Funktion& f : f_funktionen()) {
        for (const char16_t* name : f.namen) {
            if (name != nullptr) {
                s.emplace_back(QString::fromUtf16(name), QString::fromUtf16(f.code));
            }
        }
    }
    return s;
}

}  // namespace

TEST(Funktionstabelle, JedeSchreibweiseWirdIhrCode) {
    // A shorter name replaced before a longer one that contains it ("sin" before "sinh")
    // would leave a piece of the longer one behind.
    for (const auto& [name, code] : schreibweisen()) {
        Formelcompclass e;
        EXPECT_EQ(e.f_reinigung(QStringLiteral("2") + name + QStringLiteral("(3)")),
                  QStringLiteral("2") + code + QStringLiteral("(3)"))
            << name.toStdString();
    }
}

TEST(Funktionstabelle, KeineSchreibweiseIstEineVariable) {
    // What the evaluation reads as a function the calculator must not ask a value for.
    for (const auto& [name, code] : schreibweisen()) {
        Formelcompclass e;
        EXPECT_EQ(e.f_variablensuche(QStringLiteral("y=(x)") + name + QStringLiteral("(2)")),
                  QStringLiteral("x;"))
            << name.toStdString();
    }
    Formelcompclass e;
    const QString r = e.f_formelAuswertungEinfach("y=arctan(x)+NUk(5;2)//x;1;1;1");
    EXPECT_NEAR(f_zahlLesen(QStringView(r).mid(1)), std::atan(1.0) + 10.0, 1e-12);
    // Words the evaluation does not know stay out of the list as well.
    EXPECT_EQ(e.f_variablensuche("y=integral(x)+INV(R)*NUK(5;2)"), QStringLiteral("x;R;"));
}

TEST(Funktionstabelle, JedeFunktionHatIhrenPlatzInDerAuswertung) {
    // Each one-argument function is evaluated once, in a fixed order, by the member that the
    // table names; the multi-argument functions are found by their code.
    std::vector<int> raenge;
    for (const Funktion* f : f_auswertungsfolge()) {
        EXPECT_EQ(&f_funktion(f->member), f);
        raenge.push_back(f->rang);
    }
    std::vector<int> erwartet(raenge.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        erwartet[i] = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(raenge, erwartet);
    for (const Funktion& f : f_funktionen()) {
        if (f.art == Funktionsart::MehrereArgumente) {
            EXPECT_EQ(f_mehrfachfunktion(QStringView(f.code)), &f);
        }
    }
    EXPECT_EQ(f_mehrfachfunktion(u"§§07"), nullptr);
}
