// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "media/Bilddruck.h"

TEST(Bilddruck, UeberschriftUndBildAnIhremPlatz) {
    const QSize a4(11906, 16837);
    const Bilddruckplan p = f_bilddruckplan(QSize(400, 300), a4);
    EXPECT_EQ(p.ueberschrift, QPoint(2835, 1134));  // 5 cm, 2 cm
    EXPECT_EQ(p.bild, QRect(0, 2268, 6000, 4500));  // 0 / 4 cm, its own size
    // No picture: the heading alone.
    EXPECT_TRUE(f_bilddruckplan(QSize(), a4).bild.isEmpty());
    // A picture wider than the paper shrinks in proportion.
    const Bilddruckplan breit = f_bilddruckplan(QSize(1600, 600), a4);
    EXPECT_EQ(breit.bild.width(), 11906);
    EXPECT_EQ(breit.bild.height(), 4465);
    // One taller than the paper below 4 cm as well.
    const Bilddruckplan hoch = f_bilddruckplan(QSize(300, 2000), a4);
    EXPECT_EQ(hoch.bild.height(), 16837 - 2268);
    EXPECT_EQ(hoch.bild.width(), 2185);
}

TEST(Bilddruck, Einpassen) {
    EXPECT_EQ(f_einpassen(QSize(600, 400), QSize(10000, 10000)),
              QSize(600, 400));  // never enlarged
    EXPECT_EQ(f_einpassen(QSize(12000, 6000), QSize(10000, 1 << 30)), QSize(10000, 5000));
    EXPECT_EQ(f_einpassen(QSize(0, 50), QSize(10, 10)), QSize(0, 50));
    EXPECT_EQ(f_einpassen(QSize(100000, 1), QSize(100, 100)), QSize(100, 1));  // never 0
}
