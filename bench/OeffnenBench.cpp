// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Opening a task database: keyword lists, topic tree and basic data, with the page-by-page
// check beside them (a file the program does not know) and without it (a file it left sound at
// its last end). Arguments: number of tasks, extra characters per question text.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "Grossdatenbank.h"
#include "db/Aufgabendatenbank.h"
#include "db/Aufgabenquelle.h"
#include "db/Fehler.h"
#include "ui/Zufall.h"

namespace {

QString bauen(QTemporaryDir& dir, const benchmark::State& state) {
    const QString pfad = dir.filePath("gross.ssw");
    f_datenbankBauen(
        grosseQuelle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), pfad);
    return pfad;
}

void BM_DatenbankOeffnen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pfad = bauen(dir, state);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(f_datenbankinhalt(pfad, Grunddaten{}));
        } catch (const Fehler&) {
            state.SkipWithError("Öffnen fehlgeschlagen");
        }
    }
}

void BM_BekannteDatenbankLesen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pfad = bauen(dir, state);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(
                f_datenbankinhaltLesen(pfad, Grunddaten{}, [] { return QString(); }));
        } catch (const Fehler&) {
            state.SkipWithError("Lesen fehlgeschlagen");
        }
    }
}

// The procedures one by one, to see where the time goes.
template <int Welche>
void BM_Einzeln(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pfad = bauen(dir, state);
    Grunddaten g;
    for (auto _ : state) {
        if constexpr (Welche == 0) {
            benchmark::DoNotOptimize(f_stichwortlisten(pfad, Datenbanktyp::OhneSelbstbewertung));
        } else if constexpr (Welche == 1) {
            benchmark::DoNotOptimize(f_themenbaum(pfad));
        } else {
            f_grunddatenlesen(pfad, g);
        }
    }
}

// The sort key of the exams, renewed once per opening before the first exam is compiled.
void BM_SortschluesselErneuern(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pfad = bauen(dir, state);
    Zufall zufall(1);
    for (auto _ : state) {
        f_sortschluesselErneuern(pfad, zufall);
    }
}

BENCHMARK(BM_Einzeln<0>)
    ->Name("BM_Stichwortlisten")
    ->Args({10000, 4096})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Einzeln<1>)->Name("BM_Themenbaum")->Args({10000, 4096})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Einzeln<2>)
    ->Name("BM_Grunddatenlesen")
    ->Args({10000, 4096})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatenbankOeffnen)
    ->Args({10000, 0})
    ->Args({10000, 4096})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BekannteDatenbankLesen)
    ->Args({10000, 0})
    ->Args({10000, 4096})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortschluesselErneuern)->Args({10000, 4096})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
