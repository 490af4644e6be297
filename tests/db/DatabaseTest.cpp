// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "common/Fixture.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"

namespace {

// Each test gets its own temporary folder and a fresh database built from kleineQuelle, so tests
// may change rows freely. As the tests below show, table 01 holds four rows labelled A1 to A4 in
// freieantwort.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { pfad = bauen(dir, kleineQuelle()); }
    QTemporaryDir dir;
    QString pfad;
};

// Collects freieantwort from every row in cursor order. The cursor is left at eof, so callers must
// move it before reading a field again.
QStringList bezeichnungen(Recordset& rs) {
    QStringList l;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        l << rs.text("freieantwort");
    }
    return l;
}

}  // namespace

TEST_F(DatabaseTest, DynasetFolgtDerAnweisungUndSiehtFremdeAenderungen) {
    auto db = Database::oeffnen(pfad);
    auto dyn = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Dynaset);
    auto snap = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Snapshot);
    // Ascending webtask puts A4 first, so A4 has the lowest webtask of the four rows.
    EXPECT_EQ(bezeichnungen(*dyn), QStringList({"A4", "A3", "A2", "A1"}));
    EXPECT_EQ(dyn->recordCount(), 4);

    auto anderes = Database::oeffnen(pfad);
    auto rs = anderes->oeffneRecordset("01", Database::Art::Dynaset);
    rs->moveLast();
    rs->edit();
    rs->setFeld("FREIEANTWORT", "neu");  // field names without case
    rs->update();

    dyn->moveFirst();
    snap->moveFirst();
    // The dynaset shows the value written through the other connection, while the snapshot keeps
    // the value it had when it was opened.
    EXPECT_EQ(dyn->text("freieantwort"), QStringLiteral("neu"));
    EXPECT_EQ(snap->text("freieantwort"), QStringLiteral("A4"));
    // Snapshots refuse edit. An unknown field name throws instead of yielding an empty value.
    EXPECT_THROW(snap->edit(), Fehler);
    EXPECT_THROW(dyn->feld("gibtsnicht"), Fehler);
}

TEST_F(DatabaseTest, BewegenAnDenRaendern) {
    auto db = Database::oeffnen(pfad);
    auto rs = db->oeffneRecordset("SELECT * FROM 01 WHERE Gebiet1 = 1", Database::Art::Dynaset);
    // Gebiet1 = 1 matches A4 and A2, as the SELECT INTO test below also shows.
    EXPECT_EQ(rs->recordCount(), 2);
    // Moving before the first row sets bof, and no field can be read there.
    rs->movePrevious();
    EXPECT_TRUE(rs->bof());
    EXPECT_THROW(rs->feld("Aufgabe"), Fehler);
    rs->moveLast();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    // A second move past the end keeps eof and does not throw.
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    rs->moveTo(1);
    EXPECT_EQ(rs->absolutePosition(), 1);

    // An empty result is at bof and eof at once, and findFirst on it returns false rather than
    // throwing.
    auto leer = db->oeffneRecordset("SELECT * FROM 01 WHERE Gebiet1 = 7", Database::Art::Dynaset);
    EXPECT_TRUE(leer->bof());
    EXPECT_TRUE(leer->eof());
    EXPECT_EQ(leer->recordCount(), 0);
    EXPECT_FALSE(leer->findFirst("[Aufgabe] <>'' "));
}

TEST_F(DatabaseTest, FindFirstInSchluesselreihenfolge) {
    auto db = Database::oeffnen(pfad);
    for (auto art : {Database::Art::Dynaset, Database::Art::Snapshot}) {
        auto rs = db->oeffneRecordset("SELECT * FROM 01 ORDER BY freieantwort", art);
        // In freieantwort order A1 and A2 fall below 'a3' when case is ignored, so the first match
        // is A3.
        ASSERT_TRUE(rs->findFirst("[freieantwort] >= 'a3'"));  // without case
        EXPECT_EQ(rs->text("freieantwort"), QStringLiteral("A3"));
        rs->moveFirst();
        ASSERT_TRUE(rs->findFirst("[Stichwort2] = 'strom'"));
        EXPECT_EQ(rs->text("freieantwort"), QStringLiteral("A1"));
        // A search without a match returns false and leaves the current row where it was, here A1.
        EXPECT_FALSE(rs->findFirst("[Stichwort1] = 'niemand'"));
        EXPECT_EQ(rs->text("freieantwort"), QStringLiteral("A1"));  // position kept
    }
}

TEST_F(DatabaseTest, HinzufuegenUndLoeschen) {
    auto db = Database::oeffnen(pfad);
    auto rs = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Dynaset);
    // addNew followed by update raises the count to 5 but keeps the cursor on A4, the row that was
    // current before the insert.
    rs->addNew();
    rs->setFeld("freieantwort", "A5");
    rs->setFeld("Grundtyp", 2);
    rs->update();
    EXPECT_EQ(rs->recordCount(), 5);
    EXPECT_EQ(rs->text("freieantwort"), QStringLiteral("A4"));  // current row stays

    // Delete from the first row on, as the exam compiler trims its copy.
    rs->moveFirst();
    rs->deleteRow();
    // The deleted row is still current but cannot be read; moveNext goes on to the row after it.
    EXPECT_THROW(rs->feld("freieantwort"), Fehler);
    rs->moveNext();
    EXPECT_EQ(rs->text("freieantwort"), QStringLiteral("A3"));
    rs->deleteRow();
    rs->moveNext();
    // 5 rows minus the two deleted leaves 3.
    EXPECT_EQ(rs->recordCount(), 3);
    auto neu = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Snapshot);
    EXPECT_EQ(bezeichnungen(*neu), QStringList({"A5", "A2", "A1"}));  // A5 has webtask 0
    neu->moveFirst();
    // mark and webtask were never set on A5, so they read as 0.
    EXPECT_EQ(neu->feld("mark").toInt(), 0);  // defaults of a new row
    EXPECT_EQ(neu->feld("webtask").toInt(), 0);
}

TEST_F(DatabaseTest, RuecksetzanweisungenAendernAlleZeilen) {
    auto db = Database::oeffnen(pfad);
    // ausfuehren returns the number of rows actually changed. Each of the three statements reports
    // 4 only because the one before it made every row differ from its new values.
    EXPECT_EQ(db->ausfuehren("UPDATE 01 SET mark = true,  mark1 = 1, Antwortmerker = 'x'"), 4);
    EXPECT_EQ(
        db->ausfuehren(
            "UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, mark4=0,mark5 =0"),
        4);
    EXPECT_EQ(db->ausfuehren("UPDATE 01 SET Antwortmerker='1'"), 4);
    // false in a condition works like 0, matching how the translation writes it in the JetSql
    // tests.
    auto rs = db->oeffneRecordset("SELECT * FROM 01 WHERE mark = false AND Antwortmerker = '1'",
                                  Database::Art::Snapshot);
    EXPECT_EQ(rs->recordCount(), 4);
    // A plain SELECT is refused by ausfuehren; queries go through oeffneRecordset.
    EXPECT_THROW(db->ausfuehren("SELECT * FROM 01"), Fehler);
}

TEST_F(DatabaseTest, SelectIntoFuelltDieArbeitskopie) {
    const QString vorlage = dir.filePath("exec.dll");
    {
        // The inner scope closes the connection before the file is copied.
        auto v = Database::anlegen(vorlage);
        Schema::pruefungsvorlageAnlegen(*v);
    }
    const QString kopie = dir.filePath("prufung.mdb");
    ASSERT_TRUE(QFile::copy(vorlage, kopie));
    {
        auto k = Database::oeffnen(kopie);
        // Dropping 01 leaves the copy without that table, and a second drop throws because the
        // table is gone.
        k->ausfuehren(" DROP TABLE 01");
        EXPECT_FALSE(k->hatTabelle("01"));
        EXPECT_THROW(k->ausfuehren(" DROP TABLE 01"), Fehler);
    }
    auto db = Database::oeffnen(pfad);
    // The target prufung.01 in dir is resolved to the file prufung.mdb and table 01, with the
    // backslash from native separators accepted.
    db->ausfuehren("SELECT * INTO " + QDir::toNativeSeparators(dir.path()) +
                   "\\prufung.01 FROM 01 where (Gebiet1 = 1 )");
    auto k = Database::oeffnen(kopie);
    auto rs = k->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Snapshot);
    // Only the Gebiet1 = 1 rows arrive, in webtask order A4 then A2.
    EXPECT_EQ(bezeichnungen(*rs), QStringList({"A4", "A2"}));
    // Other tables laid out by pruefungsvorlageAnlegen survive the drop and the copy.
    EXPECT_TRUE(k->hatTabelle("stru-4-1"));
    // The copy keeps text comparison without case.
    auto ci =
        k->oeffneRecordset("SELECT * FROM 01 WHERE freieantwort = 'a2'", Database::Art::Snapshot);
    EXPECT_EQ(ci->recordCount(), 1);
    // A second copy into an existing table fails and leaves the rows.
    EXPECT_THROW(db->ausfuehren("SELECT * INTO " + dir.path() + "/prufung.01 FROM 01"), Fehler);
    EXPECT_EQ(k->oeffneRecordset("01", Database::Art::Snapshot)->recordCount(), 2);
}

TEST_F(DatabaseTest, SchlechteDateienBleibenUnberuehrt) {
    const QString fehlt = dir.filePath("fehlt.ssw");
    // Opening a missing file throws and does not create it.
    EXPECT_THROW(Database::oeffnen(fehlt), Fehler);
    EXPECT_FALSE(QFileInfo::exists(fehlt));

    const QByteArray jet =
        QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, 'x');
    const struct {
        const char* name;
        QByteArray daten;
        const char* grund;
    } faelle[] = {
        {"text.ssw", "Das ist keine Datenbank\r\n", "ist keine Elvaris-Datenbank."},
        {"leer.ssw", QByteArray(), "ist leer (0 Byte)."},
        {"jet.ssw", jet, "ist keine Elvaris-Datenbank."},
        {"kopf.ssw", QByteArray("SQLite format 3\0", 16), "ist unvollständig (abgeschnitten)."},
    };
    // Each bad file is opened in both modes. Every attempt must fail with the same reason text and
    // leave the bytes as written.
    for (const auto& f : faelle) {
        const QString p = dir.filePath(f.name);
        schreiben(p, f.daten);
        for (auto modus : {Database::Modus::Schreiben, Database::Modus::NurLesen}) {
            try {
                Database::oeffnen(p, Database::Zugriff::Gemeinsam, modus);
                ADD_FAILURE() << f.name;
            } catch (const Fehler& e) {
                // The message is "Die Datei", the path in native form, then the reason for that
                // case.
                EXPECT_EQ(e.text(), "Die Datei " + QDir::toNativeSeparators(p) + " " +
                                        QString::fromUtf8(f.grund));
            }
        }
        EXPECT_EQ(inhalt(p), f.daten) << f.name;
    }
    try {
        // A folder gets its own message without the "Die Datei" prefix.
        Database::oeffnen(dir.path());
        ADD_FAILURE();
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), QDir::toNativeSeparators(dir.path()) +
                                " ist ein Ordner und keine Datenbankdatei.");
    }

    // A valid SQLite file that lacks table 01.
    const QString ohne01 = dir.filePath("ohne01.ssw");
    {
        auto d = Database::anlegen(ohne01);
        // ausfuehrenNativ runs SQLite text directly, so it can create a table that the translated
        // path refuses (CREATE TABLE is rejected in the JetSql tests).
        d->ausfuehrenNativ("CREATE TABLE x (a)");
    }
    const QByteArray vorher = inhalt(ohne01);
    auto d = Database::oeffnen(ohne01);
    try {
        d->oeffneRecordset("SELECT * FROM 01", Database::Art::Dynaset);
        ADD_FAILURE();
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().startsWith("Die Tabelle 01 fehlt")) << f.text().toStdString();
    }
    EXPECT_THROW(d->ausfuehren("UPDATE 01 SET Antwortmerker='1'"), Fehler);
    // The connection is closed before the bytes are compared.
    d.reset();
    EXPECT_EQ(inhalt(ohne01), vorher);
}

TEST_F(DatabaseTest, RuecksetzungOhneAenderungSchreibtNicht) {
    // A new database holds what a run starts with: the resets find nothing and take no write
    // lock, so they even pass a reading connection; a row that differs is found and written.
    auto lesend = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    const QByteArray vorher = inhalt(pfad);
    for (const char* jet :
         {"UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, mark4=0,mark5 =0",
          "UPDATE 01 SET Antwortmerker='1'"}) {
        // Each reset reports 0 changed rows and succeeds even though this connection only reads.
        EXPECT_EQ(lesend->ausfuehren(jet), 0) << jet;
    }
    EXPECT_EQ(inhalt(pfad), vorher);
    auto db = Database::oeffnen(pfad);
    // A second, writable connection changes one row, so the reset finds something to write.
    db->ausfuehrenNativ("UPDATE \"01\" SET mark3 = 1 WHERE freieantwort = 'A2'");
    // With a differing row the reset must now write, and the read-only connection throws.
    EXPECT_THROW(lesend->ausfuehren("UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = "
                                    "0, mark4=0,mark5 =0"),
                 Fehler);
    // Only A2's row differed, so exactly one row changes.
    EXPECT_EQ(db->ausfuehren("UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, "
                             "mark4=0,mark5 =0"),
              1);
}

TEST_F(DatabaseTest, SchreibfreigabeVorDerErstenAenderung) {
    for (const bool erteilt : {false, true}) {
        SCOPED_TRACE(erteilt ? "erteilt" : "verweigert");
        auto db = Database::oeffnen(pfad);
        int gefragt = 0;
        // The callback returns an empty QString to grant writing, or a text to refuse. A refusal
        // is thrown as a Fehler carrying exactly that text.
        db->schreibfreigabe([&] {
            ++gefragt;
            return erteilt ? QString() : QStringLiteral("Die Datei ist beschädigt.");
        });
        const QByteArray vorher = inhalt(pfad);
        // Reads and temporary tables do not ask.
        EXPECT_EQ(db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Dynaset)
                      ->recordCount(),
                  4);
        db->ausfuehrenNativ("CREATE TEMP TABLE notiz (a)");
        EXPECT_EQ(gefragt, 0);
        // Three separate write paths: a translated UPDATE, an edit through a recordset, and a
        // native DELETE. Each must pass the same gate.
        const std::function<void()> aenderungen[] = {
            [&] { db->ausfuehren("UPDATE 01 SET nutzung = 3"); },
            [&] {
                auto rs = db->oeffneRecordset("01", Database::Art::Dynaset);
                rs->moveFirst();
                rs->edit();
                rs->setFeld("Notiz", "neu");
                rs->update();
            },
            [&] { db->ausfuehrenNativ("DELETE FROM \"01\""); },
        };
        for (const auto& aendern : aenderungen) {
            if (erteilt) {
                EXPECT_NO_THROW(aendern());
                continue;
            }
            // When refused, every path throws the callback's text, yet the callback is not asked
            // again.
            try {
                aendern();
                ADD_FAILURE();
            } catch (const Fehler& f) {
                EXPECT_EQ(f.text(), QStringLiteral("Die Datei ist beschädigt."));
            }
        }
        EXPECT_EQ(gefragt, 1);  // asked once, the answer stays
        // The file bytes stay unchanged exactly when writing was refused.
        EXPECT_EQ(inhalt(pfad) == vorher, !erteilt);
    }
}

TEST_F(DatabaseTest, NurLesenVerweigertSchreiben) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    try {
        db->ausfuehren("UPDATE 01 SET Antwortmerker='2'");
        ADD_FAILURE();
    } catch (const Fehler& f) {
        // Only part of the text is checked, so the rest of the message is free to name the file.
        EXPECT_TRUE(f.text().contains("schreibgeschützt")) << f.text().toStdString();
    }
}

// Whatever SQLite says is said in German, naming the file; its English text never reaches a
// message.
TEST_F(DatabaseTest, SqliteTexteBleibenDraussen) {
    auto db = Database::oeffnen(pfad);
    try {
        // The misspelled keyword is a syntax error. SQLite reports it as result code 1, and only
        // that number and the file path appear in the message.
        db->ausfuehrenNativ("SELEC 1");
        ADD_FAILURE();
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), QStringLiteral("Datenbankfehler in %1 (Fehlernummer 1).")
                                .arg(QDir::toNativeSeparators(pfad)));
    }
}

TEST(Datenbankdatei, AbsturzMitJournalWirdBeimLesenAufgeraeumt) {
    // A transaction cut off by a crash: the database file and its hot journal, copied while a
    // writer had spilled its changes into the file. A reading connection recovers it.
    QTemporaryDir dir;
    const QString quelle = dir.filePath("quelle.ssw");
    {
        auto d = Database::anlegen(quelle);
        d->ausfuehrenNativ("CREATE TABLE t (a INTEGER, b TEXT)");
        d->ausfuehrenNativ("INSERT INTO t VALUES (1, 'alt')");
    }
    const QString absturz = dir.filePath("absturz.ssw");
    {
        auto d = Database::oeffnen(quelle);
        // With a one-page cache, SQLite must spill changed pages into the database file before
        // commit, while the journal keeps the old pages.
        d->ausfuehrenNativ("PRAGMA cache_size = 1");
        d->beginnen();
        // i runs from 2 to 200, inserting 199 rows of 2000 characters each, far more than one
        // cached page holds.
        d->ausfuehrenNativ(
            "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
            "INSERT INTO t SELECT i, printf('%.2000c', 'x') FROM n");
        d->ausfuehrenNativ("UPDATE t SET b = 'neu' WHERE a = 1");
        // The journal exists only while the transaction is open, so the copies capture that state.
        ASSERT_TRUE(QFileInfo::exists(quelle + "-journal"));
        ASSERT_TRUE(QFile::copy(quelle, absturz));
        ASSERT_TRUE(QFile::copy(quelle + "-journal", absturz + "-journal"));
        // The source's own transaction is discarded; only the copies keep the interrupted state.
        d->verwerfen();
    }
    {
        // Plain SQLite cannot read it without writing: the journal is hot.
        sqlite3* roh = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(absturz.toUtf8().constData(), &roh, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
        // Extended codes are switched on so the failure reads as SQLITE_READONLY_ROLLBACK instead
        // of plain SQLITE_READONLY.
        sqlite3_extended_result_codes(roh, 1);
        EXPECT_EQ(sqlite3_exec(roh, "SELECT count(*) FROM t", nullptr, nullptr, nullptr),
                  SQLITE_READONLY_ROLLBACK);
        sqlite3_close(roh);
    }
    auto lesend =
        Database::oeffnen(absturz, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    auto rs = lesend->oeffneRecordset("SELECT * FROM t", Database::Art::Snapshot);
    // Only the original row with 'alt' remains, so the 199 inserts and the update were rolled
    // back.
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->text("b"), QStringLiteral("alt"));
    // The journal was played back and removed even though this connection was opened NurLesen.
    EXPECT_FALSE(QFileInfo::exists(absturz + "-journal"));
    // An empty result means the integrity check reported nothing.
    EXPECT_TRUE(lesend->integritaet().isEmpty());
}
