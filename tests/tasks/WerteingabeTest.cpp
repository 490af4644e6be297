// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "tasks/Einheitengruppen.h"
#include "tasks/Werteingabe.h"

namespace {
// Unit groups for the f_einheitenprufung checks further down. The K group's entries start with
// "*", and the last group is empty.
const QStringList kEinheiten = {"V=1;mV=1000;kV=0,001", "A=1;mA=1000", "K=*0;°C=*273,15", ""};

// Keys typed at the end of the box; "<" is Backspace.
QString tippen(const char* tasten) {
    // The text grows as f_werttaste allows. "<" bypasses the filter and just drops the last
    // character.
    QString text;
    for (const char* k = tasten; *k != 0; ++k) {
        if (*k == '<') {
            text.chop(1);
            continue;
        }
        // f_werttaste sees the key, the text so far and the cursor, here always at the end. It
        // returns the character to insert, which may differ from the key, or a null QChar to
        // refuse it.
        const QChar c = f_werttaste(QLatin1Char(*k), text, text.size());
        if (!c.isNull()) {
            text += c;
        }
    }
    return text;
}
}  // namespace

TEST(Werteingabe, Tastenfilter) {
    struct Fall {
        const char* tasten;
        const char* ergebnis;
    };
    // "." becomes "," and "j" or "J" becomes "i", while "e" becomes "E" and other letters are
    // refused. A second "+" or a second comma in the same part is refused, so "1.5." gives "1,5"
    // and "2jJ" gives "2i".
    const Fall faelle[] = {
        {"3++", "3+"},
        {"3+-", "3+-"},
        {"1.5.", "1,5"},
        {"1.5+i2.5", "1,5+i2,5"},
        {"2jJ", "2i"},
        {"2e", "2E"},
        {"12a3", "123"},
        {"1,,2", "1,2"},
        // A refused key changes nothing, so the next "+" is still the second one.
        {"+x+", "+"},
        // Backspace over the comma takes it away: the box takes a new one.
        {"1,5<<<2,5", "2,5"},
        {"1,5<<,7", "1,7"},
        {"3++<+", "3+"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(tippen(f.tasten), QString::fromUtf8(f.ergebnis)) << f.tasten;
    }
    // The cursor decides, not the last key typed: a comma before it, in the same part, counts.
    EXPECT_TRUE(f_werttaste(QLatin1Char(','), "1,5", 3).isNull());
    // A comma after the cursor also blocks a new one: in "15," the cursor sits after "1".
    EXPECT_TRUE(f_werttaste(QLatin1Char(','), "15,", 1).isNull());
    // After "+i" a new part begins, so a second comma is taken there.
    EXPECT_EQ(f_werttaste(QLatin1Char(','), "1,5+i2", 6), QLatin1Char(','));
    EXPECT_EQ(f_werttaste(QLatin1Char('.'), "25", 1), QLatin1Char(','));

    struct Ende {
        const char* ein;
        const char* aus;
        bool fehler;
    };
    // f_wertVervollstaendigen fills in what is missing: an "i" without digits gets 1, an "E"
    // without digits gets 0, and a leading comma gets a 0. Text it cannot read, such as "3+4" with
    // two real parts or an empty box, gives "0" and sets fehler.
    const Ende enden[] = {{"3+i", "3+i1", false}, {"5E", "5E0", false},
                          {",25", "0,25", false}, {"°45", "1", false},
                          {"", "0", true},        {"3+i4", "3+i4", false},
                          {"-i2", "-i2", false},  {"10Ei30°", "10Ei30°", false},
                          {"3+4", "0", true},     {"1,5E-3", "1,5E-3", false},
                          {"3i°", "0", true}};
    for (const Ende& e : enden) {
        bool fehler = false;
        EXPECT_EQ(f_wertVervollstaendigen(QString::fromUtf8(e.ein), fehler),
                  QString::fromUtf8(e.aus))
            << e.ein;
        EXPECT_EQ(fehler, e.fehler) << e.ein;
    }
    // f_einheitentaste takes letters and the unit signs listed, including both the micro sign and
    // the Greek mu. It refuses digits, space and other symbols.
    for (const char* gut : {"m", "/", "s", "²", "µ", "μ", "Ω", "°", "A", "z"}) {
        EXPECT_TRUE(f_einheitentaste(QString::fromUtf8(gut)[0])) << gut;
    }
    for (const char* schlecht : {"1", " ", "{", "*"}) {
        EXPECT_FALSE(f_einheitentaste(QString::fromUtf8(schlecht)[0])) << schlecht;
    }
}

TEST(Werteingabe, Einheiten) {
    const QStringList gruppen = {"A=1;mA=1000", "Ohm=1;kOhm=0,001", "s=1;min=0,0166666666666667",
                                 "K=*0;°C=*273,15"};
    struct Fall {
        const char* einheit;
        const char* gruppe;  // empty: unknown
        double faktor;
    };
    // The factor is how many of the unit make one base unit of its group: mA gives 1000 and kA
    // 1e-3. The prefixes µ, μ and u all give 1e6, and a prefix joins a spelled-out name such as
    // Ohm as well as the sign Ω.
    const Fall faelle[] = {{"A", "A", 1},          {"mA", "A", 1000},
                           {"µA", "A", 1e6},       {"μA", "A", 1e6},
                           {"uA", "A", 1e6},       {"nA", "A", 1e9},
                           {"pA", "A", 1e12},      {"kA", "A", 1e-3},
                           {"MA", "A", 1e-6},      {"Ohm", "Ohm", 1},
                           {"Ω", "Ohm", 1},        {"kΩ", "Ohm", 0.001},
                           {"MOhm", "Ohm", 1e-6},  {"GΩ", "Ohm", 1e-9},
                           {"TOhm", "Ohm", 1e-12}, {"min", "s", 0.0166666666666667},
                           {"ms", "s", 1000},      {"a", "", 0},
                           {"xA", "", 0},          {"mK", "", 0},
                           {"m", "", 0},           {"ma", "", 0}};
    const Einheitengruppen g(gruppen);
    for (const Fall& f : faelle) {
        const auto e = g.lesen(QString::fromUtf8(f.einheit));
        // Unknown units: "a" and "ma" because case counts, "xA" for an unknown prefix, and "m"
        // alone. "mK" is unknown because the K group, written with "*", takes no prefix.
        EXPECT_EQ(e.has_value(), *f.gruppe != 0) << f.einheit;
        if (e) {
            EXPECT_EQ(e->gruppe, QString::fromUtf8(f.gruppe)) << f.einheit;
            // The tolerance is relative, 1e-12 of the expected factor, so factors of 1e12 and
            // 1e-12 are judged alike.
            EXPECT_NEAR(e->faktor, f.faktor, f.faktor * 1e-12) << f.einheit;
        }
        // f_einheitenprufung on the raw group strings must agree with Einheitengruppen::lesen in
        // every case.
        EXPECT_EQ(f_einheitenprufung(QString::fromUtf8(f.einheit), gruppen), *f.gruppe != 0)
            << f.einheit;
    }
    // An empty unit passes and "°C" is known. "mv" fails because the base unit is written "V".
    EXPECT_TRUE(f_einheitenprufung("", kEinheiten));
    EXPECT_TRUE(f_einheitenprufung("°C", kEinheiten));
    EXPECT_FALSE(f_einheitenprufung("mv", kEinheiten));
    // For a text within a group, the message lists that group's entries. For an empty text it
    // lists nothing.
    EXPECT_EQ(f_einheitenmeldung("mA", gruppen),
              QStringLiteral("Diese Einheit ist unbekannt. Möglich: A, mA"));
    EXPECT_EQ(f_einheitenmeldung("", gruppen), QStringLiteral("Diese Einheit ist unbekannt"));
}
