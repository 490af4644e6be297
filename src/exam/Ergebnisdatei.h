// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A candidate's result file in an exam room: a copy of the released exam whose table 01 holds
// the candidate's answers (markers and ticks, as in any exam file) and whose table "Ergebnis"
// says whose answers they are and how far the run got. One file per candidate, written by one
// seat only: the run works on a copy in the candidate's working folder, committed at every
// answer, and replaces the file in the room's "Ergebnisse" folder by a whole new copy (written
// beside it, renamed over it). No two programs ever write one SQLite file over the network.

#include <QDateTime>
#include <QString>
#include <optional>

#include "exam/Urkunde.h"
#include "tasks/Aufgabentyp.h"

class Database;

struct Ergebnisstand {
    enum class Status { Laeuft, Abgegeben, Abgebrochen };

    QString freigabe;  // the release the answers belong to
    QString version;
    Pruefling pruefling;
    Fenster laufart = Fenster::Pruefung;  // normal or hard run
    Status status = Status::Laeuft;
    int sekunden = 0;      // time used
    int position = 0;      // the task on screen (the hard run goes on from here)
    int restsekunden = 0;  // of that task, in the hard run
    QString rechner;       // the seat writing it, and its process
    qint64 prozess = 0;
    QDateTime lebenszeichen;  // the last write (UTC)
};

inline const QString kErgebnisTabelle = QStringLiteral("Ergebnis");

// Writes the table anew (one transaction). Throws Fehler.
void f_ergebnisstandSchreiben(Database& db, const Ergebnisstand& e);
// nullopt for a file without the table (no result file). Throws Fehler.
std::optional<Ergebnisstand> f_ergebnisstandLesen(Database& db);

QString f_statustext(Ergebnisstand::Status s);  // "läuft", "abgegeben", "abgebrochen"

// The result file's name for a candidate: "Name_Vorname_Gruppe.erg", with every character that
// a file system might refuse replaced by "_".
QString f_ergebnisdateiname(const Pruefling& p);
// The candidate as one line, for messages and lists.
QString f_prueflingText(const Pruefling& p);
