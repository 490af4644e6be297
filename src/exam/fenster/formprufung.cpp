// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/formprufung.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

#include "app/AppState.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {
constexpr int kMinute = 60000;
}

formprufung::formprufung(AppState& st, Dialoge& dialoge, Zufall& zufall, QWidget* eltern)
    : Pruefungsfenster(Fenster::Pruefung, st, dialoge, zufall, eltern) {
    setObjectName(QStringLiteral("formprufung"));
    setWindowTitle(QStringLiteral("Prüfung"));
    m_rahmen->setTitle(QStringLiteral("Auswertung der Frage"));
    m_uhr.setInterval(kMinute);
}

bool formprufung::starten(Pruefungslauf::Modus modus) {
    const bool lauf = modus != Pruefungslauf::Modus::Nachbereitung;
    m_losung->setVisible(lauf);
    const QString datei = platz() ? platz()->freigegeben : m_st.pruefung.s_pruefungsdatei;
    if (!laufOeffnen(modus)) {
        return false;
    }
    m_st.pruefung.i_aufgabenzahl = m_lauf.i_aufgabenzahl;
    m_st.pruefung.i_pruefungsdauer = m_lauf.i_pruefungsdauer;
    m_losung->setEnabled(true);
    m_losung->setText(QStringLiteral("Auswertung"));
    m_rahmen->setVisible(m_lauf.ausgewertet());
    m_beenden->setEnabled(m_lauf.ausgewertet());
    knoepfeNachPosition();
    // A review shows the last run's answers: its boxes are locked as after the evaluation.
    sperren(m_lauf.ausgewertet());
    anzeigen();
    f_beantwortungsstatus();
    if (lauf) {
        m_uhr.start();
    } else {
        setWindowTitle(QString::number(m_lauf.position() + 1));
        bewertungZeigen();
    }
    log(QStringLiteral("Login Lernen,") + datei);
    return true;
}

void formprufung::f_beantwortungsstatus() {
    versuchen([&] { m_lauf.beantwortungsstatus(f_beantwortet(m_plan, antwortboxen())); });
    setWindowTitle(m_lauf.statuszeile());
}

void formprufung::uhrTick() {
    if (m_lauf.ausgewertet()) {
        return;
    }
    const bool vorbei = m_lauf.minuteVorbei();
    zeitVerbraucht(60);
    f_beantwortungsstatus();
    platzSichern();  // the time used reaches the room at least once a minute
    if (vorbei) {
        merkerSpeichern();
        abschliessen();
    }
}

void formprufung::bewegen(int knopf) {
    if (!m_lauf.ausgewertet()) {
        // An answer that cannot be recorded stays on screen with its task.
        if (!merkerSpeichern()) {
            return;
        }
        f_beantwortungsstatus();
    }
    m_ansicht->bildLeeren();
    nachAuswertungBewegen(knopf);
    if (!m_lauf.ausgewertet()) {
        platzSichern();  // a run that goes on starts at the task on screen
    }
}

void formprufung::losungKlick() {
    if (m_lauf.ausgewertet()) {
        urkundeDrucken();
        return;
    }
    if (!beendenBestaetigt()) {
        return;
    }
    if (!merkerSpeichern()) {
        return;  // the exam is evaluated once the answer on screen is recorded
    }
    abschliessen();
}

void formprufung::abschliessen() {
    m_uhr.stop();
    if (!auswerten()) {
        m_beenden->setEnabled(true);  // the run cannot go on; it can at least be left
        return;
    }
    bewertungZeigen();
    m_losung->setText(QStringLiteral("Ergebnis drucken"));
    m_beenden->setEnabled(true);
}
