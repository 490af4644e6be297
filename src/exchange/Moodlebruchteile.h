// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Moodle's grade fractions and our whole-number weights. Moodle gives each answer a fraction of
// the question's grade and accepts only the fractions of its own list (100 %, 90 %, 83.33333 %,
// …, 5 %, their negatives and 0); a task gives each answer row whole points.

#include <vector>

namespace Moodlebruchteile {

// Moodle's list, from -1 to 1.
const std::vector<double>& liste();
// True when `x` is on the list (within Moodle's own allowance of 0.00001).
bool erlaubt(double x);

// Whole weights for Moodle fractions (shares of 1). The scale is the multiple of the fractions'
// common denominator nearest to `punkte` (at least the denominator), so that a 1-point question
// with three answers of 33.3 % gets the weights 1, 1, 1. Without a common denominator up to 255
// the weights are rounded: positive ones to the nearest whole point (at least 1), negative ones
// down, so that a wrong tick never costs less than in Moodle.
struct Gewichte {
    std::vector<int> wertungen;
    int skala = 0;          // the points that stand for 100 %
    bool gerundet = false;  // no common denominator: rounded
};
Gewichte gewichte(const std::vector<double>& anteile, int punkte);

// Fractions of Moodle's list for weights of a task scored row by row: the positive weights
// share 100 % (each mapped to a fraction of the list so that they still add up to 100 %), a
// negative weight costs its share of the positive sum, at most 100 %. `geaendert` tells
// whether any fraction differs from the weight's exact share; empty when the positive weights
// cannot be mapped so that they add up to 100 %.
struct Bruchteile {
    std::vector<double> werte;
    bool geaendert = false;
};
Bruchteile bruchteile(const std::vector<int>& wertungen);

}  // namespace Moodlebruchteile
