// The whole program as a learner starts it: from the start of the process until the learning
// window shows its first task and the picture of the window is taken (offscreen), on a
// generated task database, against a start on an empty working folder without a database.
// Peak memory is the process's largest resident size (the benchmark itself stays small, since
// the started program's peak counts the resident size of the process that forked it).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <vector>

#include "Grossdatenbank.h"
#include "db/Aufgabenquelle.h"

namespace {

struct Lauf {
    double sekunden = 0;
    double spitzeMiB = 0;
    bool ok = false;
};

// Starts the program in `ordner` with the arguments and waits for its end.
Lauf starten(const QString& ordner, const QStringList& argumente) {
    std::vector<QByteArray> texte = {QByteArray(ELVARIS_PROGRAMM)};
    for (const QString& a : argumente) {
        texte.push_back(a.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& t : texte) {
        argv.push_back(t.data());
    }
    argv.push_back(nullptr);
    const QByteArray wo = QFile::encodeName(ordner);
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (::chdir(wo.constData()) != 0) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage nutzung{};
    ::wait4(pid, &status, 0, &nutzung);
    Lauf l;
    l.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    l.spitzeMiB = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
    l.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return l;
}

struct Umgebung {
    QTemporaryDir leer;    // a working folder without any database
    QTemporaryDir arbeit;  // the working folder of the database
    QString datenbank;
    QString bild;
};

Umgebung vorbereiten(int anzahl, int textgroesse) {
    Umgebung u;
    u.datenbank = u.arbeit.filePath(QStringLiteral("gross.ssw"));
    // Built in a process of its own: Linux hands the resident size of the forking process on
    // to the started program's peak, and the source of 100 000 tasks would stay resident here.
    const pid_t pid = ::fork();
    if (pid == 0) {
        f_datenbankBauen(grosseQuelle(anzahl, textgroesse), u.datenbank);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // BMP: the picture is written without compression, so the start is measured, not PNG.
    u.bild = u.arbeit.filePath(QStringLiteral("bild.bmp"));
    return u;
}

// Each iteration starts the program once without and once with the database; the time is
// the start with the database, the counters give both and their ratio. The very first start on
// a freshly built database also marks every task as unanswered (a write of the whole table,
// once in the database's life); it is measured on its own as erster_ms and left out of the
// ratio, which compares the starts a learner makes every day.
void BM_Startverhaeltnis(benchmark::State& state) {
    Umgebung u = vorbereiten(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Lauf erster =
        starten(u.arbeit.path(), {u.datenbank, QStringLiteral("--screenshot"), u.bild});
    double ohne = 0, mit = 0, spitze = erster.spitzeMiB;
    for (auto _ : state) {
        const Lauf a = starten(u.leer.path(), {QStringLiteral("--screenshot"), u.bild});
        const Lauf b =
            starten(u.arbeit.path(), {u.datenbank, QStringLiteral("--screenshot"), u.bild});
        if (!a.ok || !b.ok) {
            state.SkipWithError("Elvaris endete mit einem Fehler");
            return;
        }
        state.SetIterationTime(b.sekunden);
        ohne += a.sekunden;
        mit += b.sekunden;
        spitze = std::max(spitze, b.spitzeMiB);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ohne_ms"] = ohne / n * 1000;
    state.counters["mit_ms"] = mit / n * 1000;
    state.counters["Verhaeltnis"] = mit / ohne;
    state.counters["Spitze_MiB"] = spitze;
    state.counters["erster_ms"] = erster.sekunden * 1000;
}

BENCHMARK(BM_Startverhaeltnis)
    ->Args({10000, 0})
    ->Args({10000, 4096})
    ->Args({100000, 0})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
