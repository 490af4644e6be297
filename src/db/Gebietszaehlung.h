// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// How many tasks each main area (Gebiet1 0..9) holds, and how many of them were solved
// (nutzung > 0) and answered wrongly (unrichtig > 0): the counts of the learning statistics,
// read in one pass over the task table.

#include <array>

class Database;

struct Gebietszaehlung {
    int gesamt = 0;
    int geloest = 0;
    int falsch = 0;
};

// A count in which no task has a question text counts as 0, as an empty selection does;
// otherwise every task of it counts, also those without a question. Throws Fehler.
std::array<Gebietszaehlung, 10> f_gebietszaehlung(Database& db);
