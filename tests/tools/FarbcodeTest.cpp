// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "tools/Farbcode.h"

using namespace Farbcode;

namespace {
// Indices of the ring colours as f_farbtabelle numbers them; kKeinRing marks an absent ring.
constexpr int kSchwarz = 0, kBraun = 1, kRot = 2, kOrange = 3, kGelb = 4, kGruen = 5, kBlau = 6,
              kViolett = 7, kGrau = 8, kWeiss = 9, kSilber = 10, kGold = 11;
}

TEST(Farbcode, Beispiele) {
    const Farbtabelle t = f_farbtabelle();
    struct Fall {
        Ringe ringe;
        const char* wert;
        const char* oben;
        const char* unten;
    };
    // The rings are digit, digit, third ring, fourth ring and tolerance; with a fourth ring the
    // third is a digit, otherwise it is the multiplier. No tolerance ring means 20 %, so 4,7 Ohm
    // gives 5,64 and 3,76. Blue means 0,25 %, so 999 GOhm x 1,0025 = 1001,4975 GOhm.
    const Fall faelle[] = {
        {{kBraun, kSchwarz, kRot, kKeinRing, kGold}, "1 kOhm", "1,05 kOhm", "0,95 kOhm"},
        {{kGelb, kViolett, kGold, kKeinRing, kKeinRing}, "4,7 Ohm", "5,64 Ohm", "3,76 Ohm"},
        {{kBraun, kSchwarz, kSchwarz, kBraun, kBraun}, "1 kOhm", "1,01 kOhm", "0,99 kOhm"},
        {{kBraun, kBraun, kBraun, kKeinRing, kKeinRing}, "110 Ohm", "132 Ohm", "88 Ohm"},
        {{kBraun, kSchwarz, kSilber, kKeinRing, kKeinRing}, "0,1 Ohm", "0,12 Ohm", "0,08 Ohm"},
        {{kWeiss, kWeiss, kWeiss, kWeiss, kBlau}, "999 GOhm", "1001,4975 GOhm", "996,5025 GOhm"},
        // The prefix changes at exactly 1000, 1e6 and 1e9 Ohm.
        {{kWeiss, kWeiss, kBraun, kKeinRing, kRot}, "990 Ohm", "1009,8 Ohm", "970,2 Ohm"},
        {{kBraun, kSchwarz, kGruen, kKeinRing, kRot}, "1 MOhm", "1,02 MOhm", "0,98 MOhm"},
        {{kBraun, kSchwarz, kGrau, kKeinRing, kRot}, "1 GOhm", "1,02 GOhm", "0,98 GOhm"},
    };
    for (const Fall& f : faelle) {
        // wert holds the bare value, while nennwert, oben and unten add their German labels.
        const Anzeige a = f_farbcode(t, f.ringe);
        EXPECT_EQ(a.wert, QString::fromUtf8(f.wert)) << f.wert;
        EXPECT_EQ(a.nennwert, QStringLiteral("Nennwert: ") + QString::fromUtf8(f.wert));
        EXPECT_EQ(a.oben, QStringLiteral("Obere Toleranz: ") + QString::fromUtf8(f.oben));
        EXPECT_EQ(a.unten, QStringLiteral("Untere Toleranz: ") + QString::fromUtf8(f.unten));
    }
}

TEST(Farbcode, DritterRingAlsZifferOderMultiplikator) {
    const Farbtabelle t = f_farbtabelle();
    // With ring 4 set, silver and gold in ring 3 become the digits 0 and 9.
    Anzeige a = f_farbcode(t, {kBraun, kSchwarz, kSilber, kBraun, kKeinRing});
    EXPECT_EQ(a.ringe[2], kSchwarz);
    EXPECT_TRUE(a.dritteZiffer);
    EXPECT_EQ(a.ziffern, (std::array<QString, 4>{"1", "0", "0", "1"}));
    // Gold in ring 3 becomes white, 9. Then 1, 0, 9 with a red multiplier gives 109 x 100 = 10,9
    // kOhm.
    a = f_farbcode(t, {kBraun, kSchwarz, kGold, kRot, kKeinRing});
    EXPECT_EQ(a.ringe[2], kWeiss);
    EXPECT_EQ(a.wert, QStringLiteral("10,9 kOhm"));
    // Without ring 4 ring 3 is the multiplier again, silver and gold shown as -2 and -1.
    a = f_farbcode(t, {kBraun, kSchwarz, kSilber, kKeinRing, kKeinRing});
    EXPECT_FALSE(a.dritteZiffer);
    EXPECT_EQ(a.ziffern[3], QStringLiteral("-2"));
    // With ring 4 set, gold there is the multiplier 10^-1 and shows as "-1".
    EXPECT_EQ(f_farbcode(t, {kBraun, kSchwarz, kBraun, kGold, kKeinRing}).ziffern[3], "-1");
    // Swatches: colour and name of each ring; the tolerance swatch names its percentage.
    a = f_farbcode(t, {kBraun, kSchwarz, kRot, kKeinRing, kKeinRing});
    EXPECT_EQ(a.farben, (std::array<int, 5>{kBraun, kSchwarz, kRot, kKeinRing, kKeinRing}));
    EXPECT_EQ(a.namen,
              (std::array<QString, 5>{"Braun = 1", "Schwarz = 0", "Rot = 2", "Kein Ring", "20 %"}));
    // Green as the tolerance ring is named "0,5 %".
    EXPECT_EQ(f_farbcode(t, {1, 0, 2, kKeinRing, kGruen}).namen[4], QStringLiteral("0,5 %"));
}

TEST(Farbcode, ToleranzringUeberspringtFarbenOhneToleranz) {
    const Farbtabelle t = f_farbtabelle();
    // Each pair is the tolerance colour chosen and the colour f_farbcode puts in its place. Black,
    // orange, yellow, grey and white are replaced by a colour above or below them, while red, gold
    // and no ring stay.
    const std::pair<int, int> faelle[] = {
        {kSchwarz, kBraun}, {kOrange, kGruen}, {kGelb, kRot},  {kGrau, kSilber},
        {kWeiss, kViolett}, {kRot, kRot},      {kGold, kGold}, {kKeinRing, kKeinRing},
    };
    for (const auto& [vorher, nachher] : faelle) {
        EXPECT_EQ(f_farbcode(t, {1, 0, 2, kKeinRing, vorher}).ringe[4], nachher) << vorher;
    }
}
