// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "formula/Formelcompclass.h"
#include "tools/KomplexAnzeige.h"
#include "tools/Sterndreieck.h"
#include "tools/Zweitor.h"

using Zweitor::Parameter;

TEST(KomplexAnzeige, RundenUndZeichen) {
    struct Fall {
        const char* text;
        int stellen;
        const char* anzeige;
    };
    // Texts put 'j' between the real and imaginary parts and use a decimal comma; `stellen` is the
    // number of decimals. For example, "0,6666666j-0,3333333" with 3 gives "0,667-j0,333", and a
    // negative imaginary part is written as "-j" followed by its magnitude.
    const Fall faelle[] = {
        {"3j4", 3, "3+j4"},
        {"3j-4", 3, "3-j4"},
        {"3j0", 3, "3"},
        {"0j4", 3, "0+j4"},
        {"-3j-4", 3, "-3-j4"},
        {"0,6666666j-0,3333333", 3, "0,667-j0,333"},
        // No nonzero part reads 0: below 0,1 the exponent form.
        {"2,5j-0,0005", 3, "2,5-j5E-04"},
        {"0,0025j0", 3, "2,5E-03"},
        {"1,5E-05j2", 3, "1,5E-05+j2"},
        {"0,3333333j0", 0, "3E-01"},  // without decimals from 1 on
        {"12345,678j-0,1234", 2, "1,23E+04-j0,12"},
        {"30j3,5E-15", 3, "30"},     // rounding noise beside the real part
        {"0,0625j0", 1, "6,2E-02"},  // half to even in the mantissa
        {"100;+0", 3, ""},           // a pair, not a complex text
        {"abc", 3, ""},
        {"3,14159j2,71828", 0, "3+j3"},
    };
    for (const Fall& f : faelle) {
        // An empty display means the text was not taken as a complex number, as with the pair
        // "100;+0" or "abc".
        EXPECT_EQ(f_KomplexAnzeige(QString::fromUtf8(f.text), f.stellen),
                  QString::fromUtf8(f.anzeige))
            << f.text;
    }
}

TEST(Zweitor, ZnachYUndGleicherSatz) {
    Formelcompclass e;
    // Z = [[2,1],[1,2]] has determinant 3, so Y is its inverse [[2/3,-1/3],[-1/3,2/3]], shown as
    // 0,667 and -0,333.
    const auto y = Zweitor::umrechnen(e, {"2", "1", "1", "2"}, Parameter::Z, Parameter::Y, 3);
    ASSERT_TRUE(y.ok);
    EXPECT_EQ(y.anzeige, (std::array<QString, 4>{"0,667", "-0,333", "-0,333", "0,667"}));
    // The same set repeats the input, rounded.
    const auto z =
        Zweitor::umrechnen(e, {"1,23456", "2-j1", "0", "4j2,5"}, Parameter::H, Parameter::H, 2);
    // Converting H to H with 2 decimals only rounds and reformats: "1,23456" becomes "1,23" and
    // "4j2,5" becomes "4+j2,5".
    ASSERT_TRUE(z.ok);
    EXPECT_EQ(z.anzeige, (std::array<QString, 4>{"1,23", "2-j1", "0", "4+j2,5"}));
}

TEST(Zweitor, HinUndZurueck) {
    Formelcompclass e;
    // With Z21 = 1 and det Z = 4·3 − 2·1 = 10, the A set reads 4, −10, 1, −3, with the second
    // column negated. Feeding it back into A to Z recovers the input.
    const auto a = Zweitor::umrechnen(e, {"4", "2", "1", "3"}, Parameter::Z, Parameter::A, 3);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.anzeige, (std::array<QString, 4>{"4", "-10", "1", "-3"}));
    const auto z = Zweitor::umrechnen(e, a.anzeige, Parameter::A, Parameter::Z, 3);
    ASSERT_TRUE(z.ok);
    EXPECT_EQ(z.anzeige, (std::array<QString, 4>{"4", "2", "1", "3"}));
}

TEST(Zweitor, FehlerDerMaschine) {
    Formelcompclass e;
    // Z21 = 0 is a divisor in the Z to A conversion, so the engine reports a complex-division
    // error.
    const auto a = Zweitor::umrechnen(e, {"1", "2", "0", "3"}, Parameter::Z, Parameter::A, 3);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.fehler, QStringLiteral("Fehler bei der komplexen Division aufgetreten"));
    // det Y = 1·4 − 2·2 = 0, so Y cannot be inverted into Z.
    const auto s = Zweitor::umrechnen(e, {"1", "2", "2", "4"}, Parameter::Y, Parameter::Z, 3);
    EXPECT_EQ(s.fehler, QStringLiteral("Fehler bei der komplexen Division aufgetreten"));
    // "1E" is not a readable complex number, so the conversion fails even when the source and
    // target sets are the same.
    const auto k = Zweitor::umrechnen(e, {"1E", "2", "2", "4"}, Parameter::Z, Parameter::Z, 3);
    EXPECT_EQ(k.fehler, QStringLiteral("Fehler in komplexer Zahl"));
    // The next conversion starts afresh.
    EXPECT_TRUE(Zweitor::umrechnen(e, {"1", "0", "0", "1"}, Parameter::Z, Parameter::Y, 3).ok);
}

TEST(Sterndreieck, BeideRichtungen) {
    Formelcompclass e;
    using namespace Sterndreieck;
    // Equal star arms of 100 give a delta of 300 on each side, and equal delta sides of 100 give a
    // star of 100/3 each.
    EXPECT_EQ(f_sterndreieckrechnen(e, {"100", "100", "100"}, 3).anzeige,
              (std::array<QString, 3>{"300", "300", "300"}));
    EXPECT_EQ(f_dreiecksternrechnen(e, {"100", "100", "100"}, 3).anzeige,
              (std::array<QString, 3>{"33,333", "33,333", "33,333"}));
    // The sum of pairwise products is 10·20 + 20·30 + 30·10 = 1100. Dividing it by 30, 10 and 20
    // in turn gives 36,667, 110 and 55.
    const auto d = f_sterndreieckrechnen(e, {"10", "20", "30"}, 3);
    EXPECT_EQ(d.anzeige, (std::array<QString, 3>{"36,667", "110", "55"}));
    // Converting the rounded delta back with one decimal recovers 10, 20 and 30.
    EXPECT_EQ(f_dreiecksternrechnen(e, d.anzeige, 1).anzeige,
              (std::array<QString, 3>{"10", "20", "30"}));
    // Complex: Z1 = Z2 = Z3 = 10+j10 gives 30+j30 each side.
    EXPECT_EQ(f_sterndreieckrechnen(e, {"10+j10", "10+j10", "10j10"}, 3).anzeige,
              (std::array<QString, 3>{"30+j30", "30+j30", "30+j30"}));
    // Delta sides of 30-j30 each give star arms of 10-j10, mirroring the star input just above,
    // which accepts both "10+j10" and "10j10".
    EXPECT_EQ(f_dreiecksternrechnen(e, {"30-j30", "30-j30", "30-j30"}, 3).anzeige,
              (std::array<QString, 3>{"10-j10", "10-j10", "10-j10"}));
}

TEST(Sterndreieck, FehlerLassenNichtsDurch) {
    Formelcompclass e;
    using namespace Sterndreieck;
    // A zero star arm is a divisor in star to delta, so the conversion fails instead of returning
    // values.
    const auto null = f_sterndreieckrechnen(e, {"0", "20", "30"}, 3);
    EXPECT_FALSE(null.ok);
    EXPECT_EQ(null.fehler, QStringLiteral("Fehler bei der komplexen Division aufgetreten"));
    // The delta sum 1 + (−1) + 0 = 0 is the common denominator of delta to star.
    const auto summe = f_dreiecksternrechnen(e, {"1", "-1", "0"}, 3);
    EXPECT_EQ(summe.fehler, QStringLiteral("Fehler bei der komplexen Division aufgetreten"));
    const auto text = f_dreiecksternrechnen(e, {"1", "1E", "1"}, 3);
    EXPECT_EQ(text.fehler, QStringLiteral("Fehler in komplexer Zahl"));
    // The same engine is still usable after the failures above, so an error does not carry over to
    // the next call.
    EXPECT_TRUE(f_sterndreieckrechnen(e, {"1", "1", "1"}, 3).ok);
}
