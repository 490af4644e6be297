// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <cmath>

#include "db/Grunddaten.h"
#include "formula/Formelcompclass.h"
#include "learn/Lernregeln.h"
#include "tasks/Bewertung.h"
#include "tasks/Werteingabe.h"

namespace {

// Builds the rows that multiple choice scoring reads: a weight and a mark for each of the five
// answers.
Bewertungszeilen mc(std::array<int, 5> wertung, std::array<int, 5> marke) {
    Bewertungszeilen r;
    r.i_zeilenwertung = wertung;
    r.i_zeilenmarke = marke;
    return r;
}

// Each string is one group of interchangeable units, "unit=factor" pairs with decimal commas; a
// factor after "*" is an offset, so 85 °C lies at 85 + 273,15 = 358,15 K.
const QStringList kEinheiten = {"V=1;mV=1000;kV=0,001", "A=1;mA=1000", "K=*0;°C=*273,15", ""};

// One calculation row: expected unit, bounds, given value and unit.
int rechnen(const QString& soll, const QString& og, const QString& ug, const QString& wert,
            const QString& einheit) {
    Bewertungszeilen r;
    // Only row 0 carries weight 3; the other rows weigh 0 and hold "0" everywhere, so the result
    // is row 0's 3 points or nothing.
    r.i_zeilenwertung = {3, 0, 0, 0, 0};
    r.s_zeilensoll[0] = soll;
    r.s_zeilenog = {og, "0", "0", "0", "0"};
    r.s_zeilenug = {ug, "0", "0", "0", "0"};
    r.s_zeilenwert = {wert, "0", "0", "0", "0"};
    r.s_zeilenantwort[0] = einheit;
    return f_mathepunkte(r, kEinheiten, Punkttyp::JeZeile, 5);
}

}  // namespace

TEST(Bewertung, MultipleChoice) {
    EXPECT_EQ(f_mcpunkte(mc({2, 0, 0, 1, 0}, {1, 0, 0, 1, 0}), Punkttyp::JeZeile, 5), 3);
    // Marking the extra row 1, which weighs 0, still leaves 3 per row; under Ganz the right marks
    // pay the whole 5 and the extra mark drops it to 0.
    EXPECT_EQ(f_mcpunkte(mc({2, 0, 0, 1, 0}, {1, 1, 0, 1, 0}), Punkttyp::JeZeile, 5), 3);
    EXPECT_EQ(f_mcpunkte(mc({2, 0, 0, 1, 0}, {1, 0, 0, 1, 0}), Punkttyp::Ganz, 5), 5);
    EXPECT_EQ(f_mcpunkte(mc({2, 0, 0, 1, 0}, {1, 1, 0, 1, 0}), Punkttyp::Ganz, 5), 0);
    // A marked row weighing -1 subtracts: 2 - 1 = 1.
    EXPECT_EQ(f_mcpunkte(mc({2, -1, 0, 0, 0}, {1, 1, 0, 0, 0}), Punkttyp::JeZeile, 5), 1);
    EXPECT_EQ(f_mcpunkte(mc({2, -1, 0, 0, 0}, {1, 1, 0, 0, 0}), static_cast<Punkttyp>(2), 5), 0);
}

TEST(Bewertung, Kurzantwort) {
    struct Fall {
        const char* gegeben;
        const char* soll;
        bool richtig;
    };
    // Matching ignores case and blanks, accepts each alternative after a semicolon and spellings
    // whose f_phonetik key agrees, as Wiederstand for Widerstand but not Widerstant; "##" makes
    // case count while blanks are still ignored.
    const Fall faelle[] = {
        {"widerstand", "Widerstand;R", true},
        {"WIDER STAND", "Widerstand;R", true},
        {"r", "Widerstand;R", true},
        {"Wiederstand", "Widerstand;R", true},
        {"Widerstant", "Widerstand;R", false},
        {"Ohm", "##Ohm", true},
        {"O hm", "##Ohm", true},
        {"ohm", "##Ohm", false},
        {" .;:", " .;:", false},
        {"", "Volt", false},
        {"Volt", "Volt;V", true},
        {"Spannungsteiler", "Spanungsteiler", true},
        {"Kondensator", "Kondensatoren", false},
        {"Wolt", "Volt", false},
    };
    for (const Fall& f : faelle) {
        Bewertungszeilen r;
        r.i_zeilenwertung = {2, 0, 0, 0, 0};
        r.s_zeilensoll[0] = QString::fromUtf8(f.soll);
        r.s_zeilenantwort[0] = QString::fromUtf8(f.gegeben);
        // A right row earns its weight 2 per row, and the whole maximum 4 under Ganz.
        EXPECT_EQ(f_kurzantwortpunkte(r, Punkttyp::JeZeile, 4), f.richtig ? 2 : 0)
            << f.gegeben << " / " << f.soll;
        EXPECT_EQ(f_kurzantwortpunkte(r, Punkttyp::Ganz, 4), f.richtig ? 4 : 0) << f.gegeben;
    }
    EXPECT_EQ(f_phonetik("Wiederstand"), f_phonetik("Widerstand"));
    EXPECT_EQ(f_phonetik("Straße"), QStringLiteral("STRASE"));
    Bewertungszeilen leer;
    EXPECT_EQ(f_kurzantwortpunkte(leer, Punkttyp::Ganz, 4), 0);  // no row with an expected text
}

TEST(Bewertung, Rechenaufgabe) {
    EXPECT_EQ(rechnen("V", "10,01", "9,99", "10", "V"), 3);
    EXPECT_EQ(rechnen("V", "10,01", "9,99", "10", "A"), 0);  // other group
    // 10,01 lies 0,01 above the upper bound 10 and still counts; 10,011 does not.
    EXPECT_EQ(rechnen("V", "10", "9,99", "10,01", "V"), 3);  // one thousandth of tolerance
    EXPECT_EQ(rechnen("V", "10", "9,99", "10,011", "V"), 0);
    EXPECT_EQ(rechnen("V", "10,01", "9,99", "10000", "mV"), 3);
    // Conversion works toward the expected unit as well: 10 V read as 10000 mV lies within 9990 to
    // 10010.
    EXPECT_EQ(rechnen("mV", "10010", "9990", "10", "V"), 3);
    EXPECT_EQ(rechnen("K", "358,2", "358,1", "85", "°C"), 3);  // offset group
    EXPECT_EQ(rechnen("V", "", "", "0", "V"), 3);              // empty bounds read as 0
    EXPECT_EQ(rechnen("V", "zehn", "9", "10", "V"), 0);        // a bound that is no number
    // Every SI prefix on a unit of the group, listed or not, and both micro signs.
    struct Fall {
        const char* wert;
        const char* einheit;
        int punkte;
    };
    // µA is not listed, so its prefix is applied to A: 22 µA, 0,022 mA, 22E-6 A and 22000 nA are
    // the same current, while 22 A and 22 mA are off by powers of ten.
    const Fall praefixe[] = {{"22", "µA", 3},    {"22", "μA", 3},   {"22", "uA", 3},
                             {"0,022", "mA", 3}, {"22E-6", "A", 3}, {"22000", "nA", 3},
                             {"22", "A", 0},     {"22", "mA", 0},   {"22", "µV", 0}};
    for (const Fall& f : praefixe) {
        EXPECT_EQ(rechnen("µA", "22", "22", f.wert, QString::fromUtf8(f.einheit)), f.punkte)
            << f.wert << " " << f.einheit;
    }
    // Complex values: cartesian bounds and a polar answer with the program's degree factor.
    EXPECT_EQ(rechnen("V", "3,01+i4,01", "2,99+i3,99", "3+i4", "V"), 3);
    const double re = 10 * std::cos(30.0 / 360 * 6.28);
    const double im = 10 * std::sin(30.0 / 360 * 6.28);
    // Both bounds are the polar point itself to six decimals, with 30° turned into radians as 30 /
    // 360 * 6.28, and the answer 10Ei30° must convert to it.
    const QString og = QString::number(re, 'f', 6).replace('.', ',') + "+i" +
                       QString::number(im, 'f', 6).replace('.', ',');
    EXPECT_EQ(rechnen("V", og, og, "10Ei30°", "V"), 3);
    // -i2 has real part 0, below the lower real bound 2.
    EXPECT_EQ(rechnen("V", "3+i4", "2+i3", "-i2", "V"), 0);
    double r = 0, i = 0;
    EXPECT_TRUE(f_wertLesen("10Ei0,5", r, i));
    EXPECT_NEAR(r, 10 * std::cos(0.5), 1e-12);
    EXPECT_FALSE(f_wertLesen("3+i4°", r, i));
}

TEST(Bewertung, Formelantwort) {
    Formelcompclass o;
    Bewertungszeilen r;
    r.i_zeilenwertung = {2, 3, 0, 0, 0};
    // Each expected formula carries, after "//", its variables as "name;value;value;value" joined
    // by ":", and a last part "1:1" or "0:0"; weights 2 and 3 give 5 per row or the whole 9 under
    // Ganz.
    r.s_zeilensoll[0] = "P=U*I//U;230;12;5:I;2;0.5;10//1:1";
    r.s_zeilensoll[1] = "R=R1*R2/(R1+R2)//R1;100;220;1000:R2;100;330;1500//0:0";
    r.s_zeilenantwort[0] = "P=I*U";
    r.s_zeilenantwort[1] = "R=R1|R2";
    EXPECT_EQ(f_formelpunkte(r, o, Punkttyp::JeZeile, 9), 5);
    EXPECT_EQ(f_formelpunkte(r, o, Punkttyp::Ganz, 9), 9);
    r.s_zeilenantwort[0] = "P=U*I*1.02";  // 2 % above: outside 1 %
    // Row 0 is now wrong, leaving row 1's 3 points.
    EXPECT_EQ(f_formelpunkte(r, o, Punkttyp::JeZeile, 9), 3);
    r.s_zeilenantwort[0] = "";  // empty answer: wrong
    EXPECT_EQ(f_formelpunkte(r, o, Punkttyp::Ganz, 9), 0);
    // A failing formula is wrong and does not spoil the next row.
    r.s_zeilenantwort[0] = "P=U*(I";
    // The syntax error makes row 0 wrong, row 1 still scores 3, and bo_generalfehler is not left
    // set.
    EXPECT_EQ(f_formelpunkte(r, o, Punkttyp::JeZeile, 9), 3);
    EXPECT_FALSE(o.bo_generalfehler);
    // Without tolerances the values must agree exactly.
    r.s_zeilensoll[0] = "P=U*I//U;230;12;5:I;2;0.5;10";
    r.s_zeilenantwort[0] = "P=U*I";
    EXPECT_EQ(f_formelpunkte(r, o, Punkttyp::JeZeile, 9), 5);
    // Negative values of the definitions: «1-x*x» is right for «1-x^2».
    Bewertungszeilen n;
    n.i_zeilenwertung = {3, 0, 0, 0, 0};
    n.s_zeilensoll[0] = "y=1-x^2//x;-2;-1;2//1:1";
    n.s_zeilenantwort[0] = "y=1-x*x";
    // At x = -2 both formulas give 1 - 4 = -3.
    EXPECT_EQ(f_formelpunkte(n, o, Punkttyp::JeZeile, 3), 3);
}

TEST(Bewertung, FormelantwortMitZusammengesetztenNamen) {
    struct Fall {
        const char* antwort;
        int punkte;
    };
    // "Uges" is one variable; a name nothing defines makes the row wrong instead of reading 0.
    const Fall faelle[] = {{"P=Uges*I", 4}, {"P=I*Uges", 4},   {"P = Uges * I", 4}, {"P=0", 0},
                           {"P=Uges/I", 0}, {"P=Uges*I+x", 0}, {"P=Ug*I", 0},       {"", 0}};
    // One Formelcompclass serves every case, so an error in one case must not carry over;
    // bo_generalfehler is checked after each.
    Formelcompclass o;
    for (const Fall& f : faelle) {
        Bewertungszeilen r;
        r.i_zeilenwertung = {4, 0, 0, 0, 0};
        r.s_zeilensoll[0] = "P=Uges*I//Uges;1;2;3:I;4;5;6//1:1";
        r.s_zeilenantwort[0] = QString::fromUtf8(f.antwort);
        EXPECT_EQ(f_formelpunkte(r, o, Punkttyp::JeZeile, 4), f.punkte) << f.antwort;
        EXPECT_FALSE(o.bo_generalfehler);
    }
}

TEST(Bewertung, MaximumUndNote) {
    Aufgabenzeile z;
    z.grundtyp = Grundtyp::MultipleChoice;
    z.wertungen = {2, -1, 3, 0, 0};
    // Per row, multiple choice sums the positive weights, 2 + 3 = 5; the -1 does not lower the
    // maximum.
    EXPECT_EQ(f_aufgabenmaximum(z, Fenster::Lernen), 5);
    z.punkttyp = Punkttyp::Ganz;
    z.wertung = 7;
    EXPECT_EQ(f_aufgabenmaximum(z, Fenster::Pruefung), 7);
    z.punkttyp = Punkttyp::JeZeile;
    z.grundtyp = Grundtyp::FreieAntwort;
    EXPECT_EQ(f_aufgabenmaximum(z, Fenster::Lernen), 7);
    // A free answer counts wertung 7 in the learning window but 5 in the exam, equal to 2 + 3.
    EXPECT_EQ(f_aufgabenmaximum(z, Fenster::Pruefung), 5);

    Grunddaten g;
    g.b_letztenote = 6;
    struct Fall {
        int gesamt, maximal, note;
    };
    // Marks follow the percentage: 95 % gives 1, 85 % gives 2, 59 % and 55 % give 5, 54 % and 50 %
    // give 6; a total below 0 or above the maximum gives 0, and a maximum of 0 gives 6.
    const Fall faelle[] = {{95, 100, 1},
                           {85, 100, 2},
                           {59, 100, 5},
                           {54, 100, 6},
                           {0, 0, 6},
                           {-5, 10, 0},
                           {600, 100, 0},
                           {1, 2, 6},
                           {11, 20, 5},
                           // Halves are exact: 54,5 % rounds to 54, 59,5 % to 60.
                           {109, 200, 6},
                           {119, 200, 4},
                           {111, 200, 5}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_note(f.gesamt, f.maximal, g), f.note) << f.gesamt << "/" << f.maximal;
    }
    EXPECT_EQ(f_zaehlerWeiter(198), 199);
    EXPECT_EQ(f_zaehlerWeiter(199), 0);
}

TEST(Bewertung, Texte) {
    Grunddaten g;
    g.b_letztenote = 6;
    Aufgabenzeile z;
    z.grundtyp = Grundtyp::MultipleChoice;
    z.marks = {1, 0, 0, 1, 0};
    Anzeigeplan plan;
    plan.mc[0].sichtbar = plan.mc[1].sichtbar = plan.mc[3].sichtbar = true;
    const QChar cr(13);
    Lernergebnis e = f_lernergebnis(z, plan, 3, 3, 3, 3, g);
    EXPECT_EQ(e.m1, "Sie haben diese Aufgabe vollständig gelöst" + QString(cr) +
                        "und erhalten 3 Punkte.");
    EXPECT_EQ(e.m2, "Damit haben Sie bisher 3 von 3 Punkten" + QString(cr) +
                        "Das entspricht der Note: 1");
    // Only visible rows are listed, numbered from 1 as Antwort 1, 2 and 4, each followed by two
    // returns; the marked rows 0 and 3 read richtig and row 1 falsch.
    EXPECT_EQ(e.liste, "Antwort 1 -richtig" + QString(cr) + cr + "Antwort 2 -falsch" + cr + cr +
                           "Antwort 4 -richtig" + cr + cr);
    e = f_lernergebnis(z, plan, 1, 1, 1, 1, g);
    EXPECT_TRUE(e.m1.endsWith("und erhalten 1 Punkt."));
    e = f_lernergebnis(z, plan, 1, 3, 1, 3, g);
    EXPECT_EQ(e.m1, "Sie haben diese Aufgabe nur teilweise gelöst" + QString(cr) +
                        "und erhalten 1 von 3 Punkten");
    e = f_lernergebnis(z, plan, 0, 3, 0, 3, g);
    EXPECT_EQ(e.m1, "Sie haben diese Aufgabe nicht gelöst" + QString(cr) + "und erhalten 0 Punkte");
    z.grundtyp = Grundtyp::Rechnen;
    z.antwortmerker = "230;;V;0;;;0;;;0;;;0;;;";
    EXPECT_EQ(f_lernergebnis(z, plan, 0, 3, 0, 3, g).liste, QString(cr) + "230 V");
    EXPECT_TRUE(f_pruefungsergebnis(z, plan, z.antwortmerker, 2, 3)
                    .startsWith("Sie haben diese Aufgabe nur teilweise gelöst" + QString(cr) +
                                "und bekamen 2 von 3 Punkten"));
    EXPECT_EQ(f_freieFrage(1),
              "Ist Ihre Antwort richtig? " + QString(cr) + "Dann bekommen Sie 1 Punkt");
    EXPECT_EQ(f_freieFrage(4),
              "Ist Ihre Antwort richtig? " + QString(cr) + "Dann bekommen Sie 4 Punkte");
}

TEST(Bewertung, FormelMitSemikolonZaehltInLernenUndPruefungGleich) {
    Aufgabenzeile z;
    z.grundtyp = Grundtyp::Formel;
    z.punkttyp = Punkttyp::JeZeile;
    z.wertungen = {3, 2, 0, 0, 0};
    z.antwort[0] = "y=max(I;U)//I;1;5;3:U;2;4;6//0:0";
    z.antwort[1] = "y=I+U//I;1;2;3:U;1;2;3//0:0";
    Antwortboxen b;
    b.texte = {"y=max(U;I)", "y=U+I", "", "", ""};
    Formelcompclass o;
    // The first answer swaps the arguments of max and the second the summands; both rows are
    // right, 3 + 2 = 5.
    EXPECT_EQ(f_punkte(z, f_zeilenLernen(z, b), {}, o), 5);
    // The exam path goes through the marker text, whose pieces keep the semicolon inside max(U;I),
    // and scores the same.
    EXPECT_EQ(f_punkte(z, f_zeilenPruefung(z, f_antwortmerkerText(z, b)), {}, o), 5);
}
