// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Moodle XML with 10 000 tasks: the export of a generated database and the import of that
// file into a new one (reading, mapping, rich text and writing the database); and a bank of
// 8 000 questions whose pasted pictures are all called "image.png", each of another content.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include "Grossdatenbank.h"
#include "db/Aufgabenquelle.h"
#include "exchange/Moodleexport.h"
#include "exchange/Moodleimport.h"

namespace {

constexpr int kAufgaben = 10000;

// Calculation rows in a unit the import knows, so that every covered task goes over.
QString datenbank(const QTemporaryDir& dir) {
    // The generated units are only the groups E0 to E39, and none of them contains the "mA" that
    // every task's Antwort1 uses. The appended group supplies it.
    QJsonObject q = grosseQuelle(kAufgaben);
    QJsonArray einheiten = q.value("einheiten").toArray();
    einheiten.append("A=1;mA=1000");
    q.insert("einheiten", einheiten);
    QJsonArray aufgaben = q.value("aufgaben").toArray();
    // toObject returns a copy, so the copy is changed and written back through the reference.
    // Likewise the array copy is reinserted into q afterwards.
    for (QJsonValueRef v : aufgaben) {
        QJsonObject a = v.toObject();
        // The limits 25 and 26 bracket the generated Ergebnis1 of 25.5, so each task gets a valid
        // tolerance band.
        a.insert("Wertung1", 2);
        a.insert("OG1", "26");
        a.insert("UG1", "25");
        v = a;
    }
    q.insert("aufgaben", aufgaben);
    const QString pfad = dir.filePath("gross.ssw");
    f_datenbankBauen(q, pfad);
    return pfad;
}

// Every iteration writes to the same gross.xml and replaces the previous export.
void MoodleExport(benchmark::State& state) {
    QTemporaryDir dir;
    const QString db = datenbank(dir);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_moodleExport(db, dir.filePath("gross.xml"), dir.path()));
    }
}
BENCHMARK(MoodleExport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The XML is produced once, outside the timing. Each iteration imports into a new database
// (neu0.ssw, neu1.ssw, …) but reuses the same Bilder folder.
void MoodleImport(benchmark::State& state) {
    QTemporaryDir dir;
    const QString xml = dir.filePath("gross.xml");
    f_moodleExport(datenbank(dir), xml, dir.path());
    int n = 0;
    for (auto _ : state) {
        const QString ziel = dir.filePath(QStringLiteral("neu%1.ssw").arg(n++));
        benchmark::DoNotOptimize(f_moodleImport(xml, ziel, dir.filePath("Bilder")));
    }
}
BENCHMARK(MoodleImport)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kBilder = 8000;

// The result is built in memory: 8000 description questions, each with one inline PNG. Every PNG
// is named image.png and referenced through @@PLUGINFILE@@.
QByteArray gleicheBildnamen() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (int n = 0; n < kBilder; ++n) {
        // A 4 × 4 picture keeps the base64 payload small, so the run measures handling the names
        // rather than decoding large images.
        QImage bild(4, 4, QImage::Format_RGB32);
        // The fill colour is derived from n, so the pictures vary in content.
        bild.fill(QColor::fromRgb(static_cast<QRgb>(n * 2654435761u)));
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        xml += QStringLiteral(
                   "<question type=\"description\"><name><text>F%1</text></name>"
                   "<questiontext format=\"html\"><text><![CDATA[<p>Bild %1</p>"
                   "<img src=\"@@PLUGINFILE@@/image.png\">]]></text>"
                   "<file name=\"image.png\" path=\"/\" encoding=\"base64\">")
                   .arg(n)
                   .toUtf8() +
               png.toBase64() + "</file></questiontext></question>\n";
    }
    return xml + "</quiz>\n";
}

// The XML file is written once before the loop. ziel uses n and the picture folder uses n++, so
// the first iteration gets neu0.ssw with Bilder0, and no import finds earlier pictures in its
// folder.
void MoodleImportGleicheBildnamen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString xml = dir.filePath("bilder.xml");
    QFile f(xml);
    f.open(QIODevice::WriteOnly);
    f.write(gleicheBildnamen());
    f.close();
    int n = 0;
    for (auto _ : state) {
        const QString ziel = dir.filePath(QStringLiteral("neu%1.ssw").arg(n));
        benchmark::DoNotOptimize(
            f_moodleImport(xml, ziel, dir.filePath(QStringLiteral("Bilder%1").arg(n++))));
    }
}
BENCHMARK(MoodleImportGleicheBildnamen)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

// The offscreen platform is set before QGuiApplication is constructed; the application object is
// in place before any image is created.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
