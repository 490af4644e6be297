// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formula/Zahltext.h"

TEST(Zahltext, LesenWieDasProgramm) {
    struct Fall {
        const char* text;
        double wert;
    };
    // The reader takes the longest leading number, skipping blanks even inside it, and stops at
    // the first sign it cannot use: a comma ("1,5" → 1), an '@', a second point or an exponent
    // without digits.
    const Fall faelle[] = {{"2.5", 2.5},   {" - 1 2.5e-1", -1.25},
                           {"1E5x", 1e5},  {"3°", 3},
                           {"1,5", 1},     {"@3", 0},
                           {"abc", 0},     {"", 0},
                           {"1E", 1},      {"1.5E@3", 1.5},
                           {".5", 0.5},    {"+7", 7},
                           {"1.2.3", 1.2}, {"2e+3", 2000}};
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(f_zahlLesen(QString::fromUtf8(f.text)), f.wert) << f.text;
    }
}

TEST(Zahltext, SchreibenMitKommaUndExponent) {
    struct Fall {
        double wert;
        const char* text;
    };
    // The writer uses a comma, up to 15 significant digits (2/3 ends in 7) and an exponent of at
    // least two digits below 1E-04 and from 1E+15; at the largest double it writes 17 digits,
    // since 15 would round past the range.
    const Fall faelle[] = {{0, "0"},
                           {13.4999998056624, "13,4999998056624"},
                           {0.500000194337561, "0,500000194337561"},
                           {-25, "-25"},
                           {1e-5, "1E-05"},
                           {0.0001, "0,0001"},
                           {1.5e-7, "1,5E-07"},
                           {1e15, "1E+15"},
                           {123456789012345, "123456789012345"},
                           {1.0 / 3.0, "0,333333333333333"},
                           {2.0 / 3.0, "0,666666666666667"},
                           {9.9999999999999999, "10"},
                           {-1.5e100, "-1,5E+100"},
                           // At the edge of the range the text still reads back as a number.
                           {std::numeric_limits<double>::max(), "1,7976931348623157E+308"},
                           {-std::numeric_limits<double>::max(), "-1,7976931348623157E+308"},
                           {1.7976931348623e308, "1,7976931348623E+308"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_zahlSchreiben(f.wert), QString::fromUtf8(f.text)) << f.wert;
        // What the writer writes, the reader reads back.
        const double zurueck = f_zahlLesen(f_zahlSchreiben(f.wert).replace(',', '.'));
        EXPECT_TRUE(std::isfinite(zurueck)) << f.wert;
        EXPECT_NEAR(zurueck, f.wert, std::abs(f.wert) * 1e-14);
    }
    // The engine form writes '@' for each minus sign, in the mantissa and in the exponent.
    EXPECT_EQ(f_engineZahl(-1e-5), QStringLiteral("@1E@05"));
}
