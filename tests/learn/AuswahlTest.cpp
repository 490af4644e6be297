// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "db/Themenbaum.h"
#include "learn/Auswahl.h"

namespace {

Themenbaum baum() {
    Themenbaum t;
    t.wurzelHinzufuegen("root", "Alle Themen");
    t.nachWurzelEinfuegen("3H", "Wechselstrom", 0);
    // Inserted directly after the root, 0H goes ahead of 3H, which gives the tree order root, 0H,
    // 01T, 012U, 3H, 31T that the expected strings rely on.
    t.nachWurzelEinfuegen("0H", "Gleichstrom", 0);
    t.kindHinzufuegen("0H", "01T", "Schaltungen", 1);
    t.kindHinzufuegen("01T", "012U", "Spannungsteiler", 1);
    t.kindHinzufuegen("3H", "31T", "Blindwiderstand", 1);
    return t;
}

// These are the type, level and difficulty terms with a default filter: every type and every level
// pass. The expected strings are compared exactly, so the doubled spaces count.
const QString kTypen =
    " (Grundtyp  >=0 OR Grundtyp  =0 OR Grundtyp  =2 OR Grundtyp = 5 OR Grundtyp  =1 OR Grundtyp  "
    "=3 OR "
    "Grundtyp  =4 ) AND Stufe >=0 AND Schwierigkeit >=0";

}  // namespace

TEST(Auswahl, AnfangszustandMitWurzel) {
    Themenbaum t = baum();
    // A ticked root (bild 2) becomes "Gebiet1 >=0", which matches every topic.
    t.knoten("root")->bild = 2;
    EXPECT_EQ(f_auswahlsql(t, Auswahlfilter{}, Auswahlmodus{}),
              "SELECT * FROM 01  where Gebiet1 >=0  AND  " + kTypen + " ORDER BY webtask");
}

TEST(Auswahl, ThemenInBaumreihenfolge) {
    Themenbaum t = baum();
    // 012U is ticked first but appears after 01T in the SQL, so the order follows the tree, not
    // the clicks. Each node adds one equality per level: 012U gives Gebiet1 = 0 AND Gebiet2 = 1
    // AND Gebiet3 = 2.
    t.knoten("012U")->bild = 2;
    t.knoten("3H")->bild = 2;
    t.knoten("01T")->bild = 2;
    // Tree order: root, 0H, 01T, 012U, 3H, 31T. The topic terms are one group, so the type
    // terms hold for every topic.
    EXPECT_EQ(f_auswahlsql(t, Auswahlfilter{}, Auswahlmodus{}),
              "SELECT * FROM 01  where (Gebiet1 > 99  OR (Gebiet1 = 0 AND Gebiet2 = 1) OR "
              "(Gebiet1 = 0 AND Gebiet2 = 1 AND Gebiet3 = 2) OR Gebiet1 = 3) AND  " +
                  kTypen + " ORDER BY webtask");
    // Nothing chosen: no topic restriction, as with the root.
    EXPECT_TRUE(f_auswahlsql(baum(), Auswahlfilter{}, Auswahlmodus{})
                    .startsWith("SELECT * FROM 01  where Gebiet1 >=0  AND  "));
}

TEST(Auswahl, TypenStufenUndZusaetze) {
    Themenbaum t = baum();
    t.knoten("root")->bild = 2;
    Auswahlfilter f;
    // Index 2 keeps both Grundtyp 2 and 5. Every unticked type becomes "=99", which matches no
    // task. Index 6 appends "nutzung = 0". Stufe 3 and Schwierigkeit 2 turn the ">=0" terms into
    // equalities.
    f.haken = {false, false, true, false, false, false, true, false};
    f.stufe = 3;
    f.schwierigkeit = 2;
    EXPECT_EQ(f_auswahlsql(t, f, Auswahlmodus{}),
              "SELECT * FROM 01  where Gebiet1 >=0  AND   (Grundtyp  =99 OR Grundtyp  =99 OR "
              "Grundtyp  =2 OR "
              "Grundtyp = 5 OR Grundtyp  =99 OR Grundtyp  =99 OR Grundtyp  =99 ) AND Stufe = 3 AND "
              "Schwierigkeit = 2 AND nutzung = 0 ORDER BY webtask");
    // With index 6 off and index 7 on, the tail becomes "unrichtig > 0" instead of "nutzung = 0".
    f.haken = {true, true, true, true, true, true, false, true};
    EXPECT_TRUE(f_auswahlsql(t, f, Auswahlmodus{}).endsWith(" AND unrichtig > 0 ORDER BY webtask"));
    // Level 0 is shown as "A"; other levels are shown as their number.
    EXPECT_EQ(f_stufentext(0), QStringLiteral("A"));
    EXPECT_EQ(f_stufentext(4), QStringLiteral("4"));
}

TEST(Auswahl, StichwortMitHochkomma) {
    Auswahlmodus m;
    m.bo_modusstichwort = true;
    // No keyword chosen ("ALLE" in the list) selects every task; a keyword that is literally
    // "ALLE" selects its own tasks.
    EXPECT_EQ(f_auswahlsql(baum(), Auswahlfilter{}, m),
              "SELECT * FROM 01  where " + kTypen + " ORDER BY webtask");
    m.s_stichwort = "ALLE";
    EXPECT_TRUE(f_auswahlsql(baum(), Auswahlfilter{}, m)
                    .startsWith("SELECT * FROM 01  Where (Stichwort1 = 'ALLE' OR "));
    // The quote is doubled inside the SQL literal, and the keyword is tested against all four
    // Stichwort columns.
    m.s_stichwort = "Ohm's Gesetz";
    EXPECT_EQ(
        f_auswahlsql(baum(), Auswahlfilter{}, m),
        "SELECT * FROM 01  Where (Stichwort1 = 'Ohm''s Gesetz' OR Stichwort2 = 'Ohm''s Gesetz' OR "
        "Stichwort3 = 'Ohm''s Gesetz' OR Stichwort4 = 'Ohm''s Gesetz') AND " +
            kTypen + " ORDER BY webtask");
}
