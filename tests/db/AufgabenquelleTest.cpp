// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>

#include "common/Fixture.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Verschluesselung.h"

// The demo source is built, read back to JSON and built again. The second readout must equal the
// first, and then every field of every row in the five schema tables must match between the two
// files.
TEST(Aufgabenquelle, BauenAuslesenBauenGibtDieselbeDatenbank) {
    QTemporaryDir dir;
    const QJsonObject demo = f_jsonLesen(ELVARIS_DEMO_JSON);
    const QString erste = bauen(dir, demo, "a.ssw");
    const QJsonObject ausgelesen = f_datenbankAuslesen(erste);
    const QString zweite = bauen(dir, ausgelesen, "b.ssw");
    // The comparison is with the first readout, not with the demo JSON, so build-then-read only
    // has to reach a stable form. The demo file itself need not come back unchanged.
    EXPECT_EQ(f_datenbankAuslesen(zweite), ausgelesen);

    auto a = Database::oeffnen(erste);
    auto b = Database::oeffnen(zweite);
    for (const QString& t : {Schema::kAufgaben, Schema::kThemen, Schema::kEinheiten,
                             Schema::kGrunddaten, Schema::kZugang}) {
        auto ra = a->oeffneRecordset(t, Database::Art::Snapshot);
        auto rb = b->oeffneRecordset(t, Database::Art::Snapshot);
        // The counts are asserted equal first, so the loop below can test only ra's eof and still
        // never read past the end of rb.
        ASSERT_EQ(ra->recordCount(), rb->recordCount()) << t.toStdString();
        for (ra->moveFirst(), rb->moveFirst(); !ra->eof(); ra->moveNext(), rb->moveNext()) {
            for (const QString& f : ra->feldnamen()) {
                // The message names the table and the field, so a failure points at the exact
                // column that differs.
                ASSERT_EQ(ra->feld(f), rb->feld(f)) << t.toStdString() << " " << f.toStdString();
            }
        }
    }
}

TEST(Aufgabenquelle, DemoEnthaeltAlleTypenUndEntschluesselbareThemen) {
    QTemporaryDir dir;
    const QString p = bauen(dir, f_jsonLesen(ELVARIS_DEMO_JSON));
    auto db = Database::oeffnen(p);
    auto rs =
        db->oeffneRecordset("SELECT DISTINCT Grundtyp AS gezeit FROM 01", Database::Art::Snapshot);
    // Grundtyp must be 0 to 5, as the error case in the next test shows, so six distinct values
    // means the demo uses every type.
    EXPECT_EQ(rs->recordCount(), 6);
    // A bare table name is accepted where a SELECT would go.
    EXPECT_GE(db->oeffneRecordset("01", Database::Art::Snapshot)->recordCount(), 30);

    // The topic names are stored scrambled and read back with the keys of the program.
    auto themen = db->oeffneRecordset("SELECT * FROM [stru1-02] WHERE [&12-8%] = 1 AND [))67-] = 1",
                                      Database::Art::Snapshot);
    // findFirst takes a criterion with a bracketed field name and reports whether a row matched.
    // ASSERT stops the test before fields are read with no current row.
    ASSERT_TRUE(themen->findFirst("[-j56] = '1'"));
    // The stored text must differ from the plain name, so a build that stores names unscrambled
    // fails here, not only in the checks below.
    EXPECT_NE(themen->text(Schema::kHauptname), QStringLiteral("Wechselstromtechnik"));
    EXPECT_EQ(f_entschluesseln(themen->text(Schema::kHauptname)),
              QStringLiteral("Wechselstromtechnik"));
    EXPECT_EQ(f_entschluesseln(themen->text(Schema::kTeilname)),
              QStringLiteral("Blindwiderstände"));
    EXPECT_EQ(f_entschluesseln(themen->text(Schema::kUntername)), QStringLiteral("Spule"));
}

// Each bad value in the second task makes the build throw a Fehler whose text starts with the
// array index and the label A2. Neither the target nor its ".entsteht" file may remain afterwards.
TEST(Aufgabenquelle, FehlerNennenDieStelleUndLassenNichtsZurueck) {
    QTemporaryDir dir;
    struct Fall {
        const char* feld;
        QJsonValue wert;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Grundtyp", 7, "Grundtyp muss 0 bis 5 sein"},
        {"Wertung1", "drei", "Wertung1 muss eine ganze Zahl sein"},
        {"Antwort1", 12, "Antwort1 muss ein Text sein"},
        {"Gibtsnicht", 1, "unbekanntes Feld Gibtsnicht"},
    };
    for (const Fall& f : faelle) {
        QJsonObject q = kleineQuelle();
        QJsonArray a = q["aufgaben"].toArray();
        // Index 1 is the second entry; the expected prefix "aufgaben[1] (A2)" pairs the zero-based
        // index with that entry's label.
        QJsonObject erste = a[1].toObject();
        // insert overwrites a known field or adds a new key, which is how the unknown-field case
        // is made.
        erste.insert(f.feld, f.wert);
        // QJsonObject and QJsonArray are values, so the changed copies must be written back at
        // each level before building.
        a[1] = erste;
        q["aufgaben"] = a;
        const QString ziel = dir.filePath("x.ssw");
        try {
            f_datenbankBauen(q, ziel);
            // Reached only when the build accepted the bad value.
            ADD_FAILURE() << f.feld;
        } catch (const Fehler& e) {
            EXPECT_TRUE(e.text().startsWith("aufgaben[1] (A2)")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(f.erwartet)) << e.text().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(ziel));
        // Neither a file under the target name nor one under the target name plus ".entsteht" may
        // exist after the failure.
        EXPECT_FALSE(QFileInfo::exists(ziel + ".entsteht"));
    }
    // A failed rebuild leaves the earlier database as it was.
    const QString alt = bauen(dir, kleineQuelle(), "alt.ssw");
    const QByteArray vorher = inhalt(alt);
    QJsonObject q = kleineQuelle();
    // This themen entry is enough to make the build throw. Building onto the existing alt.ssw path
    // must then leave its bytes untouched.
    q.insert("themen", QJsonArray{QJsonObject{{"nr", 12}, {"name", "x"}}});
    EXPECT_THROW(f_datenbankBauen(q, alt), Fehler);
    EXPECT_EQ(inhalt(alt), vorher);
}
