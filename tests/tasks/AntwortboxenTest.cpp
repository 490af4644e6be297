// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "tasks/Antwortboxen.h"
#include "tasks/Aufgabenzeile.h"

TEST(Antwortboxen, Antwortmerker) {
    Aufgabenzeile z;
    Antwortboxen b;
    z.grundtyp = Grundtyp::MultipleChoice;
    z.marks = {1, 0, 0, 1, 0};
    // Multiple choice writes each mark followed by a semicolon, so five marks give five pieces.
    EXPECT_EQ(f_antwortmerkerText(z, b), QStringLiteral("1;0;0;1;0;"));
    z.grundtyp = Grundtyp::Rechnen;
    b.werte = {"230", "0", "0", "0", "0"};
    b.texte = {"V", "", "", "", ""};
    // A calculation row takes three pieces, its value, an empty piece and its unit text, so row 0
    // reads "230;;V;" and the five rows give fifteen.
    EXPECT_EQ(f_antwortmerkerText(z, b), QStringLiteral("230;;V;0;;;0;;;0;;;0;;;"));
    z.grundtyp = Grundtyp::Formel;
    b.texte = {"P=U*I", "", "", "", ""};
    EXPECT_EQ(f_antwortmerkerText(z, b), QStringLiteral("P=U*I;;;;;"));
    z.grundtyp = Grundtyp::FreieAntwort;
    b.frei = "frei";
    // A free answer is written as it stands, with no separator.
    EXPECT_EQ(f_antwortmerkerText(z, b), QStringLiteral("frei"));
    z.grundtyp = Grundtyp::Info;
    EXPECT_EQ(f_antwortmerkerText(z, b), QString());
}

TEST(Antwortboxen, SemikolonInDerAntwortBleibtEinStueck) {
    Aufgabenzeile z;
    z.grundtyp = Grundtyp::Formel;
    Antwortboxen b;
    b.texte = {"y=max(I;U)", "a\\;b", "c\\d", "", "R;"};
    const QStringList teile = f_merkerTeile(f_antwortmerkerText(z, b));
    // The semicolon after the fifth text leaves a sixth, empty piece, even though the texts
    // themselves hold semicolons and backslashes.
    ASSERT_EQ(teile.size(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(teile[i], b.texte[static_cast<std::size_t>(i)]) << i;
    }
    // Markers written before keep their pieces.
    EXPECT_EQ(f_merkerTeile("230;;V;0;;;"), QStringList({"230", "", "V", "0", "", "", ""}));
    EXPECT_EQ(f_merkerTeile("1"), QStringList({"1"}));
}
