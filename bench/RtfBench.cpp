// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The RTF reader on one long paragraph of 10 KB and 40 KB (reading must grow linearly), and a
// text of 1 MB without blanks, read and laid out at the width of the question box.

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include "editor/RtfLeser.h"

namespace {

// One paragraph of about `bytes` bytes: plain words with a bold word, an escaped umlaut and a
// coloured word now and then, as question texts have them.
QString absatz(int bytes) {
    QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
        "{\\colortbl;\\red200\\green0\\blue0;}\\f0\\fs24 ");
    int n = 0;
    while (rtf.size() < bytes) {
        switch (n++ % 8) {
            case 3:
                rtf += QStringLiteral("{\\b Widerstand} ");
                break;
            case 5:
                rtf += QStringLiteral("Spannungsf\\'e4lle ");
                break;
            case 7:
                rtf += QStringLiteral("{\\cf1 U = R \\u183? I} ");
                break;
            default:
                rtf += QStringLiteral("Strom durch den Leiter ");
        }
    }
    return rtf + QStringLiteral("\\par}");
}

void BM_RtfLesen(benchmark::State& state) {
    const QString rtf = absatz(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTextDocument d;
        RtfLeser::lesen(rtf, d);
        benchmark::DoNotOptimize(d.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_RtfLesen)
    ->Arg(10 * 1024)
    ->Arg(40 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Read and laid out at 390 pixels, as the question box shows it.
void BM_RtfOhneLeerzeichen(benchmark::State& state) {
    const QString rtf =
        QStringLiteral("{\\rtf1\\ansi ") + QString(static_cast<int>(state.range(0)), 'x') + '}';
    for (auto _ : state) {
        QTextDocument d;
        RtfLeser::lesen(rtf, d);
        d.setTextWidth(390);
        benchmark::DoNotOptimize(d.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_RtfOhneLeerzeichen)
    ->Arg(1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
