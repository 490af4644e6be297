// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "app/Einstellungen.h"

// A stored "ZZZZ" means no password is asked, and that check is case-sensitive, so "zzzz" still
// needs one. The comparison of the typed and stored passwords ignores case.
TEST(Einstellungen, Passwort) {
    EXPECT_FALSE(Einstellungen::passwortNoetig("ZZZZ"));
    EXPECT_TRUE(Einstellungen::passwortNoetig("zzzz"));
    EXPECT_TRUE(Einstellungen::passwortNoetig("tolk"));
    EXPECT_TRUE(Einstellungen::passwortRichtig("TOLK", "tolk"));
    EXPECT_TRUE(Einstellungen::passwortRichtig("Tolk", "tOLK"));
    EXPECT_FALSE(Einstellungen::passwortRichtig("", "tolk"));  // a cancelled prompt
    EXPECT_TRUE(Einstellungen::passwortRichtig("", ""));
    // The trailing space is not trimmed, so this comparison fails.
    EXPECT_FALSE(Einstellungen::passwortRichtig("tolk ", "tolk"));
}

TEST(Einstellungen, Notenboxen) {
    EXPECT_EQ(Einstellungen::notentext(95), "95 %");
    // These cases pin down how notenwert parses a grade. Leading digits count ("12abc" gives 12),
    // and a leading space or plus sign is accepted. Values are clamped to 0..100 ("150" gives 100,
    // "-5" gives 0). A point rounds ("55.5" gives 56), while a comma ends the number ("60,5" gives
    // 60).
    const std::pair<const char*, int> faelle[] = {
        {"95 %", 95}, {"abc", 0},   {"", 0},   {" 7 %", 7},  {"12abc", 12}, {"0 %", 0},
        {"100", 100}, {"150", 100}, {"-5", 0}, {"55.5", 56}, {"60,5", 60},  {"+40", 40},
    };
    for (const auto& [text, wert] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Einstellungen::notenwert(text), wert);
    }
}

TEST(Einstellungen, OrdnerUndUebernahme) {
    EXPECT_EQ(Einstellungen::ordnerteil("/home/lern/Bilder/bild.png"), "/home/lern/Bilder/");
    EXPECT_EQ(Einstellungen::ordnerteil("D:\\Medien\\ton.wav"), "D:\\Medien\\");
    // A path without any separator has no folder part.
    EXPECT_EQ(Einstellungen::ordnerteil("datei"), "");
    EXPECT_EQ(Einstellungen::auswahltitel("/x/"), "Aktueller Mutimediapfad: /x/");
    EXPECT_EQ(Einstellungen::auswahltitel(""), "Aktueller Mutimediapfad: nicht gewählt!");
    EXPECT_EQ(Einstellungen::ordnerwert("/srv/html"), "/srv/html/");
    EXPECT_EQ(Einstellungen::ordnerwert("/srv/html/"), "/srv/html/");

    Grunddaten g;
    g.s_cdbilder = "/cd/Bilder/";
    g.i_notengrenze[5] = 33;
    Einstellungen::Werte w = Einstellungen::werte(g);
    EXPECT_EQ(w.noten[0], "95 %");
    // Only five grades travel in Werte, so the sixth limit (33) survives uebernehmen. "abc"
    // becomes 0.
    w.noten = {"90 %", "80 %", "70 %", "60 %", "abc"};
    w.name = "Muster";
    w.bilder = "/neu/Bilder/";
    const Grunddaten neu = Einstellungen::uebernehmen(g, w);
    EXPECT_EQ(neu.i_notengrenze, (std::array<int, 6>{90, 80, 70, 60, 0, 33}));
    EXPECT_EQ(neu.s_name, "Muster");
    EXPECT_EQ(neu.s_pfadbilder, "/neu/Bilder/");
    EXPECT_EQ(neu.s_cdbilder, "/cd/Bilder/");  // the data-disc folders are not taken over
}
