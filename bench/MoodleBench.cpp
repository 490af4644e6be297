// Moodle XML with 10 000 tasks: the export of a generated database and the import of that
// file into a new one (reading, mapping, rich text and writing the database).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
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
    QJsonObject q = grosseQuelle(kAufgaben);
    QJsonArray einheiten = q.value("einheiten").toArray();
    einheiten.append("A=1;mA=1000");
    q.insert("einheiten", einheiten);
    QJsonArray aufgaben = q.value("aufgaben").toArray();
    for (QJsonValueRef v : aufgaben) {
        QJsonObject a = v.toObject();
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

void MoodleExport(benchmark::State& state) {
    QTemporaryDir dir;
    const QString db = datenbank(dir);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_moodleExport(db, dir.filePath("gross.xml"), dir.path()));
    }
}
BENCHMARK(MoodleExport)->Unit(benchmark::kMillisecond)->Iterations(3);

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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
