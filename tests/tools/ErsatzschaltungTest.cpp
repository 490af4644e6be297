// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"
#include "tools/Ersatzschaltung.h"

using namespace Ersatzschaltung;

namespace {

// The start unit index of every input, in the order of the Eingabe enumeration.
std::array<int, kEingaben> starteinheiten() {
    std::array<int, kEingaben> e{};
    for (int i = 0; i < kEingaben; ++i) {
        e[static_cast<std::size_t>(i)] = starteinheit(static_cast<Eingabe>(i));
    }
    return e;
}

// All seven inputs are 1. With the start units this means R1 = 1 kOhm, C1 = 1 µF and f = 1 kHz, as
// the cases below use.
const std::array<QString, kEingaben> kEinsen = {"1", "1", "1", "1", "1", "1", "1"};

}  // namespace

TEST(Ersatzschaltung, EinheitenUndBeispieltexte) {
    EXPECT_EQ(einheit(Eingabe::R1, starteinheit(Eingabe::R1)).text, QStringLiteral("kOhm"));
    EXPECT_EQ(einheit(Eingabe::C2, starteinheit(Eingabe::C2)).text, QStringLiteral("µF"));
    EXPECT_EQ(einheit(Eingabe::L2, starteinheit(Eingabe::L2)).text, QStringLiteral("mH"));
    EXPECT_EQ(einheit(Eingabe::F, starteinheit(Eingabe::F)).text, QStringLiteral("kHz"));
    // Factors convert to base units. Index 1 of C1 is 1e-12 and index 5 of f is 1e9, so higher
    // indices hold larger units.
    EXPECT_DOUBLE_EQ(einheit(Eingabe::C1, 1).faktor, 1e-12);
    EXPECT_DOUBLE_EQ(einheit(Eingabe::F, 5).faktor, 1e9);
    EXPECT_EQ(einheit(Eingabe::R2, 1).text, QStringLiteral("mOhm"));
    // stellenbeispiel(n) shows a sample number with n decimals; 0 gives a bare "1".
    EXPECT_EQ(stellenbeispiel(0), QStringLiteral("1"));
    EXPECT_EQ(stellenbeispiel(6), QStringLiteral("1,123456"));
}

TEST(Ersatzschaltung, Beispiele) {
    Formelcompclass o;
    // Circuit 1, R1 = 1 kOhm.
    Ergebnis e = f_rechnen(o, 1, kEinsen, starteinheiten(), 3);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.zkart, QStringLiteral("1 kOhm"));
    EXPECT_EQ(e.ykart, QStringLiteral("1 mS"));
    EXPECT_EQ(e.reihebild, Bild::Widerstand);
    EXPECT_EQ(e.parallelbild, Bild::Widerstand);
    EXPECT_TRUE(e.reihe.startsWith(QStringLiteral("1 kOhm"))) << e.reihe.toStdString();
    EXPECT_TRUE(e.parallel.startsWith(QStringLiteral("1 kOhm"))) << e.parallel.toStdString();
    // An exact value is unaffected by the number of decimals: with one decimal, Y is still "1 mS".
    EXPECT_EQ(f_rechnen(o, 1, kEinsen, starteinheiten(), 1).ykart, QStringLiteral("1 mS"));

    // Circuit 12, R1 = 1 kOhm, C1 = 1 µF, f = 1 kHz, two decimals.
    e = f_rechnen(o, 12, kEinsen, starteinheiten(), 2);
    // Xc = 1 / (2π x 1000 Hz x 1 µF) = 159,15 Ohm at two decimals. This gives a negative imaginary
    // part, so the series equivalent is a capacitor.
    EXPECT_EQ(e.zkart, QStringLiteral("1 kOhm - j159,15 Ohm"));
    EXPECT_TRUE(e.zpol.endsWith(QStringLiteral("°")));
    EXPECT_EQ(e.reihe, QStringLiteral("1 kOhm , 1 µF"));
    EXPECT_EQ(e.reihebild, Bild::Kondensator);
    // Circuit 15 has an inductive series equivalent; 14 an inductive parallel one.
    EXPECT_EQ(f_rechnen(o, 15, kEinsen, starteinheiten(), 1).reihebild, Bild::Spule);
    EXPECT_EQ(f_rechnen(o, 14, kEinsen, starteinheiten(), 1).parallelbild, Bild::Spule);
    EXPECT_EQ(f_rechnen(o, 13, kEinsen, starteinheiten(), 1).parallelbild, Bild::Kondensator);
}

TEST(Ersatzschaltung, Schaltung17NaehertSichSchaltung11) {
    Formelcompclass o;
    std::array<QString, kEingaben> t = kEinsen;
    // With R1 this large, circuit 17 must give the same imaginary part as circuit 11 at three
    // decimals. The real parts are not compared.
    t[0] = QStringLiteral("999999");
    t[2] = QStringLiteral("100");  // C1 = 100 µF: capacitive at 1 kHz beside 1 mH
    std::array<int, kEingaben> u = starteinheiten();
    u[0] = 5;  // GOhm
    const Ergebnis e17 = f_rechnen(o, 17, t, u, 3);
    const Ergebnis e11 = f_rechnen(o, 11, t, u, 3);
    EXPECT_TRUE(e17.zkart.contains(QStringLiteral("-j"))) << e17.zkart.toStdString();
    // Takes the text after the first "j", which is the magnitude of the imaginary part.
    const QString im17 = e17.zkart.mid(e17.zkart.indexOf('j') + 1);
    const QString im11 = e11.zkart.mid(e11.zkart.indexOf('j') + 1);
    EXPECT_EQ(im17, im11);
}

TEST(Ersatzschaltung, NullwerteUndUngueltigeEingaben) {
    Formelcompclass o;
    // A zero f, C1, C2, L1 or R1 stops only the circuits that need it, and then nothing is
    // computed; the polar texts stay empty too.
    for (Eingabe null : {Eingabe::F, Eingabe::C1, Eingabe::C2, Eingabe::L1, Eingabe::R1}) {
        // Each of f, C1, C2, L1 and R1 in turn is set to 0, and four circuits are tried with it.
        std::array<QString, kEingaben> t = kEinsen;
        t[static_cast<std::size_t>(null)] = QStringLiteral("0");
        for (int schaltung : {1, 5, 9, 20}) {
            const Ergebnis e = f_rechnen(o, schaltung, t, starteinheiten(), 2);
            // The name list follows the Eingabe order, so the cast enum picks the name that
            // nichtNull uses. A zero stops a circuit only when its list holds that name.
            const bool noetig = nichtNull(schaltung).contains(
                QStringList({"R1", "R2", "C1", "C2", "L1", "L2", "f"})[static_cast<int>(null)]);
            EXPECT_EQ(e.ok, !noetig) << static_cast<int>(null) << " " << schaltung;
            if (noetig) {
                // A stopped calculation leaves all six texts empty and both pictures at
                // Widerstand.
                EXPECT_EQ(e.zkart + e.zpol + e.ykart + e.ypol + e.reihe + e.parallel, QString());
                EXPECT_EQ(e.reihebild, Bild::Widerstand);
                EXPECT_EQ(e.parallelbild, Bild::Widerstand);
            } else {
                EXPECT_FALSE(e.zkart.isEmpty()) << static_cast<int>(null) << " " << schaltung;
            }
        }
    }
    std::array<QString, kEingaben> t = kEinsen;
    t[static_cast<std::size_t>(Eingabe::L2)] = QStringLiteral("0");
    // L2 is not in the list for circuit 9, so a zero L2 still gives a result.
    EXPECT_FALSE(f_rechnen(o, 9, t, starteinheiten(), 2).zkart.isEmpty());

    // Unreadable text in C2 makes even circuit 1 fail, although circuit 1 does not need C2.
    for (const char* falsch : {"", ",", "1,,2", "1E", "E"}) {
        t = kEinsen;
        t[static_cast<std::size_t>(Eingabe::C2)] = QString::fromLatin1(falsch);
        EXPECT_FALSE(f_rechnen(o, 1, t, starteinheiten(), 2).ok) << falsch;
    }
    t = kEinsen;
    // 1E3 with the unit Ohm is 1000 Ohm, which is shown with the fitting prefix as 1 kOhm.
    t[static_cast<std::size_t>(Eingabe::R1)] = QStringLiteral("1E3");
    std::array<int, kEingaben> u = starteinheiten();
    u[0] = 2;  // Ohm
    EXPECT_EQ(f_rechnen(o, 1, t, u, 3).zkart, QStringLiteral("1 kOhm"));
}

TEST(Ersatzschaltung, TeileDieNichtNullSeinDuerfen) {
    struct Fall {
        int schaltung;
        QStringList teile;
    };
    // nichtNull names the parts in the order R1, R2, C1, C2, L1, L2, f. Circuit 21 needs none of
    // them to be non-zero.
    const Fall faelle[] = {
        {1, {"R1"}},
        {2, {"L1", "f"}},
        {4, {"C1", "C2", "f"}},
        {6, {"R1", "R2"}},
        {7, {"R1"}},
        {8, {"L1", "L2", "f"}},
        {9, {"L1", "f"}},
        {12, {"R1", "C1", "f"}},
        {20, {"R1", "C1", "L1", "f"}},
        {21, {}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(nichtNull(f.schaltung), f.teile) << f.schaltung;
    }
}
