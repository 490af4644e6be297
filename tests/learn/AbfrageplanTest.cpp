// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QJsonArray>

#include "common/Fixture.h"
#include "db/Aufgabendatenbank.h"
#include "db/Database.h"
#include "db/JetSql.h"
#include "db/Themenbaum.h"
#include "learn/Auswahl.h"
#include "learn/Lernsitzung.h"

namespace {

// SQLite's plan of a statement, one line per step.
QStringList plan(Database& db, const QString& sql) {
    QStringList zeilen;
    db.abfragenNativ("EXPLAIN QUERY PLAN " + sql,
                     [&](const std::vector<QVariant>& werte) { zeilen << werte.at(3).toString(); });
    return zeilen;
}

}  // namespace

// The statements the program sends at every opening and selection read indexes, never every
// row of the task table with its question texts.
TEST(Abfrageplan, StichworteUndAuswahlLesenIndizes) {
    QTemporaryDir dir;
    const QString pfad = bauen(dir, kleineQuelle());
    auto db = Database::oeffnen(pfad);

    Themenbaum baum;
    baum.wurzelHinzufuegen("root", "Alle Themen");
    baum.nachWurzelEinfuegen("0H", "Gleichstrom", 0);
    baum.kindHinzufuegen("0H", "01T", "Schaltungen", 1);
    baum.kindHinzufuegen("01T", "012U", "Spannungsteiler", 1);
    Themenbaum alles = baum;
    alles.knoten("root")->bild = 2;
    baum.knoten("0H")->bild = 2;
    baum.knoten("012U")->bild = 2;
    Auswahlfilter nurMc;
    nurMc.haken = {false, true, false, false, false, false, true, false};
    nurMc.stufe = 2;
    Auswahlmodus stichwort;
    stichwort.bo_modusstichwort = true;
    stichwort.s_stichwort = QStringLiteral("Ohm");

    const QStringList abfragen = {
        f_stichwortabfrage(Datenbanktyp::OhneSelbstbewertung),
        kTourabfrage,
        QStringLiteral("SELECT * FROM 01 ORDER BY webtask"),
        f_auswahlsql(alles, Auswahlfilter{}, Auswahlmodus{}),
        f_auswahlsql(baum, Auswahlfilter{}, Auswahlmodus{}),
        f_auswahlsql(baum, nurMc, Auswahlmodus{}),
        f_auswahlsql(alles, Auswahlfilter{}, stichwort),
        kMerkerLoeschen,
        kAntwortmerkerSetzen,
    };
    for (const QString& jet : abfragen) {
        const JetSql::Anweisung a = JetSql::uebersetzen(jet);
        // A dynaset runs its key set statement; a snapshot the statement itself.
        const QString sql = a.schluesselSql.isEmpty() ? a.sql : a.schluesselSql;
        const QStringList p = plan(*db, sql);
        ASSERT_FALSE(p.isEmpty()) << jet.toStdString();
        for (const QString& schritt : p) {
            if (schritt.startsWith("SCAN") || schritt.startsWith("SEARCH")) {
                EXPECT_TRUE(schritt.contains("INDEX") || schritt.contains("INTEGER PRIMARY KEY"))
                    << schritt.toStdString() << "\n  in " << jet.toStdString();
            }
        }
    }
}
