// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "learn/fenster/Formlernen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "app/AppState.h"
#include "db/Aufgabendatenbank.h"
#include "db/Fehler.h"
#include "db/Nutzungslog.h"
#include "media/MediaPfad.h"
#include "tasks/fenster/Antworteingabe.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "tasks/fenster/Aufgabenbild.h"
#include "ui/Dialoge.h"
#include "ui/Zufall.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
}  // namespace

// m_mitte, m_spalte, m_rahmen and m_rahmentext come from the Aufgabenfenster base and are filled
// here; the setup calls at the end run in a fixed order because later ones reach widgets and
// actions that earlier ones create.
Formlernen::Formlernen(AppState& st, Dialoge& dialoge, Zufall& zufall, QWidget* eltern)
    : Aufgabenfenster(Fenster::Lernen, st.aufgabenumgebung(), dialoge, zufall, eltern),
      m_st(st),
      m_sitzung(st, zufall) {
    setObjectName(QStringLiteral("Formlernen"));

    // Result line and navigation bar below the task.
    auto* ergebnis = new QHBoxLayout();
    m_gesamt = new QLabel(QStringLiteral("Gesamtpunktzahl: 0"), m_mitte);
    m_maximal = new QLabel(QStringLiteral("Maximalpunktzahl: 0"), m_mitte);
    m_note = new QLabel(QStringLiteral("Note: "), m_mitte);
    m_zeit = new QLabel(QStringLiteral("Zeit:"), m_mitte);
    for (QLabel* l : {m_gesamt, m_maximal, m_note, m_zeit}) {
        ergebnis->addWidget(l);
    }
    ergebnis->addStretch(1);
    m_spalte->addLayout(ergebnis);

    auto* nav = new QHBoxLayout();
    // k indexes titel and m_nav alike and is cast to Bewegung in the click handler, so the enum
    // has to follow the button order "<<", "<", "<>", ">", ">>"; knopfleisteSetzen relies on the
    // same indices.
    const char* titel[5] = {"<<", "<", "<>", ">", ">>"};
    for (int k = 0; k < 5; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(titel[k]), m_mitte);
        b->setObjectName(QStringLiteral("CommandMove%1").arg(k));
        connect(b, &QPushButton::clicked, this, [this, k] { bewegen(static_cast<Bewegung>(k)); });
        nav->addWidget(b);
        m_nav[static_cast<std::size_t>(k)] = b;
    }
    // anzeigen decides for each task whether this button is enabled.
    m_auswertung = new QPushButton(QStringLiteral("Auswertung"), m_mitte);
    m_auswertung->setObjectName(QStringLiteral("Commandlosung"));
    m_select = new QPushButton(QStringLiteral("Select"), m_mitte);
    m_select->setObjectName(QStringLiteral("Command1"));
    m_geheZu = new QPushButton(QStringLiteral("Gehe zu"), m_mitte);
    m_geheZu->setObjectName(QStringLiteral("Command4"));
    connect(m_select, &QPushButton::clicked, this, &Formlernen::selectZeigen);
    connect(m_geheZu, &QPushButton::clicked, this, &Formlernen::geheZu);
    nav->addSpacing(12);
    nav->addWidget(m_auswertung);
    nav->addWidget(m_select);
    nav->addWidget(m_geheZu);
    nav->addStretch(1);
    m_spalte->addLayout(nav);

    // The evaluation panel "Bewertung" over the task; a click on it hides it.
    m_rahmen->setTitle(QStringLiteral("Bewertung"));
    m_rahmen->setObjectName(QStringLiteral("Framelosung"));
    m_rahmentext->setObjectName(QStringLiteral("Labellosung"));
    m_rahmentext->setStyleSheet(QStringLiteral("font-size: 11pt;"));
    m_rahmen->setGeometry(60, 60, 520, 330);

    // menuesAnlegen has to run before anhaengeEinrichten, which finds the help actions by object
    // name; selektorAnlegen creates the tree, the lists and the statistics table that listenZeigen
    // and the mode methods use later.
    menuesAnlegen();
    anhaengeEinrichten();
    selektorAnlegen();
    antwortenEinrichten();
    werkzeugeEinrichten();
    resize(820, 700);
}

Formlernen::~Formlernen() = default;

void Formlernen::menuesAnlegen() {
    // Each action gets an object name so that menue() and anhaengeEinrichten can find it again by
    // that name.
    const auto eintrag = [this](QMenu* m, const QString& name, const QString& text) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        return a;
    };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    connect(eintrag(datei, QStringLiteral("menuoeffnen"), QStringLiteral("Ö&ffnen")),
            &QAction::triggered, this, &Formlernen::oeffnen);
    // "&Beenden" closes the child window together with its frame in the main window.
    connect(eintrag(datei, QStringLiteral("menubeenden"), QStringLiteral("&Beenden")),
            &QAction::triggered, this, [this] {
                // qobject_cast yields null when this window has no MDI frame as its parent; then
                // only the window itself is closed.
                if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) {
                    rahmen->close();
                } else {
                    close();
                }
            });
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    eintrag(hilfe, QStringLiteral("menuformelsammlung"), QStringLiteral("&Formelsammlung"));
    eintrag(hilfe, QStringLiteral("menuprogrammhilfe"), QStringLiteral("&Programmhilfe"));
    // Entries whose windows are not part of the program yet are present and disabled.
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    const std::pair<const char*, const char*> werkzeuge[] = {
        {"menuformelserver", "&Formelserver"},
        {"menusterndreieck", "&Stern-Dreieck-Umwandlung"},
        {"menufarbcode", "&Farbcode"},
        {"menuereihen", "&E-Reihen"},
        {"menuzweitore", "&Zweitore"},
        {"menunetzwerke", "&Lineare Netzwerke"},
        {"menuaquischal", "Ä&quivalente Schaltungen"}};
    // The names are plain ASCII, but texts such as "Ä&quivalente Schaltungen" carry umlauts, so
    // they are read as UTF-8.
    for (const auto& [name, text] : werkzeuge) {
        eintrag(tools, QString::fromLatin1(name), QString::fromUtf8(text))->setEnabled(false);
    }
    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    connect(eintrag(ansicht, QStringLiteral("menu100"), QStringLiteral("&100 %")),
            &QAction::triggered, this, [this] { zoom(100); });
    connect(eintrag(ansicht, QStringLiteral("menu150"), QStringLiteral("1&50 %")),
            &QAction::triggered, this, [this] { zoom(150); });
    connect(eintrag(ansicht, QStringLiteral("menu200"), QStringLiteral("&200 %")),
            &QAction::triggered, this, [this] { zoom(200); });
    QMenu* drucken = menuBar()->addMenu(QStringLiteral("&Drucken"));
    const std::pair<const char*, const char*> druck[] = {
        {"menudruckeinstellungen", "&Druckeinstellungen.."},
        {"menuaktbilddrucken", "&aktuelles Bild drucken"},
        {"menudrucken100", "Aufgabe drucken &100%"},
        {"menudrucken150", "Aufgabe drucken 1&50%"},
        {"menudrucken200", "Aufgabe drucken &200%"},
        {"menuaufgabeundBilddrucken", "Aufgabe und &Bild zusammenstellen"}};
    // befehle runs parallel to druck: entry i of one is the command for entry i of the other, so
    // both lists have to keep the same six entries in the same order.
    const std::function<void()> befehle[] = {
        [this] { druckeinstellungen(); }, [this] { aktuellesBildDrucken(); },
        [this] { aufgabeDrucken(100); },  [this] { aufgabeDrucken(150); },
        [this] { aufgabeDrucken(200); },  [this] { aufgabeUndBildZusammenstellen(); }};
    for (std::size_t i = 0; i < std::size(druck); ++i) {
        QAction* a = eintrag(drucken, QString::fromLatin1(druck[i].first),
                             QString::fromUtf8(druck[i].second));
        a->setEnabled(false);  // until the printer is set
        connect(a, &QAction::triggered, this, befehle[i]);
    }
}

bool Formlernen::laden() {
    // The run starts on the database and selection remembered in the app state; on failure starten
    // has already shown the message, and no new run exists.
    if (!starten(m_st.s_datenbank, m_st.s_auswahlsql)) {
        return false;
    }
    nachStart();
    return true;
}

bool Formlernen::starten(const QString& pfad, const QString& auswahl) {
    try {
        m_sitzung.f_start(pfad, auswahl);
        return true;
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return false;
    }
}

void Formlernen::nachStart() {
    setWindowTitle(QString::number(m_sitzung.anzahl()) + m_st.grunddaten.s_cdbilder);
    mmKnopf(Medienknopf::Tip)->hide();
    m_rahmen->hide();
    m_gesamt->setText(QStringLiteral("Gesamtpunktzahl: 0"));
    m_maximal->setText(QStringLiteral("Maximalpunktzahl: 0"));
    m_note->setText(QStringLiteral("Note: "));
    // No keyword from an earlier selection carries over into the new run.
    m_sitzung.modus().s_stichwort.reset();
    m_bild->pauseLaden(QDir::currentPath());
    knopfleisteSetzen();
    // The first task is shown without tooltips; bewegen passes true instead.
    anzeigen(false);
    setWindowTitle(m_st.grunddaten.s_pfadbilder);
    listenZeigen();
}

void Formlernen::aktivieren() {
    // The running totals belong to the run: only a new run sets them to 0.
    if (m_sitzung.hatAufgabe()) {
        // Picture 1 and the multimedia bar are drawn again for the task the run still holds; the
        // result of versuchen is not checked, so logging and the list refresh below run either
        // way.
        versuchen([&] {
            const Aufgabenzeile z = m_sitzung.aktuell();
            m_bild->zeigen(z, 1, bildordner());
            multimediaSetzen(z);
        });
    }
    log(QStringLiteral("Login Lernen"));
    // The lists were read when the database was opened and only its opening, a patch or the
    // settings change them, and those read them anew; the activation drops the topic choices.
    m_st.themen.baum.auswahlZuruecksetzen();
    listenZeigen();
}

void Formlernen::closeEvent(QCloseEvent* e) {
    // A composition still open asks about its changes before it goes with this window.
    if (!dokumentSchliessen()) {
        // Ignoring the event keeps the window open, together with its composition, when the
        // learner keeps that composition.
        e->ignore();
        return;
    }
    // The answer on screen is recorded before closing; its result is not checked, so a failed
    // record does not stop the close.
    merkerSpeichern();
    // The log line carries the label texts as shown, e.g. "Logout LernenGesamtpunktzahl: 0 , Note:
    // " right after a run start.
    log(QStringLiteral("Logout Lernen") + m_gesamt->text() + QStringLiteral(" , ") +
        m_note->text());
    QMainWindow::closeEvent(e);
}

void Formlernen::knopfleisteSetzen() {
    const Knoepfe& k = m_sitzung.knoepfe();
    // Knoepfe holds one enabled flag per navigation button, in the same index order as m_nav.
    for (int i = 0; i < 5; ++i) {
        m_nav[static_cast<std::size_t>(i)]->setEnabled(k[static_cast<std::size_t>(i)]);
    }
}

void Formlernen::zeitZeigen() {
    if (!m_sitzung.hatAufgabe()) {
        return;
    }
    try {
        // aktuell() can throw Fehler, so even the time display is guarded.
        m_zeit->setText(QStringLiteral("Zeit: ") + QString::number(m_sitzung.aktuell().zeit) +
                        QStringLiteral(" s"));
    } catch (const Fehler&) {
        m_zeit->setText(QStringLiteral("Zeit:"));  // the display of the task says why
    }
}

bool Formlernen::anzeigen(bool tooltips) {
    // With no task there is nothing to show, and that counts as success.
    if (!m_sitzung.hatAufgabe()) {
        return true;
    }
    return versuchen([&] {
        const Aufgabenzeile z = m_sitzung.aktuell();
        zeigen(z, false, tooltips);
        // Every task not yet evaluated in this run can be evaluated, once; an information page
        // (and a type the program does not know, shown as one) has nothing to evaluate.
        m_auswertung->setEnabled(!z.mark && f_bewertbar(z.grundtyp));
    });
}

bool Formlernen::eingabenOffen() const {
    try {
        // Answers stay open only while the current task is unmarked, that is, not yet evaluated in
        // this run.
        return m_sitzung.hatAufgabe() && !m_sitzung.aktuell().mark;
    } catch (const Fehler&) {
        return false;  // a task that cannot be read takes no answer
    }
}

void Formlernen::multimediaSetzen(const Aufgabenzeile& z) {
    // The plan gets !z.mark, telling it whether the task is still unevaluated; the picture print
    // entry needs both a set printer and the plan's consent.
    const Multimediaplan p = f_multimediaplan(z, !z.mark);
    m_leiste->anwenden(p);
    m_bildDruckenAktiv = p.bildDruckenAktiv;
    if (QAction* a = menue(QStringLiteral("menuaktbilddrucken"))) {
        a->setEnabled(m_drucker != nullptr && m_bildDruckenAktiv);
    }
}

QStringList Formlernen::bildordner() const {
    return {
        m_st.grunddaten.s_pfadbilder, m_st.grunddaten.s_cdbilder,
        MediaPfad::nebenDatenbank(m_st.medienbasis(m_sitzung.pfad()), QStringLiteral("Bilder"))};
}

void Formlernen::markeSpeichern(int i, bool angekreuzt) {
    // The tick is handed to the session as 1 or 0 for box i.
    m_sitzung.markeSetzen(i, angekreuzt ? 1 : 0);
}

QString Formlernen::merkerText() const {
    if (!m_sitzung.hatAufgabe()) {
        return {};
    }
    // Combines the current task with the answer boxes on screen; the result is empty when the run
    // has no task.
    return f_antwortmerkerText(m_sitzung.aktuell(), antwortboxen());
}

bool Formlernen::merkerSpeichern() {
    if (!m_sitzung.hatAufgabe()) {
        return true;
    }
    // With no task there is nothing to record, so this reports success.
    return versuchen([&] { m_sitzung.antwortmerkerSpeichern(merkerText()); });
}

void Formlernen::andereAufgabe() {
    m_rahmen->hide();
    mmKnopf(Medienknopf::Tip)->hide();
    m_ansicht->bildLeeren();
}

void Formlernen::bewegen(Bewegung k) {
    // An answer that cannot be recorded (the file is locked or gone) stays on screen, and so
    // does its task.
    if (!merkerSpeichern()) {
        return;
    }
    bool bewegt = false;
    // A failed move leaves the screen as it is; a call that succeeds returns whether the row
    // changed.
    if (!versuchen([&] { bewegt = m_sitzung.bewegen(k); })) {
        return;
    }
    // The old task's leftovers are cleared even when the row did not change.
    andereAufgabe();
    if (!bewegt) {
        return;  // the first task is current; the display stays
    }
    knopfleisteSetzen();
    // zeile() counts from 0, so row 0 is titled "Aufgabe: 1".
    setWindowTitle(QStringLiteral("Aufgabe: ") + QString::number(m_sitzung.zeile() + 1));
    m_ansicht->tooltipsLeeren();
    zeitZeigen();
    anzeigen(true);
}

void Formlernen::geheZu() {
    const auto antwort = m_dialoge.eingabe(QStringLiteral("Bezeichnung der Aufgabe"),
                                           QStringLiteral("Gehe zu"), QString());
    // Cancel and an empty entry both end here without a search.
    if (!antwort || antwort->isEmpty()) {
        return;
    }
    geheZuBezeichnung(*antwort);
}

void Formlernen::geheZuBezeichnung(const QString& bezeichnung) {
    try {
        // The search starts from the first task; the task left keeps its answer.
        if (!m_sitzung.geheZu(bezeichnung, merkerText())) {
            m_dialoge.meldung(QStringLiteral("Aufgabe nicht gefunden"), kTitel);
            return;
        }
        const int ziel = m_sitzung.zeile();
        andereAufgabe();
        knopfleisteSetzen();
        setWindowTitle(QStringLiteral("Aufgabe: ") + QString::number(ziel + 1));
        zeitZeigen();
        anzeigen(false);
    } catch (const Fehler&) {
        // A Fehler during the search gives a different text than a search that simply finds
        // nothing.
        m_dialoge.meldung(QStringLiteral("Frage nicht gefunden"), kTitel);
    }
}

void Formlernen::oeffnen() {
    const auto pfad =
        m_dialoge.dateiOeffnen(QStringLiteral("Datenbank öffnen"), QStringLiteral("*.ssw"),
                               QStringLiteral("Daten (*.ssw)|*.ssw"), m_st.s_startpfad);
    // Cancel and an empty path leave everything as it is.
    if (!pfad || pfad->isEmpty()) {
        return;
    }
    // All or nothing: a file that fails leaves the previous database, its lists and its run.
    Datenbankinhalt inhalt;
    try {
        // The content is read before the run starts, so an unreadable file fails before anything
        // has changed.
        inhalt = f_datenbankinhalt(*pfad, m_st.grunddaten);
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), QString());
        return;
    }
    // Another database starts with every task (AppState::uebernehmen says so too).
    if (!starten(*pfad,
                 *pfad == m_st.s_datenbank ? m_st.s_auswahlsql : AppState::kStandardauswahl)) {
        return;
    }
    // The content enters the app state only after the run has started and the same file keeps its
    // stored selection; nachStart then shows the lists, and the signal goes out last.
    m_st.uebernehmen(*pfad, std::move(inhalt));
    nachStart();
    emit datenbankGewechselt();
}
