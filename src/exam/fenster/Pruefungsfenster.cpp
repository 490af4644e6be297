// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/Pruefungsfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "db/Nutzungslog.h"
#include "db/Verschluesselung.h"
#include "exam/Urkunde.h"
#include "exam/fenster/Urkundendruck.h"
#include "formula/fenster/Formrechner.h"
#include "media/MediaPfad.h"
#include "media/fenster/Multimedialeiste.h"
#include "tasks/fenster/Antworteingabe.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "tasks/fenster/Aufgabenbild.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Drucker.h"

namespace {
// Caption of every message box this window raises.
const QString kTitel = QStringLiteral("Elvaris");

// Carriage returns in the result text become line feeds, so "a\rb" shows on two lines in the
// message box.
QString mitUmbruechen(QString text) {
    return text.replace(QChar(13), QLatin1Char('\n'));
}
}  // namespace

// The run object m_lauf keeps tasks, answers and scoring; this window drives navigation, the
// exam-room seat, evaluation, printing and closing, and calls the virtual uhrTick, bewegen and
// losungKlick that a subclass overrides.
Pruefungsfenster::Pruefungsfenster(Fenster fenster, AppState& st, Dialoge& dialoge, Zufall& zufall,
                                   QWidget* eltern)
    : Aufgabenfenster(fenster, st.aufgabenumgebung(), dialoge, zufall, eltern),
      m_st(st),
      m_lauf(fenster) {
    m_bild->pauseLaden(m_st.s_startpfad);

    m_navLeiste = new QHBoxLayout();
    // The navigation buttons carry the numbers 0, 1, 3 and 4; each is stored in m_nav under its
    // number and passes it to bewegen, so knoepfeNachPosition and subclasses address them by that
    // number.
    const std::pair<int, const char*> knoepfe[] = {{0, "<<"}, {1, "<"}, {3, ">"}, {4, ">>"}};
    for (const auto& [k, text] : knoepfe) {
        auto* b = new QPushButton(QString::fromLatin1(text), m_mitte);
        b->setObjectName(QStringLiteral("CommandMove%1").arg(k));
        connect(b, &QPushButton::clicked, this, [this, k = k] { bewegen(k); });
        m_navLeiste->addWidget(b);
        m_nav[static_cast<std::size_t>(k)] = b;
    }
    m_losung = new QPushButton(QStringLiteral("Auswertung"), m_mitte);
    m_losung->setObjectName(QStringLiteral("Commandlosung"));
    connect(m_losung, &QPushButton::clicked, this, [this] { losungKlick(); });
    // Wide enough for "Ergebnis drucken", so the button keeps its size when its caption changes
    // from "Auswertung".
    m_losung->setMinimumWidth(
        m_losung->fontMetrics().horizontalAdvance(QStringLiteral("Ergebnis drucken")) + 24);
    m_navLeiste->addSpacing(12);
    m_navLeiste->addWidget(m_losung);
    m_navLeiste->addStretch(1);
    m_spalte->addLayout(m_navLeiste);

    // The verdict stays below the picture, beside the answer rows, so the expected answers stay
    // in sight; it is dragged by its corner.
    m_rahmenZiehen = true;
    // Mouse events pass through the verdict text to the frame beneath, so a press on the text does
    // not stop the dragging.
    m_rahmentext->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rahmen->setGeometry(4, 330, 390, 220);

    m_beenden =
        menuBar()->addAction(QStringLiteral("&Beenden"), this, &Pruefungsfenster::beendenMenue);
    m_beenden->setObjectName(QStringLiteral("menubeenden"));
    // "&Beenden" starts disabled; closeEvent refuses to close while it is, so a run cannot be left
    // before it is enabled.
    m_beenden->setEnabled(false);
    QAction* rechner =
        menuBar()->addAction(QStringLiteral("&Rechner"), this, [this] { rechnerZeigen(false, 0); });
    rechner->setObjectName(QStringLiteral("menurechner"));
    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    for (const auto& [name, text, prozent] :
         {std::tuple{"menu100", "&100 %", 100}, std::tuple{"menu150", "1&50 %", 150},
          std::tuple{"menu200", "&200 %", 200}}) {
        QAction* a = ansicht->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, p = prozent] { zoom(p); });
    }

    // Every timeout goes to the virtual uhrTick, so the subclass decides what a tick means.
    connect(&m_uhr, &QTimer::timeout, this, [this] { uhrTick(); });
    resize(820, 700);
}

void Pruefungsfenster::anzeigen() {
    // Without a current task nothing is shown; errors while showing are reported through
    // versuchen.
    if (!m_lauf.hatAufgabe()) {
        return;
    }
    versuchen([&] {
        const Aufgabenzeile z = m_lauf.aktuell();
        // The run keeps its own evaluated state.
        zeigen(z, m_lauf.ausgewertet(), false);
        if (z.grundtyp == Grundtyp::FreieAntwort && !m_lauf.ausgewertet()) {
            // A free answer typed earlier in this run comes back when the task is shown again.
            const QString merker = f_entschluesseln(z.antwortmerker);
            // The decoded answer memory replaces the box text unless it equals this fixed value.
            if (merker != QStringLiteral(";;;;;;;;;;;;;;;")) {
                m_ansicht->freieAntwort()->setPlainText(merker);
            }
        }
    });
}

QStringList Pruefungsfenster::bildordner() const {
    // After the local and data-disc folders: beside the exam file (a released exam: beside the
    // file in the room), then beside the task database it was compiled from.
    const QString pruefung = m_platz ? m_platz->freigegeben : m_st.pruefung.s_pruefungsdatei;
    return {
        m_st.grunddaten.s_pfadbilder, m_st.grunddaten.s_cdbilder,
        MediaPfad::nebenDatenbank(pruefung, QStringLiteral("Bilder")),
        MediaPfad::nebenDatenbank(m_st.medienbasis(m_st.s_datenbank), QStringLiteral("Bilder"))};
}

void Pruefungsfenster::platzSetzen(Pruefungsplatz platz) {
    m_platz = std::move(platz);
}

// Without a seat the exam file from the app state opens in the mode asked for, with substitute
// data. With a seat the mode argument is not used: the local copy opens as Fortsetzen when the
// seat is resumed, else as Lauf.
bool Pruefungsfenster::laufOeffnen(Pruefungslauf::Modus modus) {
    if (!m_platz) {
        const QString datei = m_st.pruefung.s_pruefungsdatei;
        return versuchen([&] { m_lauf.f_start(datei, modus, ersatzdaten()); });
    }
    const Ergebnisstand& stand = m_platz->stand;
    const bool weiter = m_platz->fortgesetzt;
    if (!versuchen([&] {
            m_lauf.f_start(m_platz->lokal,
                           weiter ? Pruefungslauf::Modus::Fortsetzen : Pruefungslauf::Modus::Lauf,
                           m_platz->daten);
        })) {
        return false;
    }
    m_lauf.pruefling = stand.pruefling;
    m_sekundenGezaehlt = weiter ? stand.sekunden : 0;
    if (weiter) {
        // The clock goes on from where the run was broken off, never from the full time.
        m_lauf.i_restminuten = std::max(0, m_lauf.i_pruefungsdauer - m_sekundenGezaehlt / 60);
        // A stored position past the end is pulled back, e.g. 12 with 10 tasks gives 9; a run
        // without tasks gives 0.
        m_lauf.gehe(std::clamp(stand.position, 0, std::max(0, m_lauf.i_aufgabenzahl - 1)));
    }
    m_seitTick.start();
    // Every write of the run now also saves the seat, so the room sees each answer.
    m_lauf.geschrieben = [this] { platzSichern(); };
    return true;
}

int Pruefungsfenster::verbrauchteSekunden() const {
    // Seconds since the last tick are added only with a clock of a minute or more, and at most 59
    // of them. Example: 600 counted, 60000 ms clock, 75 s since the tick gives 659. With a
    // one-second clock zeitVerbraucht already counts each tick.
    const qint64 seit = m_seitTick.isValid() ? m_seitTick.elapsed() / 1000 : 0;
    return m_sekundenGezaehlt +
           (m_uhr.interval() >= 60000 ? static_cast<int>(std::min<qint64>(seit, 59)) : 0);
}

void Pruefungsfenster::zeitVerbraucht(int sekunden) {
    m_sekundenGezaehlt += sekunden;
    // Restarting the timer keeps those seconds from being counted twice.
    m_seitTick.restart();
}

void Pruefungsfenster::platzSichern() {
    // Without a seat, or while the run has no database, there is nothing to save.
    if (!m_platz || m_lauf.datenbank() == nullptr) {
        return;
    }
    Ergebnisstand& s = m_platz->stand;
    s.sekunden = verbrauchteSekunden();
    s.position = std::max(0, m_lauf.position());
    s.lebenszeichen = QDateTime::currentDateTimeUtc();
    // The virtual hook lets a subclass add its own remaining time, as the hard run does with its
    // task's seconds.
    restzeitMerken(s);
    try {
        f_ergebnisstandSchreiben(*m_lauf.datenbank(), s);
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return;
    }
    // The unreachable-room message shows once per outage: the flag is cleared by the next
    // successful publish, so a later loss warns again.
    if (f_platzVeroeffentlichen(*m_platz)) {
        m_raumGemeldet = false;
    } else if (!m_raumGemeldet) {
        m_raumGemeldet = true;
        m_dialoge.meldung(QStringLiteral("Der Ergebnisordner %1 ist nicht erreichbar. Ihre "
                                         "Antworten sind auf diesem Rechner gesichert und werden "
                                         "dorthin geschrieben, sobald er wieder erreichbar ist.")
                              .arg(QDir::toNativeSeparators(QFileInfo(m_platz->ergebnis).path())),
                          kTitel);
    }
}

bool Pruefungsfenster::merkerSpeichern() {
    return versuchen([&] { m_lauf.f_Antwortmerker(antwortboxen()); });
}

void Pruefungsfenster::sperren(bool gesperrt) {
    // Each answer row has a value box, a text box and a multiple-choice box; locking makes the
    // first two read-only and disables the third.
    for (int i = 0; i < kAntwortzeilen; ++i) {
        for (QLineEdit* box : {m_ansicht->wertBox(i), m_ansicht->textBox(i)}) {
            box->setReadOnly(gesperrt);
            // A locked box takes no focus, so leaving it checks nothing.
            box->setFocusPolicy(gesperrt ? Qt::NoFocus : Qt::StrongFocus);
        }
        m_ansicht->mcBox(i)->setEnabled(!gesperrt);
    }
}

void Pruefungsfenster::bewertungZeigen() {
    // Needs a current task and the program's formula object.
    if (!m_lauf.hatAufgabe() || !m_st.o_formel) {
        return;
    }
    versuchen([&] { rahmenZeigen(m_lauf.f_bewertung(m_plan, *m_st.o_formel)); });
}

bool Pruefungsfenster::auswerten() {
    // Without a formula object nothing can be scored and the run stays as it is.
    if (!m_st.o_formel) {
        return false;
    }
    // An exam released without showing results skips scoring and hands the answers in.
    if (m_platz && !m_platz->daten.ergebnisZeigen) {
        return abgeben();
    }
    Pruefungslauf::Ergebnis e;
    const bool ok = versuchen([&] { e = m_lauf.f_Auswertung(*m_st.o_formel); });
    // The boxes lock and the view refreshes even when evaluation failed, so no answer changes
    // after the attempt.
    sperren(true);
    knoepfeNachPosition();
    anzeigen();
    if (!ok) {
        return false;
    }
    if (m_lauf.fenster() == Fenster::Schwer) {
        setWindowTitle(m_lauf.ergebniszeile());
    }
    // The result first: whatever happens to the history, the candidate has seen it and it
    // stays on screen and on the certificate.
    m_dialoge.meldung(mitUmbruechen(f_ergebnismeldung(e)), kTitel);
    m_rahmen->show();
    m_leiste->anwenden(f_leisteNachAuswertung(m_lauf.fenster()));
    if (m_platz) {
        // The seat is marked handed in and saved before ergebnisEintragen, so the room has the
        // hand-in even when the exam file cannot take the result.
        m_platz->stand.status = Ergebnisstand::Status::Abgegeben;
        platzSichern();
        if (m_raumGemeldet) {
            m_dialoge.meldung(abgabeNichtImRaum(), kTitel);
        }
    }
    try {
        m_lauf.ergebnisEintragen();
    } catch (const Fehler& f) {
        // A failure to enter the result is reported, yet the run still counts as evaluated and
        // true is returned.
        m_dialoge.meldung(
            QStringLiteral("Das Ergebnis konnte nicht in die Prüfungsdatei %1 "
                           "eingetragen werden. Es bleibt hier zu sehen und lässt "
                           "sich drucken.\n%2")
                .arg(QDir::toNativeSeparators(m_st.pruefung.s_pruefungsdatei), f.text()),
            kTitel);
    }
    // Runs only after a successful evaluation.
    if (ausgewertet) {
        ausgewertet();
    }
    return true;
}

// Called only with a seat set: auswerten reaches it only inside its m_platz check, and abgeben is
// reached only from there.
QString Pruefungsfenster::abgabeNichtImRaum() const {
    return QStringLiteral(
               "Ihre Abgabe konnte nicht in den Prüfungsraum geschrieben werden. Sie "
               "liegt auf diesem Rechner unter %1; bitte melden Sie das der Lehrkraft.")
        .arg(QDir::toNativeSeparators(m_platz->lokal));
}

bool Pruefungsfenster::abgeben() {
    // The candidate does not see the result: the answers are handed in and the run ends.
    m_lauf.alsAbgegeben();
    m_uhr.stop();
    sperren(true);
    m_platz->stand.status = Ergebnisstand::Status::Abgegeben;
    platzSichern();
    m_dialoge.meldung(m_raumGemeldet ? abgabeNichtImRaum()
                                     : QStringLiteral("Ihre Prüfung ist abgegeben. Vielen Dank!"),
                      kTitel);
    if (ausgewertet) {
        ausgewertet();
    }
    // programmende closes the window even though "&Beenden" may still be disabled.
    programmende();
    return true;
}

bool Pruefungsfenster::beendenBestaetigt() {
    // True only when the candidate confirms.
    return m_dialoge.frage(QStringLiteral("Prüfung jetzt beenden und auswerten?"), kTitel);
}

// Exam data built from the program's base data and units, used when there is no exam-room seat.
Pruefungsdaten Pruefungsfenster::ersatzdaten() const {
    return Pruefungsdaten::aus(m_st.grunddaten, m_st.themen.s_einheiten);
}

void Pruefungsfenster::knoepfeNachPosition() {
    // Example with 5 tasks: at position 0 "<<" and "<" are disabled, at 4 ">" and ">>"; with a
    // single task all four are.
    const int pos = m_lauf.position();
    const bool vorn = pos <= 0;
    const bool hinten = pos >= m_lauf.i_aufgabenzahl - 1;
    m_nav[0]->setEnabled(!vorn);
    m_nav[1]->setEnabled(!vorn);
    m_nav[3]->setEnabled(!hinten);
    m_nav[4]->setEnabled(!hinten);
}

void Pruefungsfenster::nachAuswertungBewegen(int knopf) {
    const int pos = m_lauf.position();
    const int letzte = m_lauf.i_aufgabenzahl - 1;
    int ziel = pos;
    // Button numbers as in the constructor; any other number keeps the position. From position 0,
    // "<" gives -1, which the clamp turns into 0.
    switch (knopf) {
        case 0:
            ziel = 0;
            break;
        case 1:
            ziel = pos - 1;
            break;
        case 3:
            ziel = pos + 1;
            break;
        case 4:
            ziel = letzte;
            break;
        default:
            break;
    }
    m_lauf.gehe(std::clamp(ziel, 0, std::max(0, letzte)));
    knoepfeNachPosition();
    anzeigen();
    if (m_lauf.ausgewertet()) {
        // The title shows the task number counted from 1.
        setWindowTitle(QString::number(m_lauf.position() + 1));
        bewertungZeigen();
    }
}

void Pruefungsfenster::urkundeDrucken() {
    // Without a printer object there is nothing to print to.
    if (m_drucker == nullptr) {
        return;
    }
    // The run's own result, with what scored it, whatever database is open now.
    const Pruefungslauf::Ergebnis& e = m_lauf.ergebnis();
    const auto zeilen = f_urkundenzeilen(m_lauf.pruefling, m_lauf.daten().grunddaten(),
                                         QDate::currentDate(), m_lauf.i_aufgabenzahl,
                                         m_lauf.i_pruefungsdauer, e.gesamt, e.maximal, e.note);
    QPrinter& drucker = m_drucker->printer();
    // The certificate is an A4 page of its own; the printer's settings stay for the next job.
    const QPageLayout layout = drucker.pageLayout();
    const QString auftrag = drucker.docName();
    const QString datei = drucker.outputFileName();
    // When neither an output file nor any installed printer exists, the user picks a PDF file;
    // cancelling returns before any printer setting has changed.
    if (datei.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Without any printer the certificate can still be kept as a PDF file.
        const auto gewaehlt = m_dialoge.dateiSpeichern(
            QStringLiteral("Urkunde speichern"), QStringLiteral("urkunde.pdf"),
            QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"), m_st.s_startpfad);
        if (!gewaehlt || gewaehlt->isEmpty()) {
            return;
        }
        drucker.setOutputFileName(*gewaehlt);
    }
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setDocName(QStringLiteral("Urkunde"));
    versuchen([&] { f_urkunde(drucker, zeilen, f_urkundenbild()); });
    drucker.setOutputFileName(datei);
    drucker.setPageLayout(layout);
    drucker.setDocName(auftrag);
}

Anhangkontext Pruefungsfenster::anhangkontext() {
    Anhangkontext kontext;
    kontext.code = m_lauf.fenster();
    kontext.cadTitel = QStringLiteral("Elvaris");
    kontext.datenbank = m_st.pruefung.s_pruefungsdatei;  // the exam file holds the task
    // What the user chose goes into the task whose button was pressed: the hard run's clock
    // may move on to the next task while a dialog is open.
    kontext.feldSchreiben = [self = QPointer<Pruefungsfenster>(this), position = m_lauf.position()](
                                const QString& feld, const QString& wert) {
        // The position was captured when the context was made; a QPointer that has turned null
        // means the window is closed, and writing throws a Fehler instead of touching a deleted
        // run.
        if (self == nullptr) {
            throw Fehler(QStringLiteral("Die Prüfung ist geschlossen; ") + feld +
                         QStringLiteral(" wurde nicht gespeichert."));
        }
        self->m_lauf.feldSchreiben(position, feld, wert);
    };
    return kontext;
}

void Pruefungsfenster::beendenMenue() {
    // The menu entry and its shortcut do nothing while "&Beenden" is disabled.
    if (!m_beenden->isEnabled()) {
        return;
    }
    // Inside an MDI area the sub-window frame is closed, otherwise the window itself; beendet runs
    // only when the close was accepted.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool zu = rahmen != nullptr ? rahmen->close() : close();
    if (zu && beendet) {
        beendet();
    }
}

void Pruefungsfenster::programmende() {
    // The flag is set before closing, so closeEvent lets the window go even with "&Beenden"
    // disabled.
    m_programmende = true;
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        rahmen->close();
    } else {
        close();
    }
}

void Pruefungsfenster::closeEvent(QCloseEvent* e) {
    // A run is left only through "&Beenden" after its evaluation, or when the program ends.
    if (!m_programmende && !m_beenden->isEnabled()) {
        e->ignore();
        return;
    }
    // Before the window goes, an unevaluated run saves its answer memory.
    if (!m_lauf.ausgewertet()) {
        merkerSpeichern();
        // A run of an exam room that ends without being handed in can be taken up again.
        if (m_platz && m_platz->stand.status == Ergebnisstand::Status::Laeuft) {
            m_platz->stand.status = Ergebnisstand::Status::Abgebrochen;
            platzSichern();
        }
    }
    m_uhr.stop();
    if (m_rechner) {
        m_rechner->close();
    }
    log(QStringLiteral("Logout Prüfung, Maxmalpunkte: ") + QString::number(m_lauf.i_maximalpunkte) +
        QStringLiteral("Gesamtpunkte: ") + QString::number(m_lauf.i_gesamtpunkte));
    // geschlossen runs after the base class has handled the close.
    QMainWindow::closeEvent(e);
    if (geschlossen) {
        geschlossen();
    }
}
