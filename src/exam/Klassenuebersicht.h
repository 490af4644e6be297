// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The class overview of an exam room: every candidate's result file in the folder "Ergebnisse"
// scored with the full exam of its version (the released file where it carries the solutions,
// else the teacher's copy in the working folder), with status, answered tasks, time used,
// points, percent and grade, and per task how many solved it. A file that is damaged, belongs
// to another exam or was written by another program is listed with its reason and never
// counted.

#include <QString>
#include <QStringList>
#include <vector>

#include "exam/Ergebnisdatei.h"
#include "exam/Pruefungsdaten.h"

class Formelcompclass;

struct Klassenzeile {
    QString datei;
    Pruefling pruefling;
    QString version;
    Fenster laufart = Fenster::Pruefung;
    Ergebnisstand::Status status = Ergebnisstand::Status::Laeuft;
    int beantwortet = 0;
    int aufgaben = 0;
    int sekunden = 0;
    QDateTime lebenszeichen;  // the last write of the seat: for a handed-in exam, its hand-in
    // The points of each task, in the order of Klassenuebersicht::aufgaben; -1 where the
    // candidate's version does not have the task.
    std::vector<int> punkte;
    int gesamt = 0;
    int maximal = 0;
    int prozent = 0;
    int note = 0;
};

struct Abgelehnt {
    QString datei;
    QString grund;
};

struct Klassenuebersicht {
    QString name;                       // the exam's name
    QStringList versionen;              // "" for a single version, else "A", "B", ...
    std::vector<Pruefungsdaten> daten;  // per version: what scores it (subject, thresholds)
    std::vector<int> minuten;           // per version: the exam's time as a run counts it
    QStringList aufgaben;               // task designations, version A's first
    std::vector<int> maxima;            // per task
    std::vector<int> geloest;           // per task: candidates with full points
    std::vector<int> bearbeitet;        // per task: candidates whose version has it
    std::vector<Klassenzeile> zeilen;   // by version, then name and first name
    std::vector<Abgelehnt> abgelehnt;
};

// Reads the exam room `raum` (the folder of the released exam). `s_startpfad` is the teacher's
// working folder, where the full copies of a release without solutions are. Throws Fehler when
// the folder holds no released exam or the full exam of a version is missing.
Klassenuebersicht f_klassenuebersicht(const QString& raum, const QString& s_startpfad,
                                      Formelcompclass& o_formel);

// One row per candidate, one column per task: UTF-8, semicolons, German numbers.
QString f_klassenCsv(const Klassenuebersicht& k);
// Writes f_klassenCsv into `datei` (UTF-8 with byte order mark), replacing it whole. Throws
// Fehler naming the file.
void f_klassenCsvSchreiben(const Klassenuebersicht& k, const QString& datei);
// The overview as a plain text table, as elvaris-db prints it.
QString f_klassenText(const Klassenuebersicht& k);
