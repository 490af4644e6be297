// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Form1.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/Sterndreieck.h"
#include "tools/Werkzeugtasten.h"
#include "tools/fenster/Ergebnisfeld.h"
#include "tools/fenster/Werkzeugbilder.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Tastenfilter.h"

namespace {

// Builds the star-delta window out of two framed halves. Each half has three entry fields over its
// source circuit, a ">>" button, and three result fields over the other circuit. A click or Enter
// in one half runs that half's Sterndreieck conversion and writes its three texts into that half's
// result fields. On failure the message is shown in a dialog and the results stay as they were.
// Changing the number of decimals from the menu reruns both halves.
const QString kTitel = QStringLiteral("Elvaris");
const char* const kSternnamen[] = {"Z1", "Z2", "Z3"};
// This order must match the delta order that Sterndreieck uses for its input and output.
const char* const kDreiecknamen[] = {"Z12", "Z23", "Z13"};

QLabel* bild(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setPixmap(f_werkzeugbild(name, 180));
    return l;
}

}  // namespace

Form1::Form1(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe, QWidget* eltern)
    : Werkzeugfenster(std::move(rueckgabe), eltern), m_formel(o_formel), m_dialoge(dialoge) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Stern-Dreieck-Umwandlung"));

    // The index of each entry equals the number of decimals in its label, and the callback passes
    // that index on.
    nachkommaMenue(QStringLiteral("menukomma"),
                   {"&Keine Nachkommastelle", "&1 Nachkommastelle", "&2 Nachkommastellen",
                    "&3 Nachkommastellen"},
                   m_nachkomma, [this](int i) { nachkommaSetzen(i); });

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(12, 8, 12, 12);

    // One half: entries over the source circuit, ">>", results over the other circuit.
    const auto haelfte =
        [&](const QString& titel, const char* const* einNamen, const char* const* ausNamen,
            const QString& einBild, const QString& ausBild, const QString& feldname,
            const QString& ergebnisname, const QString& startwert, std::array<QLineEdit*, 3>& ein,
            std::array<QLabel*, 3>& aus, const QString& knopfname) {
            // The lambda captures mitte and spalte by reference, so each half is placed as one
            // more row under the previous half.
            auto* rahmen = new QGroupBox(titel, mitte);
            auto* zeile = new QHBoxLayout(rahmen);
            zeile->addWidget(bild(einBild, rahmen));
            auto* felder = new QGridLayout();
            // A half has one key filter, shared by its three fields, so Enter in any of these
            // fields runs that half's conversion.
            auto* filter = new Tastenfilter(&Werkzeugtasten::komplex, rahmen);
            for (int i = 0; i < 3; ++i) {
                felder->addWidget(new QLabel(QString::fromLatin1(einNamen[i]), rahmen), i, 0);
                // The entries start at 100. The start results match them: equal star impedances of
                // 100 give a delta of 3 × 100 = 300, and equal delta impedances of 100 give a star
                // of 100 / 3 = 33,333.
                auto* f = new QLineEdit(QStringLiteral("100"), rahmen);
                f->setObjectName(feldname + QString::number(i));
                f->setFixedWidth(110);
                filter->beobachten(f);
                felder->addWidget(f, i, 1);
                ein[static_cast<std::size_t>(i)] = f;
            }
            zeile->addLayout(felder);
            auto* knopf = new QPushButton(QStringLiteral(">>"), rahmen);
            knopf->setObjectName(knopfname);
            knopf->setFixedWidth(44);
            zeile->addWidget(knopf);
            zeile->addWidget(bild(ausBild, rahmen));
            auto* ergebnisse = new QGridLayout();
            for (int i = 0; i < 3; ++i) {
                ergebnisse->addWidget(new QLabel(QString::fromLatin1(ausNamen[i]), rahmen), i, 0);
                auto* l = new Ergebnisfeld(startwert, 110, rahmen);
                l->setObjectName(ergebnisname + QString::number(i));
                ergebnisse->addWidget(l, i, 1);
                aus[static_cast<std::size_t>(i)] = l;
            }
            zeile->addLayout(ergebnisse);
            zeile->addStretch(1);
            spalte->addWidget(rahmen);
            // The button and filter are handed back so their signals are connected only after both
            // halves and all fields exist.
            return std::pair{knopf, filter};
        };
    // The star half reads m_sternEin and writes m_dreieckAus; the delta half reads m_dreieckEin
    // and writes m_sternAus.
    auto [stern, sternfilter] = haelfte(
        QStringLiteral("Stern → Dreieck"), kSternnamen, kDreiecknamen, QStringLiteral("stern"),
        QStringLiteral("dreieck"), QStringLiteral("TextZS"), QStringLiteral("LabelZD"),
        QStringLiteral("300"), m_sternEin, m_dreieckAus, QStringLiteral("Command1"));
    auto [dreieck, dreieckfilter] = haelfte(
        QStringLiteral("Dreieck → Stern"), kDreiecknamen, kSternnamen, QStringLiteral("dreieck"),
        QStringLiteral("stern"), QStringLiteral("TextZD"), QStringLiteral("LabelZS"),
        QStringLiteral("33,333"), m_dreieckEin, m_sternAus, QStringLiteral("Command2"));
    m_sternKnopf = stern;
    m_dreieckKnopf = dreieck;
    connect(m_sternKnopf, &QPushButton::clicked, this, &Form1::f_sterndreieckrechnen);
    connect(m_dreieckKnopf, &QPushButton::clicked, this, &Form1::f_dreiecksternrechnen);
    sternfilter->setEnter([this](QLineEdit*) { f_sterndreieckrechnen(); });
    dreieckfilter->setEnter([this](QLineEdit*) { f_dreiecksternrechnen(); });
    spalte->addStretch(1);
    setCentralWidget(mitte);
}

// Both halves are recomputed. If both hold a blank field, two messages appear one after the other.
void Form1::nachkommaSetzen(int stellen) {
    m_nachkomma = stellen;
    f_sterndreieckrechnen();
    f_dreiecksternrechnen();
}

void Form1::f_sterndreieckrechnen() {
    std::array<QString, 3> ein;
    for (std::size_t i = 0; i < 3; ++i) {
        ein[i] = m_sternEin[i]->text();
    }
    const Sterndreieck::Ergebnis e =
        Sterndreieck::f_sterndreieckrechnen(m_formel, ein, m_nachkomma);
    // On an error the earlier results stay as they were and passendMachen is skipped.
    if (!e.ok) {
        m_dialoge.meldung(e.fehler, kTitel);
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        m_dreieckAus[i]->setText(e.anzeige[i]);
    }
    passendMachen();
}

void Form1::f_dreiecksternrechnen() {
    std::array<QString, 3> ein;
    for (std::size_t i = 0; i < 3; ++i) {
        ein[i] = m_dreieckEin[i]->text();
    }
    const Sterndreieck::Ergebnis e =
        Sterndreieck::f_dreiecksternrechnen(m_formel, ein, m_nachkomma);
    if (!e.ok) {
        m_dialoge.meldung(e.fehler, kTitel);
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        m_sternAus[i]->setText(e.anzeige[i]);
    }
    passendMachen();
}
