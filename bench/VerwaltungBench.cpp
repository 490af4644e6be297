// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The learning statistics and the patch update on large task databases. Arguments: number of
// tasks, extra characters per question text (long texts are what the statistics must not read).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "Grossdatenbank.h"
#include "db/Aufgabenquelle.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Patch.h"
#include "learn/Lernstatistik.h"

namespace {

QString bauen(QTemporaryDir& dir, const benchmark::State& state, const char* name) {
    const QString pfad = dir.filePath(QString::fromLatin1(name));
    f_datenbankBauen(
        grosseQuelle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), pfad);
    return pfad;
}

// "Statistik": one count over the task table on the learning window's connection.
void BM_Statistik(benchmark::State& state) {
    QTemporaryDir dir;
    auto db = Database::oeffnen(bauen(dir, state, "gross.ssw"));
    std::array<QString, 10> namen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_statistik(*db, namen));
    }
}

// "Datenbank aktualisieren": copy beside the database, basic data, the full read, the rename.
void BM_Patch(benchmark::State& state) {
    QTemporaryDir dir;
    const QString patch = bauen(dir, state, "neu.ptc");
    const QString datenbank = bauen(dir, state, "lernen.ssw");
    Grunddaten g;
    f_grunddatenlesen(datenbank, g);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(f_patch(patch, datenbank, g));
        } catch (const Fehler&) {
            state.SkipWithError("Patch fehlgeschlagen");
        }
    }
}

BENCHMARK(BM_Statistik)
    ->Args({10000, 0})
    ->Args({10000, 4096})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Patch)->Args({10000, 4096})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
