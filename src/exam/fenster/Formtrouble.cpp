// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/Formtrouble.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/AppState.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {
constexpr int kSekunde = 1000;
}

Formtrouble::Formtrouble(AppState& st, Dialoge& dialoge, Zufall& zufall, QWidget* eltern)
    : Pruefungsfenster(Fenster::Schwer, st, dialoge, zufall, eltern) {
    setObjectName(QStringLiteral("Formtrouble"));
    setWindowTitle(QStringLiteral("Troubleshooting"));
    m_rahmen->setTitle(QStringLiteral("Auswertung"));
    m_label2 = new QLabel(QStringLiteral("Für diese Aufgabe noch: 99 min"), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_navLeiste->insertWidget(m_navLeiste->count() - 1, m_label2);
    m_uhr.setInterval(kSekunde);
}

bool Formtrouble::starten(Pruefungslauf::Modus) {
    const QString datei = platz() ? platz()->freigegeben : m_st.pruefung.s_pruefungsdatei;
    if (!laufOeffnen(Pruefungslauf::Modus::Lauf)) {
        return false;
    }
    m_st.pruefung.i_aufgabenzahl = m_lauf.i_aufgabenzahl;
    m_st.pruefung.i_pruefungsdauer = m_lauf.i_pruefungsdauer;
    m_rahmen->hide();
    for (int k : {0, 1, 4}) {
        m_nav[static_cast<std::size_t>(k)]->hide();
    }
    m_nav[3]->show();
    m_nav[3]->setEnabled(true);
    m_losung->hide();
    m_losung->setText(QStringLiteral("Ergebnis drucken"));
    m_beenden->setEnabled(false);
    sperren(false);
    // The first task's time is on the label from the start, not only after the first second.
    m_aufgabenuhr = Aufgabenuhr();
    m_aufgabenuhr.laden(m_lauf.zeitDerAufgabe());
    // A run that goes on has the seconds its task had left.
    if (platz() && platz()->fortgesetzt && platz()->stand.restsekunden > 0) {
        m_aufgabenuhr.laden(platz()->stand.restsekunden);
    }
    m_label2->setText(m_aufgabenuhr.text());
    m_label2->show();
    anzeigen();
    setWindowTitle(m_lauf.statuszeile());
    m_uhr.start();
    log(QStringLiteral("Login Trouble,") + datei);
    return true;
}

void Formtrouble::uhrTick() {
    if (m_lauf.ausgewertet()) {
        return;
    }
    zeitVerbraucht(1);
    if (m_aufgabenuhr.sekunde(m_lauf.zeitDerAufgabe())) {
        --m_lauf.i_restminuten;
        setWindowTitle(m_lauf.statuszeile());
        f_NachsteFrage();
    } else if (m_aufgabenuhr.i_restsekunden % 30 == 0) {
        platzSichern();  // the seconds left reach the room twice a minute
    }
    m_label2->setText(m_aufgabenuhr.text());
}

void Formtrouble::bewegen(int knopf) {
    m_ansicht->bildLeeren();
    if (m_lauf.ausgewertet()) {
        nachAuswertungBewegen(knopf);
        return;
    }
    if (!m_uhr.isActive()) {
        m_uhr.start();
        return;
    }
    // ">" on the last task ends the run: the candidate is asked first (the clock waits).
    if (m_lauf.position() + 1 >= m_lauf.i_aufgabenzahl) {
        m_uhr.stop();
        const bool ja = beendenBestaetigt();
        if (!ja) {
            m_uhr.start();
            return;
        }
    }
    f_NachsteFrage();
}

void Formtrouble::losungKlick() {
    if (m_lauf.ausgewertet()) {
        urkundeDrucken();
    }
}

void Formtrouble::f_NachsteFrage() {
    // The clock waits while the next task is prepared: a message on the way must not let it
    // move on a second time.
    m_uhr.stop();
    bool weiter = false;
    if (!versuchen([&] { weiter = m_lauf.naechsteAufgabe(antwortboxen()); })) {
        return;  // the answer could not be written; ">" starts the clock again
    }
    if (!weiter) {
        setWindowTitle(QStringLiteral("Fertig"));
        f_fertig();
        return;
    }
    anzeigen();
    setWindowTitle(m_lauf.statuszeile());
    m_aufgabenuhr.laden(m_lauf.zeitDerAufgabe());
    m_label2->setText(m_aufgabenuhr.text());
    platzSichern();  // the next task with its full time
    m_uhr.start(kSekunde);
}

void Formtrouble::f_fertig() {
    m_uhr.stop();
    m_label2->hide();
    for (int k : {0, 1, 4}) {
        m_nav[static_cast<std::size_t>(k)]->show();
    }
    sperren(true);
    if (!auswerten()) {
        m_beenden->setEnabled(true);  // the run cannot go on; it can at least be left
        return;
    }
    bewertungZeigen();
    m_losung->show();
    m_beenden->setEnabled(true);
}
