// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// What the tool windows compute on one press of "Ausrechnen" or one click of an up-down:
// the largest systems of the network solver and the equivalent circuits.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "formula/Formelcompclass.h"
#include "tools/Ersatzschaltung.h"
#include "tools/Gaussjordan.h"

namespace {

// Eight meshes in a chain: each couples to its neighbours.
Gleichungsgitter kette(bool komplex) {
    Gleichungsgitter g;
    g.n = 8;
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 8; ++k) {
            QString t = QStringLiteral("0");
            if (i == k) {
                t = komplex ? QStringLiteral("10+j%1").arg(i + 1) : QStringLiteral("10,5");
            } else if (std::abs(i - k) == 1) {
                t = QStringLiteral("-2,2");
            }
            g.matrix << t;
        }
        g.rechts << (i == 0 ? QStringLiteral("12") : QStringLiteral("0"));
        g.loesung << QString();
    }
    return g;
}

void BM_GaussReell8(benchmark::State& state) {
    Formelcompclass o;
    const Gleichungsgitter g = kette(false);
    for (auto _ : state) {
        auto l = Gaussjordan::f_gausjordanreell(g, 1000.0, 3, o);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_GaussReell8)->Unit(benchmark::kMicrosecond);

// Every intermediate value travels as an engine complex text.
void BM_GaussKomplex8(benchmark::State& state) {
    Formelcompclass o;
    const Gleichungsgitter g = kette(true);
    for (auto _ : state) {
        auto l = Gaussjordan::f_gausjordankomplex(g, 1000.0, 3, true, o);
        benchmark::DoNotOptimize(l);
    }
    if (!Gaussjordan::f_gausjordankomplex(g, 1000.0, 3, true, o)) {
        state.SkipWithError("nicht gelöst");
    }
}
BENCHMARK(BM_GaussKomplex8)->Unit(benchmark::kMicrosecond);

// Circuit 18 with Z, Y and both equivalents: one click of an up-down in Formzweige.
void BM_Ersatzschaltung18(benchmark::State& state) {
    Formelcompclass o;
    const std::array<QString, Ersatzschaltung::kEingaben> texte = {"1", "1", "1", "1",
                                                                   "1", "1", "1"};
    const std::array<int, Ersatzschaltung::kEingaben> einheiten = {3, 3, 3, 3, 4, 4, 3};
    for (auto _ : state) {
        auto e = Ersatzschaltung::f_rechnen(o, 18, texte, einheiten, 3);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_Ersatzschaltung18)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
