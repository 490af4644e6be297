// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QProcess>

#include "common/Fixture.h"
#include "common/Fremddateien.h"
#include "formula/Formelcompclass.h"
#include "tasks/Datenbankpruefung.h"

// The demo database, rebuilt in a temporary directory and checked against the demo picture folder,
// must give an empty list of findings.
TEST(Datenbankpruefung, DemoHatKeineBefunde) {
    QTemporaryDir dir;
    const QString p = bauen(dir, f_jsonLesen(ELVARIS_DEMO_JSON));
    Formelcompclass o;
    EXPECT_EQ(f_datenbankPruefen(p, ELVARIS_DEMO_BILDER, o), QStringList());
}

// Builds one small database with a fault of each kind. The findings come back as one list: the
// unit groups first, then the tasks in their stored order. Each faulty task here yields one
// finding.
TEST(Datenbankpruefung, JederFehlerWirdGemeldet) {
    QJsonObject q;
    // The first group has an empty entry between ";;" and the second has an entry "mA" without
    // "=". Each group is reported once.
    q.insert("einheiten", QJsonArray{"V=1;;mV=1000", "A=1;mA"});
    // Grundtyp 2 tasks carry a unit, a result, and upper and lower limits OG1 and UG1 as text with
    // decimal commas, worth Wertung1 points.
    const auto rechnen = [](const char* name, const char* einheit, double ergebnis, const char* og,
                            const char* ug) {
        return QJsonObject{{"freieantwort", name},  {"Grundtyp", 2}, {"Antwort1", einheit},
                           {"Ergebnis1", ergebnis}, {"OG1", og},     {"UG1", ug},
                           {"Wertung1", 2}};
    };
    // Grundtyp 5 tasks hold a formula text in Antwort1. F1 lacks the last "//" section that F2
    // has, which the finding calls tolerances. F2 has an unmatched "(", and its message comes from
    // the formula engine.
    const auto formel = [](const char* name, const char* text) {
        return QJsonObject{
            {"freieantwort", name}, {"Grundtyp", 5}, {"Antwort1", text}, {"Wertung1", 1}};
    };
    // R3's own result of 12 lies outside 9,9 to 10,1, so it earns 0 of 2 points. M1 has Wertung1 0
    // and so no right answer. B1 names a picture absent from the folder. K1 is well formed and
    // yields nothing.
    q.insert(
        "aufgaben",
        QJsonArray{rechnen("R1", "V", 10, "zehn", "9"), rechnen("R2", "Volt", 10, "10,1", "9,9"),
                   rechnen("R3", "V", 12, "10,1", "9,9"), formel("F1", "P=U*I//U;1;2;3:I;1;2;3"),
                   formel("F2", "P=U*(I//U;1;2;3:I;1;2;3//1:1"),
                   QJsonObject{
                       {"freieantwort", "M1"}, {"Grundtyp", 0}, {"Antwort1", "a"}, {"Wertung1", 0}},
                   QJsonObject{{"freieantwort", "B1"}, {"Grundtyp", 4}, {"Bild1", "fehlt.png"}},
                   QJsonObject{{"freieantwort", "K1"},
                               {"Grundtyp", 1},
                               {"Antwort1", "##Ohm;R"},
                               {"Wertung1", 1}}});
    QTemporaryDir dir;
    const QString p = bauen(dir, q);
    Formelcompclass o;
    // The temporary directory itself serves as the picture folder, so "fehlt.png" is looked for
    // there and not found.
    const QStringList b = f_datenbankPruefen(p, dir.path(), o);
    const QStringList erwartet = {
        "Einheitengruppe \"V=1;;mV=1000\": leerer Eintrag",
        "Einheitengruppe \"A=1;mA\": Eintrag \"mA\" ohne \"=\"",
        "R1: Zeile 1: Grenze \"zehn\" ist keine Zahl",
        "R2: Zeile 1: Einheit \"Volt\" fehlt in den Einheitengruppen",
        "R3: die eigene Lösung erhält 0 von 2 Punkten",
        "F1: Zeile 1: Formel ohne Toleranzen",
        "F2: Zeile 1: Formel wird nicht angenommen: Fehler, fehlerhafte Klammerzahl, zuviele ( !",
        "M1: Multiple Choice ohne richtige Antwort",
        "B1: Bilddatei fehlt.png fehlt",
    };
    EXPECT_EQ(b, erwartet);
}

TEST(Datenbankpruefung, BeschaedigteDateiWirdAlsSolcheGemeldet) {
    // 16 KiB of noise in the middle of the demo database: reported as damaged, not checked
    // task by task.
    QTemporaryDir dir;
    const QString p = bauen(dir, f_jsonLesen(ELVARIS_DEMO_JSON));
    QByteArray daten = inhalt(p);
    // The file must exceed six blocks of 16384 bytes so that the overwritten block fits inside it.
    // The block starts at half the size rounded down to a multiple of 16384; for 200000 bytes that
    // is 100000 / 16384 = 6, so it starts at 98304.
    ASSERT_GT(daten.size(), 6 * 16384);
    for (int i = 0; i < 16384; ++i) {
        // Each byte follows a fixed formula of i, so the damage is the same in every run.
        daten[daten.size() / 2 / 16384 * 16384 + i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    schreiben(p, daten);
    Formelcompclass o;
    const QStringList befunde = f_datenbankPruefen(p, ELVARIS_DEMO_BILDER, o);
    ASSERT_FALSE(befunde.isEmpty());
    // A damaged file yields exactly one finding instead of per-task findings. It names the path
    // with the platform's separators and the number of faulty pages.
    EXPECT_EQ(befunde, QStringList({QStringLiteral("Die Datei %1 ist beschädigt: die Prüfung ihrer "
                                                   "Seiten fand 1 Fehler.")
                                        .arg(QDir::toNativeSeparators(p))}));
    // The check only reads, so the damaged bytes stay as written.
    EXPECT_EQ(inhalt(p), daten);
}

// Every file the program refuses at opening is reported, naming the file, in German.
TEST(Datenbankpruefung, MeldetWasDasProgrammAbweist) {
    QTemporaryDir dir;
    Formelcompclass o;
    // Each refused database must yield at least one finding. The first finding carries the refusal
    // reason and the native path. One Formelcompclass serves every file.
    for (const Fremddatenbank& f : fremddatenbanken()) {
        SCOPED_TRACE(f.name);
        const QString p = fremddatenbankBauen(dir, f);
        const QStringList b = f_datenbankPruefen(p, dir.path(), o);
        ASSERT_FALSE(b.isEmpty());
        EXPECT_TRUE(b[0].contains(QString::fromUtf8(f.grund))) << b[0].toStdString();
        EXPECT_TRUE(b[0].contains(QDir::toNativeSeparators(p))) << b[0].toStdString();
    }
    // A type the program does not know is shown as an information page: reported, not refused.
    const QString p = bauen(dir, kleineQuelle(), "grundtyp.ssw");
    // Writes Grundtyp 999 straight into table "01" with native SQL before the check reads the
    // file.
    Database::oeffnen(p)->ausfuehrenNativ(
        "UPDATE \"01\" SET Grundtyp = 999 WHERE freieantwort = 'A1'");
    // An unknown type gives this single finding and no refusal.
    EXPECT_EQ(f_datenbankPruefen(p, dir.path(), o),
              QStringList({"A1: Grundtyp 999 ist unbekannt; die Aufgabe wird als "
                           "Informationsseite gezeigt und nie bewertet"}));
}

// elvaris-db check as the teacher calls it: each file the program refuses ends with its finding,
// the file's name and exit 1, never "Keine Befunde."; the demo passes.
TEST(Datenbankpruefung, KommandoMeldetWasDasProgrammAbweist) {
    QTemporaryDir dir;
    // Runs the command-line tool with "check", the file and a picture folder, which defaults to
    // the temporary directory. Standard output and standard error are joined, so a finding counts
    // wherever it is printed.
    const auto pruefen = [&dir](const QString& p, const QString& bilder = {}) {
        QProcess proc;
        proc.start(QStringLiteral(ELVARIS_DB),
                   {QStringLiteral("check"), p, bilder.isEmpty() ? dir.path() : bilder});
        EXPECT_TRUE(proc.waitForFinished(60000));
        return std::pair{proc.exitCode(), QString::fromUtf8(proc.readAllStandardOutput() +
                                                            proc.readAllStandardError())};
    };
    const auto [gut, gutText] = pruefen(bauen(dir, f_jsonLesen(ELVARIS_DEMO_JSON), "demo.ssw"),
                                        QStringLiteral(ELVARIS_DEMO_BILDER));
    // A clean file must exit with 0 and print exactly "Keine Befunde." and a newline, nothing
    // more.
    EXPECT_EQ(gut, 0) << gutText.toStdString();
    EXPECT_EQ(gutText, QStringLiteral("Keine Befunde.\n"));
    for (const Fremddatenbank& f : fremddatenbanken()) {
        SCOPED_TRACE(f.name);
        const QString p = fremddatenbankBauen(dir, f);
        const auto [code, text] = pruefen(p);
        // Each refused file exits with 1. Its text must hold the reason and the native path, and
        // must not also claim there were no findings.
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.grund))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(p))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Keine Befunde"))) << text.toStdString();
    }
}
