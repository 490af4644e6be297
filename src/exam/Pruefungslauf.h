// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// One exam run on an exam file, for the normal window (formprufung) or the hard one
// (Formtrouble): the run's own connection and task recordset, the per-run reset, the answer
// markers, the answered count, the final scoring and the result history. The windows show what
// this decides.
//
// Every recorded answer and tick is written with its own statement and so committed to the
// exam file at once: a crash in the middle of a run loses at most the answer on screen.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "exam/Pruefungsdaten.h"
#include "exam/Urkunde.h"
#include "tasks/Antwortboxen.h"
#include "tasks/Anzeigeplan.h"
#include "tasks/Aufgabenzeile.h"

class Database;
class Formelcompclass;
class Recordset;
struct Grunddaten;

class Pruefungslauf {
public:
    // Fortsetzen: a run of an exam room that a crash broke off goes on with its answers.
    enum class Modus { Lauf, Nachbereitung, Fortsetzen };
    static inline const QString kSatzquelle = QStringLiteral("SELECT * FROM 01 ORDER BY webtask");

    // `fenster`: Fenster::Pruefung (normal run) or Fenster::Schwer (hard run).
    explicit Pruefungslauf(Fenster fenster);
    ~Pruefungslauf();

    // f_start: opens the exam file, counts its tasks and minutes, moves to the first task.
    // A run resets the ticks and answer markers of every task; a review keeps those of the
    // last run and starts evaluated, and is refused unless that run was evaluated. What scores
    // the run comes from the exam file; `ersatz` (the open database's) serves an exam file
    // written before files carried it. Throws Fehler (the previous state of the run is gone).
    void f_start(const QString& datei, Modus modus, const Pruefungsdaten& ersatz);

    bool hatAufgabe() const;
    Aufgabenzeile aktuell() const;  // throws Fehler without a current task
    int position() const;
    bool gehe(int position);
    Fenster fenster() const { return m_fenster; }
    bool ausgewertet() const { return m_ausgewertet; }
    Modus modus() const { return m_modus; }
    // The time of the current task in seconds, rounded (0 when empty or unreadable).
    int zeitDerAufgabe() const;

    // f_Antwortmerker: records the answer on screen, scrambled, into the current task. Does
    // nothing once the run is evaluated or in a review.
    void f_Antwortmerker(const Antwortboxen& boxen);
    // Ticks (true) or unticks answer i (0..4). The normal run counts the task as answered
    // from its first tick on. Nothing changes once the run is evaluated.
    void ankreuzen(int i, bool an);
    // Normal run, f_beantwortungsstatus: `beantwortet` is the state of the task on screen
    // (f_beantwortet); the count of open tasks and the row's `mark` follow it.
    void beantwortungsstatus(std::optional<bool> beantwortet);
    // Hard run, f_NachsteFrage: records the answer; on the last task returns false (the run
    // is then to end), otherwise marks the task answered and moves on.
    bool naechsteAufgabe(const Antwortboxen& boxen);
    // Normal run, one minute of the clock: true when the time is up.
    bool minuteVorbei();

    // Writes a text field of the task at `position` (the CAD program the user chose); the task
    // on screen stays current. Throws Fehler.
    void feldSchreiben(int position, const QString& feld, const QString& wert);

    // f_Auswertung: scores every task from its marker (a task scores at least 0), sets the
    // totals and the grade with the exam's own thresholds and moves to the first task. The
    // result is the run's from here on, whatever is written afterwards.
    struct Ergebnis {
        int gesamt = 0;
        int maximal = 0;
        int note = 0;
        int prozent = 0;
    };
    Ergebnis f_Auswertung(Formelcompclass& o_formel);
    // Appends the result to the history and records the run as evaluated. Throws Fehler; the
    // result stays the run's.
    void ergebnisEintragen();
    const Ergebnis& ergebnis() const { return m_ergebnis; }
    // Ends the run without scoring it (an exam room whose results only the teacher sees).
    void alsAbgegeben() { m_ausgewertet = true; }
    // f_bewertung: the verdict of the task on screen (line breaks are character 13).
    QString f_bewertung(const Anzeigeplan& plan, Formelcompclass& o_formel) const;

    // Called after every answer, tick or state was written to the exam file (the exam room
    // publishes the candidate's file then).
    std::function<void()> geschrieben;
    // The run's exam file (the exam room writes the candidate's state into it).
    Database* datenbank() const { return m_db.get(); }

    // What scores the run: the exam file's own data (or the open database's for an old file).
    const Pruefungsdaten& daten() const { return m_daten; }
    // Who sits the exam (the compiler's "Prüfling" boxes), for the certificate.
    Pruefling pruefling;

    // The window captions: the normal run's and the hard run's status line, and the hard
    // run's line after the evaluation («34 50 20»).
    QString statuszeile() const;
    QString ergebniszeile() const;

    int i_aufgabenzahl = 0;
    int i_pruefungsdauer = 0;
    int i_restminuten = 0;
    int i_offeneaufgaben = 0;
    int i_gesamtpunkte = 0;
    int i_maximalpunkte = 0;

private:
    void zeileSetzen(const QString& feld, const QVariant& wert);
    // The points of a task from its marker, at least 0.
    int punkte(const Aufgabenzeile& z, Formelcompclass& o_formel) const;

    Fenster m_fenster;
    Modus m_modus = Modus::Lauf;
    bool m_ausgewertet = false;
    Pruefungsdaten m_daten;
    Ergebnis m_ergebnis;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Recordset> m_rs;
};

// The message at the end of a run: points, maximum and grade (line break character 13).
QString f_ergebnismeldung(const Pruefungslauf::Ergebnis& e);

// Whether the task on screen counts as answered (f_beantwortungsstatus): a short answer or a
// formula answer when every shown row holds text, a calculation when no shown value box reads
// exactly "0", a free answer when something was typed. Other types are left alone (nullopt).
std::optional<bool> f_beantwortet(const Anzeigeplan& plan, const Antwortboxen& boxen);
