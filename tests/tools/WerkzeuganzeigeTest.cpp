// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "tools/Werkzeuganzeige.h"
#include "tools/Werkzeugeingabe.h"

using namespace Werkzeuganzeige;

// Each row holds a value, the number of decimals and the expected text. The decimal separator is a
// comma and trailing zeros are dropped.
TEST(Werkzeuganzeige, ZahlOhneNullFuerKleineWerte) {
    struct Fall {
        double x;
        int stellen;
        const char* text;
    };
    const Fall faelle[] = {
        {0.0, 3, "0"},
        {666.6666, 3, "666,667"},
        {0.5, 3, "0,5"},  // no trailing zeros
        {0.1, 1, "0,1"},
        {0.09999, 3, "9,999E-02"},  // below 0,1: the exponent form
        {0.099996, 3, "1E-01"},     // the mantissa rounds up to 10
        {1.5e-4, 3, "1,5E-04"},
        {-1.8e-5, 2, "-1,8E-05"},
        {0.4, 0, "4E-01"},  // without decimals from 1 on
        {2.5, 0, "2"},      // half to even
        {10000.0, 2, "10000"},
        {10000.5, 2, "1E+04"},
        {666666.67, 2, "6,67E+05"},
        {-123456.0, 0, "-1E+05"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(zahl(f.x, f.stellen), QString::fromUtf8(f.text)) << f.x << " " << f.stellen;
    }
}

// mitEinheit chooses an SI prefix for the value after rounding. 999,96 at one decimal rounds to
// 1000,0 and so reads "1 kOhm", while 999,94 stays in Ohm.
TEST(Werkzeuganzeige, MitEinheitUndVorsatz) {
    struct Fall {
        double x;
        const char* einheit;
        int stellen;
        const char* text;
    };
    const Fall faelle[] = {
        {0.0022, "H", 1, "2,2 mH"},
        {0.015, "H", 2, "15 mH"},
        {0.0047, "F", 0, "5 mF"},
        {4.7e-9, "F", 2, "4,7 nF"},
        {1e-6, "F", 1, "1 µF"},
        {1000.0, "Ohm", 3, "1 kOhm"},
        {999.96, "Ohm", 1, "1 kOhm"},  // rounding reaches the next prefix
        {999.94, "Ohm", 1, "999,9 Ohm"},
        {-159.154, "Ohm", 2, "-159,15 Ohm"},
        {1e11, "Ohm", 1, "100 GOhm"},
        {4.7e12, "Ohm", 1, "4,7 TOhm"},
        {1.2e-15, "F", 1, "1,2 fF"},
        {1.5e-18, "F", 1, "1,5E-18 F"},  // beyond the prefixes
        {2.5e15, "Ohm", 1, "2,5E+15 Ohm"},
        {0.0, "S", 2, "0 S"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(mitEinheit(f.x, QString::fromUtf8(f.einheit), f.stellen),
                  QString::fromUtf8(f.text))
            << f.x;
    }
}

TEST(Werkzeuganzeige, KomplexKartesischUndPolar) {
    EXPECT_EQ(kartesisch({3, 4}, 2, ImaginaereNull::Weglassen), "3+j4");
    EXPECT_EQ(kartesisch({3, 0}, 2, ImaginaereNull::Weglassen), "3");
    EXPECT_EQ(kartesisch({3, 0}, 2, ImaginaereNull::Zeigen), "3+j0");
    EXPECT_EQ(kartesisch({2700, 1.5e-4}, 3, ImaginaereNull::Weglassen), "2700+j1,5E-04");
    // An imaginary part of 2 makes a real part of 1e-20 read as 0.
    EXPECT_EQ(kartesisch({1e-20, -2}, 1, ImaginaereNull::Weglassen), "0-j2");  // noise
    // |3 − j4| = 5 and atan2(−4, 3) ≈ −53,13°. Without a unit the angle has no degree sign.
    EXPECT_EQ(polar({3, -4}, 2), "5e-j53,13");
    // (−1, −1) gives 225 rather than −135, because angles run from −90 to 270.
    EXPECT_EQ(polar({-1, -1}, 1), "1,4ej225");  // as the engine's argument: -90..270
    EXPECT_EQ(polar({2, 0}, 1), "2ej0");
    EXPECT_EQ(polar({0, 0}, 1), "0");
    EXPECT_EQ(kartesisch({1000, -159.154}, QStringLiteral("Ohm"), 2), "1 kOhm - j159,15 Ohm");
    EXPECT_EQ(kartesisch({0, 13.823}, QStringLiteral("Ohm"), 1), "j13,8 Ohm");
    EXPECT_EQ(kartesisch({0, -0.0723}, QStringLiteral("S"), 1), "-j72,3 mS");
    // With a unit, each part gets its own prefix and the signs are spaced. |1000 − j159,155| ≈
    // 1012,6 gives 1,01 kOhm, and atan(0,159155) ≈ 9,04°.
    EXPECT_EQ(polar({1000, -159.155}, QStringLiteral("Ohm"), 2), "1,01 kOhm e-j9,04°");
    EXPECT_EQ(polar({0, 0}, QStringLiteral("Ohm"), 2), "0 Ohm");
}

// komplex moves a trailing i, I, j or J in front of its number as "j" and trims spaces. "5Ej0,9"
// and "5E+j" are polar and stay as they are.
TEST(Werkzeugeingabe, IUndJVorOderHinterDerZahl) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {
        {"2i", "j2"},
        {"3+4i", "3+j4"},
        {"3-4,5j", "3-j4,5"},
        {"-1,5E-3j", "-j1,5E-3"},
        {"2E3I", "j2E3"},
        {"1E-3J", "j1E-3"},
        {" 3+j4 ", "3+j4"},
        {"3+i", "3+j"},  // "j" alone is j1: the engine reads it
        {"j", "j"},
        {"5Ej0,9", "5Ej0,9"},  // polar
        {"5E+j", "5E+j"},
        {"7", "7"},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Werkzeugeingabe::komplex(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus))
            << f.ein;
    }
    // One field gives the singular sentence. Several are joined with commas and a final "und".
    EXPECT_EQ(Werkzeugeingabe::leermeldung({"Z12"}), "Das Feld Z12 ist leer.");
    EXPECT_EQ(Werkzeugeingabe::leermeldung({"Z1", "Z2", "Z3"}),
              "Die Felder Z1, Z2 und Z3 sind leer.");
    // A blank field counts as empty just like "". A lone "j" counts as filled.
    EXPECT_EQ(Werkzeugeingabe::leereFelder({"1", " ", "", "j"}, {"a", "b", "c", "d"}),
              QStringList({"b", "c"}));
}
