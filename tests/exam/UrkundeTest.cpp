#include <gtest/gtest.h>

#include "db/Grunddaten.h"
#include "exam/Urkunde.h"

TEST(Urkunde, AchtZeilen) {
    Grunddaten g;
    g.s_fach = "Elektrotechnik";
    g.i_notengrenze = {95, 85, 75, 60, 55, 40};
    g.b_letztenote = 6;
    const QDate tag(2025, 3, 7);
    auto z = f_urkundenzeilen(g, tag, 20, 45, 34, 50);
    EXPECT_EQ(z[0], QStringLiteral("Frau/Herr *** Unbekannt"));
    EXPECT_EQ(z[1], QStringLiteral("hat am 07.03.25 im Fach "));
    EXPECT_EQ(z[2], QStringLiteral("Elektrotechnik"));
    EXPECT_EQ(z[3], QStringLiteral("eine Prüfung mit 20 Aufgaben abgelegt"));
    EXPECT_EQ(z[4], QStringLiteral("Die Prüfungsdauer betrug 45 Minuten"));
    EXPECT_EQ(z[5], QStringLiteral(" Dabei hat er 34 Punkte von 50 möglichen erreicht"));
    EXPECT_EQ(z[6], QStringLiteral("Er erhält dafür die Note 4"));  // 68 %
    EXPECT_EQ(z[7], QStringLiteral("Noten: 95 % = 1, 85 % = 2, 75 % = 3, 60 % = 4, "));

    g.s_anrede = "Frau";
    g.s_vorname = "Erika";
    g.s_name = "Muster";
    z = f_urkundenzeilen(g, tag, 1, 0, 0, 0);
    EXPECT_EQ(z[0], QStringLiteral("Frau Erika Muster"));
    EXPECT_EQ(z[6], QStringLiteral("Er erhält dafür die Note 6"));  // 0 of 0: the lowest grade
}

TEST(Urkunde, Lage) {
    EXPECT_DOUBLE_EQ(f_urkundeY(1), 11.0);
    EXPECT_DOUBLE_EQ(f_urkundeY(7), 17.0);
    EXPECT_DOUBLE_EQ(f_urkundeY(8), 25.0);
    EXPECT_DOUBLE_EQ(f_urkundeX(3, 20.0, 7.6), 6.0);  // the width counts as 8 cm
    EXPECT_DOUBLE_EQ(f_urkundeX(8, 20.0, 7.6), 5.0);
}
