// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/Arbeitsordner.h"
#include "common/Fixture.h"
#include "db/Fehler.h"

namespace {

// The shared data, attachments in subfolders of their media folders included.
const char* const kVorlagen[] = {"demo.ssw",
                                 "pause.png",
                                 "exec.dll",
                                 "Bilder/ohm.png",
                                 "Bilder/farbcode.png",
                                 "wave/kammerton_a.wav",
                                 "HTML/Formelsammlung/Et_tu_1_.htm"};

// A file with its folders.
void anlegen(const QString& pfad, const QByteArray& daten) {
    // The parent folders are made first, since media files sit in subfolders such as Bilder/ or
    // wave/.
    QDir().mkpath(QFileInfo(pfad).path());
    schreiben(pfad, daten);
}

// daten is a shared data folder filled with the templates and two unrelated files. arbeit is the
// learner's folder path, which no test creates beforehand.
class ArbeitsordnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        daten = wurzel.filePath("share");
        for (const char* name : kVorlagen) {
            // Each template's content names its own path, so every copy can be traced back to its
            // source.
            anlegen(QDir(daten).filePath(name), QByteArray("Vorlage ") + name);
        }
        // What a build tree's demo folder also holds must stay there.
        anlegen(QDir(daten).filePath("semseq.log"), "fremdes Protokoll");
        anlegen(QDir(daten).filePath("sicherung.sss"), "fremde Sicherung");
        arbeit = wurzel.filePath("home/.local/share/Elvaris");
    }
    QTemporaryDir wurzel;
    QString daten;
    QString arbeit;
};

}  // namespace

TEST_F(ArbeitsordnerTest, ProgrammdatenBeimProgrammOderImBaubaum) {
    QTemporaryDir d;
    const QDir w(d.path());
    w.mkpath("usr/bin");
    // With no data folder anywhere around the program, the result is an empty path.
    EXPECT_TRUE(f_programmdaten(w.filePath("usr/bin")).isEmpty());
    // A build tree: the program in src/, the demo in demo/.
    anlegen(w.filePath("usr/demo/demo.ssw"), "x");
    // From usr/bin the build-tree case finds usr/demo, but only because it holds demo.ssw.
    EXPECT_EQ(f_programmdaten(w.filePath("usr/bin")), w.filePath("usr/demo"));
    // An installed program wins; a data folder without the demo does not count.
    const QString installiert = QDir::cleanPath(w.filePath("usr/bin/" ELVARIS_DATEN_RELATIV));
    w.mkpath(installiert);
    // The installed folder exists but has no demo.ssw yet, so the build tree still wins.
    EXPECT_EQ(f_programmdaten(w.filePath("usr/bin")), w.filePath("usr/demo"));
    anlegen(QDir(installiert).filePath("demo.ssw"), "x");
    // Once the installed folder holds demo.ssw it takes precedence over usr/demo.
    EXPECT_EQ(f_programmdaten(w.filePath("usr/bin")), installiert);
}

TEST_F(ArbeitsordnerTest, ErsterStartRichtetDenOrdnerEin) {
    f_arbeitsordnerEinrichten(arbeit, daten);
    const QDir a(arbeit);
    for (const char* name : kVorlagen) {
        EXPECT_EQ(inhalt(a.filePath(name)), QByteArray("Vorlage ") + name) << name;
        // Each copy is writable by its owner, whatever the template's rights.
        EXPECT_TRUE(QFileInfo(a.filePath(name)).permissions() & QFile::WriteOwner) << name;
    }
    EXPECT_FALSE(a.exists("semseq.log"));
    EXPECT_FALSE(a.exists("sicherung.sss"));
    // Exactly demo.ssw, pause.png and exec.dll lie at the top level. A hidden or temporary file
    // left from copying would raise the count above 3.
    EXPECT_EQ(a.entryList(QDir::Files | QDir::Hidden).size(), 3);  // no half copies left
}

TEST_F(ArbeitsordnerTest, DieKopieDesLernendenBleibt) {
    f_arbeitsordnerEinrichten(arbeit, daten);
    const QDir a(arbeit);
    anlegen(a.filePath("demo.ssw"), "mein Lernstand");
    QFile::remove(a.filePath("Bilder/ohm.png"));
    anlegen(QDir(daten).filePath("Bilder/neu.png"), "neu");
    // A second setup copies only what is missing: the deleted ohm.png comes back and the new
    // neu.png arrives, while the learner's demo.ssw is not overwritten.
    f_arbeitsordnerEinrichten(arbeit, daten);
    EXPECT_EQ(inhalt(a.filePath("demo.ssw")), "mein Lernstand");
    EXPECT_EQ(inhalt(a.filePath("Bilder/ohm.png")), "Vorlage Bilder/ohm.png");
    EXPECT_EQ(inhalt(a.filePath("Bilder/neu.png")), "neu");
}

TEST_F(ArbeitsordnerTest, SchreibgeschuetzteVorlageGibtBeschreibbareKopie) {
    // A read-only template must still give a copy the learner can write.
    QFile::setPermissions(QDir(daten).filePath("demo.ssw"), QFile::ReadOwner | QFile::ReadOther);
    f_arbeitsordnerEinrichten(arbeit, daten);
    const auto rechte = QFileInfo(QDir(arbeit).filePath("demo.ssw")).permissions();
    EXPECT_TRUE(rechte & QFile::WriteOwner);
    // Write rights are granted to the owner only, not to others.
    EXPECT_FALSE(rechte & QFile::WriteOther);
}

TEST_F(ArbeitsordnerTest, OhneProgrammdatenNurDerOrdner) {
    // Without shared data only the empty folder is created.
    f_arbeitsordnerEinrichten(arbeit, QString());
    EXPECT_TRUE(QFileInfo(arbeit).isDir());
    EXPECT_TRUE(QDir(arbeit).isEmpty());
}

TEST_F(ArbeitsordnerTest, FehlerNennenDenOrdner) {
    // A file where a folder belongs cannot be overcome, not even by root.
    anlegen(wurzel.filePath("datei"), "x");
    try {
        f_arbeitsordnerEinrichten(wurzel.filePath("datei/Elvaris"), daten);
        FAIL() << "kein Fehler";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), "Der Arbeitsordner " + wurzel.filePath("datei/Elvaris") +
                                " kann nicht angelegt werden.");
    }
    // A file named Bilder blocks that media subfolder, and an empty folder path fails too.
    anlegen(QDir(arbeit).filePath("Bilder"), "eine Datei");
    EXPECT_THROW(f_arbeitsordnerEinrichten(arbeit, daten), Fehler);
    EXPECT_THROW(f_arbeitsordnerEinrichten(QString(), daten), Fehler);
}

namespace {

// The shared demo replaced as a package replaces it: `text` as its content, `zeit` as its time.
void demoLiefern(const QString& daten, const QByteArray& text, const QDateTime& zeit) {
    // The old file is removed and a new one written before its modification time is set, so
    // content and time both change.
    const QString d = QDir(daten).filePath("demo.ssw");
    QFile::remove(d);
    anlegen(d, text);
    QFile f(d);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

// Fixed UTC times keep the comparison independent of the clock and the time zone.
const QDateTime kGestern(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC);
const QDateTime kHeute(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
const QDateTime kVorgestern(QDate(2026, 12, 11), QTime(10, 0), Qt::UTC);

}  // namespace

TEST_F(ArbeitsordnerTest, NeuereDemoWirdErkannt) {
    // What the next package brings, after the learner's copy came from the demo of yesterday.
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QDateTime zeit;
        bool neuer;
    };
    // Only a demo with other content and a later time counts as newer. Same content with a new
    // stamp does not count, nor does other content with an older time.
    const Fall faelle[] = {
        {"dieselbe Demo", "Vorlage demo.ssw", kGestern, false},
        {"dieselbe Demo, neu gestempelt", "Vorlage demo.ssw", kHeute, false},
        {"neuere Demo", "Demo 2", kHeute, true},
        {"ältere Demo (Paket zurückgesetzt)", "Demo 0", kVorgestern, false},
    };
    for (const Fall& f : faelle) {
        // A fresh folder per case keeps the origin note of one case from reaching the next.
        QTemporaryDir w;
        const QString a = w.filePath("Elvaris");
        demoLiefern(daten, "Vorlage demo.ssw", kGestern);
        f_arbeitsordnerEinrichten(a, daten);
        // The first start notes what the copy came from; nothing to offer.
        EXPECT_FALSE(f_neuereDemo(a, daten)) << f.name;
        // demo.herkunft records on the first start which demo the copy came from.
        EXPECT_TRUE(QFileInfo::exists(QDir(a).filePath("demo.herkunft"))) << f.name;
        // The learner's own changes to the copy must not count as a new demo.
        anlegen(QDir(a).filePath("demo.ssw"), "mein Lernstand");
        demoLiefern(daten, f.inhalt, f.zeit);
        EXPECT_EQ(f_neuereDemo(a, daten), f.neuer) << f.name;
        // Asking twice gives the same answer, so the check itself records nothing.
        EXPECT_EQ(f_neuereDemo(a, daten), f.neuer) << f.name << " (zweiter Start)";
        EXPECT_EQ(inhalt(QDir(a).filePath("demo.ssw")), "mein Lernstand") << f.name;
    }
    // Nothing to compare: no copy, no shared data.
    EXPECT_FALSE(f_neuereDemo(arbeit, daten));
    EXPECT_FALSE(f_neuereDemo(arbeit, QString()));
}

TEST_F(ArbeitsordnerTest, DemoErneuernBehaeltDenLernstand) {
    demoLiefern(daten, "Demo 1", kGestern);
    f_arbeitsordnerEinrichten(arbeit, daten);
    ASSERT_FALSE(f_neuereDemo(arbeit, daten));
    const QDir a(arbeit);
    anlegen(a.filePath("demo.ssw"), "mein Lernstand");
    // A saved copy with that date already exists, so the renamed copy must take the next free name
    // with the suffix -2.
    anlegen(a.filePath("demo-bis-2026-12-13.ssw"), "von früher heute");

    demoLiefern(daten, "Demo 2", kHeute);
    ASSERT_TRUE(f_neuereDemo(arbeit, daten));
    // The date passed in forms the name under which the learner's old copy is kept.
    const QString alt = f_demoErneuern(arbeit, daten, QDate(2026, 12, 13));
    EXPECT_EQ(alt, a.filePath("demo-bis-2026-12-13-2.ssw"));
    EXPECT_EQ(inhalt(alt), "mein Lernstand");
    EXPECT_EQ(inhalt(a.filePath("demo.ssw")), "Demo 2");
    EXPECT_TRUE(QFileInfo(a.filePath("demo.ssw")).permissions() & QFile::WriteOwner);
    EXPECT_EQ(inhalt(a.filePath("demo-bis-2026-12-13.ssw")), "von früher heute");
    EXPECT_FALSE(f_neuereDemo(arbeit, daten));

    // Declined: noted, and the same demo is not offered again.
    demoLiefern(daten, "Demo 3", kHeute.addDays(1));
    ASSERT_TRUE(f_neuereDemo(arbeit, daten));
    // f_demoVermerken records the offered demo as seen without copying it, so a declined demo is
    // not offered again.
    f_demoVermerken(arbeit, daten);
    EXPECT_FALSE(f_neuereDemo(arbeit, daten));
    EXPECT_EQ(inhalt(a.filePath("demo.ssw")), "Demo 2");
}

TEST_F(ArbeitsordnerTest, DemoErneuernOhneNeueDemoAendertNichts) {
    demoLiefern(daten, "Demo 1", kGestern);
    f_arbeitsordnerEinrichten(arbeit, daten);
    const QDir a(arbeit);
    anlegen(a.filePath("demo.ssw"), "mein Lernstand");
    QTemporaryDir leer;  // the package's demo went away meanwhile
    // With the shared demo gone, the call throws before anything is moved, and no dated copy is
    // made.
    EXPECT_THROW(f_demoErneuern(arbeit, leer.path(), QDate(2026, 12, 13)), Fehler);
    EXPECT_EQ(inhalt(a.filePath("demo.ssw")), "mein Lernstand");
    EXPECT_FALSE(a.exists("demo-bis-2026-12-13.ssw"));
}
