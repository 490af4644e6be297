#include "app/elvaris.h"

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
#include "app/Formeinstellung.h"
#include "db/Aufgabendatenbank.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "db/Nutzungslog.h"
#include "exam/frmselect.h"
#include "learn/Formlernen.h"
#include "media/Anhaenge.h"
#include "ui/Dialoge.h"
#include "ui/QtDrucker.h"
#include "ui/QtMedienstart.h"
#include "ui/Twips.h"

namespace {

const QString kTitel = QStringLiteral("Elvaris");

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
    explicit Hintergrundflaeche(QWidget* eltern) : QMdiArea(eltern), m_bild(hintergrund()) {
        setBackground(QBrush(Qt::white));
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QMdiArea::paintEvent(e);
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

elvaris::~elvaris() = default;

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
    m_beenden = datei->addAction(QStringLiteral("&Beenden"), this, &elvaris::beendenBefehl);
    m_pruefung = menuBar()->addAction(QStringLiteral("&Prüfung"), this, &elvaris::pruefungBefehl);
    m_lernen = menuBar()->addAction(QStringLiteral("&Lernen"), this, &elvaris::lernenBefehl);
    m_einstellungen =
        menuBar()->addAction(QStringLiteral("&Einstellungen"), this, &elvaris::einstellungenBefehl);
    m_hilfe = menuBar()->addAction(QStringLiteral("&Hilfe"), this, &elvaris::hilfeBefehl);
}

void elvaris::menuesSetzen() {
    const bool offen = m_datenbankOffen;
    m_oeffnen->setEnabled(true);
    m_beenden->setEnabled(true);
    m_aktualisieren->setEnabled(offen);
    m_lernen->setEnabled(offen);
    m_pruefung->setEnabled(offen);
    m_einstellungen->setEnabled(offen);
    m_hilfe->setEnabled(offen);
}

void elvaris::statusZeigen() {
    if (!m_datenbankOffen) {
        m_status->setText(QStringLiteral("Keine Datenbank geöffnet – Datei, Öffnen …"));
        return;
    }
    QString text = QStringLiteral("Datenbank: %1").arg(QFileInfo(m_st.s_datenbank).fileName());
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
}

void elvaris::oeffnenBefehl() {
    const auto pfad =
        m_dialoge.dateiOeffnen(QStringLiteral("Datenbank öffnen"), QStringLiteral("*.ssw"),
                               QStringLiteral("Daten (*.ssw)|*.ssw"), m_st.s_startpfad);
    if (!pfad) {
        return;
    }
    datenbankOeffnen(*pfad);
}

bool elvaris::datenbankOeffnen(const QString& pfad) {
    try {
        f_log(m_st.s_startpfad, m_zufall,
              QStringLiteral("Login: ") + QDir::toNativeSeparators(pfad));
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return false;
    }
    // Everything is read before anything is used, and the backup copy replaces the earlier
    // one only then: a file that fails leaves the previous database open with its lists, and
    // the backup untouched. Reading writes nothing into a sound file.
    Datenbankinhalt inhalt;
    try {
        inhalt = f_datenbankinhalt(pfad, m_st.grunddaten);
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), QString());  // the procedures' messages have no title
        return false;
    }
    // The learning window goes with the database it works on; what was typed into its
    // composition is kept unless the learner lets it go.
    if (!lernfensterFreigeben()) {
        return false;
    }
    const QString sicherung = QDir(m_st.s_startpfad).filePath(QStringLiteral("sicherung.sss"));
    try {
        f_dateiKopieren(pfad, sicherung);
    } catch (const Fehler& f) {
        m_dialoge.meldung(QStringLiteral("Die Sicherungskopie %1 kann nicht angelegt werden.")
                                  .arg(QDir::toNativeSeparators(sicherung)) +
                              QLatin1Char('\n') + f.text(),
                          kTitel);
        return false;
    }
    m_st.uebernehmen(pfad, std::move(inhalt));
    f_resteEntfernen(pfad);  // the copy of a patch that a crash interrupted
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
    if (!m_datenbankOffen) {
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
    if (!m_datenbankOffen) {
        return;
    }
    if (m_auswahl == nullptr) {
        m_auswahl = new frmselect(m_st, m_dialoge, m_zufall, m_mdi);
        m_auswahl->anhaengeSetzen(*m_anhaenge);
        m_auswahl->druckerSetzen(drucker());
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
