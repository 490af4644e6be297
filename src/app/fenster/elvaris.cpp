// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "app/fenster/elvaris.h"

#include <QAction>
#include <QAudioDevice>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMediaDevices>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>

#include "app/AppState.h"
#include "app/Lernkopien.h"
#include "app/fenster/Formeinstellung.h"
#include "db/Aufgabendatenbank.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "db/Nutzungslog.h"
#include "db/Pruefauftrag.h"
#include "exam/fenster/FormPruefungsstart.h"
#include "exam/fenster/Formtrouble.h"
#include "exam/fenster/formprufung.h"
#include "exam/fenster/frmselect.h"
#include "learn/Lernsitzung.h"
#include "learn/fenster/Formlernen.h"
#include "media/fenster/Anhaenge.h"
#include "ui/Dialoge.h"
#include "ui/Twips.h"
#include "ui/fenster/QtDrucker.h"
#include "ui/fenster/QtMedienstart.h"

namespace {

const QString kTitel = QStringLiteral("Elvaris");
const QString kFrageSchreibschutz = QStringLiteral(
    "Diese Datenbank ist schreibgeschützt. Eine eigene Kopie im Arbeitsordner anlegen und damit "
    "lernen?");

// The fixed background: a light circuit sketch on white.
QPixmap hintergrund() {
    QPixmap bild(640, 420);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPen stift(QColor(0xD8, 0xE2, 0xEE), 4);
    p.setPen(stift);
    // Source, resistor and capacitor in one loop.
    p.drawLine(120, 120, 520, 120);
    p.drawLine(120, 300, 520, 300);
    p.drawLine(120, 120, 120, 180);
    p.drawLine(120, 240, 120, 300);
    p.drawEllipse(QPoint(120, 210), 30, 30);
    p.drawLine(520, 120, 520, 180);
    p.drawLine(520, 230, 520, 300);
    p.drawLine(490, 180, 550, 180);
    p.drawLine(490, 230, 550, 230);
    p.fillRect(QRect(280, 100, 80, 40), Qt::white);
    p.drawRect(QRect(280, 100, 80, 40));
    p.setPen(QColor(0xB8, 0xC8, 0xDC));
    QFont f = p.font();
    f.setPointSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 170, 640, 70), Qt::AlignCenter, kTitel);
    f.setPointSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 330, 640, 40), Qt::AlignCenter,
               QStringLiteral("Lernen und Prüfen in der Elektrotechnik"));
    return bild;
}

// The MDI area with the background picture centred behind the child windows.
class Hintergrundflaeche : public QMdiArea {
public:
    explicit Hintergrundflaeche(QWidget* eltern) : QMdiArea(eltern) {
        setBackground(QBrush(Qt::white));
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QMdiArea::paintEvent(e);
        // Drawn when first seen: behind a maximised learning window it never is.
        if (m_bild.isNull()) {
            m_bild = hintergrund();
        }
        QPainter p(viewport());
        p.drawPixmap(viewport()->rect().center() - m_bild.rect().center(), m_bild);
    }

private:
    QPixmap m_bild;
};

}  // namespace

elvaris::Umgebung elvaris::echteUmgebung() {
    return {f_laufwerke, [] { return !QMediaDevices::audioOutputs().isEmpty(); }};
}

elvaris::elvaris(AppState& st, Dialoge& dialoge, Zufall& zufall, Umgebung umgebung, QWidget* eltern)
    : QMainWindow(eltern),
      m_st(st),
      m_dialoge(dialoge),
      m_zufall(zufall),
      m_umgebung(std::move(umgebung)) {
    setWindowTitle(kTitel);
    if (!m_umgebung.medien) {
        m_umgebung.medien = std::make_shared<QtMedienstart>(m_dialoge);
    }
    m_anhaenge = new Anhaenge(m_st, m_dialoge, *m_umgebung.medien, drucker(), this);
    m_mdi = new Hintergrundflaeche(this);
    setCentralWidget(m_mdi);
    // The learning window is activated when it becomes the active child, not each time the
    // program regains the focus (a message box, another program): the area reports those as a
    // null activation followed by the same child again.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w == nullptr || m_lernfensterLaedt || w->isHidden()) {
            return;  // loading the hidden learning window is no activation
        }
        if (w == m_lernSub && m_letzteAktive != w && m_lernfenster != nullptr) {
            m_letzteAktive = w;
            m_lernfenster->aktivieren();
            return;
        }
        m_letzteAktive = w;
    });
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    menuesAnlegen();
    menuesSetzen();
    statusZeigen();
}

elvaris::~elvaris() {
    // The windows with connections to the database go first, then a check still running ends.
    delete m_lernSub.data();
    delete m_auswahlSub;
    m_auswahlSub = nullptr;
    m_auswahl = nullptr;
    const bool schreibbar = m_st.schreibbar();
    m_st.datenbankpruefung.reset();
    m_abgelehnt.reset();
    if (!m_datenbankOffen || !schreibbar || !m_sicherung) {
        return;
    }
    // A database found sound is left for the next start: the run's answer markers are reset
    // now instead of at that start, and a file the learner changed is checked and its next
    // backup prepared here (Sicherung::verlassen), so that the next start finds the file as
    // it was left and has nothing to check, copy or reset.
    try {
        Lernsitzung::laufstandZuruecksetzen(m_st.s_datenbank);
    } catch (const Fehler&) {
        // the next run start resets them
    }
    m_sicherung->verlassen(m_st.s_datenbank);
}

Drucker& elvaris::drucker() {
    if (m_umgebung.drucker != nullptr) {
        return *m_umgebung.drucker;
    }
    if (m_systemdrucker == nullptr) {
        m_systemdrucker = std::make_unique<QtDrucker>();
    }
    return *m_systemdrucker;
}

void elvaris::menuesAnlegen() {
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    m_oeffnen = datei->addAction(QStringLiteral("&Öffnen"), this, &elvaris::oeffnenBefehl);
    m_aktualisieren =
        datei->addAction(QStringLiteral("Datenbank aktualisieren"), this, &elvaris::patchBefehl);
    m_ablegen = datei->addAction(QStringLiteral("Prüfung &ablegen…"), this,
                                 &elvaris::pruefungAblegenBefehl);
    m_beenden = datei->addAction(QStringLiteral("&Beenden"), this, &elvaris::beendenBefehl);
    m_pruefung = menuBar()->addAction(QStringLiteral("&Prüfung"), this, &elvaris::pruefungBefehl);
    m_lernen = menuBar()->addAction(QStringLiteral("&Lernen"), this, &elvaris::lernenBefehl);
    m_einstellungen =
        menuBar()->addAction(QStringLiteral("&Einstellungen"), this, &elvaris::einstellungenBefehl);
    m_hilfe = menuBar()->addAction(QStringLiteral("&Hilfe"), this, &elvaris::hilfeBefehl);
}

void elvaris::menuesSetzen() {
    const bool offen = m_datenbankOffen;
    const bool frei = !m_laufOffen;
    m_oeffnen->setEnabled(frei);
    m_ablegen->setEnabled(frei);
    m_beenden->setEnabled(true);
    m_aktualisieren->setEnabled(offen && frei);
    m_lernen->setEnabled(offen && frei);
    m_pruefung->setEnabled(offen && frei);
    m_einstellungen->setEnabled(offen && frei);
    m_hilfe->setEnabled(offen);
}

void elvaris::laufGeaendert(bool offen) {
    m_laufOffen = offen;
    // The learning window shows the task database's solutions: it steps aside during a run.
    if (m_lernSub != nullptr) {
        if (offen) {
            m_lernfensterVorLauf = !m_lernSub->isHidden();
            m_lernSub->hide();
        } else if (m_lernfensterVorLauf) {
            m_lernSub->show();
            m_lernfensterVorLauf = false;
        }
    }
    menuesSetzen();
}

void elvaris::statusZeigen() {
    if (!m_datenbankOffen) {
        m_status->setText(QStringLiteral("Keine Datenbank geöffnet – Datei, Öffnen …"));
        return;
    }
    QString text = QStringLiteral("Datenbank: %1").arg(QFileInfo(m_st.s_datenbank).fileName());
    if (!m_st.s_datenbankOriginal.isEmpty()) {
        text += QStringLiteral(" (eigene Kopie von %1)")
                    .arg(QDir::toNativeSeparators(m_st.s_datenbankOriginal));
    }
    if (!m_st.grunddaten.s_fach.isEmpty()) {
        text += QStringLiteral("   Fach: %1").arg(m_st.grunddaten.s_fach);
    }
    text += QStringLiteral("   Stichworte: %1")
                .arg(std::max<qsizetype>(0, m_st.listen.stichworte.size() - 1));
    m_status->setText(text);
}

const Farbtabelle& elvaris::farbtabelle() const {
    return m_st.farbtabelle;
}

QAction* elvaris::aktion(Menue m) const {
    switch (m) {
        case Menue::Oeffnen:
            return m_oeffnen;
        case Menue::Aktualisieren:
            return m_aktualisieren;
        case Menue::Beenden:
            return m_beenden;
        case Menue::Pruefung:
            return m_pruefung;
        case Menue::Lernen:
            return m_lernen;
        case Menue::Einstellungen:
            return m_einstellungen;
        case Menue::Hilfe:
            return m_hilfe;
        case Menue::Ablegen:
            return m_ablegen;
    }
    return nullptr;
}

void elvaris::starten(const QString& startpfad) {
    m_st.bo_mcfest = false;
    m_st.o_formel = std::make_unique<Formelcompclass>();
    m_st.o_formel->setMeldung([this](const QString& text) { m_dialoge.meldung(text, kTitel); });
    m_st.o_formel->f_E6Fullen();
    m_st.o_formel->f_E12Fullen();
    m_st.o_formel->f_E24Fullen();
    m_st.o_formel->f_E48Fullen();
    m_st.o_formel->f_E96Fullen();
    m_st.i_rechnerliste = 20;
    m_st.s_startpfad = startpfad;
    // Copies a crash left while the backup, an exam file or a document was being replaced.
    f_resteImOrdnerEntfernen(startpfad);
    m_st.farbtabelle = f_farbtabelle();

    resize(twipsZuPixel(12300), twipsZuPixel(9300));
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        move(s->availableGeometry().center() - rect().center());
    }

    const Laufwerkssuche suche = f_laufwerkssuche(m_umgebung.laufwerke());
    if (suche.kandidatGesehen) {
        setWindowTitle(f_abspanntext());
    }
    f_cdordnerSetzen(m_st.grunddaten, suche.wurzel);
    if (!suche.gefunden) {
        m_dialoge.meldung(QStringLiteral("Keine CD im Laufwerk"), kTitel);
    }
    if (!m_umgebung.soundkarte()) {
        m_dialoge.meldung(QStringLiteral("Leider keine Soundkarte vorhanden"), kTitel);
    }
    f_lokaleOrdnerSetzen(m_st.grunddaten, startpfad);
    m_st.s_auswahlsql = AppState::kStandardauswahl;
    m_startGrunddaten = m_st.grunddaten;
    m_sicherung.emplace(startpfad);
}

void elvaris::oeffnenBefehl() {
    if (m_laufOffen) {
        return;
    }
    const auto pfad =
        m_dialoge.dateiOeffnen(QStringLiteral("Datenbank öffnen"), QStringLiteral("*.ssw"),
                               QStringLiteral("Daten (*.ssw)|*.ssw"), m_st.s_startpfad);
    if (!pfad) {
        return;
    }
    datenbankOeffnen(*pfad);
}

bool elvaris::datenbankOeffnen(const QString& gewaehlt) {
    urteilAbwarten();  // the check of the previous database ends first
    // A database the learner cannot write is learned from their own copy.
    Lernkopien kopien(m_st.s_startpfad);
    QString pfad = kopien.kopie(gewaehlt);
    bool neueKopie = false;
    if (pfad.isEmpty()) {
        pfad = gewaehlt;
        if (QFileInfo(gewaehlt).isFile() && !f_schreibbar(gewaehlt)) {
            if (!m_dialoge.frage(kFrageSchreibschutz, kTitel)) {
                return false;
            }
            try {
                pfad = kopien.anlegen(gewaehlt);
            } catch (const Fehler& f) {
                m_dialoge.meldung(f.text(), kTitel);
                return false;
            }
            neueKopie = true;
        }
    }
    if (!datenbankLaden(pfad, kopien.original(pfad))) {
        if (neueKopie) {
            kopien.verwerfen(pfad);
        }
        return false;
    }
    return true;
}

bool elvaris::datenbankLaden(const QString& pfad, const QString& original) {
    try {
        f_log(m_st.s_startpfad, m_zufall,
              QStringLiteral("Login: ") + QDir::toNativeSeparators(pfad));
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return false;
    }
    // Everything is read before anything is used, and the backup copy replaces the earlier
    // one only then: a file that fails leaves the previous database open with its lists, and
    // the backup untouched. A file the program does not know as sound is checked on a thread
    // of its own meanwhile; the reading writes nothing before that verdict.
    const Sicherung sicherung = m_sicherung.value_or(Sicherung(m_st.s_startpfad));
    std::shared_ptr<Pruefauftrag> pruefung;
    if (!sicherung.bekannt(pfad)) {
        pruefung = std::make_shared<Pruefauftrag>(sicherung, pfad);
    }
    Datenbankinhalt inhalt;
    try {
        inhalt = f_datenbankinhaltLesen(pfad, m_st.grunddaten, [pruefung] {
            return pruefung ? pruefung->befund() : QString();
        });
    } catch (const Fehler& f) {
        // The check's verdict comes first: a damaged file says so.
        QString meldung = f.text();
        if (pruefung) {
            pruefung->lesenBeendet(false);
            if (const QString befund = pruefung->befund(); !befund.isEmpty()) {
                meldung = befund;
            }
        }
        m_dialoge.meldung(meldung, QString());  // the procedures' messages have no title
        return false;
    }
    // The learning window goes with the database it works on; what was typed into its
    // composition is kept unless the learner lets it go.
    if (!lernfensterFreigeben()) {
        if (pruefung) {
            pruefung->lesenBeendet(false);
        }
        return false;
    }
    if (pruefung) {
        pruefung->lesenBeendet(true);
        // A run start that resets answer markers writes, and would wait for the verdict in
        // any case: then it is awaited here, and a failed one leaves everything as it was.
        bool startSchreibt = true;
        try {
            startSchreibt = Lernsitzung::startSchreibt(pfad);
        } catch (const Fehler&) {
            // the run start reports it
        }
        if (startSchreibt) {
            const Urteil u = pruefung->urteil();
            if (!u.gesund) {
                m_dialoge.meldung(u.meldung, u.titel);
                return false;
            }
            pruefung.reset();  // sound and backed up
        }
    } else {
        try {
            sicherung.erneuern(pfad);
        } catch (const Fehler& f) {
            m_dialoge.meldung(f_sicherungsmeldung(sicherung.pfad(), f.text()), kTitel);
            return false;
        }
    }
    m_st.uebernehmen(pfad, std::move(inhalt));
    m_st.s_datenbankOriginal = original;
    m_st.datenbankpruefung = pruefung;
    m_abgelehnt.reset();
    f_resteEntfernen(pfad);  // the copy of a patch that a crash interrupted
    if (pruefung) {
        // The verdict comes on the check's thread; it is applied on this one.
        pruefung->beiFertig([this, auftrag = std::weak_ptr<Pruefauftrag>(pruefung)] {
            QMetaObject::invokeMethod(
                this,
                [this, auftrag] {
                    if (const auto p = auftrag.lock();
                        p != nullptr && p == m_st.datenbankpruefung) {
                        urteilAnwenden();
                    }
                },
                Qt::QueuedConnection);
        });
    }
    if (m_auswahl != nullptr) {
        m_auswahl->datenbankGeoeffnet();
    }
    // The learning window is loaded hidden and starts its run on the new database; a run on
    // the previous database ends here.
    lernfensterLaden();
    m_datenbankOffen = true;
    menuesSetzen();
    statusZeigen();
    return true;
}

bool elvaris::lernfensterFreigeben() {
    return m_lernfenster == nullptr || m_lernfenster->dokumentSchliessen();
}

void elvaris::urteilAnwenden() {
    const std::shared_ptr<Pruefauftrag> p = m_st.datenbankpruefung;
    if (p == nullptr || !p->fertig()) {
        return;
    }
    const Urteil u = p->urteil();
    m_st.datenbankpruefung.reset();
    if (u.gesund) {
        return;
    }
    // Damaged, or without a backup: the database closes; nothing was written into it. The
    // learning window and the exam compiler are hidden, not destroyed, since this may run
    // inside a dialog of theirs; the next opening replaces them.
    m_abgelehnt = p;
    if (m_lernSub != nullptr) {
        m_lernSub->hide();
    }
    if (m_auswahlSub != nullptr) {
        m_auswahlSub->hide();
    }
    m_st.schliessen(m_startGrunddaten);
    m_datenbankOffen = false;
    menuesSetzen();
    statusZeigen();
    m_dialoge.meldung(u.meldung, u.titel);
}

bool elvaris::urteilAbwarten() {
    if (m_st.datenbankpruefung) {
        m_st.datenbankpruefung->urteil();
        urteilAnwenden();
    }
    return m_datenbankOffen;
}

bool elvaris::lernfensterSchliessen() {
    if (m_lernSub == nullptr) {
        return true;
    }
    if (!lernfensterFreigeben()) {
        return false;
    }
    // Hidden, it was never shown: no run to log. Shown, closing logs the run's result.
    if (!m_lernSub->isHidden() && !m_lernSub->close()) {
        return false;
    }
    delete m_lernSub.data();
    return true;
}

bool elvaris::lernfensterLaden() {
    if (!lernfensterSchliessen()) {
        return false;
    }
    m_lernfensterLaedt = true;
    m_lernfenster = new Formlernen(m_st, m_dialoge, m_zufall);
    m_lernfenster->anhaengeSetzen(*m_anhaenge);
    connect(m_lernfenster, &Formlernen::datenbankGewechselt, this, &elvaris::statusZeigen);
    m_lernSub = m_mdi->addSubWindow(m_lernfenster);
    // Closing the learning window ends its run; "&Lernen" starts a new one.
    m_lernSub->setAttribute(Qt::WA_DeleteOnClose, true);
    m_lernSub->hide();
    m_lernfenster->setDrucker(&drucker());
    const bool geladen = m_lernfenster->laden();
    m_lernfensterLaedt = false;
    if (!geladen) {
        delete m_lernSub.data();
    }
    return geladen;
}

Formlernen* elvaris::lernfenster() const {
    return m_lernfenster.data();
}

void elvaris::lernenBefehl() {
    if (!m_datenbankOffen || m_laufOffen) {
        return;
    }
    if (m_lernSub == nullptr) {
        lernfensterLaden();
        if (m_lernSub == nullptr) {
            return;
        }
    }
    if (m_lernSub->isHidden() || m_lernfenster->isHidden()) {
        m_letzteAktive = nullptr;  // shown again: that is a new activation
    }
    m_lernfenster->show();
    m_lernSub->showMaximized();
    m_mdi->setActiveSubWindow(m_lernSub);
    // The area may report the activation while the child is still being shown; then it
    // happens here.
    if (m_letzteAktive != m_lernSub && m_lernfenster != nullptr) {
        m_letzteAktive = m_lernSub.data();
        m_lernfenster->aktivieren();
    }
}

void elvaris::pruefungBefehl() {
    if (!urteilAbwarten()) {
        return;
    }
    auswahlZeigen();
}

void elvaris::auswahlZeigen() {
    if (m_auswahl == nullptr) {
        m_auswahl = new frmselect(m_st, m_dialoge, m_zufall, m_mdi);
        m_auswahl->anhaengeSetzen(*m_anhaenge);
        m_auswahl->druckerSetzen(drucker());
        connect(m_auswahl, &frmselect::laufGeaendert, this, &elvaris::laufGeaendert);
        m_auswahlSub = m_mdi->addSubWindow(m_auswahl);
        m_auswahlSub->setAttribute(Qt::WA_DeleteOnClose, false);
        m_auswahlSub->hide();
    }
    if (m_auswahlSub->isHidden() || m_auswahl->isHidden()) {
        m_auswahl->laden();  // closed before: it opens as new
    }
    m_auswahl->show();
    m_auswahlSub->showMaximized();
    m_mdi->setActiveSubWindow(m_auswahlSub);
}

void elvaris::closeEvent(QCloseEvent* e) {
    // A composition with changes asks first; "Abbrechen" keeps the program as it is.
    if (!lernfensterFreigeben()) {
        e->ignore();
        return;
    }
    // The video and note windows go first (the note is stored), then the settings.
    m_schliesst = true;
    m_anhaenge->schliessen();
    if (m_einstellungsfenster != nullptr) {
        m_einstellungsfenster->close();
    }
    if (m_auswahl != nullptr) {
        m_auswahl->programmende();  // a running exam records the answer on screen
    }
    if (m_raumlauf != nullptr) {
        m_raumlauf->programmende();
    }
    if (m_lernSub != nullptr && !m_lernSub->isHidden()) {
        m_lernSub->close();  // it closes with the main window and logs its result
    }
    QMainWindow::closeEvent(e);
    if (e->isAccepted()) {
        m_st.o_formel.reset();
    } else {
        m_schliesst = false;
    }
}

void elvaris::beendenBefehl() {
    try {
        f_log(m_st.s_startpfad, m_zufall, QStringLiteral("Logout total"));
    } catch (const Fehler&) {
        // The program ends all the same; the log is not worth keeping the user here.
    }
    close();
}

void elvaris::pruefungAblegenBefehl() {
    if (m_laufOffen) {
        return;
    }
    const auto pfad =
        m_dialoge.dateiOeffnen(QStringLiteral("Prüfung ablegen"), QString(),
                               QStringLiteral("Prüfungen (*.psw)|*.psw"), m_st.s_startpfad);
    if (pfad && !pfad->isEmpty()) {
        pruefungAblegen(*pfad);
    }
}

bool elvaris::pruefungAblegen(const QString& pfad) {
    if (m_laufOffen) {
        return false;
    }
    Pruefungsdaten daten;
    try {
        daten = f_freigabeLesen(pfad);
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return false;
    }
    delete m_start.data();
    // A small window of its own over the main window, whatever the child windows show.
    auto* start = new FormPruefungsstart(pfad, daten, m_st.s_startpfad, m_dialoge, this);
    start->setWindowFlags(Qt::Dialog);
    start->beginnen = [this](Pruefungsplatz platz) { raumlaufStarten(std::move(platz)); };
    start->show();
    m_start = start;
    return true;
}

void elvaris::raumlaufStarten(Pruefungsplatz platz) {
    Pruefungsfenster* w =
        platz.stand.laufart == Fenster::Schwer
            ? static_cast<Pruefungsfenster*>(new Formtrouble(m_st, m_dialoge, m_zufall))
            : new formprufung(m_st, m_dialoge, m_zufall);
    w->anhaengeSetzen(*m_anhaenge);
    w->setDrucker(&drucker());
    w->platzSetzen(std::move(platz));
    w->geschlossen = [this] { laufGeaendert(false); };
    w->ausgewertet = [this] { laufGeaendert(false); };
    QMdiSubWindow* rahmen =
        m_mdi->addSubWindow(w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowMinMaxButtonsHint);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->showMaximized();
    m_raumlauf = w;
    if (!w->starten(Pruefungslauf::Modus::Lauf)) {
        w->programmende();
        return;
    }
    laufGeaendert(true);
}

FormPruefungsstart* elvaris::pruefungsstart() const {
    return m_start.data();
}

Pruefungsfenster* elvaris::raumlauf() const {
    return m_raumlauf.data();
}
