// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A learning run on the open database: the learning window's own connection, its task
// recordset, the selection, navigation and "Gehe zu". The window shows what this decides.

#include <QString>
#include <memory>

#include "learn/Auswahl.h"
#include "learn/Lernregeln.h"
#include "tasks/Aufgabenzeile.h"

struct AppState;
class Zufall;
class Database;
class Recordset;

// What the start of every learning run resets in the task table.
inline const QString kMerkerLoeschen = QStringLiteral(
    "UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, mark4=0,mark5 =0");
inline const QString kAntwortmerkerSetzen = QStringLiteral("UPDATE 01 SET Antwortmerker='1'");

class Lernsitzung {
public:
    Lernsitzung(AppState& st, Zufall& zufall);
    ~Lernsitzung();

    // Starts a run on the database `pfad` with the selection `auswahl`: resets the per-run
    // state of every row and moves to the first task. Throws Fehler; the previous run stays
    // then.
    void f_start(const QString& pfad, const QString& auswahl);
    // Whether a run start on `pfad` has answer markers to reset, that is, writes into it.
    // Throws Fehler.
    static bool startSchreibt(const QString& pfad);
    // Resets the per-run state of every row as a run start does; at the program's end, so that
    // the next start finds the file as the program left it. Throws Fehler.
    static void laufstandZuruecksetzen(const QString& pfad);
    // The database of the run.
    const QString& pfad() const { return m_pfad; }

    enum class Auswahl { Gefunden, Leer };
    // Opens a selection statement as the task recordset. Leer: no task with a question; the
    // previous selection and its current task stay. Throws Fehler when the statement cannot
    // be opened (the previous recordset stays).
    Auswahl auswahlOeffnen(const QString& sql);

    // Moves by a navigation button; false when the move failed and the first task is current.
    // Throws Fehler when the task moved to cannot be read; the task before stays current then.
    bool bewegen(Bewegung k);
    // The first task whose designation sorts at or after `text`; false when there is none.
    // When found, `merker` is stored as the answer marker of the task left.
    // Throws Fehler on a failure of the search.
    bool geheZu(const QString& text, const QString& merker);

    bool hatAufgabe() const;
    Aufgabenzeile aktuell() const;
    int zeile() const;
    int anzahl() const;
    const Knoepfe& knoepfe() const { return m_knoepfe; }

    // Writes the answer marker of the current task (plain text in the learning window).
    void antwortmerkerSpeichern(const QString& merker);
    // Ticks (1) or unticks (0) multiple-choice answer i (0..4) of the current task.
    void markeSetzen(int i, int wert);
    // The current task counts as evaluated in this run.
    void alsAusgewertet();
    // After an evaluation: nutzung one up, unrichtig one up when the points fell short.
    void zaehlerWeiter(bool unrichtig);

    Auswahlmodus& modus() { return m_modus; }
    Auswahlfilter& filter() { return m_filter; }
    Database* datenbank() const { return m_db.get(); }
    Recordset* aufgaben() const { return m_rs.get(); }

    int i_maximalpunkte = 0;
    int i_gesamtpunkte = 0;

private:
    AppState& m_st;
    Zufall& m_zufall;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Recordset> m_rs;
    QString m_pfad;
    Knoepfe m_knoepfe{};
    Auswahlmodus m_modus;
    Auswahlfilter m_filter;
};
