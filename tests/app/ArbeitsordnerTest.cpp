#include <gtest/gtest.h>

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
    QDir().mkpath(QFileInfo(pfad).path());
    schreiben(pfad, daten);
}

class ArbeitsordnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        daten = wurzel.filePath("share");
        for (const char* name : kVorlagen) {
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
    EXPECT_TRUE(f_programmdaten(w.filePath("usr/bin")).isEmpty());
    // A build tree: the program in src/, the demo in demo/.
    anlegen(w.filePath("usr/demo/demo.ssw"), "x");
    EXPECT_EQ(f_programmdaten(w.filePath("usr/bin")), w.filePath("usr/demo"));
    // An installed program wins; a data folder without the demo does not count.
    const QString installiert = QDir::cleanPath(w.filePath("usr/bin/" ELVARIS_DATEN_RELATIV));
    w.mkpath(installiert);
    EXPECT_EQ(f_programmdaten(w.filePath("usr/bin")), w.filePath("usr/demo"));
    anlegen(QDir(installiert).filePath("demo.ssw"), "x");
    EXPECT_EQ(f_programmdaten(w.filePath("usr/bin")), installiert);
}

TEST_F(ArbeitsordnerTest, ErsterStartRichtetDenOrdnerEin) {
    f_arbeitsordnerEinrichten(arbeit, daten);
    const QDir a(arbeit);
    for (const char* name : kVorlagen) {
        EXPECT_EQ(inhalt(a.filePath(name)), QByteArray("Vorlage ") + name) << name;
        EXPECT_TRUE(QFileInfo(a.filePath(name)).permissions() & QFile::WriteOwner) << name;
    }
    EXPECT_FALSE(a.exists("semseq.log"));
    EXPECT_FALSE(a.exists("sicherung.sss"));
    EXPECT_EQ(a.entryList(QDir::Files | QDir::Hidden).size(), 3);  // no half copies left
}

TEST_F(ArbeitsordnerTest, DieKopieDesLernendenBleibt) {
    f_arbeitsordnerEinrichten(arbeit, daten);
    const QDir a(arbeit);
    anlegen(a.filePath("demo.ssw"), "mein Lernstand");
    QFile::remove(a.filePath("Bilder/ohm.png"));
    anlegen(QDir(daten).filePath("Bilder/neu.png"), "neu");
    f_arbeitsordnerEinrichten(arbeit, daten);
    EXPECT_EQ(inhalt(a.filePath("demo.ssw")), "mein Lernstand");
    EXPECT_EQ(inhalt(a.filePath("Bilder/ohm.png")), "Vorlage Bilder/ohm.png");
    EXPECT_EQ(inhalt(a.filePath("Bilder/neu.png")), "neu");
}

TEST_F(ArbeitsordnerTest, SchreibgeschuetzteVorlageGibtBeschreibbareKopie) {
    QFile::setPermissions(QDir(daten).filePath("demo.ssw"), QFile::ReadOwner | QFile::ReadOther);
    f_arbeitsordnerEinrichten(arbeit, daten);
    const auto rechte = QFileInfo(QDir(arbeit).filePath("demo.ssw")).permissions();
    EXPECT_TRUE(rechte & QFile::WriteOwner);
    EXPECT_FALSE(rechte & QFile::WriteOther);
}

TEST_F(ArbeitsordnerTest, OhneProgrammdatenNurDerOrdner) {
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
    anlegen(QDir(arbeit).filePath("Bilder"), "eine Datei");
    EXPECT_THROW(f_arbeitsordnerEinrichten(arbeit, daten), Fehler);
    EXPECT_THROW(f_arbeitsordnerEinrichten(QString(), daten), Fehler);
}
