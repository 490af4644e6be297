// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Answering in the learning window: ticking, the formula calculator for a row, "Auswertung"
// with its evaluation panel, and the hand-back of a tool result.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "formula/fenster/Formrechner.h"
#include "learn/fenster/Formlernen.h"
#include "tasks/Bewertung.h"
#include "tasks/fenster/Antworteingabe.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Dialoge.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");

// Turns every carriage return into a line feed, so texts that use QChar(13) as a separator show as
// line breaks in the dialog. For example, "A", CR, CR, "B" becomes "A", a blank line, then "B".
QString mitUmbruechen(QString text) {
    return text.replace(QChar(13), QLatin1Char('\n'));
}
}  // namespace

// Wires the evaluation button to auswerten. Only when the menu has the "menuformelserver" entry is
// it enabled and made to open the calculator with false and 0.
void Formlernen::antwortenEinrichten() {
    connect(m_auswertung, &QPushButton::clicked, this, &Formlernen::auswerten);
    if (QAction* a = menue(QStringLiteral("menuformelserver"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { rechnerZeigen(false, 0); });
    }
}

// Does nothing without a current task or for rows f_bewertbar rejects. Otherwise it stores the
// answer note, marks the task evaluated and disables the button, so one task is scored once. Free
// answers are scored by self-assessment and every other type by f_punkte, and bewertung then books
// the points. Any Fehler thrown on the way ends in a message box instead of leaving the slot.
void Formlernen::auswerten() {
    if (!m_sitzung.hatAufgabe()) {
        return;
    }
    try {
        Aufgabenzeile z = m_sitzung.aktuell();
        if (!f_bewertbar(z.grundtyp)) {
            return;  // information pages are not evaluated
        }
        m_sitzung.antwortmerkerSpeichern(merkerText());
        m_sitzung.alsAusgewertet();
        m_auswertung->setEnabled(false);
        mmKnopf(Medienknopf::Tip)->show();
        // The row is read again after alsAusgewertet, so the scoring sees it as stored after
        // marking.
        z = m_sitzung.aktuell();

        int punkte = 0;
        if (z.grundtyp == Grundtyp::FreieAntwort) {
            punkte = freieAuswertung(z);
        } else {
            punkte = f_punkte(z, f_zeilenLernen(z, antwortboxen()), m_st.themen.s_einheiten,
                              *m_st.o_formel);
            // A negative multiple-choice sum counts as no points here.
            punkte = std::clamp(punkte, 0, 255);
            anzeigen(false);
        }
        // Evaluated: the buttons the task's key hid appear.
        m_leiste->anwenden(f_leisteNachAuswertung(Fenster::Lernen));
        bewertung(z, punkte);
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
    }
}

// Returns 0 without asking in a database of type OhneSelbstbewertung. Otherwise it shows the model
// answer, combined with the learner's own text by f_freieAntwortText, and lets the learner judge.
// A yes returns the row's full wertung and a no returns 0. The two carriage returns in front of
// the question become a blank line through mitUmbruechen.
int Formlernen::freieAuswertung(const Aufgabenzeile& z) {
    if (m_st.grunddaten.b_datenbanktyp == Datenbanktyp::OhneSelbstbewertung) {
        return 0;
    }
    const QString eigene = m_ansicht->freieAntwort()->toPlainText();
    const QString text = f_freieAntwortText(eigene, z.antwort[0]);
    QString frage = f_freieFrage(z.wertung);
    if (m_ansicht->freieAntwort()->isVisible()) {
        m_ansicht->freieAntwort()->setPlainText(text);
        m_ansicht->freieAntwort()->setFocus();
    } else {
        // Without the answer box the question itself shows the model answer.
        frage = text.trimmed() + QChar(13) + QChar(13) + frage;
    }
    return m_dialoge.frage(mitUmbruechen(frage), kTitel) ? z.wertung : 0;
}

// Leaves every total untouched for free answers without self-assessment, matching the 0
// freieAuswertung returns there. Otherwise it adds maximum and points to the session totals and
// shows maximum, total and grade. A task counts as not solved when points fall short of the
// maximum or are 0. For example, with maximum 4, 3 points is not solved and 4 is solved, while
// maximum 0 with 0 points is still not solved.
void Formlernen::bewertung(const Aufgabenzeile& z, int punkte) {
    if (z.grundtyp == Grundtyp::FreieAntwort &&
        m_st.grunddaten.b_datenbanktyp == Datenbanktyp::OhneSelbstbewertung) {
        return;
    }
    const int maximum = f_aufgabenmaximum(z, Fenster::Lernen);
    m_sitzung.i_maximalpunkte += maximum;
    m_sitzung.i_gesamtpunkte += punkte;
    m_sitzung.zaehlerWeiter(punkte < maximum || punkte == 0);
    // Read again after zaehlerWeiter so f_lernergebnis works on the updated row.
    const Aufgabenzeile gelesen = m_sitzung.aktuell();
    const Lernergebnis e =
        f_lernergebnis(gelesen, m_plan, punkte, maximum, m_sitzung.i_gesamtpunkte,
                       m_sitzung.i_maximalpunkte, m_st.grunddaten);
    m_maximal->setText(QStringLiteral("Maximalpunktzahl: ") +
                       QString::number(m_sitzung.i_maximalpunkte));
    m_gesamt->setText(QStringLiteral("Gesamtpunktzahl: ") +
                      QString::number(m_sitzung.i_gesamtpunkte));
    m_note->setText(QStringLiteral("Gesamtnote: ") +
                    QString::number(f_note(m_sitzung.i_gesamtpunkte, m_sitzung.i_maximalpunkte,
                                           m_st.grunddaten)));
    // Only non-free answer types get the result frame.
    if (z.grundtyp != Grundtyp::FreieAntwort) {
        rahmenZeigen(e.rahmen);
    }
}
