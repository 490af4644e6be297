// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "editor/Druckauswahl.h"

TEST(Druckauswahl, SeitenJeKopie) {
    struct Fall {
        Druckauswahl a;
        int seitenzahl;
        std::vector<int> seiten;
    };
    const Fall faelle[] = {
        {{1, 3, 1}, 3, {1, 2, 3}}, {{2, 3, 2}, 5, {2, 3, 2, 3}},  // copy after copy
        {{1, 9, 1}, 2, {1, 2}},                                   // clamped to the document
        {{0, 1, 1}, 2, {1}},       {{3, 2, 1}, 5, {}},            // reversed range prints nothing
        {{4, 6, 1}, 3, {}},        {{1, 1, 0}, 1, {1}},           // at least one copy
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_druckseiten(f.a, f.seitenzahl), f.seiten)
            << f.a.von << "-" << f.a.bis << " x" << f.a.kopien;
    }
    EXPECT_EQ(f_druckseiten({1, 1, 100000}, 1).size(), 999u);
}
