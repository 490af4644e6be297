// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The learning statistics of the selector: per main area the number of tasks, solved and
// wrongly answered ones, and a verbal rating of the learner's knowledge.

#include <QString>
#include <array>

class Database;

struct Statistikzeile {
    QString thema;
    int gesamt = 0;
    int geloest = 0;
    int falsch = 0;
    QString wissen;
};

inline const QString kStatistikLoeschenFrage =
    QStringLiteral("Einträge über falsche oder nicht beantwortete Aufgaben werden gelöscht?");
inline const QString kStatistikLoeschenSql =
    QStringLiteral("UPDATE 01 SET nutzung = 0,  unrichtig=0");

// The rating from x = (solved - wrong) * 100 / total, computed in real numbers.
QString f_wissen(int gesamt, int geloest, int falsch);

// One row per main area 0..9, also for unused slots (their names begin with "*"). Throws Fehler.
std::array<Statistikzeile, 10> f_statistik(Database& db,
                                           const std::array<QString, 10>& s_hauptgebiet);
// Sets every usage and wrong-answer counter to 0. Throws Fehler.
void f_statistikLoeschen(Database& db);
