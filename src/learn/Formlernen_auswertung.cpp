// Answering in the learning window: ticking, the formula calculator for a row, "Auswertung"
// with its evaluation panel, and the hand-back of a tool result.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "formula/Formrechner.h"
#include "learn/Formlernen.h"
#include "tasks/Antworteingabe.h"
#include "tasks/Aufgabenansicht.h"
#include "tasks/Bewertung.h"
#include "ui/Dialoge.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");

QString mitUmbruechen(QString text) {
    return text.replace(QChar(13), QLatin1Char('\n'));
}
}  // namespace

// Creates the answer input and wires its callbacks: a multiple-choice click goes to ankreuzen, and
// a row's calculator request opens the calculator so its result can be inserted into that row. The
// solution label is a hidden child of the task view; bewertung fills and shows it.
void Formlernen::antwortenEinrichten() {
    m_eingabe = new Antworteingabe(*m_ansicht, Fenster::Lernen, m_st.flags, m_st.themen.s_einheiten,
                                   m_dialoge, this);
    m_eingabe->mcGeklickt = [this](int i) { ankreuzen(i); };
    m_eingabe->rechnerOeffnen = [this](int zeile) { rechnerZeigen(true, zeile); };
    connect(m_auswertung, &QPushButton::clicked, this, &Formlernen::auswerten);
    // menue may find no such action; the formula-server entry is enabled and connected only when
    // it exists, and from the menu the calculator opens without a target row (false, 0).
    if (QAction* a = menue(QStringLiteral("menuformelserver"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { rechnerZeigen(false, 0); });
    }
    m_loesung = new QLabel(m_ansicht);
    m_loesung->setObjectName(QStringLiteral("Labellosung"));
    m_loesung->setFrameShape(QFrame::Box);
    m_loesung->setWordWrap(true);
    m_loesung->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_loesung->setMargin(10);
    m_loesung->setStyleSheet(QStringLiteral("background: #fffbe6; font-size: 11pt;"));
    m_loesung->setGeometry(60, 60, 520, 330);
    m_loesung->hide();
    m_loesung->installEventFilter(this);
}

// Toggles a tick. The current colour of the box is read as the old state, the opposite value is
// written to field mark(i+1), and only then is the box recoloured, so a Fehler from the write
// leaves the box as it was.
void Formlernen::ankreuzen(int i) {
    if (!m_sitzung.hatAufgabe()) {
        return;
    }
    try {
        // The colour of the box is the record of the tick in the window.
        const bool war = m_ansicht->mcMarkiert(i);
        m_sitzung.markeSetzen(i, war ? 0 : 1);
        m_ansicht->mcMarkieren(i, !war);
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
    }
}

// Nothing happens without a formula object. Caller, row and insertability go into the shared
// AppState before the calculator is created; toolergebnis later reads b_aktivezeile from there.
// This window stays disabled until toolergebnis runs, and m_rechner becomes null once the
// calculator closes and deletes itself.
void Formlernen::rechnerZeigen(bool einsetzbar, int zeile) {
    if (!m_st.o_formel) {
        return;
    }
    m_st.b_aufrufer = 0;
    m_st.b_aktivezeile = zeile;
    m_st.bo_einsetzbar = einsetzbar;
    setEnabled(false);
    auto* rechner = new Formrechner(
        *m_st.o_formel, m_dialoge, m_st.i_rechnerliste, einsetzbar,
        [this](bool uebernehmen, const QString& formel, const QString& wert,
               const QString& einheit) { toolergebnis(uebernehmen, formel, wert, einheit); },
        this);
    rechner->setAttribute(Qt::WA_DeleteOnClose);
    m_rechner = rechner;
    rechner->show();
}

// Re-enables the window first, so a cancelled calculator does not leave it locked. The row is
// clamped to the five answer rows, for example 7 gives 4 and -1 gives 0. A calculation gets unit
// and value, a formula task gets the formula, and other types get nothing.
void Formlernen::toolergebnis(bool uebernehmen, const QString& formel, const QString& wert,
                              const QString& einheit) {
    setEnabled(true);
    if (!uebernehmen || !m_sitzung.hatAufgabe()) {
        return;
    }
    const int zeile = std::clamp(m_st.b_aktivezeile, 0, 4);
    const Grundtyp typ = m_sitzung.aktuell().grundtyp;
    if (typ == Grundtyp::Rechnen) {
        m_ansicht->textBox(zeile)->setText(einheit);
        m_ansicht->wertBox(zeile)->setText(wert);
    } else if (typ == Grundtyp::Formel) {
        m_ansicht->textBox(zeile)->setText(formel);
    }
}

// Order matters: the row is marked evaluated, the button is disabled and the markers are saved
// before z is read again, so scoring uses the stored state. The Tip button appears even if a later
// step throws. A sum of -2 is scored as 0.
void Formlernen::auswerten() {
    if (!m_sitzung.hatAufgabe()) {
        return;
    }
    Aufgabenzeile z = m_sitzung.aktuell();
    if (!f_bewertbar(z.grundtyp)) {
        return;  // information pages are not evaluated
    }
    mmKnopf(Medienknopf::Tip)->show();
    try {
        m_sitzung.alsAusgewertet();
        m_auswertung->setEnabled(false);
        merkerSpeichern();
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

// Gives 0 without asking when the database has no self-evaluation. Otherwise the model answer
// replaces the learner's text in the visible box, or is put in front of the question. Yes gives
// the full z.wertung, for example 5, and No gives 0.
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

// A free answer without self-evaluation changes no totals. A task is counted as wrong when it
// scores below its maximum or scores nothing at all: 3 of 5 counts, and so does 0 of 0. The row is
// read again after the counters change so that the result frame sees them.
void Formlernen::bewertung(const Aufgabenzeile& z, int punkte) {
    if (z.grundtyp == Grundtyp::FreieAntwort &&
        m_st.grunddaten.b_datenbanktyp == Datenbanktyp::OhneSelbstbewertung) {
        return;
    }
    const int maximum = f_aufgabenmaximum(z, Fenster::Lernen);
    m_sitzung.i_maximalpunkte += maximum;
    m_sitzung.i_gesamtpunkte += punkte;
    m_sitzung.zaehlerWeiter(punkte < maximum || punkte == 0);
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
    if (z.grundtyp != Grundtyp::FreieAntwort) {
        m_loesung->setText(mitUmbruechen(e.rahmen));
        m_loesung->show();
        m_loesung->raise();
    }
}
