// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "learn/Lernregeln.h"
#include "ui/Zufall.h"

// Moving onto the first of three rows clears the first two flags, and moving onto the last row
// clears the last two. A middle row sets all five.
TEST(Lernregeln, KnoepfeAnDenRaendern) {
    Knoepfe k = {false, false, true, true, true};
    f_knoepfeNachBewegung(k, Bewegung::Vor, 1, 3);
    EXPECT_EQ(k, (Knoepfe{true, true, true, true, true}));
    f_knoepfeNachBewegung(k, Bewegung::Letzte, 2, 3);
    EXPECT_EQ(k, (Knoepfe{true, true, true, false, false}));
    f_knoepfeNachBewegung(k, Bewegung::Zurueck, 1, 3);
    EXPECT_EQ(k, (Knoepfe{true, true, true, true, true}));
    f_knoepfeNachBewegung(k, Bewegung::Zurueck, 0, 3);
    EXPECT_EQ(k, (Knoepfe{false, false, true, true, true}));
    // A selection with a single row clears every flag, and two rows set them all.
    EXPECT_EQ(f_knoepfeNachAuswahl(1), (Knoepfe{false, false, false, false, false}));
    EXPECT_EQ(f_knoepfeNachAuswahl(2), (Knoepfe{true, true, true, true, true}));
}

TEST(Lernregeln, ZufallszeileNieHinterDerLetzten) {
    Zufall z(5);
    std::array<int, 4> treffer{};
    for (int i = 0; i < 4000; ++i) {
        // Four rows allow rows 0 to 3. 4000 draws expect 1000 per row, and each must exceed 850.
        const int r = f_zielzeile(Bewegung::Zufaellig, 0, 4, z);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 3);
        ++treffer[static_cast<std::size_t>(r)];
    }
    for (int t : treffer) {
        EXPECT_GT(t, 850);  // about uniform
    }
    // From row 2 of 4, both forward and last land on row 3, the final index.
    EXPECT_EQ(f_zielzeile(Bewegung::Vor, 2, 4, z), 3);
    EXPECT_EQ(f_zielzeile(Bewegung::Letzte, 2, 4, z), 3);
}
