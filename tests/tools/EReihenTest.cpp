// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "common/Etabellen.h"

#include "formula/Formelcompclass.h"
#include "tools/EReihen.h"

using namespace EReihen;

TEST(EReihen, StartwertUndAbweichungen) {
    const Formelcompclass e = mitTabellen();
    // 1,666 is already in range, so the unit stays kOhm and normalisiert is false.
    const Fuellung f = f_tabellefullen(e, "1,666", kKiloOhm);
    ASSERT_EQ(f.pruefung, Pruefung::Ok);
    EXPECT_FALSE(f.normalisiert);
    EXPECT_EQ(f.einheit, kKiloOhm);
    // The rows run E6, E12, E24, E48, E96. Each row gives the nearest nominal value of that
    // series.
    const char* nennwerte[] = {"1,5 kOhm", "1,8 kOhm", "1,6 kOhm", "1,69 kOhm", "1,65 kOhm"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.zeilen[static_cast<std::size_t>(i)].nennwert, nennwerte[i]) << i;
    }
    const Zeile& e6 = f.zeilen[0];
    // The deviation is nominal minus input: 1,5 - 1,666 = -0,166 kOhm. As a percentage, -0,166 /
    // 1,666 x 100 = -9,964.
    EXPECT_EQ(e6.abweichung, QStringLiteral("-0,166 kOhm"));
    EXPECT_EQ(e6.prozent, QStringLiteral("-9,964"));
    // Brown, green, red.
    EXPECT_EQ((std::array<int, 4>{e6.ez, e6.zz, e6.dzo, e6.vz}), (std::array<int, 4>{1, 5, 2, -1}));
    // E48: 169 x 10 Ohm: brown, blue, white, brown.
    const Zeile& e48 = f.zeilen[3];
    // In the three-digit series, dzo holds the third digit and vz the multiplier. In E6, vz is -1
    // because there is no fourth ring.
    EXPECT_EQ((std::array<int, 4>{e48.ez, e48.zz, e48.dzo, e48.vz}),
              (std::array<int, 4>{1, 6, 9, 1}));
}

TEST(EReihen, NormalisierungUndGrenzen) {
    const Formelcompclass e = mitTabellen();
    struct Fall {
        const char* wert;
        int einheit;
        Pruefung pruefung;
        int danach;
        const char* text;
        const char* e6;
    };
    // Values above 1000 move up one prefix, and values of 1 or below move down one, except at Ohm
    // and GOhm. For example, 1234,5 Ohm becomes 1,2345 kOhm. The limits are 1 Ohm and 10 GOhm, so
    // 10001 MOhm is too great. On a failed check the text and unit stay as typed.
    const Fall faelle[] = {
        {"5000", kKiloOhm, Pruefung::Ok, kMegaOhm, "5", "4,7 MOhm"},
        {"0,5", kKiloOhm, Pruefung::Ok, kOhm, "500", "470 Ohm"},
        {"1", kKiloOhm, Pruefung::Ok, kOhm, "1000", "1000 Ohm"},  // exactly 1 steps down too
        {"1234,5", kOhm, Pruefung::Ok, kKiloOhm, "1,2345", "1 kOhm"},
        {"1", kOhm, Pruefung::Ok, kOhm, "1", "1 Ohm"},
        {"10", kGigaOhm, Pruefung::Ok, kGigaOhm, "10", "10 GOhm"},
        {"1,85", kKiloOhm, Pruefung::Ok, kKiloOhm, "1,85", "1,5 kOhm"},  // a tie goes down
        {"10,01", kGigaOhm, Pruefung::ZuGross, kGigaOhm, "10,01", ""},
        {"10001", kMegaOhm, Pruefung::ZuGross, kMegaOhm, "10001", ""},
        {"0,99", kOhm, Pruefung::ZuKlein, kOhm, "0,99", ""},
        {"0", kKiloOhm, Pruefung::ZuKlein, kKiloOhm, "0", ""},
        {"", kKiloOhm, Pruefung::Ungueltig, kKiloOhm, "", ""},
        {",", kKiloOhm, Pruefung::Ungueltig, kKiloOhm, ",", ""},
        {"1,,5", kKiloOhm, Pruefung::Ungueltig, kKiloOhm, "1,,5", ""},
    };
    for (const Fall& f : faelle) {
        const Fuellung r = f_tabellefullen(e, f.wert, f.einheit);
        EXPECT_EQ(r.pruefung, f.pruefung) << f.wert;
        EXPECT_EQ(r.einheit, f.danach) << f.wert;
        EXPECT_EQ(r.wert, QString::fromUtf8(f.text)) << f.wert;
        // Rows are only compared after a passing check, so only then is the E6 value tested.
        if (f.pruefung == Pruefung::Ok) {
            EXPECT_EQ(r.zeilen[0].nennwert, QString::fromUtf8(f.e6)) << f.wert;
        }
    }
    EXPECT_EQ(meldung(Pruefung::ZuGross), QStringLiteral("Wert zu groß"));
    EXPECT_EQ(meldung(Pruefung::ZuKlein), QStringLiteral("Wert zu klein"));
    EXPECT_EQ(meldung(Pruefung::Ungueltig), QStringLiteral("Ungültige Eingabe"));
}

TEST(EReihen, NennwerteUndRingeAnDenRaendern) {
    const Formelcompclass e = mitTabellen();
    // 2,2 is a value of E6, E12 and E24, so their deviation and percentage are exactly 0. E48
    // lacks 2,2 and gives 2,15 instead.
    const Fuellung z = f_tabellefullen(e, "2,2", kKiloOhm);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(z.zeilen[static_cast<std::size_t>(i)].nennwert, QStringLiteral("2,2 kOhm"));
        EXPECT_EQ(z.zeilen[static_cast<std::size_t>(i)].abweichung, QStringLiteral("0 kOhm"));
        EXPECT_EQ(z.zeilen[static_cast<std::size_t>(i)].prozent, QStringLiteral("0"));
    }
    EXPECT_EQ(z.zeilen[3].nennwert, QStringLiteral("2,15 kOhm"));
    // 9,8 kOhm in E12 rounds up across the decade to 10 kOhm, changing the digits' scale.
    EXPECT_EQ(f_tabellefullen(e, "9,8", kKiloOhm).zeilen[1].nennwert, QStringLiteral("10 kOhm"));

    // 1 Ohm: gold multiplier in E6 (10 x 0,1), silver in E48 (100 x 0,01).
    const Fuellung eins = f_tabellefullen(e, "1", kOhm);
    EXPECT_EQ((std::array<int, 3>{eins.zeilen[0].ez, eins.zeilen[0].zz, eins.zeilen[0].dzo}),
              (std::array<int, 3>{1, 0, 11}));
    EXPECT_EQ((std::array<int, 4>{eins.zeilen[3].ez, eins.zeilen[3].zz, eins.zeilen[3].dzo,
                                  eins.zeilen[3].vz}),
              (std::array<int, 4>{1, 0, 0, 10}));
    // 10 GOhm: white multiplier in E6 (10 x 10^9), grey in E96 (100 x 10^8).
    const Fuellung gross = f_tabellefullen(e, "10", kGigaOhm);
    // E6 keeps its multiplier in dzo, while E96 keeps it in vz.
    EXPECT_EQ(gross.zeilen[0].dzo, 9);
    EXPECT_EQ(gross.zeilen[4].vz, 8);
    // 470 Ohm: yellow, violet, brown.
    const Fuellung o = f_tabellefullen(e, "500", kOhm);
    // 500 Ohm gives 470 in E6, which is 47 x 10, so dzo is 1.
    EXPECT_EQ((std::array<int, 3>{o.zeilen[0].ez, o.zeilen[0].zz, o.zeilen[0].dzo}),
              (std::array<int, 3>{4, 7, 1}));
}
