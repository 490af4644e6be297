// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The main window `elvaris` and how the program hangs together.
//
// Folders: each folder under src/ is one subject (db, tasks, learn, exam, formula, tools, media,
// editor, exchange, app, ui). Its windows, dialogs and widgets lie in its subfolder fenster/
// (library elvaris_gui); everything else in it is core without windows (QtCore, elvaris_core)
// or rich text (QtGui). The layer test keeps both apart.
//
// The main window owns the program-wide AppState and hands it, with the Dialoge service and
// the one Zufall source, to every window it opens. Windows decide nothing that the core can
// decide: they read their controls, call the core (elvaris_core: database procedures,
// scoring, statements, formula engine) and apply what comes back. Each task window keeps its
// own Database connection; the procedures that read the auxiliary tables open short-lived
// connections of their own on AppState::s_datenbank.
//
// The three task windows (learning window Formlernen, exam windows formprufung and Formtrouble
// through Pruefungsfenster) derive from one base, tasks/fenster/Aufgabenfenster: it owns the task
// view, the answer boxes and their input handling, the points panel, the evaluation frame, the
// picture, the multimedia bar and the hand-back of the calculator and the tools. What belongs
// to one window lives in that window: its display flags (bo_matheaufgabe), its plan, which
// window opened a tool and the answer row a result goes to. AppState holds only what the open
// database and the selection own (working folder, database, basic data, topic arrays, unit
// groups, s_auswahlsql) and the settings (bo_mcfest); the windows read those through an
// Aufgabenumgebung of references, so they always see what is open now.
//
// Start-up: engine, colour table, working folder, drive scan for the data disc, sound check,
// local media folders. Opening a database: usage log, keyword lists, topic tree, basic data,
// backup copy "sicherung.sss", then the remaining menus are enabled. A database the program
// does not know as sound (db/Sicherung) is checked page by page and backed up by a Pruefauftrag
// while its first task shows; nothing writes into it before the verdict, and a failed one
// closes it again. At the end, the open database is left for the next start.
//
// Attachments (sound, video, documents, programs, notes) of every task window go through the
// one Anhaenge instance owned here, which starts things outside the program only through
// Medienstart. The settings window, the patch update and the help page: elvaris_verwaltung.cpp;
// files handed to the program: elvaris_dateien.cpp.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "app/Datentraeger.h"
#include "db/Grunddaten.h"
#include "db/Sicherung.h"
#include "tools/Farbtabelle.h"

struct AppState;
class Dialoge;
class Drucker;
class Zufall;
class QAction;
class QMdiArea;
class QLabel;
class Formlernen;
class frmselect;
class QMdiSubWindow;
class Medienstart;
class Anhaenge;
class Formeinstellung;
class FormPruefungsstart;
class Pruefungsfenster;
struct Pruefungsplatz;
class Pruefauftrag;

class elvaris : public QMainWindow {
    Q_OBJECT

public:
    // What the start-up asks of the machine; tests hand in their own.
    struct Umgebung {
        std::function<QList<Laufwerk>()> laufwerke;
        std::function<bool()> soundkarte;
        // Documents, programs, sound and video; empty: the desktop's own (QtMedienstart).
        std::shared_ptr<Medienstart> medien = nullptr;
        Drucker* drucker = nullptr;  // null: the system's printer and print dialogs
    };
    static Umgebung echteUmgebung();

    elvaris(AppState& st, Dialoge& dialoge, Zufall& zufall, Umgebung umgebung,
            QWidget* eltern = nullptr);
    ~elvaris() override;

    // Start-up steps: flags, tables, working folder, drive scan, sound check, media folders.
    void starten(const QString& startpfad);
    // After the start in the learner's own working folder: when the package brought a newer
    // demo than the learner's copy came from, asks whether to take it; the old copy with its
    // progress stays beside it. Either answer is noted, so the same demo is asked about once.
    // True when the new demo is in place.
    bool demoAnbieten(const QString& programmdaten);
    // "&Öffnen": asks for a file, then opens it.
    void oeffnenBefehl();
    // Opening a database as one operation; false when a step failed (its message was shown).
    // A database the learner cannot write is offered as their own copy in the working folder,
    // and once there is one, the copy opens instead of the original. True means the first
    // task is loaded; the verdict on a file being checked may still close the database
    // (urteilAnwenden).
    bool datenbankOeffnen(const QString& pfad);
    // A file handed to the program (command line, double click in the file manager), by its
    // kind: a task database opens with the learning window on its first task, an exam file in
    // the exam compiler, a patch offers to update a task database. elvaris_dateien.cpp.
    void startdateiOeffnen(const QString& pfad);
    // Where an exam file handed to the program goes: an exam released for an exam room to the
    // candidate's start ("Prüfung ablegen…"), any other into the exam compiler as "Prüfung
    // laden" does.
    void pruefungsdateiOeffnen(const QString& pfad);
    // A patch file handed to the program: asks which task database it updates, opens that one
    // and patches it. Cancelling the question changes nothing; false then or on a failure.
    bool patchAnbieten(const QString& patchdatei);
    // The verdict on the open database, once it is there: a failed check or backup closes the
    // database with its message. Runs by itself when the verdict comes.
    void urteilAnwenden();
    // Waits for the verdict on the open database and applies it; commands that may write ask
    // this first. False when it failed (the database is closed then) or none is open.
    bool urteilAbwarten();
    // "&Beenden": log "Logout total", then close.
    void beendenBefehl();

    // "Prüfung ablegen…": a candidate opens a released exam and starts it; no task database
    // needs to be open for it.
    void pruefungAblegenBefehl();
    // The candidate's start of the released exam `pfad`; false when it is none (said so).
    bool pruefungAblegen(const QString& pfad);
    FormPruefungsstart* pruefungsstart() const;
    // The run of a candidate's seat, while its window is open.
    Pruefungsfenster* raumlauf() const;

    enum class Menue {
        Oeffnen,
        Aktualisieren,
        Beenden,
        Pruefung,
        Lernen,
        Einstellungen,
        Hilfe,
        Ablegen
    };
    QAction* aktion(Menue m) const;
    const Farbtabelle& farbtabelle() const;
    QMdiArea* mdi() const { return m_mdi; }
    QLabel* statuszeile() const { return m_status; }
    // "&Lernen": shows the learning window loaded at the opening of the database, or starts a
    // new run in a new one when the learner closed it.
    void lernenBefehl();
    Formlernen* lernfenster() const;
    // "&Prüfung": shows the exam compiler, loaded anew when it was closed.
    void pruefungBefehl();
    frmselect* pruefungsauswahl() const { return m_auswahl; }
    Drucker& drucker();

    // "&Einstellungen": the password, then the settings window.
    void einstellungenBefehl();
    Formeinstellung* einstellungen() const;
    // "Datenbank aktualisieren": asks for a patch file, then patches.
    void patchBefehl();
    // The update from a patch file; false when it failed (its message was shown).
    bool patchEinspielen(const QString& patchdatei);
    // "&Hilfe": the help page in the browser.
    void hilfeBefehl();
    Anhaenge& anhaenge() const { return *m_anhaenge; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void menuesAnlegen();
    void menuesSetzen();
    void laufGeaendert(bool offen);
    void statusZeigen();
    // The learning window anew on the open database; false when it could not start or the old
    // one was kept.
    bool lernfensterLaden();
    // Opening the file `pfad` itself: log, reading, backup copy, learning window. `original`:
    // the database chosen when `pfad` is the learner's copy of it, else empty.
    bool datenbankLaden(const QString& pfad, const QString& original);
    // The exam compiler, created on first use and loaded anew when it was closed.
    void auswahlZeigen();
    // Ends the learning window's run; false when the learner kept its composition.
    bool lernfensterSchliessen();
    // Closes the learning window's composition, which asks about its changes; false when the
    // learner keeps it ("Abbrechen", or a save that did not happen).
    bool lernfensterFreigeben();
    void einstellungenGeschlossen();
    // Opens the run of a prepared seat in an exam window of its own.
    void raumlaufStarten(Pruefungsplatz platz);

    AppState& m_st;
    Dialoge& m_dialoge;
    Zufall& m_zufall;
    Umgebung m_umgebung;
    std::unique_ptr<Drucker> m_systemdrucker;
    bool m_datenbankOffen = false;
    // An exam run is under way: what could show solutions or change the exam stays closed.
    bool m_laufOffen = false;
    bool m_lernfensterVorLauf = false;  // the learning window was shown when the run began

    QMdiArea* m_mdi = nullptr;
    QPointer<Formlernen> m_lernfenster;
    QPointer<QMdiSubWindow> m_lernSub;
    QPointer<QMdiSubWindow> m_letzteAktive;
    frmselect* m_auswahl = nullptr;
    QMdiSubWindow* m_auswahlSub = nullptr;
    bool m_lernfensterLaedt = false;
    bool m_schliesst = false;
    Anhaenge* m_anhaenge = nullptr;
    std::optional<Sicherung> m_sicherung;  // set at the start-up
    Grunddaten m_startGrunddaten;          // the basic data with no database open
    // A file that failed its check stays locked against writers while windows may still hold
    // a connection to it, until the next opening.
    std::shared_ptr<Pruefauftrag> m_abgelehnt;
    QPointer<Formeinstellung> m_einstellungsfenster;
    QLabel* m_status = nullptr;
    QAction* m_oeffnen = nullptr;
    QAction* m_ablegen = nullptr;
    QPointer<FormPruefungsstart> m_start;
    QPointer<Pruefungsfenster> m_raumlauf;
    QAction* m_aktualisieren = nullptr;
    QAction* m_beenden = nullptr;
    QAction* m_pruefung = nullptr;
    QAction* m_lernen = nullptr;
    QAction* m_einstellungen = nullptr;
    QAction* m_hilfe = nullptr;
};
