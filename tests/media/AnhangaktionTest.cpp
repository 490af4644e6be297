// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Grunddaten.h"
#include "db/Recordset.h"
#include "media/Anhangaktion.h"
#include "media/Freigaben.h"
#include "tasks/Aufgabenzeile.h"

namespace {

using Art = Anhangaktion::Art;

// A working folder with the local media folders and a data disc with its own.
class AnhangaktionTest : public ::testing::Test {
protected:
    // Builds a local media tree in lokal and a data-disc tree in cd, with some disc folders named
    // differently from the local ones ("Html", "animationen"), so each path field of g is
    // exercised on its own; only the local side gets a folder for other files.
    void SetUp() override {
        // Each folder is stored with a trailing slash because the tests build file paths by plain
        // concatenation, e.g. g.s_pfadton + "lokal.wav".
        const auto ordner = [](const QTemporaryDir& d, const char* name) {
            QDir(d.path()).mkpath(QString::fromLatin1(name));
            return d.filePath(QString::fromLatin1(name)) + QLatin1Char('/');
        };
        g.s_pfadton = ordner(lokal, "wave");
        g.s_pfadvideo = ordner(lokal, "video");
        g.s_pfadhtml = ordner(lokal, "HTML");
        g.s_pfadanimation = ordner(lokal, "animation");
        g.s_pfadbilder = ordner(lokal, "Bilder");
        g.s_pfaddateien = ordner(lokal, "dateien");
        g.s_cdton = ordner(cd, "wave");
        g.s_cdvideo = ordner(cd, "video");
        g.s_cdhtml = ordner(cd, "Html");
        g.s_cdanimation = ordner(cd, "animationen");
        g.s_cdbilder = ordner(cd, "Bilder");
    }
    // Creates the parent folders and a small file, adding owner execute permission on request, and
    // returns the path so a caller can keep it; all files have the same content, so only name,
    // place and execute bit tell them apart.
    static QString datei(const QString& pfad, bool ausfuehrbar = false) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        if (ausfuehrbar) {
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        }
        return pfad;
    }

    // Both folders are fresh per test and are removed with the fixture.
    QTemporaryDir lokal;
    QTemporaryDir cd;
    Grunddaten g;
};

}  // namespace

TEST_F(AnhangaktionTest, LokalVorDatentraegerSonstMeldung) {
    // lokal.wav exists in both trees so the local copy must win; nurcd.wav exists only on the
    // disc, Ohm.htm only in a local subfolder, and loesung.rtf only in the disc's Bilder folder.
    datei(g.s_pfadton + "lokal.wav");
    datei(g.s_cdton + "lokal.wav");
    datei(g.s_cdton + "nurcd.wav");
    datei(g.s_pfadhtml + "Seiten/Ohm.htm");
    datei(g.s_cdbilder + "loesung.rtf");
    struct Fall {
        Anhangaktion a;
        Art art;
        // The expected path for a found file, or the expected message text when art is Meldung.
        QString pfad;  // or the message
    };
    const Fall faelle[] = {
        {f_tonspielen(g, "lokal.wav"), Art::Ton, g.s_pfadton + "lokal.wav"},
        {f_tonspielen(g, "nurcd.wav"), Art::Ton, g.s_cdton + "nurcd.wav"},
        {f_tonspielen(g, "fehlt.wav"), Art::Meldung,
         "Die Sequenz fehlt.wav konnte nicht gefunden werden"},
        // Stored with Windows separators and in another case.
        {f_dokumentzeigen(g, "seiten\\OHM.HTM"), Art::Oeffnen, g.s_pfadhtml + "Seiten/Ohm.htm"},
        {f_dokumentzeigen(g, "fehlt.htm"), Art::Meldung,
         "Das Dokument fehlt.htm konnte nicht gefunden werden"},
        {f_loesungzeigen(g, "loesung.rtf"), Art::Loesung, g.s_cdbilder + "loesung.rtf"},
        {f_loesungzeigen(g, "fehlt.rtf"), Art::Meldung,
         "Lösungsdatei konnte nicht gefunden werden"},
        {f_animationstarten(g, "fehlt.exe", ""), Art::Meldung,
         "Die Animation fehlt.exe konnte nicht gefunden werden"},
        {f_videozeigen(g, "fehlt.avi"), Art::Meldung,
         "Das Video fehlt.avi konnte nicht gefunden werden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        EXPECT_EQ(f.a.art, f.art);
        if (f.art == Art::Meldung) {
            EXPECT_EQ(f.a.text, f.pfad);
        } else {
            // Canonical paths compare the real files, so a hit found through another case or
            // Windows separators (as for "seiten\\OHM.HTM" matching Seiten/Ohm.htm) still equals
            // the file created above.
            EXPECT_EQ(QFileInfo(f.a.pfad).canonicalFilePath(),
                      QFileInfo(f.pfad).canonicalFilePath());
        }
    }
    // A document is opened as a file address.
    EXPECT_EQ(f_dokumentzeigen(g, "Seiten/Ohm.htm").adresse,
              QUrl::fromLocalFile(g.s_pfadhtml + "Seiten/Ohm.htm"));
    // An empty folder (no data disc) is no folder.
    Grunddaten ohneCd = g;
    // nurcd.wav was found on the disc above; with the disc folder empty the same name must give a
    // message and not resolve against some other folder.
    ohneCd.s_cdton.clear();
    EXPECT_EQ(f_tonspielen(ohneCd, "nurcd.wav").art, Art::Meldung);
}

TEST_F(AnhangaktionTest, NamenBleibenInIhremOrdner) {
    // geheim.htm lies one level above the HTML folder, so each climbing name below would reach a
    // real file if it were followed.
    datei(lokal.filePath("geheim.htm"));
    datei(g.s_pfadanimation + "prog", true);
    // Forward and backward climbing, climbing through a subfolder, absolute Unix and Windows paths
    // and the empty name are each rejected by the search itself, and the document and animation
    // actions turn that into a message.
    for (const char* name : {"../geheim.htm", "..\\geheim.htm", "Seiten/../../geheim.htm",
                             "/etc/passwd", "C:\\Windows\\notepad.exe", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(f_anhangSuchen(g.s_pfadhtml, g.s_cdhtml, name).isEmpty());
        EXPECT_EQ(f_dokumentzeigen(g, name).art, Art::Meldung);
        EXPECT_EQ(f_animationstarten(g, name, "x").art, Art::Meldung);
    }
}

TEST_F(AnhangaktionTest, VideoTitelNachFundort) {
    datei(g.s_pfadvideo + "film.avi");
    datei(g.s_cdvideo + "cd/film2.avi");
    const Anhangaktion lokalGefunden = f_videozeigen(g, "film.avi");
    EXPECT_EQ(lokalGefunden.art, Art::Video);
    // Found locally, the title is the name as stored; found on the disc, it is the full path in
    // native separators, while pfad keeps forward slashes after "cd\\film2.avi" is resolved.
    EXPECT_EQ(lokalGefunden.titel, "film.avi");  // the stored name alone
    const Anhangaktion aufCd = f_videozeigen(g, "cd\\film2.avi");
    EXPECT_EQ(aufCd.art, Art::Video);
    EXPECT_EQ(aufCd.pfad, g.s_cdvideo + "cd/film2.avi");
    EXPECT_EQ(aufCd.titel, QDir::toNativeSeparators(g.s_cdvideo + "cd/film2.avi"));
}

TEST_F(AnhangaktionTest, AnimationProgrammOderDokument) {
    const QString prog = datei(g.s_pfadanimation + "Sim/schwingkreis", true);
    // zeiger.htm is executable yet is opened, not run, and the non-executable film.gif is opened
    // too, so the execute bit alone does not make a program.
    datei(g.s_cdanimation + "zeiger.htm", true);  // discs often mark every file executable
    datei(g.s_pfadanimation + "film.gif");

    // The name matches Sim/schwingkreis regardless of case, and the parameter string is split into
    // separate arguments with the quoted part kept as one: -f, 50, zwei Worte.
    const Anhangaktion p = f_animationstarten(g, "sim/Schwingkreis", "-f 50 \"zwei Worte\"");
    EXPECT_EQ(p.art, Art::Programm);
    EXPECT_EQ(p.pfad, QFileInfo(prog).absoluteFilePath());
    EXPECT_EQ(p.argumente, QStringList({"-f", "50", "zwei Worte"}));  // split, never a shell
    // The program's own folder is returned alongside its path.
    EXPECT_EQ(p.ordner, QFileInfo(prog).absolutePath());

    const Anhangaktion cdSeite = f_animationstarten(g, "zeiger.htm", "-x");
    EXPECT_EQ(cdSeite.art, Art::Oeffnen);
    EXPECT_EQ(cdSeite.adresse, QUrl::fromLocalFile(g.s_cdanimation + "zeiger.htm"));
    EXPECT_EQ(f_animationstarten(g, "film.gif", "").art, Art::Oeffnen);
}

TEST_F(AnhangaktionTest, CadStartenOderSuchen) {
    // The CAD program lies outside every media folder and is given by absolute path; it is used as
    // is.
    const QString prog = datei(lokal.filePath("cad/zeichner"), true);
    datei(g.s_pfaddateien + "Plaene/Teiler.sch");

    // The parameter file is looked up in the folder of other files regardless of case and
    // separators and handed over as one absolute path.
    const Anhangaktion start = f_cadklick(g, prog, "plaene\\teiler.SCH");
    EXPECT_EQ(start.art, Art::Programm);
    EXPECT_EQ(start.pfad, prog);
    EXPECT_EQ(start.argumente, QStringList({g.s_pfaddateien + "Plaene/Teiler.sch"}));
    EXPECT_EQ(f_cadklick(g, prog, "").argumente, QStringList());
    // A parameter file not found is still handed over by its name.
    EXPECT_EQ(f_cadklick(g, prog, "neu.sch").argumente, QStringList({g.s_pfaddateien + "neu.sch"}));

    // A Windows path, a bare name and a missing Unix path each ask the user to search; text and
    // title name only the last component, schaltplan.exe.
    for (const char* fehlt : {"C:\\Programme\\Schaltplan\\schaltplan.exe", "schaltplan.exe",
                              "/nirgends/schaltplan.exe"}) {
        SCOPED_TRACE(fehlt);
        const Anhangaktion s = f_cadklick(g, fehlt, "x.sch");
        EXPECT_EQ(s.art, Art::CadSuchen);
        EXPECT_EQ(s.text,
                  " CAD-Programm schaltplan.exe nicht gefunden!\nSuchen Sie bitte selbst "
                  "bzw. installieren Sie es auf Ihrem PC!");
        EXPECT_EQ(s.titel, "CAD-Programm schaltplan.exe suchen");
        EXPECT_TRUE(s.filter.startsWith("Daten (*.exe)|*.exe"));
    }
}

TEST(Anhangaktion, Webadressen) {
    const std::pair<const char*, const char*> gut[] = {
        {"https://de.wikipedia.org/wiki/Ohmsches_Gesetz",
         "https://de.wikipedia.org/wiki/Ohmsches_Gesetz"},
        {"  HTTP://Elvaris.Example/a?b=1 ", "http://elvaris.example/a?b=1"},
        {"www.elvaris.example/seite.htm", "http://www.elvaris.example/seite.htm"},
    };
    for (const auto& [text, adresse] : gut) {
        SCOPED_TRACE(text);
        const Anhangaktion a = f_urlklick(text);
        EXPECT_EQ(a.art, Art::Oeffnen);
        EXPECT_EQ(a.adresse, QUrl(adresse));
    }
    // Empty text, other schemes, local files, a Windows path, a scheme without host and plain
    // words all give a message that repeats the text as given.
    for (const char* text : {"", "ftp://elvaris.example/x", "javascript:alert(1)",
                             "file:///etc/passwd", "C:\\Seiten\\ohm.htm", "http://", "nur Text"}) {
        SCOPED_TRACE(text);
        const Anhangaktion a = f_urlklick(text);
        EXPECT_EQ(a.art, Art::Meldung);
        EXPECT_EQ(a.text, QStringLiteral("Die Adresse %1 ist keine Webadresse").arg(text));
    }
}

TEST(Anhangaktion, NotizUndKnoepfe) {
    // An empty stored note is replaced by the default prompt text; any other text is shown
    // unchanged.
    EXPECT_EQ(f_notizzeigen("").text, "Hier eigene Notiz einfügen");
    EXPECT_EQ(f_notizzeigen("meine Notiz").text, "meine Notiz");
    Aufgabenzeile z;
    Grunddaten g;
    // With an empty task row and empty settings, the three image buttons do nothing.
    for (Medienknopf k : {Medienknopf::Bild1, Medienknopf::Bild2, Medienknopf::Bild3}) {
        EXPECT_EQ(f_anhangklick(k, z, g).art, Art::Nichts);
    }
    EXPECT_EQ(f_anhangklick(Medienknopf::Notiz, z, g).art, Art::Notiz);
    // With every folder empty the formula collection cannot be found, and the message repeats the
    // stored name with its backslash.
    g.s_formelsammlung = "Formelsammlung\\Et_tu_1_.htm";
    EXPECT_EQ(f_anhangklick(Medienknopf::Formeln, z, g).text,
              "Das Dokument Formelsammlung\\Et_tu_1_.htm konnte nicht gefunden werden");
    // The name is the last component after either kind of separator.
    EXPECT_EQ(f_cadname("C:\\Programme\\CAD\\cad.exe"), "cad.exe");
    EXPECT_EQ(f_cadname("/opt/cad/bin/cad"), "cad");
}

TEST(Anhangaktion, FeldSchreiben) {
    QTemporaryDir dir;
    const QString pfad = bauen(dir, kleineQuelle());
    auto db = Database::oeffnen(pfad);
    auto rs = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Dynaset);
    rs->moveFirst();
    // The value is written through the dynaset and read back through a separate snapshot, which
    // shows it reached the database and not only the cursor.
    f_feldSchreiben(*rs, "Notiz", "Merke: U = R · I");
    auto lesen = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Snapshot);
    lesen->moveFirst();
    EXPECT_EQ(lesen->text("Notiz"), "Merke: U = R · I");
    rs->moveLast();
    // After the last row moveNext leaves no current row, and writing then throws Fehler.
    rs->moveNext();  // no current row
    EXPECT_THROW(f_feldSchreiben(*rs, "Notiz", "x"), Fehler);
}

// The parameter file of "CAD" stays inside the folder of other files: a name that climbs out,
// an absolute one or a link pointing elsewhere starts nothing.
TEST_F(AnhangaktionTest, CadParameterBleibtImOrdner) {
    const QString prog = datei(lokal.filePath("cad/zeichner"), true);
    const QString fremd = datei(lokal.filePath("fremd.sch"));
    // The link's own name lies inside the folder of other files but points outside it, so only
    // resolving the link can reject it.
    ASSERT_TRUE(QFile::link(fremd, g.s_pfaddateien + "verweis.sch"));
    for (const char* parameter :
         {"../../../../etc/hostname", "..\\fremd.sch", "/etc/hostname", "verweis.sch"}) {
        SCOPED_TRACE(parameter);
        const Anhangaktion a = f_cadklick(g, prog, parameter);
        EXPECT_EQ(a.art, Art::Meldung);
        // The message repeats the parameter exactly as stored and the folder with its trailing
        // slash.
        EXPECT_EQ(a.text, QStringLiteral("Die Parameterdatei %1 liegt nicht im Ordner %2; das "
                                         "Programm wird nicht gestartet.")
                              .arg(parameter, g.s_pfaddateien));
    }
}

// Every program a task starts is asked about, showing the whole command; a file is asked about
// only when it lies outside the program's own media folders (a database's settings may point
// its folders anywhere, a link may lead out of them).
TEST_F(AnhangaktionTest, StartfrageZeigtDenGanzenBefehl) {
    // Only these three folders count as the program's own here; the test relies on the HTML and
    // animation folders being among them.
    const QStringList eigene = {g.s_pfadhtml, g.s_pfadanimation, g.s_cdhtml};
    const QString prog = datei(g.s_pfadanimation + "sim", true);
    datei(g.s_pfadhtml + "ohm.htm");
    datei(lokal.filePath("fremd/geheim.htm"));
    // link.htm sits inside an own folder but leads to a file outside all of them.
    ASSERT_TRUE(QFile::link(lokal.filePath("fremd/geheim.htm"), g.s_pfadhtml + "link.htm"));

    // A program is asked about even though it lies in an own folder; befehl holds its absolute
    // path and the split arguments, and the text joins them again with quotes where needed.
    const auto p = f_startfrage(f_animationstarten(g, "sim", "-x \"zwei Worte\""), eigene);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->befehl, QStringList({QFileInfo(prog).absoluteFilePath(), "-x", "zwei Worte"}));
    EXPECT_EQ(p->text, "Die Aufgabe möchte ein Programm starten:\n\n" +
                           QFileInfo(prog).absoluteFilePath() +
                           " -x \"zwei Worte\"\n\nStarten Sie es nur, wenn Sie der Datenbank "
                           "vertrauen. Starten?");

    // A document found inside an own folder needs no question.
    EXPECT_FALSE(f_startfrage(f_dokumentzeigen(g, "ohm.htm"), eigene));
    // The link is asked about, and befehl keeps the link's path rather than its target.
    const auto link = f_startfrage(f_dokumentzeigen(g, "link.htm"), eigene);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->befehl, QStringList({g.s_pfadhtml + "link.htm"}));
    // A copy of the settings whose HTML folder points elsewhere finds geheim.htm there, and the
    // question uses the wording for a file outside the media folders.
    Grunddaten fremd = g;
    fremd.s_pfadhtml = lokal.filePath("fremd") + '/';
    const auto ausserhalb = f_startfrage(f_dokumentzeigen(fremd, "geheim.htm"), eigene);
    ASSERT_TRUE(ausserhalb);
    EXPECT_TRUE(ausserhalb->text.startsWith(
        "Die Aufgabe möchte eine Datei außerhalb der Medienordner von Elvaris öffnen:\n\n" +
        lokal.filePath("fremd/geheim.htm")))
        << ausserhalb->text.toStdString();
    // A web address is never asked about.
    EXPECT_FALSE(f_startfrage(f_urlklick("https://example.org/"), eigene));

    // Arguments with a space, a quote or no text at all are quoted, an inner quote gets a
    // backslash, and plain arguments stay bare.
    EXPECT_EQ(f_befehlstext({"/usr/bin/rm", "-rf", "mein Ordner", "a\"b", ""}),
              "/usr/bin/rm -rf \"mein Ordner\" \"a\\\"b\" \"\"");
}

// "Ja, immer für diese Datenbank" holds for exactly that command of exactly that database, in
// a file of the working folder, and survives a new start.
TEST(Freigaben, GeltenJeDatenbankUndBefehl) {
    QTemporaryDir arbeit;
    QTemporaryDir kurs;
    const QString db = kurs.filePath("kurs.ssw");
    // The database file is created so that its path names a real file; a differently spelled path
    // to it is expected to match below.
    schreiben(db, "x");
    const QStringList befehl{"/usr/bin/touch", "/tmp/x"};
    Freigaben f(Freigaben::imArbeitsordner(arbeit.path()));
    EXPECT_FALSE(f.erlaubt(db, befehl));
    // Remembering the same command twice leaves a single file in the working folder, as checked
    // below.
    f.merken(db, befehl);
    f.merken(db, befehl);
    // A new object reads the answers from the file, so they outlive the first one.
    Freigaben neu(Freigaben::imArbeitsordner(arbeit.path()));
    EXPECT_TRUE(neu.erlaubt(db, befehl));
    EXPECT_TRUE(neu.erlaubt(kurs.path() + "/./kurs.ssw", befehl));  // the same file
    // Only the exact command counts: another argument, a shorter command or another database are
    // each refused.
    EXPECT_FALSE(neu.erlaubt(db, {"/usr/bin/touch", "/tmp/y"}));
    EXPECT_FALSE(neu.erlaubt(db, {"/usr/bin/touch"}));
    EXPECT_FALSE(neu.erlaubt(kurs.filePath("andere.ssw"), befehl));
    // Hidden files are listed too, so nothing besides freigaben.json may be left behind.
    EXPECT_EQ(QDir(arbeit.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"freigaben.json"}));
    // A file that is no list of answers holds none.
    schreiben(Freigaben::imArbeitsordner(arbeit.path()), "kaputt");
    // neu allowed this command before; it refuses once the file is no valid list, so each check
    // reads the file again rather than keeping what was loaded earlier.
    EXPECT_FALSE(neu.erlaubt(db, befehl));
}
