// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Moodlebruchteile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Moodle's shares as whole points: at the question's grade where that gives whole points, else
// at the nearest multiple of the common denominator; never more than a task holds.
TEST(Moodlebruchteile, Gewichte) {
    struct Fall {
        std::vector<double> anteile;
        int punkte;
        std::vector<int> wertungen;
        bool gerundet;
    };
    const Fall faelle[] = {
        {{0.3333333, 0.3333333, 0.3333333, -1}, 1, {1, 1, 1, -3}, false},
        {{0.25, 0.25, 0.25, 0.25}, 10, {3, 3, 3, 3}, false},
        {{0.5, 0.5, -0.5, -0.5}, 2, {1, 1, -1, -1}, false},
        {{0.5, 0.5, -0.5, -0.5}, 7, {4, 4, -4, -4}, false},
        {{1, 0, 0}, 300, {255, 0, 0}, false},
        // No common denominator a task can hold: rounded, a wrong tick costs at least as much.
        {{0.3333, 0.3333, 0.543, -0.0101}, 4, {1, 1, 2, -1}, true},
    };
    for (const Fall& f : faelle) {
        const Moodlebruchteile::Gewichte g = Moodlebruchteile::gewichte(f.anteile, f.punkte);
        EXPECT_EQ(g.wertungen, f.wertungen) << f.punkte;
        EXPECT_EQ(g.gerundet, f.gerundet) << f.punkte;
    }
    // Odd shares of a large grade still fit a task.
    const Moodlebruchteile::Gewichte g =
        Moodlebruchteile::gewichte({0.3333, 0.3333, 0.543, -1}, 255);
    int maximum = 0;
    for (const int w : g.wertungen) {
        maximum += std::max(0, w);
    }
    EXPECT_LE(maximum, 255);
}

// Weights as Moodle's fractions: on its list, the right ones adding up to 100 %.
TEST(Moodlebruchteile, Bruchteile) {
    struct Fall {
        std::vector<int> wertungen;
        bool geaendert;
    };
    const Fall faelle[] = {
        {{3, 5, -1}, true}, {{1, 1, 1, -1}, false}, {{2, -1, -1, -1}, false},
        {{1, 2, 4}, true},  {{2, -5}, true},        {{1, 1, 1, 1, 96}, true},
    };
    for (const Fall& f : faelle) {
        const Moodlebruchteile::Bruchteile b = Moodlebruchteile::bruchteile(f.wertungen);
        ASSERT_EQ(b.werte.size(), f.wertungen.size());
        EXPECT_EQ(b.geaendert, f.geaendert) << f.wertungen[0];
        double summe = 0;
        for (std::size_t n = 0; n < b.werte.size(); ++n) {
            EXPECT_TRUE(Moodlebruchteile::erlaubt(b.werte[n])) << b.werte[n];
            EXPECT_EQ(b.werte[n] > 0, f.wertungen[n] > 0);
            summe += std::max(0.0, b.werte[n]);
        }
        EXPECT_EQ(std::round(summe * 100), 100);
    }
    // The nearest fractions that still add up to 100 %.
    EXPECT_EQ(Moodlebruchteile::bruchteile({3, 5, -1}).werte,
              (std::vector<double>{0.4, 0.6, -0.125}));
    EXPECT_EQ(Moodlebruchteile::bruchteile({1, 2, 4}).werte, (std::vector<double>{0.1, 0.3, 0.6}));
}

}  // namespace
