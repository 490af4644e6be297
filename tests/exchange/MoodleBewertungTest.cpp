// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Scores on both sides: a Moodle question and the task the import makes of it earn the same
// share for the same response, with the task's maximum at the question's grade where whole
// points allow it; the few departures stand in the table with their reason. The other way, every
// export passes Moodle's import rules and scores as the task does.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <variant>

#include "common/Fixture.h"
#include "db/Aufgabenquelle.h"
#include "exchange/Elvarispunkte.h"
#include "exchange/MoodleModell.h"
#include "exchange/Moodleexport.h"
#include "exchange/Moodleimport.h"
#include "formula/Formelcompclass.h"
#include "tasks/Datenbankpruefung.h"

namespace {

// An unopenable file yields an empty array, because readAll on a closed device returns nothing;
// the later assertions then fail instead of the test crashing.
QByteArray datei(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Finds the first task whose "freieantwort" equals the Moodle question name, and returns an empty
// object when there is none; callers assert against that empty object.
QJsonObject aufgabe(const QJsonObject& db, const QString& name) {
    for (const QJsonValue& v : db.value("aufgaben").toArray()) {
        if (v.toObject().value("freieantwort").toString() == name) {
            return v.toObject();
        }
    }
    return {};
}

using Kreuze = std::vector<int>;
// A response: ticks; or per row the Moodle text and our value and unit (text for short answers).
struct Zeilen {
    // Numerical answers carry value and unit in one string; cloze answers give one text per gap,
    // joined by "|".
    QString moodle;     // numerical: "25.53 mA"; cloze: gaps separated by "|"
    QStringList werte;  // our value boxes
    QStringList texte;  // our unit or answer boxes
};
using Antwort = std::variant<Kreuze, Zeilen>;

// One response with the share Moodle grants and the points our task grants for it.
struct Zeile {
    Antwort antwort;
    double moodle;  // Moodle's share of the grade
    int elvaris;    // our points
};

// One question with its expected Moodle grade, our expected maximum and the responses checked on
// both sides.
struct Fall {
    const char* frage;
    double note;  // Moodle's grade
    int maximum;  // our maximum
    std::vector<Zeile> zeilen;
};

// Dispatches by response kind and question type. Ticks go to mc, cloze answers are split at "|"
// into gaps, numerical answers are parsed as a number with a unit, and every other type is matched
// as text.
double moodleAnteil(const MoodleModell::Frage& f, const Antwort& a) {
    if (const auto* k = std::get_if<Kreuze>(&a)) {
        return MoodleModell::mc(f, *k);
    }
    const Zeilen& z = std::get<Zeilen>(a);
    if (f.typ == "cloze") {
        return MoodleModell::luecken(f, z.moodle.split('|'));
    }
    return f.typ == "numerical" ? MoodleModell::zahl(f, z.moodle) : MoodleModell::text(f, z.moodle);
}

// Ticks score through elvarisKreuze. Rows score through elvarisZeilen from our own boxes; the
// Moodle string is not used on this side.
int elvarisPunkte(const QJsonObject& a, const QStringList& einheiten, const Antwort& antwort) {
    if (const auto* k = std::get_if<Kreuze>(&antwort)) {
        return elvarisKreuze(a, *k);
    }
    const Zeilen& z = std::get<Zeilen>(antwort);
    return elvarisZeilen(a, einheiten, z.texte, z.werte);
}

// Ticks all five rows a task can have; mc ignores any tick beyond the question's own answers.
const Kreuze kAlle{0, 1, 2, 3, 4};

// Maximum and tick-all (or the right answer) on both sides.
TEST(MoodleBewertung, ImportWertetWieMoodle) {
    // ELVARIS_MOODLE_DATEN is a string literal, so the path is formed by literal concatenation.
    const QByteArray xml = datei(ELVARIS_MOODLE_DATEN "/bewertung.xml");
    // The bank is as Moodle writes it, but for the one question it would refuse itself.
    ASSERT_EQ(MoodleModell::verstoesse(xml),
              QStringList{"„Leere Antworten“ (multichoice): weniger als zwei Antworten"});
    // The questions are read by MoodleModell and the tasks by the import, each independently, and
    // the two are matched by name.
    const std::vector<MoodleModell::Frage> fragen = MoodleModell::lesen(xml);
    Moodlebericht bericht;
    const QJsonObject db = f_moodleAbbilden(xml, bericht);
    const QStringList einheiten = einheitenVon(db);
    // Each row pairs Moodle's share with our points. For example, "Mehrfach Drittel" has a Moodle
    // grade of 1 and our maximum of 3, so one of three right ticks gives a share of 0.3333333 and
    // 1 point.
    const Fall faelle[] = {
        {"Einfach",
         2,
         2,
         {{Kreuze{0}, 1, 2}, {Kreuze{1}, 0, 0}, {Kreuze{0, 2}, 0, 0}, {kAlle, 0, 0}}},
        // One choice is all or nothing: the half-right answer earns nothing (named in the report).
        {"Einfach mit Teilpunkten", 1, 1, {{Kreuze{0}, 1, 1}, {Kreuze{1}, 0.5, 0}, {kAlle, 0, 0}}},
        // A 1-point question with thirds becomes 3 points (named in the report).
        {"Mehrfach Drittel",
         1,
         3,
         {{Kreuze{0, 1, 2}, 1, 3}, {Kreuze{0}, 0.3333333, 1}, {Kreuze{0, 3}, 0, 0}, {kAlle, 0, 0}}},
        {"Mehrfach Hälften", 2, 2, {{Kreuze{0, 1}, 1, 2}, {Kreuze{0}, 0.5, 1}, {kAlle, 0, 0}}},
        {"Mehrfach ohne Abzug", 4, 4, {{Kreuze{0, 1}, 1, 4}, {Kreuze{0}, 0.5, 2}, {kAlle, 1, 4}}},
        // Quarters of 10 points: the nearest multiple of 4.
        {"Mehrfach Viertel", 10, 12, {{Kreuze{0}, 0.25, 3}, {kAlle, 1, 12}}},
        {"Wahr oder falsch", 1, 1, {{Kreuze{1}, 1, 1}, {Kreuze{0}, 0, 0}, {Kreuze{0, 1}, 0, 0}}},
        {"Formelzeichen",
         2,
         2,
         {{Zeilen{"Spannung", {}, {"Spannung"}}, 1, 2},
          {Zeilen{"u", {}, {"u"}}, 1, 2},
          {Zeilen{"2*3", {}, {"2*3"}}, 1, 2},
          {Zeilen{"Strom", {}, {"Strom"}}, 0, 0}}},
        {"Strom",
         3,
         3,
         {{Zeilen{"25.53 mA", {"25,53"}, {"mA"}}, 1, 3},
          {Zeilen{"0.02553 A", {"0,02553"}, {"A"}}, 1, 3},
          {Zeilen{"26 mA", {"26"}, {"mA"}}, 0, 0}}},
        {"Widerstand Omega",
         2,
         2,
         {{Zeilen{"4.7 kΩ", {"4,7"}, {"kOhm"}}, 1, 2},
          {Zeilen{"4700 Ω", {"4700"}, {"Ohm"}}, 1, 2}}},
        {"Mikro", 1, 1, {{Zeilen{"50 μA", {"50"}, {"µA"}}, 1, 1}}},
        {"Zwei Ergebnisse",
         3,
         3,
         {{Zeilen{"11.28|0.1354", {"11,28", "0,1354"}, {"mC", "J"}}, 1, 3},
          {Zeilen{"11.28|0", {"11,28", "0"}, {"mC", "J"}}, 2.0 / 3, 2},
          {Zeilen{"0|0.1354", {"0", "0,1354"}, {"mC", "J"}}, 1.0 / 3, 1}}},
        {"Lücken Kurz",
         3,
         3,
         {{Zeilen{"ohm|U", {}, {"ohm", "U"}}, 1, 3},
          {Zeilen{"Ohm|u", {}, {"Ohm", "u"}}, 1.0 / 3, 1}}},
    };
    for (const Fall& f : faelle) {
        const MoodleModell::Frage* m = MoodleModell::finden(fragen, QString::fromUtf8(f.frage));
        const QJsonObject a = aufgabe(db, QString::fromUtf8(f.frage));
        // ASSERT ends the whole test, because a missing question means the bank and the import
        // disagree.
        ASSERT_NE(m, nullptr) << f.frage;
        ASSERT_FALSE(a.isEmpty()) << f.frage;
        // The grade read from the XML must match the table, so the table cannot silently drift
        // from the data file.
        EXPECT_DOUBLE_EQ(m->note, f.note) << f.frage;
        EXPECT_EQ(elvarisMaximum(a), f.maximum) << f.frage;
        for (std::size_t n = 0; n < f.zeilen.size(); ++n) {
            const Zeile& z = f.zeilen[n];
            // The 1e-6 tolerance absorbs shares that Moodle stores rounded, such as 0.3333333.
            EXPECT_NEAR(moodleAnteil(*m, z.antwort), z.moodle, 1e-6) << f.frage << " Zeile " << n;
            EXPECT_EQ(elvarisPunkte(a, einheiten, z.antwort), z.elvaris)
                << f.frage << " Zeile " << n;
        }
    }
    // The notes are joined so that each expected note can be checked as a substring, whatever its
    // position.
    const QString hinweise = bericht.hinweise().join('\n');
    for (const char* h :
         {"„Einfach mit Teilpunkten“: Antwort 2 (50 %) gibt keine Teilpunkte mehr",
          "„Mehrfach Drittel“: Punktzahl 1 auf 3 gesetzt, damit die Teilpunkte ganze Punkte sind",
          "„Mehrfach Viertel“: Punktzahl 10 auf 12 gesetzt",
          "„Zwei Ergebnisse“: Lücke 2: Werte mit Teilpunkten übergangen"}) {
        EXPECT_TRUE(hinweise.contains(QString::fromUtf8(h))) << h << "\n" << hinweise.toStdString();
    }
}

// Five questions of the bank cannot be imported, and each must be skipped with its reason.
TEST(MoodleBewertung, UnabbildbaresWirdMitGrundUebergangen) {
    Moodlebericht bericht;
    f_moodleAbbilden(datei(ELVARIS_MOODLE_DATEN "/bewertung.xml"), bericht);
    const std::pair<const char*, const char*> faelle[] = {
        {"Platzhalter",
         "keine brauchbare Antwort mit 100 % (Antwort „2*pi*f“ übergangen: der Platzhalter „*“ "
         "geht nicht)"},
        {"Zwei Werte",
         "zwei richtige Werte mit einer Lücke dazwischen (3,9 bis 4,1 und 5,9 bis 6,1)"},
        {"Lücke Auswahl", "Lücke 1 ist vom Typ MULTICHOICE"},
        {"Leere Antworten", "die richtige Antwort 1 ist leer"},
        {"Nur Bild richtig", "die richtige Antwort 1 ist nur ein Bild"},
    };
    const QString hinweise = bericht.hinweise().join('\n');
    // Every note has the form „name“: reason.
    for (const auto& [frage, grund] : faelle) {
        EXPECT_TRUE(hinweise.contains(
            QStringLiteral("„%1“: %2").arg(QString::fromUtf8(frage), QString::fromUtf8(grund))))
            << frage << "\n"
            << hinweise.toStdString();
    }
    // There are 13 imported questions, the same number as the cases in ImportWertetWieMoodle;
    // together with the 5 skipped questions that makes 18.
    EXPECT_EQ(bericht.anzahlUebergangen(), 5);
    EXPECT_EQ(bericht.anzahlUebernommen(), 13);
}

// A full import writes the database and its image folder, and the database check must then report
// no problem at all.
TEST(MoodleBewertung, ImportBestehtDiePruefung) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath("b.ssw");
    f_moodleImport(ELVARIS_MOODLE_DATEN "/bewertung.xml", ziel, dir.filePath("Bilder"));
    Formelcompclass o_formel;
    // An empty list from the check is the only passing result.
    EXPECT_EQ(f_datenbankPruefen(ziel, dir.filePath("Bilder"), o_formel), QStringList());
}

// Builds a multiple-choice task (Grundtyp 0) whose rows are numbered from 1, each with its answer
// text and weight.
QJsonObject mc(const char* name, int punkttyp, int wertung,
               std::vector<std::pair<const char*, int>> zeilen) {
    QJsonObject a{{"freieantwort", name},
                  {"Grundtyp", 0},
                  {"Punkttyp", punkttyp},
                  {"Wertung", wertung},
                  {"Aufgabe", QStringLiteral("Frage %1").arg(name)}};
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        a.insert(QStringLiteral("Antwort%1").arg(n + 1), zeilen[n].first);
        a.insert(QStringLiteral("Wertung%1").arg(n + 1), zeilen[n].second);
    }
    return a;
}

// Tasks that Moodle cannot hold as they are: the export writes what Moodle's import takes, and
// the table shows where Moodle scores otherwise, each of which the report names.
TEST(MoodleBewertung, ExportWertetWieDieAufgabe) {
    QTemporaryDir dir;
    QJsonObject q = kleineQuelle();
    // There are eight tasks: four multiple choice, two short answers and two calculations.
    q.insert("aufgaben", QJsonArray{
                             mc("Drei Fünftel", 0, 0, {{"a", 3}, {"b", 5}, {"c", -1}}),
                             mc("Wahr oder falsch", 1, 2, {{"Wahr", 0}, {"Falsch", 2}}),
                             mc("Eine richtige ohne Abzug", 0, 0, {{"a", 2}, {"b", 0}, {"c", 0}}),
                             mc("Alles oder nichts", 1, 3, {{"a", 1}, {"b", 1}, {"c", -1}}),
                             QJsonObject{{"freieantwort", "Stern"},
                                         {"Grundtyp", 1},
                                         {"Aufgabe", "w?"},
                                         {"Antwort1", "2*pi*f;##Omega"},
                                         {"Wertung1", 2}},
                             QJsonObject{{"freieantwort", "Temperatur"},
                                         {"Grundtyp", 2},
                                         {"Aufgabe", "T?"},
                                         {"Antwort1", "K"},
                                         {"Ergebnis1", 358.15},
                                         {"OG1", "358,2"},
                                         {"UG1", "358,1"},
                                         {"Wertung1", 1}},
                             QJsonObject{{"freieantwort", "Zwei Zeilen kurz"},
                                         {"Grundtyp", 1},
                                         {"Aufgabe", "?"},
                                         {"Antwort1", "Ohm"},
                                         {"Wertung1", 1},
                                         {"Antwort2", "##U"},
                                         {"Wertung2", 2}},
                             QJsonObject{{"freieantwort", "Zwei Ergebnisse"},
                                         {"Grundtyp", 2},
                                         {"Aufgabe", "?"},
                                         {"Antwort1", "V"},
                                         {"Ergebnis1", 12},
                                         {"OG1", "12,1"},
                                         {"UG1", "11,9"},
                                         {"Wertung1", 2},
                                         {"Antwort2", "mA"},
                                         {"Ergebnis2", 500},
                                         {"OG2", "510"},
                                         {"UG2", "490"},
                                         {"Wertung2", 1}},
                         });
    // bauen writes the source into a database file in dir and returns its path, which the export
    // reads.
    const QString db = bauen(dir, q);
    const QString xml = dir.filePath("e.xml");
    // The report collects every place where the export had to change the scoring.
    const Moodlebericht bericht = f_moodleExport(db, xml, dir.path());
    const QByteArray text = datei(xml);
    // The output must break none of Moodle's import rules. It must also contain no unescaped "*"
    // in a text answer, so that the star in "Stern" is matched literally.
    EXPECT_EQ(MoodleModell::verstoesse(text), QStringList());
    EXPECT_EQ(MoodleModell::platzhalter(text), QStringList());
    const std::vector<MoodleModell::Frage> fragen = MoodleModell::lesen(text);
    const QStringList einheiten = einheitenVon(q);
    // "Drei Fünftel" has weights 3, 5 and -1, so our maximum is 8. Moodle gets 40 %, 60 % and
    // -12.5 %, so ticking everything gives 0.4 + 0.6 - 0.125 = 0.875 of 8, while we give 8 - 1 = 7
    // points.
    const Fall faelle[] = {
        // 37.5 % and 62.5 % are not on Moodle's list: 40 % and 60 %.
        {"Drei Fünftel", 8, 8, {{Kreuze{0, 1}, 1, 8}, {Kreuze{0}, 0.4, 3}, {kAlle, 0.875, 7}}},
        {"Wahr oder falsch", 2, 2, {{Kreuze{1}, 1, 2}, {Kreuze{0}, 0, 0}, {Kreuze{0, 1}, 0, 0}}},
        // Moodle offers one choice; the task also scores all ticks.
        {"Eine richtige ohne Abzug", 2, 2, {{Kreuze{0}, 1, 2}, {Kreuze{1}, 0, 0}, {kAlle, 0, 2}}},
        // Moodle has no all or nothing for several right answers.
        {"Alles oder nichts", 3, 3, {{Kreuze{0, 1}, 1, 3}, {Kreuze{0}, 0.5, 0}, {kAlle, 0, 0}}},
        {"Stern",
         2,
         2,
         {{Zeilen{"2*pi*f", {}, {"2*pi*f"}}, 1, 2}, {Zeilen{"2xpiyf", {}, {"2xpiyf"}}, 0, 0}}},
        // Moodle only multiplies units: °C is no Moodle unit of K.
        {"Temperatur",
         1,
         1,
         {{Zeilen{"358.15 K", {"358,15"}, {"K"}}, 1, 1}, {Zeilen{"85 °C", {"85"}, {"°C"}}, 0, 1}}},
        {"Zwei Zeilen kurz",
         3,
         3,
         {{Zeilen{"ohm|U", {}, {"ohm", "U"}}, 1, 3},
          {Zeilen{"Ohm|u", {}, {"Ohm", "u"}}, 1.0 / 3, 1}}},
        {"Zwei Ergebnisse",
         3,
         3,
         {{Zeilen{"12|500", {"12", "500"}, {"V", "mA"}}, 1, 3},
          {Zeilen{"12|0.5", {"12", "0,5"}, {"V", "A"}}, 2.0 / 3, 3}}},
    };
    for (const Fall& f : faelle) {
        const MoodleModell::Frage* m = MoodleModell::finden(fragen, QString::fromUtf8(f.frage));
        const QJsonObject a = aufgabe(q, QString::fromUtf8(f.frage));
        ASSERT_NE(m, nullptr) << f.frage;
        EXPECT_DOUBLE_EQ(m->note, f.note) << f.frage;
        EXPECT_EQ(elvarisMaximum(a), f.maximum) << f.frage;
        // Every exported question carries a penalty of "1".
        EXPECT_EQ(m->strafe, "1") << f.frage;
        for (std::size_t n = 0; n < f.zeilen.size(); ++n) {
            const Zeile& z = f.zeilen[n];
            EXPECT_NEAR(moodleAnteil(*m, z.antwort), z.moodle, 1e-6) << f.frage << " Zeile " << n;
            EXPECT_EQ(elvarisPunkte(a, einheiten, z.antwort), z.elvaris)
                << f.frage << " Zeile " << n;
        }
    }
    // The category is written as one question entry, so it counts alongside the eight tasks.
    EXPECT_EQ(fragen.size(), 9u);  // the category and eight questions
    const QString hinweise = bericht.hinweise().join('\n');
    for (const char* h :
         {"„Drei Fünftel“: Moodle kennt nur feste Bewertungsstufen; die Bewertung ändert sich "
          "(Antwort 1: 40 % statt 37,5 %; Antwort 2: 60 % statt 62,5 %)",
          "„Eine richtige ohne Abzug“: in Moodle ist nur eine Antwort wählbar",
          "„Alles oder nichts“: Moodle kennt kein „alles oder nichts“",
          "„Stern“: Moodle vergleicht alle Antworten gleich",
          "„Temperatur“: Moodle rechnet Einheiten nur mit einem Faktor um: in Moodle gilt nur K, "
          "nicht °C"}) {
        EXPECT_TRUE(hinweise.contains(QString::fromUtf8(h))) << h << "\n" << hinweise.toStdString();
    }
    // There are exactly five notes; the other three tasks export without any change to their
    // scoring.
    EXPECT_EQ(bericht.hinweise().size(), 5) << hinweise.toStdString();
}

}  // namespace
