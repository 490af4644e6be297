// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The class overview of an exam room: the result files of 30 candidates of a 40-task exam read
// and scored with the full exam, as the window does every 10 seconds; and the CSV and text made
// of it. The room is built as a class builds it: the exam released into a folder, every
// candidate's file started at a seat, answered by the run and published into the room.

#include <benchmark/benchmark.h>

#include <memory>

#include "exam/Klassenuebersicht.h"
#include "exam/Raumfixture.h"
#include "formula/Formelcompclass.h"

namespace {

constexpr int kAufgaben = 40;
constexpr int kPrueflinge = 30;

Pruefungsraum& raum() {
    static const std::unique_ptr<Pruefungsraum> r = [] {
        auto neu = std::make_unique<Pruefungsraum>(kAufgaben, kAufgaben);
        for (int i = 0; i < kPrueflinge; ++i) {
            // Every third answer wrong, every seventh left; most handed in, some still writing,
            // two broken off.
            const auto plan = [i](const QString& aufgabe) {
                const int n = aufgabe.mid(1).toInt() + i;
                return n % 7 == 0 ? Antwort::Leer : n % 3 == 0 ? Antwort::Falsch : Antwort::Richtig;
            };
            const auto status = i < 24   ? Ergebnisstand::Status::Abgegeben
                                : i < 28 ? Ergebnisstand::Status::Laeuft
                                         : Ergebnisstand::Status::Abgebrochen;
            neu->kandidat({QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')),
                           QStringLiteral("Vorname"), QString(), QStringLiteral("10a")},
                          plan, status, 1200 + 10 * i);
        }
        return neu;
    }();
    return *r;
}

void BM_Klassenuebersicht(benchmark::State& state) {
    Pruefungsraum& r = raum();
    Formelcompclass formel;
    Klassenuebersicht k;
    for (auto _ : state) {
        k = f_klassenuebersicht(r.raum(), r.lehrer(), formel);
        benchmark::DoNotOptimize(k.zeilen.data());
    }
    state.counters["Prueflinge"] = static_cast<double>(k.zeilen.size());
    state.counters["Aufgaben"] = static_cast<double>(k.aufgaben.size());
}

void BM_KlassenCsvUndText(benchmark::State& state) {
    Pruefungsraum& r = raum();
    Formelcompclass formel;
    const Klassenuebersicht k = f_klassenuebersicht(r.raum(), r.lehrer(), formel);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_klassenCsv(k));
        benchmark::DoNotOptimize(f_klassenText(k));
    }
}

}  // namespace

BENCHMARK(BM_Klassenuebersicht)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlassenCsvUndText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
