// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What an exam file carries besides its tasks, so that a run scores the same whatever task
// database is open: the subject, the grade thresholds, the lowest grade, the database type, the
// unit groups, whether expected answers, bounds and weights are scrambled, and the state of the
// last run. Kept in the table "Pruefungsdaten" (Name, Wert) of the exam file; an exam file
// written before the table existed has none, and its runs score with the open database.

#include <QString>
#include <QStringList>
#include <optional>

#include "db/Grunddaten.h"

class Database;
class Recordset;
struct Aufgabenzeile;

// Where the last run of an exam file stands: only an evaluated run may be reviewed.
enum class Laufstand { Neu, Laeuft, Ausgewertet };

struct Pruefungsdaten {
    QString s_fach;
    std::array<int, 6> i_notengrenze = Grunddaten::kNotenVorgabe;
    int b_letztenote = 0;
    Datenbanktyp b_datenbanktyp = Datenbanktyp::MitAntwortfeld;
    QStringList s_einheiten;
    bool verschluesselt = false;  // Antwort, OG, UG, Wertung and Ergebnis are scrambled texts
    Laufstand stand = Laufstand::Neu;

    // A released exam of an exam room; empty `freigabe` for an exam of one seat.
    QString freigabe;            // the id every version of one release shares
    QString version;             // "A", "B", ...
    QString name;                // the exam's name as the teacher gave it
    bool ergebnisZeigen = true;  // the candidate sees points and grade at the end
    bool mitLoesungen = true;    // false: expected answers, bounds and weights were removed
    bool normalErlaubt = true;   // which runs the teacher allows
    bool schwerErlaubt = true;
    bool freigegeben() const { return !freigabe.isEmpty(); }

    // What the compiler takes from the open task database.
    static Pruefungsdaten aus(const Grunddaten& g, const QStringList& einheiten);
    // The basic data scoring and the certificate read (subject, thresholds, lowest grade, type).
    Grunddaten grunddaten() const;
};

inline const QString kPruefungsdatenTabelle = QStringLiteral("Pruefungsdaten");

// Writes the table anew (one transaction). Throws Fehler.
void f_pruefungsdatenSchreiben(Database& db, const Pruefungsdaten& d);
// nullopt for an exam file without the table. Throws Fehler for a table that cannot be read.
std::optional<Pruefungsdaten> f_pruefungsdatenLesen(Database& db);
// Records where the last run stands (the table must exist; a file without it is left alone).
// Throws Fehler.
void f_laufstandSchreiben(Database& db, Laufstand stand);

// Scrambles the expected answers, bounds and weights of every task of table 01. Throws Fehler.
void f_loesungenVerschluesseln(Database& db);
// A task row of an exam file, with its expected answers, bounds and weights readable.
Aufgabenzeile f_pruefungszeile(const Recordset& rs, bool verschluesselt);

// A task's time in seconds as a run counts it: a time that is no number, negative, or 0 gets
// the default of a minute (without it a task would have no time at all), and a time above an
// hour is cut to an hour. `begrenzt` is set when the stored value was out of range.
inline constexpr int kAufgabenzeitVorgabe = 60;
inline constexpr int kAufgabenzeitHoechstens = 3600;
int f_aufgabenzeit(const QVariant& zeit, bool* begrenzt = nullptr);

// The minutes of all tasks of an exam file as a run counts them, and how many task times were
// out of range. Throws Fehler.
struct Pruefungszeit {
    int minuten = 0;
    int begrenzt = 0;
};
Pruefungszeit f_pruefungszeit(Database& db);
inline int f_pruefungsminuten(Database& db) {
    return f_pruefungszeit(db).minuten;
}
// The message the compiler shows when task times were out of range; empty when none was.
QString f_zeitmeldung(int begrenzt);

// Whether the last run of the exam file was evaluated, so that it may be reviewed (a file
// without the table: when its history has an entry). Throws Fehler.
bool f_nachbereitbar(Database& db);
