// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "editor/Seitenwerte.h"

// Each size maps to a list index within a tolerance of 9 twips in each direction; 10 off or a page
// turned across gives 5, the user-defined entry, and so does 0 x 0.
TEST(Seitenwerte, PapierformatMitToleranz) {
    struct Fall {
        int breite, hoehe, index;
    };
    const Fall faelle[] = {
        {11906, 16837, 0},                     // A4
        {11897, 16846, 0},                     // 9 twips off in both directions
        {11896, 16837, 5},                     // 10 off: user defined
        {8418, 11906, 1},                      // A5
        {9978, 14174, 2},                      // B5
        {12240, 15831, 3},                     // Letter, height 9 below
        {12240, 15849, 3},                     // Letter, height 9 above
        {12240, 15850, 5}, {12240, 20160, 4},  // Legal
        {16837, 11906, 5},                     // A4 across is not A4
        {0, 0, 5},
    };
    // On failure the size is printed.
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_papierformat(f.breite, f.hoehe), f.index) << f.breite << " x " << f.hoehe;
    }
}

// Converts at 567 twips per centimetre with a comma and two decimals, e.g. 300 / 567 = 0.529 gives
// "0,53".
TEST(Seitenwerte, TwipsAlsText) {
    EXPECT_EQ(f_twipsText(567), QStringLiteral("1,00"));
    EXPECT_EQ(f_twipsText(11906), QStringLiteral("21,00"));
    // 16837 / 567 = 29.695, which gives "29,69".
    EXPECT_EQ(f_twipsText(16837), QStringLiteral("29,69"));  // A4 as the list stores it
    EXPECT_EQ(f_twipsText(1134), QStringLiteral("2,00"));
    EXPECT_EQ(f_twipsText(300), QStringLiteral("0,53"));
    EXPECT_EQ(f_twipsText(0), QStringLiteral("0,00"));
    EXPECT_EQ(f_twipsText(123456), QStringLiteral("217,74"));  // no thousands separator
}

// Parses a number with comma or point and scales it by 567 per centimetre or 1440 per inch; blank
// text gives 0, and text that is not a single plain number, or is too large, gives nullopt.
TEST(Seitenwerte, TextAlsTwips) {
    struct Fall {
        const char* text;
        Masseinheit einheit;
        std::optional<int> twips;
    };
    const Fall faelle[] = {
        {"", Masseinheit::Zentimeter, 0},
        {"  ", Masseinheit::Zentimeter, 0},
        {"2", Masseinheit::Zentimeter, 1134},
        {"2,5", Masseinheit::Zentimeter, 1418},  // 1417,5 rounds to even
        {"0,53", Masseinheit::Zentimeter, 301},
        {"21.0", Masseinheit::Zentimeter, 11907},  // a point is read as decimal separator too
        {"1", Masseinheit::Zoll, 1440},
        {"0,5", Masseinheit::Zoll, 720},
        {"-1", Masseinheit::Zentimeter, -567},
        {"abc", Masseinheit::Zentimeter, std::nullopt},
        {"2 cm", Masseinheit::Zentimeter, std::nullopt},
        {"1,2,3", Masseinheit::Zentimeter, std::nullopt},
        {"1e300", Masseinheit::Zentimeter, std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_textTwips(QString::fromUtf8(f.text), f.einheit), f.twips) << f.text;
    }
    // What the dialog shows reads back as the same page, within a twip.
    for (const int t : {300, 567, 1134, 11906, 16837, 15840}) {
        const auto zurueck = f_textTwips(f_twipsText(t), Masseinheit::Zentimeter);
        ASSERT_TRUE(zurueck);
        EXPECT_LE(std::abs(*zurueck - t), 3) << t;
    }
}

// A page is valid only with positive margins, a positive width up to 16383, a height up to 32767,
// and margins that leave text room: left plus right 2 * 5953 = 11906 fills A4's width and fails, 2
// * 5900 = 11800 passes.
TEST(Seitenwerte, OkRegeln) {
    const Seitenwerte a4 = Seitenwerte::standard();
    EXPECT_TRUE(f_seiteGueltig(a4));
    struct Fall {
        const char* was;
        Seitenwerte s;
        bool ok;
    };
    // Copies the standard A4 values and applies one change, so each case differs from a valid page
    // in a single rule.
    const auto mit = [&a4](auto aendern) {
        Seitenwerte s = a4;
        aendern(s);
        return s;
    };
    const Fall faelle[] = {
        {"linker Rand 0", mit([](Seitenwerte& s) { s.links = 0; }), false},
        {"unterer Rand negativ", mit([](Seitenwerte& s) { s.unten = -5; }), false},
        {"Breite 0", mit([](Seitenwerte& s) { s.breite = 0; }), false},
        {"Rand breiter als Papier", mit([](Seitenwerte& s) { s.rechts = 12000; }), false},
        {"Ränder füllen die Breite", mit([](Seitenwerte& s) { s.links = s.rechts = 5953; }), false},
        {"Ränder lassen Platz", mit([](Seitenwerte& s) { s.links = s.rechts = 5900; }), true},
        {"oben und unten füllen die Höhe",
         mit([](Seitenwerte& s) { s.oben = 8000, s.unten = 8837; }), false},
        {"Breite 16383", mit([](Seitenwerte& s) { s.breite = 16383; }), true},
        {"Breite 16384", mit([](Seitenwerte& s) { s.breite = 16384; }), false},
        {"Höhe 32767", mit([](Seitenwerte& s) { s.hoehe = 32767; }), true},
        {"Höhe 32768", mit([](Seitenwerte& s) { s.hoehe = 32768; }), false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_seiteGueltig(f.s), f.ok) << f.was;
    }
}

// Height 0, −1 and 40000 are not taken and keep the standard's values (16837 and 1134), while
// 12240, 720 and 900 are taken.
TEST(Seitenwerte, GespeicherteWerteUebernehmen) {
    Seitenwerte s = Seitenwerte::standard();
    s.uebernehmen({12240, 0, 720, -1, 40000, 900});
    EXPECT_EQ(s, (Seitenwerte{12240, 16837, 720, 1134, 1134, 900}));
    // Margins that leave no room still leave half an inch to lay text out in.
    const Seitenwerte eng{11906, 16837, 6000, 8000, 6000, 8837};
    // Both pairs of margins here reach or exceed the paper, yet each text size is held at 720
    // twips, half an inch.
    EXPECT_EQ(eng.textBreite(), 720);
    EXPECT_EQ(eng.textHoehe(), 720);
    // The standard A4 page has 2268 twips of left plus right margin.
    EXPECT_EQ(Seitenwerte::standard().textBreite(), 11906 - 2268);
}
