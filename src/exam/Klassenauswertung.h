// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What the class overview shows, prints and hands out, as texts: the candidates' table, the
// tasks with how many candidates solved them (and which were too hard), the files not counted,
// the summary with the grade distribution, and the certificate lines of every candidate who
// handed in. The window and the printed report only lay out what comes back.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

struct Klassenuebersicht;

// A table as texts: its column heads and its rows.
struct Klassentabelle {
    QStringList kopf;
    std::vector<QStringList> zeilen;
};

// Columns of the candidates' table, in this order.
enum class Prueflingsspalte {
    Name,
    Vorname,
    Gruppe,
    Version,
    Status,
    Beantwortet,
    Zeit,
    Punkte,
    Prozent,
    Note,
    Anzahl
};

// One row per candidate, in the overview's order.
Klassentabelle f_prueflingstabelle(const Klassenuebersicht& k);
// One row per task: designation, its points, how many solved it of how many had it, the
// share, and "zu schwer" where fewer than kZuSchwerProzent solved it.
Klassentabelle f_aufgabentabelle(const Klassenuebersicht& k);
// The files not counted, with their reason.
Klassentabelle f_abgelehntTabelle(const Klassenuebersicht& k);

// Below this share of full points among the candidates who had it, a task was too hard.
inline constexpr int kZuSchwerProzent = 30;
// Whether task `i` (a column of the overview) was too hard; a task nobody had yet is not.
bool f_zuSchwer(const Klassenuebersicht& k, std::size_t i);

struct Klassenstatistik {
    int laufen = 0;
    int abgegeben = 0;
    int abgebrochen = 0;
    // Of the handed-in exams only: grade -> candidates, the mean percentage and grade.
    std::map<int, int> notenspiegel;
    double prozentMittel = 0;
    double noteMittel = 0;
};
Klassenstatistik f_klassenstatistik(const Klassenuebersicht& k);

// The lines above the tables: the exam, how many candidates in which state, the mean and the
// grade distribution of the handed-in exams.
QStringList f_klassenzusammenfassung(const Klassenuebersicht& k);

// The certificate lines of every candidate who handed in, in the overview's order: the
// candidate of the result file, the subject and thresholds of their version, its tasks and
// minutes, and the candidate's own points and grade, dated the day the exam was handed in
// (`heute` when the file does not say).
std::vector<std::array<QString, 8>> f_klassenurkunden(const Klassenuebersicht& k,
                                                      const QDate& heute);
