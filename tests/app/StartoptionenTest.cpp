// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/Startoptionen.h"

namespace {

// One row of the error table: a label for the trace, the command line to parse, and the exact
// message the parser must leave behind.
struct Fall {
    const char* name;
    QStringList argumente;
    QString fehler;  // empty: parsing succeeds
};

class StartoptionenTest : public ::testing::Test {
protected:
    // Clears the message before each parse, so text left by an earlier call cannot satisfy a later
    // check; relative paths are resolved against the temporary base folder.
    std::optional<Startoptionen> lesen(const QStringList& a) {
        fehler.clear();
        return f_startoptionen(a, basis.path(), fehler);
    }
    QTemporaryDir basis;
    QString fehler;
};

}  // namespace

TEST_F(StartoptionenTest, AlleOptionenWirkenWieImHandbuch) {
    // The working folder must exist before parsing, because a missing one is an error (see the
    // "ordner fehlt" case below).
    ASSERT_TRUE(QDir(basis.path()).mkdir("arbeit"));
    const auto o = lesen({"kurs/demo.ssw", "--arbeitsordner", "arbeit", "--screenshot", "b.png",
                          "--aufgabe", "R 01", "--zoom", "150"});
    ASSERT_TRUE(o) << fehler.toStdString();
    EXPECT_EQ(o->aktion, Startoptionen::Aktion::Starten);
    // Relative arguments come back joined to the base folder, e.g. "kurs/demo.ssw" becomes
    // basis/kurs/demo.ssw; "R 01" stays one value with its space.
    EXPECT_EQ(o->datenbank, basis.filePath("kurs/demo.ssw"));
    EXPECT_EQ(o->arbeitsordner, basis.filePath("arbeit"));
    EXPECT_EQ(o->screenshot, basis.filePath("b.png"));
    EXPECT_EQ(o->aufgabe, QStringLiteral("R 01"));
    EXPECT_EQ(o->zoom, 150);

    // The "=" form, a single dash, and a database named like an option after "--".
    const auto p =
        lesen({"--zoom=200", "-arbeitsordner", basis.filePath("arbeit"), "--", "-seltsam.ssw"});
    // "--" ends option parsing, so "-seltsam.ssw" is taken as the database, while the absolute
    // working folder comes back unchanged.
    ASSERT_TRUE(p) << fehler.toStdString();
    EXPECT_EQ(p->zoom, 200);
    EXPECT_EQ(p->arbeitsordner, basis.filePath("arbeit"));
    EXPECT_EQ(p->datenbank, basis.filePath("-seltsam.ssw"));

    // No arguments at all still parse: no database, no working folder, and zoom falls back to 100.
    const auto leer = lesen({});
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->datenbank.isEmpty());
    EXPECT_TRUE(leer->arbeitsordner.isEmpty());
    EXPECT_EQ(leer->zoom, 100);
}

TEST_F(StartoptionenTest, FehlerSagenWasFalschIst) {
    // The "ordner fehlt" message holds the resolved absolute path, so it is built from the base
    // folder at run time.
    const Fall faelle[] = {
        {"unbekannt", {"--farbe", "rot"}, "Unbekannte Option --farbe"},
        {"kurz unbekannt", {"-x"}, "Unbekannte Option -x"},
        {"ordner ohne pfad", {"--arbeitsordner"}, "Nach --arbeitsordner fehlt der Pfad."},
        {"bild leer", {"--screenshot", ""}, "Nach --screenshot fehlt der Pfad."},
        {"zoom ohne wert", {"a.ssw", "--zoom"}, "Nach --zoom fehlt der Wert."},
        {"aufgabe ohne wert", {"--aufgabe"}, "Nach --aufgabe fehlt der Wert."},
        {"zoom falsch", {"--zoom", "120"}, "Der Zoom muss 100, 150 oder 200 sein."},
        {"zoom keine zahl", {"--zoom", "gross"}, "Der Zoom muss 100, 150 oder 200 sein."},
        {"zwei datenbanken", {"a.ssw", "b.ssw"}, "Nur eine Datenbank kann geöffnet werden: b.ssw"},
        {"ordner fehlt",
         {"--arbeitsordner", "gibtsnicht"},
         "Der Arbeitsordner " + basis.filePath("gibtsnicht") + " existiert nicht."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Preset to true, so the cases with other errors pass only if the parser sets the flag to
        // false; it must be true for unknown options alone.
        bool unbekannt = true;
        // The flag's address is an optional fourth argument; the fixture's lesen leaves it out.
        EXPECT_FALSE(f_startoptionen(f.argumente, basis.path(), fehler, &unbekannt));
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(unbekannt, fehler.startsWith("Unbekannte Option"));
    }
}

TEST_F(StartoptionenTest, HilfeUndVersionGewinnenGegenFehler) {
    // Qt's own options (-platform) are not known before the application starts; asking for
    // help must work all the same.
    for (const QStringList& a : {QStringList{"--help"}, QStringList{"-h", "--farbe"},
                                 QStringList{"-platform", "offscreen", "--help"}}) {
        // In "-h --farbe" the unknown option comes after the help request, and "-platform
        // offscreen" is a Qt option this parser does not know; each still yields Hilfe instead of
        // an error.
        const auto o = lesen(a);
        ASSERT_TRUE(o) << a.join(' ').toStdString();
        EXPECT_EQ(o->aktion, Startoptionen::Aktion::Hilfe);
    }
    for (const QStringList& a : {QStringList{"--version"}, QStringList{"-v", "x.ssw", "y.ssw"}}) {
        // Two databases would otherwise give "Nur eine Datenbank …"; "-v" wins over that error.
        const auto o = lesen(a);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->aktion, Startoptionen::Aktion::Version);
    }
    // Name and number, then who holds the copyright and under which licence.
    const QStringList zeilen = f_versionstext().split('\n');
    // At least three lines must be there before they are indexed.
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].startsWith("Elvaris ")) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith("Copyright (C) 2026 ")) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[2].startsWith("Lizenz GPLv3+: GNU GPL Version 3 oder neuer"));
}

TEST_F(StartoptionenTest, HilfeNenntJedeOption) {
    const QString h = f_startoptionenHilfe();
    EXPECT_TRUE(
        h.startsWith("Aufruf: elvaris [OPTIONEN] [DATENBANK.ssw | PRÜFUNG.psw | PATCH.ptc]\n"));
    // Each entry as the help prints it, e.g. the zoom values joined by "|" and the short and long
    // forms side by side.
    for (const char* o : {"DATENBANK.ssw", "PRÜFUNG.psw", "PATCH.ptc", "--arbeitsordner ORDNER",
                          "--screenshot DATEI.png", "--aufgabe BEZEICHNUNG", "--zoom 100|150|200",
                          "-h, --help", "-v, --version"}) {
        EXPECT_TRUE(h.contains(QString::fromUtf8(o))) << o;
    }
    // Every option the parser knows is accepted as the help lists it.
    for (const QString& zeile : h.split('\n')) {
        const QString t = zeile.trimmed();
        // Only lines that start with a long option are tried; help and version are skipped because
        // they change the action instead of taking a value.
        if (!t.startsWith("--") || t.startsWith("--help") || t.startsWith("--version")) {
            continue;
        }
        // The option is the first word of its help line, e.g. "--zoom" from "--zoom 100|150|200";
        // zoom needs an allowed value, and the other options accept "arbeit".
        const QString option = t.section(' ', 0, 0);
        const QString wert = option == "--zoom" ? "100" : "arbeit";
        // Made on every pass so "--arbeitsordner arbeit" finds an existing folder; mkdir on a
        // folder that already exists only returns false.
        QDir(basis.path()).mkdir("arbeit");
        EXPECT_TRUE(lesen({option, wert})) << option.toStdString() << ": " << fehler.toStdString();
    }
}

TEST_F(StartoptionenTest, DateiartNachEndung) {
    // The ending decides regardless of case (".PSW", ".Ptc"); a path with any other ending, or
    // none, counts as a task database.
    const std::pair<const char*, Dateiart> faelle[] = {
        {"/kurs/demo.ssw", Dateiart::Aufgabendatenbank},
        {"/kurs/Pruefung.PSW", Dateiart::Pruefung},
        {"pruefung.psw", Dateiart::Pruefung},
        {"/kurs/ausgabe2.ptc", Dateiart::Patch},
        {"/kurs/ausgabe2.Ptc", Dateiart::Patch},
        {"/kurs.psw/kurs", Dateiart::Aufgabendatenbank},  // the folder's name does not count
        {"/kurs/kurs.sqlite3", Dateiart::Aufgabendatenbank},
    };
    for (const auto& [pfad, art] : faelle) {
        EXPECT_EQ(f_dateiart(QString::fromUtf8(pfad)), art) << pfad;
    }
}
