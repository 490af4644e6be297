// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "db/Fehler.h"
#include "db/JetSql.h"

using JetSql::Anweisung;

// Each case pairs an input statement with the exact SQLite text and kind expected from the
// translation.
TEST(JetSql, UebersetztDieFormenDesProgramms) {
    struct Fall {
        QString jet;
        QString sqlite;
        Anweisung::Art art;
    };
    // Table 01 is always double-quoted, because SQLite does not accept a name starting with a
    // digit unquoted. from, where and as become uppercase, other spacing is kept, false becomes 0,
    // brackets become double quotes, a space is inserted in "=1OR", and doubled apostrophes pass
    // through unchanged. An UPDATE without WHERE gains a rowid filter built from IS NOT
    // comparisons.
    const Fall faelle[] = {
        {"SELECT * FROM 01 ORDER BY webtask", "SELECT * FROM \"01\" ORDER BY webtask",
         Anweisung::Art::Abfrage},
        {"SELECT * FROM 01  where Gebiet1 >=0  AND   (Grundtyp  >=0 OR Grundtyp  =2 OR Grundtyp = "
         "5 ) AND Stufe >=0",
         "SELECT * FROM \"01\"  WHERE Gebiet1 >=0  AND   (Grundtyp  >=0 OR Grundtyp  =2 OR "
         "Grundtyp = 5 ) AND Stufe >=0",
         Anweisung::Art::Abfrage},
        {"SELECT DISTINCT Stichwort1 as gezeit from 01 Where Stichwort1 <>'' UNION SELECT DISTINCT "
         "Stichwort2  from 01 Where Stichwort2 <> ''",
         "SELECT DISTINCT Stichwort1 AS gezeit FROM \"01\" WHERE Stichwort1 <>'' UNION SELECT "
         "DISTINCT Stichwort2  FROM \"01\" WHERE Stichwort2 <> ''",
         Anweisung::Art::Abfrage},
        {"SELECT SUM(Zeit) AS gezeit from 01 where (Gebiet1 >=0 ) AND  (Grundtyp  =0)",
         "SELECT SUM(Zeit) AS gezeit FROM \"01\" WHERE (Gebiet1 >=0 ) AND  (Grundtyp  =0)",
         Anweisung::Art::Abfrage},
        // Updates of every row to constants touch only the rows that differ.
        {"UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, mark4=0,mark5 =0",
         "UPDATE \"01\" SET mark = 0,  mark1 = 0 , mark2 = 0, mark3 = 0, mark4=0,mark5 =0 WHERE "
         "rowid IN (SELECT rowid FROM \"01\" WHERE mark IS NOT 0 OR mark1 IS NOT 0 OR mark2 IS "
         "NOT 0 OR mark3 IS NOT 0 OR mark4 IS NOT 0 OR mark5 IS NOT 0)",
         Anweisung::Art::Aenderung},
        {"UPDATE 01 SET Antwortmerker='1'",
         "UPDATE \"01\" SET Antwortmerker='1' WHERE rowid IN (SELECT rowid FROM \"01\" WHERE "
         "Antwortmerker IS NOT '1')",
         Anweisung::Art::Aenderung},
        {"UPDATE 01 SET Notiz='a, b' , nutzung = 2",
         "UPDATE \"01\" SET Notiz='a, b' , nutzung = 2 WHERE rowid IN (SELECT rowid FROM \"01\" "
         "WHERE Notiz IS NOT 'a, b' OR nutzung IS NOT 2)",
         Anweisung::Art::Aenderung},
        {"UPDATE 01 SET mark = 1 WHERE Grundtyp = 0",
         "UPDATE \"01\" SET mark = 1 WHERE Grundtyp = 0", Anweisung::Art::Aenderung},
        {" DROP TABLE 01", "DROP TABLE \"01\"", Anweisung::Art::DropTable},
        {"SELECT * FROM [stru-01]", "SELECT * FROM \"stru-01\"", Anweisung::Art::Abfrage},
        {"SELECT * FROM 01  where (Gebiet1 >=0 ) AND  ( Stufe =1OR Stufe =2 ) AND (Schwierigkeit "
         "=0 OR Schwierigkeit =1or Schwierigkeit =2 )",
         "SELECT * FROM \"01\"  WHERE (Gebiet1 >=0 ) AND  ( Stufe =1 OR Stufe =2 ) AND "
         "(Schwierigkeit =0 OR Schwierigkeit =1 OR Schwierigkeit =2 )",
         Anweisung::Art::Abfrage},
        {"SELECT * FROM 01 Where (Stichwort1 = 'O''Brien') AND  (Grundtyp  >=0)",
         "SELECT * FROM \"01\" WHERE (Stichwort1 = 'O''Brien') AND  (Grundtyp  >=0)",
         Anweisung::Art::Abfrage},
    };
    for (const Fall& f : faelle) {
        const Anweisung a = JetSql::uebersetzen(f.jet);
        // The statement is printed on failure so the failing case can be identified.
        EXPECT_EQ(a.sql, f.sqlite) << f.jet.toStdString();
        EXPECT_EQ(a.art, f.art) << f.jet.toStdString();
    }
}

// vorpruefungSql is a one-row probe using the same IS NOT conditions, so a caller can learn
// whether any row would change before writing. IS NOT, unlike <>, also counts NULL as differing.
// It is empty for an UPDATE with its own WHERE and for queries.
TEST(JetSql, VorpruefungNurFuerAenderungenAufKonstanten) {
    EXPECT_EQ(JetSql::uebersetzen("UPDATE 01 SET Notiz='a, b' , nutzung = 2").vorpruefungSql,
              "SELECT 1 FROM \"01\" WHERE Notiz IS NOT 'a, b' OR nutzung IS NOT 2 LIMIT 1");
    EXPECT_TRUE(
        JetSql::uebersetzen("UPDATE 01 SET mark = 1 WHERE Grundtyp = 0").vorpruefungSql.isEmpty());
    EXPECT_TRUE(JetSql::uebersetzen("SELECT * FROM 01").vorpruefungSql.isEmpty());
}

// schluesselSql selects rowid with the same FROM and ORDER BY, so recordsets can keep row keys. It
// is empty for UNION and aggregate queries, whose rows belong to no single table row.
TEST(JetSql, SchluesselmengeNurFuerEinzeltabellen) {
    EXPECT_EQ(JetSql::uebersetzen("SELECT * FROM 01 ORDER BY webtask").schluesselSql,
              QStringLiteral("SELECT rowid FROM \"01\" ORDER BY webtask"));
    EXPECT_TRUE(JetSql::uebersetzen(
                    "SELECT DISTINCT Stichwort1 as gezeit from 01 UNION SELECT Stichwort2 from 01")
                    .schluesselSql.isEmpty());
    EXPECT_TRUE(JetSql::uebersetzen("SELECT SUM(Zeit) AS gezeit from 01").schluesselSql.isEmpty());
}

// The INTO target "…Meine Daten\prufung.01" becomes the file "…Meine Daten/prufung.mdb" and the
// table "01", with the backslash turned into a slash. sql keeps the query without the INTO part.
TEST(JetSql, SelectIntoZieltInDieArbeitskopie) {
    const Anweisung a = JetSql::uebersetzen(
        "SELECT * INTO /home/ich/Meine Daten\\prufung.01 FROM 01 where (Gebiet1 >=0 ) AND  "
        "(Grundtyp  =0)");
    EXPECT_EQ(a.art, Anweisung::Art::SelectInto);
    EXPECT_EQ(a.zielDatei, QStringLiteral("/home/ich/Meine Daten/prufung.mdb"));
    EXPECT_EQ(a.zielTabelle, QStringLiteral("01"));
    EXPECT_EQ(a.sql,
              QStringLiteral("SELECT * FROM \"01\" WHERE (Gebiet1 >=0 ) AND  (Grundtyp  =0)"));
}

TEST(JetSql, LehntAllesAndereAb) {
    const char* faelle[] = {
        "INSERT INTO 01 (Grundtyp) VALUES (1)",
        "DELETE FROM 01",
        "SELECT * FROM 01; DROP TABLE 01",
        "SELECT * FROM 01 Where Stichwort1 = 'O'Brien'",  // unquoted apostrophe
        "SELECT * FROM 01 WHERE Stichwort1 = 'offen",
        "ATTACH DATABASE 'x' AS y",
        "PRAGMA writable_schema = 1",
        "SELECT * FROM 01 -- Kommentar",
        "SELECT * FROM 01 LIMIT 1",
        "SELECT * FROM 01 JOIN stru-01",
        "CREATE TABLE x (a)",
        "SELECT * FROM \"01\"",
        "",
    };
    for (const char* f : faelle) {
        // Every case must throw Fehler rather than come back as an altered statement.
        EXPECT_THROW(JetSql::uebersetzen(QString::fromUtf8(f)), Fehler) << f;
    }
}

// kriterium splits a bracketed field, an operator and a quoted literal. '' gives an empty value, a
// doubled apostrophe gives a single one, and anything after the literal throws. textLiteral
// doubles apostrophes and adds the outer quotes.
TEST(JetSql, KriterienUndLiterale) {
    const auto k = JetSql::kriterium("[Aufgabe] <>'' ");
    EXPECT_EQ(k.feld, QStringLiteral("Aufgabe"));
    EXPECT_EQ(k.op, QStringLiteral("<>"));
    EXPECT_EQ(k.wert, QString());
    const auto g = JetSql::kriterium("[freieantwort] >= 'O''Neil'");
    EXPECT_EQ(g.op, QStringLiteral(">="));
    EXPECT_EQ(g.wert, QStringLiteral("O'Neil"));
    EXPECT_THROW(JetSql::kriterium("Aufgabe <> ''; DROP"), Fehler);
    EXPECT_EQ(JetSql::textLiteral("Ohm's"), QStringLiteral("'Ohm''s'"));
}
