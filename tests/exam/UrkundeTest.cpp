// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "db/Grunddaten.h"
#include "exam/Urkunde.h"

TEST(Urkunde, AchtZeilen) {
    Grunddaten g;
    g.s_fach = "Elektrotechnik";
    // Six thresholds, with grade 6 as the lowest, yet the expected grades line below names only
    // the first four, each paired with grades 1 to 4.
    g.i_notengrenze = {95, 85, 75, 60, 55, 40};
    g.b_letztenote = 6;
    const QDate tag(2025, 3, 7);
    // The compiler's boxes still say "Unbekannt": no candidate was named.
    const Pruefling niemand{"Unbekannt", "Unbekannt", "Unbekannt", ""};
    auto z = f_urkundenzeilen(niemand, g, tag, 20, 45, 34, 50, 4);
    EXPECT_EQ(z[0], QStringLiteral("Unbekannt"));
    // The date is written as dd.MM.yy.
    EXPECT_EQ(z[1], QStringLiteral("hat am 07.03.25 im Fach "));
    EXPECT_EQ(z[2], QStringLiteral("Elektrotechnik"));
    EXPECT_EQ(z[3], QStringLiteral("eine Prüfung mit 20 Aufgaben abgelegt"));
    EXPECT_EQ(z[4], QStringLiteral("Die Prüfungsdauer betrug 45 Minuten"));
    EXPECT_EQ(z[5], QStringLiteral(" Dabei wurden 34 Punkte von 50 möglichen erreicht"));
    EXPECT_EQ(z[6], QStringLiteral("Dafür wird die Note 4 erteilt"));
    EXPECT_EQ(z[7], QStringLiteral("Noten: 95 % = 1, 85 % = 2, 75 % = 3, 60 % = 4, "));

    // The grade is the run's, not one computed again from other thresholds.
    z = f_urkundenzeilen({"Mustermann", "Erika", "01.02.2008", "E1A"}, g, tag, 1, 0, 0, 0, 6);
    // A named candidate's line joins first name, surname, birth date and group.
    EXPECT_EQ(z[0], QStringLiteral("Erika Mustermann, geboren am 01.02.2008, Gruppe E1A"));
    EXPECT_EQ(z[6], QStringLiteral("Dafür wird die Note 6 erteilt"));
    // With an empty first name, an unknown birth date and a blank group, only the surname is left.
    z = f_urkundenzeilen({"Mustermann", "", "Unbekannt", " "}, g, tag, 1, 0, 0, 0, 6);
    EXPECT_EQ(z[0], QStringLiteral("Mustermann"));
}

TEST(Urkunde, Lage) {
    EXPECT_DOUBLE_EQ(f_urkundeY(1), 11.0);
    EXPECT_DOUBLE_EQ(f_urkundeY(7), 17.0);
    EXPECT_DOUBLE_EQ(f_urkundeY(8), 25.0);
    // (20 - 8) / 2 = 6.
    EXPECT_DOUBLE_EQ(f_urkundeX(3, 20.0, 7.6), 6.0);  // the width counts as 8 cm
    EXPECT_DOUBLE_EQ(f_urkundeX(8, 20.0, 7.6), 5.0);
}
