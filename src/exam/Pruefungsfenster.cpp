/*
 * Runs one exam pass in a main window. The current task of the run m_lauf appears in a scrolled
 * task view, with a media bar, navigation buttons, an evaluation button, and two frames laid over
 * the view: one for the verdict, one for the points. anzeigen rebuilds the whole view from the
 * current task; boxen reads the typed answers back, and the run keeps them as its marker alongside
 * its ticks. auswerten scores the run through the formula engine of the shared AppState and locks
 * the boxes; after that, every move shows the task's verdict. Closing is refused until the Beenden
 * action is enabled or programmende is called; the close then saves the marker, stops the clock
 * and logs the points.
 */
#include "exam/Pruefungsfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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
#include "exam/Urkundendruck.h"
#include "formula/Formrechner.h"
#include "media/MediaPfad.h"
#include "media/Multimedialeiste.h"
#include "tasks/Antworteingabe.h"
#include "tasks/Aufgabenansicht.h"
#include "tasks/Aufgabenbild.h"
#include "ui/Dialoge.h"
#include "ui/Tafelschalter.h"

namespace {
// Caption of every message box this window shows.
const QString kTitel = QStringLiteral("Elvaris");
// The evaluation frame is dragged by its top left corner, within this many pixels.
constexpr int kZiehecke = 100;

// Turns each carriage return into a line feed, so "a\rb" shows on two lines in a label or message;
// a "\r\n" pair becomes two line breaks.
QString mitUmbruechen(QString text) {
    return text.replace(QChar(13), QLatin1Char('\n'));
}
}  // namespace

Pruefungsfenster::Pruefungsfenster(Fenster fenster, AppState& st, Dialoge& dialoge, Zufall& zufall,
                                   QWidget* eltern)
    : QMainWindow(eltern), m_st(st), m_dialoge(dialoge), m_zufall(zufall), m_lauf(fenster) {
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(4, 4, 4, 4);
    spalte->setSpacing(4);

    // The media bar is built for the run's window kind and for the database type from the shared
    // basic data.
    m_leiste = new Multimedialeiste(fenster, m_st.grunddaten.b_datenbanktyp, mitte);
    connect(m_leiste, &Multimedialeiste::geklickt, this, &Pruefungsfenster::medienKlick);
    spalte->addWidget(m_leiste);

    // Created without a parent; the scroll area takes it over through setWidget and deletes it
    // along with itself.
    m_ansicht = new Aufgabenansicht();
    auto* rollen = new QScrollArea(mitte);
    rollen->setWidget(m_ansicht);
    rollen->setFrameShape(QFrame::NoFrame);
    spalte->addWidget(rollen, 1);
    m_bild = std::make_unique<Aufgabenbild>(*m_ansicht, m_dialoge);
    m_bild->pauseLaden(m_st.s_startpfad);
    connect(m_ansicht, &Aufgabenansicht::bildGeklickt, this, [this] { m_bild->umschalten(); });

    m_navLeiste = new QHBoxLayout();
    // Keys 0, 1, 3 and 4 are the moves first, back, forward and last. They are passed to bewegen,
    // match the cases of nachAuswertungBewegen and index m_nav, so slot 2 gets no button.
    const std::pair<int, const char*> knoepfe[] = {{0, "<<"}, {1, "<"}, {3, ">"}, {4, ">>"}};
    for (const auto& [k, text] : knoepfe) {
        auto* b = new QPushButton(QString::fromLatin1(text), mitte);
        b->setObjectName(QStringLiteral("CommandMove%1").arg(k));
        connect(b, &QPushButton::clicked, this, [this, k = k] { bewegen(k); });
        m_navLeiste->addWidget(b);
        m_nav[static_cast<std::size_t>(k)] = b;
    }
    m_losung = new QPushButton(QStringLiteral("Auswertung"), mitte);
    m_losung->setObjectName(QStringLiteral("Commandlosung"));
    connect(m_losung, &QPushButton::clicked, this, [this] { losungKlick(); });
    // Wide enough for the caption "Ergebnis drucken" plus 24 pixels, not only for "Auswertung".
    m_losung->setMinimumWidth(
        m_losung->fontMetrics().horizontalAdvance(QStringLiteral("Ergebnis drucken")) + 24);
    m_navLeiste->addSpacing(12);
    m_navLeiste->addWidget(m_losung);
    m_navLeiste->addStretch(1);
    spalte->addLayout(m_navLeiste);
    setCentralWidget(mitte);

    // The verdict of the task on screen, over the task view.
    m_frame3 = new QGroupBox(m_ansicht);
    // Parented to the task view, so it scrolls with the task and lies over the view's widgets
    // rather than taking a place in a layout.
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3->setStyleSheet(
        QStringLiteral("QGroupBox { background: #fffbe6; border: 1px solid #b08d3c; "
                       "margin-top: 1.2em; font-weight: bold; } QGroupBox::title { "
                       "subcontrol-origin: margin; left: 8px; } QLabel { font-weight: normal; }"));
    auto* f3 = new QVBoxLayout(m_frame3);
    m_auswertung = new QLabel(m_frame3);
    m_auswertung->setObjectName(QStringLiteral("Labelauswertung"));
    m_auswertung->setWordWrap(true);
    m_auswertung->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The label lets mouse events through, so presses and moves on the verdict text reach the
    // frame and the drag handling in eventFilter.
    m_auswertung->setAttribute(Qt::WA_TransparentForMouseEvents);
    f3->addWidget(m_auswertung);
    // Below the picture, beside the answer rows: the expected answers stay in sight.
    m_frame3->setGeometry(4, 330, 390, 220);
    m_frame3->setMouseTracking(true);
    // Mouse tracking delivers MouseMove without a pressed button, so eventFilter can change the
    // cursor as soon as the pointer enters the drag corner.
    m_frame3->installEventFilter(this);
    m_frame3->hide();

    // The points column (Ctrl+A).
    m_frame2 = new QGroupBox(QStringLiteral("P"), m_ansicht);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setStyleSheet(QStringLiteral("QGroupBox { background: #ffffe0; }"));
    auto* f2 = new QVBoxLayout(m_frame2);
    m_punkttyp = new QLabel(m_frame2);
    m_punkttyp->setObjectName(QStringLiteral("Label1"));
    f2->addWidget(m_punkttyp);
    // Six labels: indexes 0 to 4 show the weights of the five answer rows, index 5 the task's own
    // weight, as filled in by anzeigen.
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(m_frame2);
        l->setObjectName(QStringLiteral("Labelwertung%1").arg(i));
        f2->addWidget(l);
        m_wertung[static_cast<std::size_t>(i)] = l;
    }
    m_frame2->setGeometry(4, 300, 150, 200);
    m_frame2->hide();

    m_beenden =
        menuBar()->addAction(QStringLiteral("&Beenden"), this, &Pruefungsfenster::beendenMenue);
    m_beenden->setObjectName(QStringLiteral("menubeenden"));
    // While Beenden is disabled, beendenMenue does nothing and closeEvent refuses every close
    // except at program end.
    m_beenden->setEnabled(false);
    QAction* rechner =
        menuBar()->addAction(QStringLiteral("&Rechner"), this, [this] { rechnerZeigen(false, 0); });
    rechner->setObjectName(QStringLiteral("menurechner"));
    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    // Each zoom action passes its percentage (100, 150 or 200) to zoom.
    for (const auto& [name, text, prozent] :
         {std::tuple{"menu100", "&100 %", 100}, std::tuple{"menu150", "1&50 %", 150},
          std::tuple{"menu200", "&200 %", 200}}) {
        QAction* a = ansicht->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, p = prozent] { zoom(p); });
    }

    m_eingabe = new Antworteingabe(*m_ansicht, fenster, m_st.flags, m_st.themen.s_einheiten,
                                   m_dialoge, this);
    // A click on a choice box toggles its tick; a row's calculator request opens the calculator
    // with that row as the target for its result.
    m_eingabe->mcGeklickt = [this](int i) { ankreuzen(i); };
    m_eingabe->rechnerOeffnen = [this](int zeile) { rechnerZeigen(true, zeile); };

    connect(&m_uhr, &QTimer::timeout, this, [this] { uhrTick(); });
    // Installed on the application, not just on this window, so events of every widget reach
    // eventFilter. The destructor removes it again.
    qApp->installEventFilter(this);
    resize(820, 700);
}

Pruefungsfenster::~Pruefungsfenster() {
    // Removed first, so no event reaches the filter of a window being torn down.
    qApp->removeEventFilter(this);
    // The answer entry watches the view's boxes: it goes before them.
    delete m_eingabe;
    m_eingabe = nullptr;
}

QAction* Pruefungsfenster::menue(const QString& objektname) const {
    return findChild<QAction*>(objektname);
}

// Runs one step and turns a Fehler into a message box, returning whether the step finished.
// Exceptions of other types are not caught here.
bool Pruefungsfenster::versuchen(const std::function<void()>& schritt) {
    try {
        schritt();
        return true;
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return false;
    }
}

void Pruefungsfenster::log(const QString& ereignis) {
    try {
        f_log(m_st.s_startpfad, m_zufall, ereignis);
    } catch (const Fehler&) {
        // A log that cannot be written must not stop the exam.
    }
}

void Pruefungsfenster::anzeigen() {
    // Without a current task, the view keeps what it showed before.
    if (!m_lauf.hatAufgabe()) {
        return;
    }
    versuchen([&] {
        const Aufgabenzeile z = m_lauf.aktuell();
        // The run keeps its own evaluated state; a learning window open beside it is not
        // frozen by the exam's.
        Anzeigeflags flags = m_st.flags;
        flags.bo_pruefungausgewertet = m_lauf.ausgewertet();
        // The plan decides what the view shows for this task in this window kind.
        m_plan =
            f_anzeigeplan(z, m_lauf.fenster(), flags, m_st.grunddaten.b_datenbanktyp, m_zufall);
        // Only bo_matheaufgabe goes back into the shared flags; the copied evaluated state stays
        // local.
        m_st.flags.bo_matheaufgabe = flags.bo_matheaufgabe;
        m_eingabe->setGrundtyp(z.grundtyp);
        m_eingabe->setSollEinheiten(z.antwort);
        m_ansicht->frageSetzen(z.aufgabe, m_zoom);
        m_ansicht->anwenden(m_plan, false);
        if (z.grundtyp == Grundtyp::FreieAntwort && !m_lauf.ausgewertet()) {
            // A free answer typed earlier in this run comes back when the task is shown again.
            const QString merker = f_entschluesseln(z.antwortmerker);
            // The stored marker is put back only when it differs from the fixed text made of
            // semicolons alone.
            if (merker != QStringLiteral(";;;;;;;;;;;;;;;")) {
                m_ansicht->freieAntwort()->setPlainText(merker);
            }
        }
        // The five choice boxes get the task's answer texts, and the points column gets each row's
        // weight, e.g. "1: 2".
        for (int i = 0; i < 5; ++i) {
            const std::size_t n = static_cast<std::size_t>(i);
            m_ansicht->mcBox(i)->setPlainText(z.antwort[n]);
            m_wertung[n]->setText(QStringLiteral("%1: %2").arg(i + 1).arg(z.wertungen[n]));
        }
        m_wertung[5]->setText(QStringLiteral("Aufgabe: %1").arg(z.wertung));
        m_punkttyp->setText(QStringLiteral("Punkttyp: %1").arg(static_cast<int>(z.punkttyp)));
        // The picture is looked up in the folders from bildordner, in their order.
        m_bild->zeigen(z, 1, bildordner());
        multimediaSetzen(z);
        // Raised last, because the rebuilt view would otherwise cover the two frames.
        m_frame2->raise();
        m_frame3->raise();
    });
}

QStringList Pruefungsfenster::bildordner() const {
    // After the local and data-disc folders: beside the exam file, then beside the task
    // database it was compiled from.
    return {m_st.grunddaten.s_pfadbilder, m_st.grunddaten.s_cdbilder,
            MediaPfad::nebenDatenbank(m_st.pruefung.s_pruefungsdatei, QStringLiteral("Bilder")),
            MediaPfad::nebenDatenbank(m_st.s_datenbank, QStringLiteral("Bilder"))};
}

// Takes a snapshot of every typed answer: the text and value box of each of the five rows, plus
// the free answer.
Antwortboxen Pruefungsfenster::boxen() const {
    Antwortboxen b;
    for (int i = 0; i < 5; ++i) {
        b.texte[static_cast<std::size_t>(i)] = m_ansicht->textBox(i)->text();
        b.werte[static_cast<std::size_t>(i)] = m_ansicht->wertBox(i)->text();
    }
    b.frei = m_ansicht->freieAntwort()->toPlainText();
    return b;
}

void Pruefungsfenster::merkerSpeichern() {
    versuchen([&] { m_lauf.f_Antwortmerker(boxen()); });
}

void Pruefungsfenster::sperren(bool gesperrt) {
    for (int i = 0; i < 5; ++i) {
        for (QLineEdit* box : {m_ansicht->wertBox(i), m_ansicht->textBox(i)}) {
            box->setReadOnly(gesperrt);
            // A locked box takes no focus, so leaving it checks nothing.
            box->setFocusPolicy(gesperrt ? Qt::NoFocus : Qt::StrongFocus);
        }
        // The choice boxes are disabled as well, so no tick can change either.
        m_ansicht->mcBox(i)->setEnabled(!gesperrt);
    }
}

void Pruefungsfenster::bewertungZeigen() {
    // Without the formula engine nothing can be judged, so the frame stays as it is.
    if (!m_lauf.hatAufgabe() || !m_st.o_formel) {
        return;
    }
    versuchen([&] {
        m_auswertung->setText(
            mitUmbruechen(m_lauf.f_bewertung(m_plan, m_st.themen.s_einheiten, *m_st.o_formel)));
        m_frame3->show();
        m_frame3->raise();
    });
}

bool Pruefungsfenster::auswerten() {
    if (!m_st.o_formel) {
        return false;
    }
    Pruefungslauf::Ergebnis e;
    // The boxes are locked and the view redrawn even when scoring threw, so a failed evaluation
    // still ends answer entry. Only the message, title and media bar need a result.
    const bool ok = versuchen(
        [&] { e = m_lauf.f_Auswertung(m_st.themen.s_einheiten, *m_st.o_formel, m_st.grunddaten); });
    sperren(true);
    knoepfeNachPosition();
    anzeigen();
    if (!ok) {
        return false;
    }
    // In the hard run, the window title shows the run's result line.
    if (m_lauf.fenster() == Fenster::Schwer) {
        setWindowTitle(m_lauf.ergebniszeile());
    }
    m_dialoge.meldung(mitUmbruechen(f_ergebnismeldung(e)), kTitel);
    m_frame3->show();
    // The media bar switches to its set of buttons for an evaluated run of this window kind.
    m_leiste->anwenden(f_leisteNachAuswertung(m_lauf.fenster()));
    return true;
}

void Pruefungsfenster::knoepfeNachPosition() {
    // With 5 tasks at position 4, both forward buttons go off; at position 0, both back buttons
    // do. With no task, the last index is -1, so position 0 counts as both front and back and all
    // four go off.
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
    // Traced with 5 tasks at position 0: key 1 gives -1, which is clamped to 0; key 4 gives 4.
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
    // std::max keeps the upper bound at 0 or more for a run without tasks, since std::clamp needs
    // the low bound not above the high one.
    m_lauf.gehe(std::clamp(ziel, 0, std::max(0, letzte)));
    knoepfeNachPosition();
    anzeigen();
    // After the evaluation, each move puts the task's 1-based number in the title and shows its
    // verdict.
    if (m_lauf.ausgewertet()) {
        setWindowTitle(QString::number(m_lauf.position() + 1));
        bewertungZeigen();
    }
}

void Pruefungsfenster::ankreuzen(int i) {
    // Ticks can change only while a task is shown and before the evaluation.
    if (!m_lauf.hatAufgabe() || m_lauf.ausgewertet()) {
        return;
    }
    // The colour of the box is the record of the tick in the window.
    const bool war = m_ansicht->mcMarkiert(i);
    // The box is recoloured only when the run accepted the tick, so view and run still agree after
    // a Fehler.
    if (versuchen([&] { m_lauf.ankreuzen(i, !war); })) {
        m_ansicht->mcMarkieren(i, !war);
    }
}

void Pruefungsfenster::zoom(int prozent) {
    // Typed answers not yet recorded stay in their boxes.
    const Antwortboxen vorher = boxen();
    m_zoom = prozent;
    m_ansicht->zoomLage(prozent);
    anzeigen();
    // After the evaluation, anzeigen already shows the locked state, so nothing typed is put back.
    if (!m_lauf.ausgewertet()) {
        for (int i = 0; i < 5; ++i) {
            m_ansicht->textBox(i)->setText(vorher.texte[static_cast<std::size_t>(i)]);
            m_ansicht->wertBox(i)->setText(vorher.werte[static_cast<std::size_t>(i)]);
        }
        // The free answer is restored only when the plan shows its box.
        if (m_plan.freiSichtbar) {
            m_ansicht->freieAntwort()->setPlainText(vorher.frei);
        }
    }
    // The picture goes behind the question text at every level.
    m_ansicht->frage()->raise();
    m_ansicht->bildRahmen()->lower();
    m_frame2->raise();
    m_frame3->raise();
}

void Pruefungsfenster::rechnerZeigen(bool einsetzbar, int zeile) {
    // Only one calculator at a time, and none without the formula engine.
    if (!m_st.o_formel || (m_rechner && m_rechner->isVisible())) {
        return;
    }
    // After the evaluation nothing goes back into the locked boxes.
    einsetzbar = einsetzbar && !m_lauf.ausgewertet();
    // The shared state tells the calculator its caller (2 for the hard run, 1 otherwise), the
    // target row, and whether the result may be inserted.
    m_st.b_aufrufer = m_lauf.fenster() == Fenster::Schwer ? 2 : 1;
    m_st.b_aktivezeile = zeile;
    m_st.bo_einsetzbar = einsetzbar;
    // The exam window stays disabled while the calculator is open; the callback enables it again
    // on every return, with or without a result.
    setEnabled(false);
    auto* rechner = new Formrechner(
        *m_st.o_formel, m_dialoge, m_st.i_rechnerliste, einsetzbar,
        [this, zeile, position = m_lauf.position()](bool uebernehmen, const QString& formel,
                                                    const QString& wert, const QString& einheit) {
            setEnabled(true);
            // The hard run may have moved on meanwhile: the result belongs to the task left.
            if (!uebernehmen || !m_lauf.hatAufgabe() || m_lauf.ausgewertet() ||
                m_lauf.position() != position) {
                return;
            }
            // The row is clamped to the five boxes, so 7 becomes row 4. A calculation fills unit
            // and value, a formula task fills only the text box, and any other type fills nothing.
            const int z = std::clamp(zeile, 0, 4);
            if (m_plan.typ == Grundtyp::Rechnen) {
                m_ansicht->textBox(z)->setText(einheit);
                m_ansicht->wertBox(z)->setText(wert);
            } else if (m_plan.typ == Grundtyp::Formel) {
                m_ansicht->textBox(z)->setText(formel);
            }
        },
        this);
    // The calculator deletes itself when closed; m_rechner only points at it.
    rechner->setAttribute(Qt::WA_DeleteOnClose);
    m_rechner = rechner;
    rechner->show();
}

void Pruefungsfenster::urkundeDrucken() {
    // The certificate lines are built from the basic data, today's date, and the run's task count,
    // duration and points.
    const auto zeilen =
        f_urkundenzeilen(m_st.grunddaten, QDate::currentDate(), m_lauf.i_aufgabenzahl,
                         m_lauf.i_pruefungsdauer, m_lauf.i_gesamtpunkte, m_lauf.i_maximalpunkte);
    QPrinter drucker(QPrinter::HighResolution);
    QString pdf = m_st.s_druckdatei;
    // A configured print file always sends the output to PDF. Without one, the save dialog appears
    // only when no printer is installed; otherwise the default printer is used.
    if (pdf.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Without any printer the certificate can still be kept as a PDF file.
        const auto gewaehlt = m_dialoge.dateiSpeichern(
            QStringLiteral("Urkunde speichern"), QStringLiteral("urkunde.pdf"),
            QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"), m_st.s_startpfad);
        // A cancelled or empty choice prints nothing.
        if (!gewaehlt || gewaehlt->isEmpty()) {
            return;
        }
        pdf = *gewaehlt;
    }
    if (!pdf.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
    }
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setDocName(QStringLiteral("Urkunde"));
    versuchen([&] { f_urkunde(drucker, zeilen, f_urkundenbild()); });
}

void Pruefungsfenster::beendenMenue() {
    if (!m_beenden->isEnabled()) {
        return;
    }
    // Inside an MDI area, the sub-window frame is closed, taking this window with it; closeEvent
    // can still refuse.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool zu = rahmen != nullptr ? rahmen->close() : close();
    // beendet is called only when the close went through.
    if (zu && beendet) {
        beendet();
    }
}

void Pruefungsfenster::programmende() {
    // The flag lets closeEvent accept the close even though Beenden is still disabled.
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
    // An unevaluated run keeps the typed answers as its marker before the window goes.
    if (!m_lauf.ausgewertet()) {
        merkerSpeichern();
    }
    m_uhr.stop();
    if (m_rechner) {
        // An open calculator closes together with the window.
        m_rechner->close();
    }
    log(QStringLiteral("Logout Prüfung, Maxmalpunkte: ") + QString::number(m_lauf.i_maximalpunkte) +
        QStringLiteral("Gesamtpunkte: ") + QString::number(m_lauf.i_gesamtpunkte));
    QMainWindow::closeEvent(e);
    // geschlossen runs after the base class has handled the accepted close.
    if (geschlossen) {
        geschlossen();
    }
}

bool Pruefungsfenster::eventFilter(QObject* o, QEvent* e) {
    if (o == m_frame3) {
        switch (e->type()) {
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                // The cursor shows the move shape inside the 100-pixel corner or while a drag is
                // under way; the event itself still passes on.
                const bool ecke = p.x() < kZiehecke && p.y() < kZiehecke;
                m_frame3->setCursor(ecke || m_ziehen ? Qt::SizeAllCursor : Qt::ArrowCursor);
                return false;
            }
            case QEvent::MouseButtonPress: {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                // A press in the corner starts a drag and is consumed; a press elsewhere passes
                // on.
                m_ziehen = p.x() < kZiehecke && p.y() < kZiehecke;
                return m_ziehen;
            }
            case QEvent::MouseButtonRelease:
                if (m_ziehen) {
                    // Dropped: the frame's top left corner goes to the drop point.
                    m_ziehen = false;
                    // The drop point is in frame coordinates and is mapped into the task view.
                    // Example: frame at (4, 330), release at (30, 40), new position (34, 370).
                    m_frame3->move(
                        m_frame3->mapToParent(static_cast<QMouseEvent*>(e)->position().toPoint()));
                    m_frame3->setCursor(Qt::ArrowCursor);
                    return true;
                }
                return false;
            default:
                return false;
        }
    }
    // Any other event is first offered to f_strgATafel together with the points frame; if it takes
    // the event, nothing else sees it.
    if (f_strgATafel(this, o, e, m_frame2)) {
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}
