// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "media/Bildgeometrie.h"

TEST(Bildgeometrie, Bildgroesse) {
    // With false the 400 x 300 picture gets an 800 x 600 frame, twice its size; with true the
    // frame stays at 400 x 300.
    auto g = f_bildgroesse(400, 300, false);
    EXPECT_EQ(std::make_pair(g.rahmenBreite, g.rahmenHoehe), std::make_pair(800, 600));
    g = f_bildgroesse(400, 300, true);
    EXPECT_EQ(std::make_pair(g.rahmenBreite, g.rahmenHoehe), std::make_pair(400, 300));
    // 1600 x 600 comes back as 800 x 300, keeping the ratio 8:3.
    g = f_bildgroesse(1600, 600, false);
    EXPECT_EQ(std::make_pair(g.rahmenBreite, g.rahmenHoehe), std::make_pair(800, 300));
    g = f_bildgroesse(380, 290, true);  // the pause picture
    EXPECT_EQ(g.bildBreite, 349);
    EXPECT_EQ(g.bildHoehe, 266);
    // The 349 x 266 picture is centred by integer halves: left (380 - 349) / 2 = 15, top (290 -
    // 266) / 2 = 12.
    EXPECT_EQ(g.bildLinks, (380 - 349) / 2);
    EXPECT_EQ(g.bildOben, (290 - 266) / 2);
    g = f_bildgroesse(0, 300, false);  // cannot be fitted: stays
    EXPECT_EQ(g.rahmenBreite, 0);
    EXPECT_EQ(g.rahmenHoehe, 300);
}
