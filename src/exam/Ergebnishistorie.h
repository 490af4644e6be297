// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The result history of an exam file: field "27rh" of the first row of "stru-4-1", stored
// scrambled. Unscrambled it reads "xyz" and the entries, newest first, each "percentage:grade_",
// for example «xyz72:3_85:2_». Only the newest few entries fit.

#include <QString>
#include <vector>

class Database;

// The unscrambled history; empty when the field is empty. Throws Fehler.
QString f_historieLesen(Database& db);
// Puts the entry of a finished run in front and stores the history (committed at once).
void f_historieEintragen(Database& db, int prozent, int note);

// The history with a new entry in front: of the previous one only the first 39 characters
// after "xyz" remain; a text that does not begin with "xyz" counts as empty.
QString f_historieNeu(const QString& alt, int prozent, int note);

// Percentage of the points reached, rounded down. Computed wide, so that large exams do not
// overflow; an exam whose maximum is 0 gives 0.
int f_prozent(int gesamt, int maximal);

// The bars of the grade chart, newest first, at most five. The chart's base line is 107: a bar
// of p percent is p high and its top at 107 - p (drawn between 0 and 100).
struct Notenbalken {
    int prozent = 0;
    QString note;
    int hoehe = 0;
    int oben = 0;
};
// Throws Fehler when the history is empty or an entry is not "percentage:grade".
std::vector<Notenbalken> f_notenbalken(const QString& historie);
