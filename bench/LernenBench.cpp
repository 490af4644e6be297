// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The learning window on 10 000 tasks, offscreen: "OK" of the selector with the root chosen,
// and ">" from task to task.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "db/Aufgabendatenbank.h"
#include "db/Aufgabenquelle.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"
#include "ui/fenster/QtDialoge.h"

namespace {

// Members are constructed in declaration order and destroyed in reverse. dir, st, dialoge and
// zufall are handed to the window, so they are built before fenster and outlive it.
struct Umgebung {
    QTemporaryDir dir;
    AppState st;
    StilleDialoge dialoge;
    Zufall zufall{1};
    std::unique_ptr<Formlernen> fenster;

    Umgebung() {
        QJsonArray aufgaben;
        // Grundtyp cycles through 0 to 5. Only type 5 gets a formula answer with value sets; all
        // other types get "mA".
        for (int n = 0; n < 10000; ++n) {
            aufgaben.append(QJsonObject{
                {"freieantwort", QStringLiteral("T%1").arg(n, 5, 10, QLatin1Char('0'))},
                {"Grundtyp", n % 6},
                {"Aufgabe",
                 QStringLiteral("{\\rtf1\\ansi\\fs24 Aufgabe %1: Berechnen Sie den Strom I durch "
                                "R = {\\b 470 \\u937?} bei U = 12 V.\\par}")
                     .arg(n)},
                {"Antwort1",
                 n % 6 == 5 ? QStringLiteral("I=U/R//U;1;2;3:R;4;5;6//1:1") : QStringLiteral("mA")},
                {"Antwort2", "zweite"},
                {"Antwort3", "dritte"},
                {"Ergebnis1", 25.5},
                {"Stichwort1", QStringLiteral("Stichwort %1").arg(n % 300)},
                {"Gebiet1", n % 4},
                {"Gebiet2", (n / 4) % 3},
                {"webtask", n}});
        }
        // The four topics A to D match the four values n % 4 that Gebiet1 takes.
        QJsonObject quelle{
            {"datenbanktyp", 0},
            {"themen", QJsonArray{QJsonObject{{"name", "A"}}, QJsonObject{{"name", "B"}},
                                  QJsonObject{{"name", "C"}}, QJsonObject{{"name", "D"}}}},
            {"aufgaben", aufgaben}};
        // The database lives inside the temporary folder, so it disappears together with dir.
        st.s_datenbank = dir.filePath("gross.ssw");
        st.s_startpfad = dir.path();
        // The file must be built before f_datenbankinhalt reads it back; uebernehmen then gives st
        // the path and its contents before the window is created from st.
        f_datenbankBauen(quelle, st.s_datenbank);
        st.uebernehmen(st.s_datenbank, f_datenbankinhalt(st.s_datenbank, st.grunddaten));
        fenster = std::make_unique<Formlernen>(st, dialoge, zufall);
        // The window is shown before laden, so loading runs on a visible (offscreen) window, as it
        // would in the program.
        fenster->show();
        fenster->laden();
    }
};

// Built on first use and destroyed in main while the application still exists: a window
// must not outlive QApplication.
std::unique_ptr<Umgebung> g_umgebung;

// The environment is built lazily and shared: BM_Weiter runs on the window exactly as BM_AuswahlOk
// left it.
Umgebung& umgebung() {
    if (!g_umgebung) {
        g_umgebung = std::make_unique<Umgebung>();
    }
    return *g_umgebung;
}

// Each iteration clears the selection, opens the selector and confirms it. processEvents lets
// queued work finish inside the timed region.
void BM_AuswahlOk(benchmark::State& state) {
    Umgebung& u = umgebung();
    for (auto _ : state) {
        u.fenster->auswahlLoeschen();
        u.fenster->selectZeigen();
        u.fenster->auswahlOk();
        QApplication::processEvents();
    }
    // The counter shows i_aufgabenzahl after the last confirmation.
    state.counters["Aufgaben"] = u.st.i_aufgabenzahl;
}
BENCHMARK(BM_AuswahlOk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The check comes after the increment, so with 100 iterations the 100th iteration jumps back to
// the first task untimed and then moves on once. Each repetition therefore times 99 steps from the
// first task plus one more.
void BM_Weiter(benchmark::State& state) {
    Umgebung& u = umgebung();
    u.fenster->bewegen(Bewegung::Erste);
    int schritte = 0;
    for (auto _ : state) {
        if (++schritte == 100) {
            state.PauseTiming();
            u.fenster->bewegen(Bewegung::Erste);
            schritte = 0;
            state.ResumeTiming();
        }
        u.fenster->bewegen(Bewegung::Vor);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Weiter)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The platform has to be set before QApplication is constructed, because the platform plugin
    // is chosen at construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_umgebung.reset();
    return 0;
}
