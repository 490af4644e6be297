// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Aufgabendatenbank.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Patch.h"
#include "db/Recordset.h"

namespace {

// The new edition of the small database: other tasks, another subject, its own access record.
QJsonObject neueAusgabe() {
    QJsonObject q = kleineQuelle();
    // The test later expects the password taken from this access record to be "ptch".
    q.insert("zugang", "XY-neu-ptch");
    // The test expects this type to come out as Datenbanktyp::Stichwort4 after the patch.
    q.insert("datenbanktyp", 2);
    // Subject and grade limits differ from both the source and the learner's values, so the checks
    // can tell which side a value came from.
    q.insert("grunddaten", QJsonObject{{"fach", "Neue Ausgabe"},
                                       {"notengrenze", QJsonArray{99, 98, 97, 96, 95, 94}},
                                       {"name", "Verlag"}});
    // The edition has a single task, so after the patch the task table must list exactly "N1".
    q.insert(
        "aufgaben",
        QJsonArray{QJsonObject{
            {"freieantwort", "N1"}, {"Grundtyp", 1}, {"Aufgabe", "Neue Frage"}, {"nutzung", 3}}});
    return q;
}

// Opens a second, read-only connection and returns the freieantwort of every task ordered by
// webtask; an empty table gives an empty list.
QStringList bezeichnungen(const QString& pfad) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    auto rs = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Snapshot);
    QStringList l;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        l << rs->text("freieantwort");
    }
    return l;
}

QStringList nebendateien(const QTemporaryDir& dir) {
    // Matches leftover copies such as ".lernen.ssw.neu" and SQLite journals; QDir::Hidden is
    // needed because the copy's name starts with a dot.
    return QDir(dir.path()).entryList({".*neu*", "*-journal"}, QDir::Files | QDir::Hidden);
}

}  // namespace

TEST(Patch, BehaeltGrunddatenUndErsetztAufgaben) {
    QTemporaryDir dir;
    const QString db = bauen(dir, kleineQuelle(), "lernen.ssw");
    const QString patch = bauen(dir, neueAusgabe(), "patch.ptc");
    const QByteArray patchVorher = inhalt(patch);
    // Only the learner may read the database; the new edition keeps that.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    // The patch is also readable by others, so a copied mode would show up as ReadOther on the
    // database.
    QFile::setPermissions(patch, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    // Starts from the file's basic data and changes only what the learner owns; f_patch gets these
    // in-memory values, not the file's.
    Grunddaten g;
    f_grunddatenlesen(db, g);
    g.i_notengrenze = {91, 81, 71, 61, 51, 41};
    g.s_name = "Muster";
    g.s_vorname = "Erika";
    g.s_pfadbilder = "/eigene/Bilder/";
    g.s_cdbilder = "/cd/Bilder/";
    const Datenbankinhalt neu = f_patch(patch, db, g);

    EXPECT_EQ(bezeichnungen(db), QStringList({"N1"}));
    // The mask keeps the owner, user, group and other bits; only owner and user read/write may
    // remain, so no bit of the patch's mode leaks in.
    EXPECT_EQ(QFile::permissions(db) & 0x7777,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // What the patch brings: lists, access record, database type.
    EXPECT_EQ(neu.grunddaten.b_datenbanktyp, Datenbanktyp::Stichwort4);
    EXPECT_EQ(neu.grunddaten.s_passwort, "ptch");
    // What the learner keeps, in memory and in the file.
    Grunddaten gelesen;
    f_grunddatenlesen(db, gelesen);
    // The cast gives both braced elements the same pointer type, as the initializer list requires.
    for (const Grunddaten* x : {&neu.grunddaten, static_cast<const Grunddaten*>(&gelesen)}) {
        EXPECT_EQ(x->i_notengrenze, g.i_notengrenze);
        EXPECT_EQ(x->s_name, "Muster");
        EXPECT_EQ(x->s_vorname, "Erika");
        // Not touched in g, so the learner's subject must survive instead of the patch's "Neue
        // Ausgabe".
        EXPECT_EQ(x->s_fach, "Elektrotechnik");
        EXPECT_EQ(x->s_pfadbilder, "/eigene/Bilder/");
    }
    // The patch file itself is only read, and nothing is left beside the database.
    EXPECT_EQ(inhalt(patch), patchVorher);
    EXPECT_EQ(nebendateien(dir), QStringList());
}

TEST(Patch, FehlschlagLaesstDatenbankUnveraendert) {
    QTemporaryDir dir;
    const QString db = bauen(dir, kleineQuelle(), "lernen.ssw");
    const QByteArray vorher = inhalt(db);
    Grunddaten g;
    f_grunddatenlesen(db, g);

    // Every damaged database below starts as a copy of this valid patch, so each case has exactly
    // one defect.
    const QString gut = bauen(dir, neueAusgabe(), "gut.ptc");
    const auto datenbank = [&](const char* name, const std::function<void(Database&)>& aendern) {
        const QString p = dir.filePath(name);
        QFile::copy(gut, p);
        auto d = Database::oeffnen(p);
        aendern(*d);
        return p;
    };
    // Writes raw bytes; used for inputs that are not SQLite at all, including empty and truncated
    // files.
    const auto datei = [&](const char* name, const QByteArray& daten) {
        const QString p = dir.filePath(name);
        schreiben(p, daten);
        return p;
    };
    struct Fall {
        QString patch;
        const char* grund;
    };
    const Fall faelle[] = {
        {datei("text.ptc", "kein SQLite\n"), "ist keine Aufgabendatenbank"},
        {datei("leer.ptc", ""), "ist keine Aufgabendatenbank"},
        {datei("halb.ptc", inhalt(gut).left(20000)), "ist keine Aufgabendatenbank"},
        {dir.filePath("fehlt.ptc"), "fehlt.ptc"},
        {datenbank("ohne01.ptc", [](Database& d) { d.ausfuehrenNativ("DROP TABLE \"01\""); }),
         "Die Tabelle 01 fehlt in der Datenbank"},
        // The whole schema is checked before the copy replaces anything: a patch without a field
        // of the task table, or without the access record, would fail only when a task is shown.
        {datenbank(
             "ohneAufgabe.ptc",
             [](Database& d) { d.ausfuehrenNativ("ALTER TABLE \"01\" DROP COLUMN Aufgabe"); }),
         "ist keine Aufgabendatenbank:\nDas Feld Aufgabe fehlt in der Tabelle 01 der "
         "Datenbank"},
        {datenbank("ohneZugang.ptc",
                   [](Database& d) {
                       // Both access tables are removed, so neither can stand in for the other.
                       d.ausfuehrenNativ("DROP TABLE \"Stru-4-1\"");
                       d.ausfuehrenNativ("DROP TABLE \"stru1-1\"");
                   }),
         "Die Tabelle stru1-1 fehlt in der Datenbank"},
        {datenbank("kurz.ptc",
                   [](Database& d) {
                       // Removes the three rows with the highest rowids, leaving the structure
                       // table short.
                       d.ausfuehrenNativ(
                           "DELETE FROM \"stru-01\" WHERE rowid IN (SELECT rowid "
                           "FROM \"stru-01\" ORDER BY rowid DESC LIMIT 3)");
                   }),
         "hat nur 30 von 31 Zeilen"},
        {datenbank(
             "themen.ptc",
             [](Database& d) { d.ausfuehrenNativ("UPDATE \"stru1-02\" SET \"&12-8%\" = 42"); }),
         "Fehler beim Ermitteln der Themengebiete"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.patch.toStdString());
        try {
            // Must throw Fehler; any other exception escapes the catch and fails the test.
            f_patch(f.patch, db, g);
            ADD_FAILURE() << "kein Fehler";
        } catch (const Fehler& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.grund))) << e.text().toStdString();
            // The reasons name the patch, never the copy beside the database.
            EXPECT_FALSE(e.text().contains(".lernen.ssw.neu")) << e.text().toStdString();
        }
        // Checked for every case, also one that wrongly succeeded: the database bytes equal those
        // taken before any patch ran.
        EXPECT_EQ(inhalt(db), vorher);
        EXPECT_EQ(nebendateien(dir), QStringList());
    }
}
