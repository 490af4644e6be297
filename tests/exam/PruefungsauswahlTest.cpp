// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "db/Fehler.h"
#include "exam/Pruefungsauswahl.h"

namespace {

// Ten main topic slots with ten sub slots each, every one preset to "*", which f_selectgebiet
// treats as an unused slot: only named slots become nodes.
struct Themen {
    std::array<QString, 10> haupt;
    std::array<std::array<QString, 10>, 10> teil;
    Themen() {
        haupt.fill("*");
        for (auto& t : teil) {
            t.fill("*");
        }
    }
};

// A tree with main areas 3 and 4 (keys "3H", "4H") and sub area "41T". Every listed node gets
// picture 2, the mark the statements read as ticked; the others keep the picture the builder gave
// them.
Themenbaum baumMit(std::initializer_list<const char*> gewaehlt) {
    Themen t;
    t.haupt[3] = "Drei";
    t.haupt[4] = "Vier";
    t.teil[4][1] = "Vier-Eins";
    Themenbaum b = f_selectgebiet(t.haupt, t.teil);
    for (const char* k : gewaehlt) {
        b.knoten(k)->bild = 2;
    }
    return b;
}

}  // namespace

// The root ticked with the default filter covers every topic with Gebiet1 >= 0. All three
// statements share the type, level and difficulty terms. Only the record source is ordered by ID1.
TEST(Pruefungsauswahl, AnweisungenMitAllenHakenUndDerWurzel) {
    const Pruefungsanweisungen a =
        f_pruefungsanweisungen(baumMit({"root"}), Pruefungsfilter{}, "/arbeit/ordner");
    EXPECT_EQ(a.satzquelle,
              "SELECT * FROM 01  where (Gebiet1 >=0 ) AND   (Grundtyp  =0 OR Grundtyp  =1 OR "
              "Grundtyp  =2 OR Grundtyp = 5 ) AND ( Stufe =1OR Stufe =2 OR Stufe =3OR Stufe =4 ) "
              "AND (Schwierigkeit =0 OR Schwierigkeit =1OR Schwierigkeit =2 ) ORDER BY ID1");
    EXPECT_EQ(a.zeitsumme,
              "SELECT SUM(Zeit) AS gezeit from 01 where (Gebiet1 >=0 ) AND   (Grundtyp  =0 OR "
              "Grundtyp  =1 OR Grundtyp  =2 OR Grundtyp = 5 ) AND ( Stufe =1 OR Stufe =2 OR Stufe "
              "=3 OR Stufe =4 ) AND (Schwierigkeit =0 OR Schwierigkeit =1OR Schwierigkeit =2 )");
    EXPECT_EQ(a.kopie,
              "SELECT * INTO /arbeit/ordner\\prufung.01 FROM 01 where (Gebiet1 >=0 ) AND   "
              "(Grundtyp  =0 OR Grundtyp  =1 OR Grundtyp  =2 OR Grundtyp = 5 ) AND ( Stufe =1OR "
              "Stufe =2 OR Stufe =3OR Stufe =4 ) AND (Schwierigkeit =0 OR Schwierigkeit =1OR "
              "Schwierigkeit =2 )");
}

// `ohne` indexes `Pruefungsfilter::haken`: 0 to 2 are task types, 3 to 6 are levels 1 to 4, 7 to 9
// are difficulties 0 to 2. An unticked box keeps its term but with the value 99, or 9 for
// difficulty, so every bracket keeps its shape.
TEST(Pruefungsauswahl, ThemenUndHakenGebenIhreBegriffe) {
    struct Fall {
        std::initializer_list<const char*> gewaehlt;
        std::vector<int> ohne;  // unticked boxes
        QString teil;           // expected part of the record source
    };
    const Fall faelle[] = {
        // The topic terms stand in one bracket: the type terms hold for both topics.
        {{"3H", "41T"},
         {},
         " where (Gebiet1 > 99  OR Gebiet1 = 3 OR (Gebiet1 = 4 AND Gebiet2 = 1)) AND  "},
        {{}, {}, "SELECT * FROM 01  where (Gebiet1 > 99 ) AND   (Grundtyp"},
        {{"root"}, {2}, "OR Grundtyp  =99 ) AND"},
        {{"root"}, {0, 1}, "(Grundtyp  =99 OR Grundtyp  =99 OR Grundtyp  =2 OR Grundtyp = 5 )"},
        {{"root"}, {3, 6}, "( Stufe =99OR Stufe =2 OR Stufe =3OR Stufe =99 )"},
        {{"root"}, {7, 9}, "(Schwierigkeit =9 OR Schwierigkeit =1OR Schwierigkeit =9 )"},
    };
    for (const Fall& f : faelle) {
        Pruefungsfilter filter;
        for (int i : f.ohne) {
            filter.haken[static_cast<std::size_t>(i)] = false;
        }
        // Each case builds a fresh tree, so pictures set in one case do not reach the next.
        const auto a = f_pruefungsanweisungen(baumMit(f.gewaehlt), filter, "/a");
        // The copy check below takes the text after "FROM 01 " and drops its last 13 characters, "
        // ORDER BY ID1", before matching the end of `kopie`.
        EXPECT_TRUE(a.satzquelle.contains(f.teil)) << a.satzquelle.toStdString();
        // The copy statement has the same condition, without the ordering.
        EXPECT_TRUE(a.kopie.endsWith(a.satzquelle.section("FROM 01 ", 1).chopped(13)))
            << a.kopie.toStdString();
    }
}

// Keys are the slot plus "H" for main areas, and main slot, sub slot plus "T" for sub areas. The
// root and main areas start at picture 0, sub areas at 1.
TEST(Pruefungsauswahl, BaumMitZweiEbenenUndKnotenwahl) {
    Themen t;
    t.haupt[0] = "Gleichstrom";
    t.haupt[2] = "Bauelemente";
    t.teil[0][0] = "Grundlagen";
    t.teil[0][3] = "Leistung";
    t.teil[2][1] = "Widerstände";
    Themenbaum b = f_selectgebiet(t.haupt, t.teil);
    QStringList reihe;
    for (const Themenknoten* k : b.inReihenfolge()) {
        reihe << k->schluessel + "/" + k->text + "/" + QString::number(k->bild);
    }
    // Main areas follow the root in descending slot order; no third level.
    EXPECT_EQ(reihe, QStringList({"root/Alle Themen/0", "2H/Bauelemente/0", "21T/Widerstände/1",
                                  "0H/Gleichstrom/0", "00T/Grundlagen/1", "03T/Leistung/1"}));

    // A collapsed main area toggles alone; an expanded one hands its picture to its children.
    EXPECT_TRUE(f_knotenWaehlen(b, "0H", false));
    // Toggling turns 2 into 1 and 0 or 1 into 2. The collapsed 0H goes from 0 to 2 without
    // touching its sub areas.
    EXPECT_EQ(b.knoten("0H")->bild, 2);
    EXPECT_EQ(b.knoten("00T")->bild, 1);
    // Expanded, 0H goes from 2 to 1 and its sub areas take that 1, which is the value they already
    // had.
    EXPECT_TRUE(f_knotenWaehlen(b, "0H", true));
    EXPECT_EQ(b.knoten("0H")->bild, 1);
    EXPECT_EQ(b.knoten("00T")->bild, 1);
    // From 1, 0H goes to 2 and both its sub areas follow; 21T, under another main area, stays at
    // 1.
    EXPECT_TRUE(f_knotenWaehlen(b, "0H", true));
    EXPECT_EQ(b.knoten("00T")->bild, 2);
    EXPECT_EQ(b.knoten("03T")->bild, 2);
    EXPECT_EQ(b.knoten("21T")->bild, 1);
    EXPECT_TRUE(f_knotenWaehlen(b, "03T", true));  // a sub area toggles alone
    EXPECT_EQ(b.knoten("03T")->bild, 1);
    EXPECT_EQ(b.knoten("00T")->bild, 2);
    // A key with no node returns false.
    EXPECT_FALSE(f_knotenWaehlen(b, "9H", false));

    // A used sub area below an unused main area is an error of the database.
    t.teil[5][0] = "Waise";
    EXPECT_THROW(f_selectgebiet(t.haupt, t.teil), Fehler);
}

// The input is first capped at 100 with one message, then at the number found with a second
// message. "150" with 12 found gives 100, then 12, and two messages. An empty `gefunden` skips the
// second cap.
TEST(Pruefungsauswahl, AnzahlDerFragen) {
    struct Fall {
        QString eingabe;
        std::optional<int> gefunden;
        int wert;
        int meldungen;
    };
    const Fall faelle[] = {
        {"150", 200, 100, 1}, {"20", 12, 12, 1}, {"150", 12, 12, 2},
        {"20", 35, 20, 0},    {"20", {}, 20, 0}, {"150", {}, 100, 1},
    };
    for (const Fall& f : faelle) {
        const Fragenzahl z = f_fragenzahl(f.eingabe, f.gefunden);
        EXPECT_EQ(z.wert, f.wert) << f.eingabe.toStdString();
        EXPECT_EQ(z.meldungen.size(), f.meldungen) << f.eingabe.toStdString();
    }
    EXPECT_EQ(f_fragenzahl("150", 12).meldungen,
              QStringList({"Maximal 100 Aufgaben, Vorgabe korrigiert!",
                           "Gewünschte Anzahl von Aufgaben nicht vorhanden, Vorgabe korrigiert!"}));
}

TEST(Pruefungsauswahl, TexteDesLabels) {
    const QChar cr(13);
    EXPECT_EQ(f_pruefungstext("/p/a.psw", 20, 45), QString("Aktuelle Prüfung:") + cr + "/p/a.psw " +
                                                       cr + "20 Aufgaben   " + cr + "45 Minuten");
    // With an empty first argument the text starts with a space before the count.
    EXPECT_EQ(f_auswahltext("", 12, 7), QStringLiteral(" 12 Aufgaben   7 Minuten"));
    // Seconds are divided by 60: 2700 gives 45, and 150 gives 2,5, which rounds to 2.
    EXPECT_EQ(f_minuten(2700), 45);
    EXPECT_EQ(f_minuten(90), 2);  // 1,5 minutes: halves to the even neighbour
    EXPECT_EQ(f_minuten(150), 2);
}
