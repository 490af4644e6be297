// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What the print dialog chose: a page range and a number of copies.

#include <vector>

struct Druckauswahl {
    int von = 1;
    int bis = 1;
    int kopien = 1;
};

// The pages to print, copy after copy: each copy prints von..bis, clamped to the document's
// pages 1..seitenzahl. An empty or reversed range prints nothing.
std::vector<int> f_druckseiten(const Druckauswahl& a, int seitenzahl);
