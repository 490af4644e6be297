// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Exams: the final evaluation of a 100-task exam holding all six task types, and saving a
// 100-task exam compiled from a database of 10 000 tasks (working copy, copied tasks, cut down,
// stored under its name).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "db/Aufgabenquelle.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Grunddaten.h"
#include "db/Themenbaum.h"
#include "db/Verschluesselung.h"
#include "exam/Ergebnishistorie.h"
#include "exam/Pruefungsauswahl.h"
#include "exam/Pruefungsdatei.h"
#include "exam/Pruefungsdaten.h"
#include "exam/Pruefungslauf.h"
#include "formula/Formelcompclass.h"

namespace {

// The same unit groups are stored in the source and passed to Pruefungsdaten, so the database and
// the evaluation agree on units such as mV and mA.
const QStringList kEinheiten = {"V=1;mV=1000;kV=0,001", "A=1;mA=1000", "Ohm=1;kOhm=0,001"};

// Task n of type n % 6 with a recorded answer, right for every second task.
QJsonObject aufgabe(int n, bool mitMerker) {
    // typ is n % 6. richtig is true for n % 12 below 6, so each type alternates: task 2 is
    // answered right, task 8 wrong, and task 14 right again.
    const int typ = n % 6;
    const bool richtig = n % 12 < 6;
    QJsonObject a{
        {"freieantwort", QStringLiteral("T%1").arg(n, 5, 10, QLatin1Char('0'))},
        {"Aufgabe", QStringLiteral("Aufgabe %1 mit etwas Text zum Ohmschen Gesetz.").arg(n)},
        {"Grundtyp", typ},
        {"Gebiet1", n % 10},
        {"Gebiet2", (n / 10) % 10},
        {"Stufe", 1 + n % 4},
        {"Schwierigkeit", n % 3},
        {"Zeit", 60 + n % 120},
        {"ID1", 5 + (n * 37) % 100},
        {"webtask", n}};
    // The recorded answer is a semicolon-separated string that is encrypted with f_verschluesseln
    // before it is stored as Antwortmerker.
    QString merker;
    switch (typ) {
        // The right variant sets the first and third entries, matching mark1 and mark3. The wrong
        // variant leaves the first entry at 0.
        case 0:
            a.insert("Antwort1", "richtig");
            a.insert("Antwort2", "falsch");
            a.insert("Antwort3", "auch richtig");
            a.insert("Wertung1", 2);
            a.insert("Wertung3", 1);
            a.insert("mark1", richtig ? 1 : 0);
            a.insert("mark3", 1);
            merker = richtig ? "1;0;1;0;0;" : "0;0;1;0;0;";
            break;
        // Alternatives within an answer are separated by ";". The right variant differs from them
        // in spelling and case ("wieder stand", "strom").
        case 1:
            a.insert("Antwort1", "Widerstand;R;Ohmscher Widerstand");
            a.insert("Antwort2", "Strom;I");
            a.insert("Wertung1", 2);
            a.insert("Wertung2", 1);
            merker = richtig ? "wieder stand;strom;;;;" : "Spannung;Strom;;;;";
            break;
        // The bands are 11.9 to 12.1 V and 2.97 to 3.03 mA. The right variant gives 12000 mV,
        // which is 12 V under V=1;mV=1000. The wrong variant gives 12 in unit A.
        case 2:
            a.insert("Antwort1", "V");
            a.insert("Ergebnis1", 12.0);
            a.insert("OG1", "12,1");
            a.insert("UG1", "11,9");
            a.insert("Wertung1", 3);
            a.insert("Antwort2", "mA");
            a.insert("Ergebnis2", 3.0);
            a.insert("OG2", "3,03");
            a.insert("UG2", "2,97");
            a.insert("Wertung2", 2);
            merker = richtig ? "12000;;mV;3;;mA;0;;;0;;;0;;;" : "12;;A;3;;mA;0;;;0;;;0;;;";
            break;
        // A free answer scored with Punkttyp 1 and Wertung 4; the recorded text is the same
        // whether richtig is true or false.
        case 3:
            a.insert("Antwort1", "Die Musterantwort");
            a.insert("Punkttyp", 1);
            a.insert("Wertung", 4);
            merker = "Meine Antwort";
            break;
        // Type 4 gets no answers; with mitMerker, its empty merker is still encrypted and stored.
        case 4:
            break;
        // The right variant swaps factors (I*R, I*U). The wrong one has U=R/I.
        default:
            a.insert("Antwort1", "U=R*I//R;1;2;3:I;4;5;6//1:1");
            a.insert("Antwort2", "P=U*I//U;1;2;3:I;4;5;6//1:1");
            a.insert("Wertung1", 2);
            a.insert("Wertung2", 2);
            merker = richtig ? "U=I*R;P=I*U;;;;" : "U=R/I;P=U*I;;;;";
            break;
    }
    // Without merker the tasks carry no recorded answers; BM_Speichern builds its database this
    // way.
    if (mitMerker) {
        a.insert("Antwortmerker", f_verschluesseln(merker));
    }
    return a;
}

QJsonObject quelle(int anzahl, bool mitMerker) {
    QJsonArray aufgaben;
    for (int n = 0; n < anzahl; ++n) {
        aufgaben.append(aufgabe(n, mitMerker));
    }
    return {{"datenbanktyp", 0},
            {"einheiten", QJsonArray::fromStringList(kEinheiten)},
            {"aufgaben", aufgaben}};
}

// With range(0) = 100, the residues 0 to 3 occur 17 times and 4 and 5 occur 16 times (100 = 16 × 6
// + 4).
void BM_Auswertung(benchmark::State& state) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("pruefung.psw");
    f_datenbankBauen(quelle(static_cast<int>(state.range(0)), true), datei);
    {
        // Only an evaluated run may be reviewed.
        auto db = Database::oeffnen(datei);
        // db goes out of scope at the end of the block, before Pruefungslauf opens the same file.
        f_historieEintragen(*db, 50, 5);
    }
    Formelcompclass formel;
    Pruefungslauf lauf(Fenster::Pruefung);
    // A review keeps the recorded answers; f_Auswertung scores them all.
    lauf.f_start(datei, Pruefungslauf::Modus::Nachbereitung,
                 Pruefungsdaten::aus(Grunddaten{}, kEinheiten));
    // Each iteration scores the same recorded answers again; the counters afterwards hold the
    // totals of the last pass.
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(lauf.f_Auswertung(formel));
        } catch (const Fehler&) {
            state.SkipWithError("Auswertung fehlgeschlagen");
        }
    }
    state.counters["Punkte"] = lauf.i_gesamtpunkte;
    state.counters["Maximum"] = lauf.i_maximalpunkte;
}

void BM_Speichern(benchmark::State& state) {
    QTemporaryDir dir;
    const QString aufgaben = dir.filePath("gross.ssw");
    f_datenbankBauen(quelle(static_cast<int>(state.range(0)), false), aufgaben);
    auto db = Database::oeffnen(aufgaben);
    // A single root stands for the whole tree. Instructions are derived from it with the default
    // filter, once and outside the timing.
    Themenbaum baum;
    baum.wurzelHinzufuegen(QStringLiteral("root"), QStringLiteral("Alle Themen"));
    baum.knoten(QStringLiteral("root"))->bild = 2;
    const Pruefungsanweisungen a = f_pruefungsanweisungen(baum, Pruefungsfilter{}, dir.path());
    const QString ziel = dir.filePath("pruefung.psw");
    // Each iteration compiles a fresh 100-task copy and stores it at the same target, replacing
    // the previous exam.
    for (auto _ : state) {
        try {
            const QString kopie = f_pruefungZusammenstellen(
                *db, dir.path(), a, 100, Pruefungsdaten::aus(Grunddaten{}, kEinheiten));
            f_pruefungAblegen(kopie, ziel);
        } catch (const Fehler&) {
            state.SkipWithError("Speichern fehlgeschlagen");
        }
    }
    // Read after the loop from the last stored exam, so it shows how many tasks that exam holds.
    state.counters["Aufgaben"] = f_werte(ziel).anzahl;
}

}  // namespace

// 100 tasks, so the final evaluation covers all six task types about equally.
BENCHMARK(BM_Auswertung)->Arg(100)->Unit(benchmark::kMillisecond);
// The exam is compiled from a database of 10 000 tasks.
BENCHMARK(BM_Speichern)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
