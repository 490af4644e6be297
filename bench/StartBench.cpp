// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The whole program as a learner starts it: from the start of the process until the learning
// window shows its first task, its picture is taken (offscreen) and the program has ended, on
// the demo and on generated task databases. The yardstick is an empty Qt main window that shows
// itself and takes its picture the same way (elvaris_leeres_fenster), started in the same run
// right before each start of the program.
//
// Each measured start is the start of a day after learning: before it, a session moved to
// another task (which writes the answer marker of the task left) and ended, so the measured
// start finds the file as the program left it, changed since the backup was taken. That
// session's cost, the check of the changed file and the prepared backup at its end included,
// is vorher_ms. The very first start on a new database (checked and backed up beside its first
// task) is erster_ms.
//
// Measured is CPU time (user and system, of all threads of the started process), the median of
// seven starts; Verhaeltnis is the median of the program over the median of the empty window,
// Verh_min and Verh_max the spread of the seven pairs. Peak memory is the process's largest
// resident size (the benchmark itself stays small, since the started program's peak counts the
// resident size of the process that forked it). The environment variable ELVARIS_PROGRAMM names
// another build of the program to measure instead (to compare two builds under the same load).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "Grossdatenbank.h"
#include "db/Aufgabenquelle.h"

namespace {

constexpr int kStarts = 7;

struct Lauf {
    double cpu = 0;   // seconds, user and system
    double wand = 0;  // seconds
    double spitzeMiB = 0;
    bool ok = false;
};

double sekunden(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Starts `programm` in `ordner` with the arguments and waits for its end.
Lauf starten(const char* programm, const QString& ordner, const QStringList& argumente) {
    std::vector<QByteArray> texte = {QByteArray(programm)};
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
    l.wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    l.cpu = sekunden(nutzung.ru_utime) + sekunden(nutzung.ru_stime);
    l.spitzeMiB = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
    l.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return l;
}

struct Umgebung {
    QTemporaryDir arbeit;  // working folder: the database, its pictures, log and backup
    QString datenbank;
    QString bild;
    QString andereAufgabe = QStringLiteral("T00001");  // a task after the first one
};

void ordnerKopieren(const QString& von, const QString& nach) {
    QDirIterator it(von, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString ziel = QDir(nach).filePath(QDir(von).relativeFilePath(datei));
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        QFile::copy(datei, ziel);
    }
}

// `anzahl` 0: the demo with its pictures; else a generated database.
Umgebung vorbereiten(int anzahl, int textgroesse) {
    Umgebung u;
    if (anzahl == 0) {
        ordnerKopieren(QStringLiteral(ELVARIS_DEMO_ORDNER), u.arbeit.path());
        u.datenbank = u.arbeit.filePath(QStringLiteral("demo.ssw"));
        u.andereAufgabe = QStringLiteral("WS");
    } else {
        u.datenbank = u.arbeit.filePath(QStringLiteral("gross.ssw"));
        // Built in a process of its own: Linux hands the resident size of the forking process
        // on to the started program's peak, and the source of 100 000 tasks would stay
        // resident here.
        const pid_t pid = ::fork();
        if (pid == 0) {
            f_datenbankBauen(grosseQuelle(anzahl, textgroesse), u.datenbank);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    // BMP: the picture is written without compression, so the start is measured, not PNG.
    u.bild = u.arbeit.filePath(QStringLiteral("bild.bmp"));
    return u;
}

const char* programm() {
    const char* anderes = std::getenv("ELVARIS_PROGRAMM");
    return anderes != nullptr && *anderes != '\0' ? anderes : ELVARIS_PROGRAMM;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_Start(benchmark::State& state, int anzahl, int textgroesse) {
    Umgebung u = vorbereiten(anzahl, textgroesse);
    const QStringList argumente = {u.datenbank, QStringLiteral("--arbeitsordner"), u.arbeit.path(),
                                   QStringLiteral("--screenshot"), u.bild};
    const QStringList lernen = QStringList(argumente)
                               << QStringLiteral("--aufgabe") << u.andereAufgabe;
    const Lauf erster = starten(programm(), u.arbeit.path(), argumente);
    if (!erster.ok) {
        state.SkipWithError("Elvaris endete mit einem Fehler");
        return;
    }
    std::vector<double> vorher, leer, mit, wand, verhaeltnis;
    double spitze = erster.spitzeMiB;
    for (auto _ : state) {
        const Lauf l = starten(programm(), u.arbeit.path(), lernen);
        const Lauf a = starten(ELVARIS_LEERES_FENSTER, u.arbeit.path(), {u.bild});
        const Lauf b = starten(programm(), u.arbeit.path(), argumente);
        if (!l.ok || !a.ok || !b.ok) {
            state.SkipWithError("Ein Start endete mit einem Fehler");
            return;
        }
        state.SetIterationTime(b.cpu);
        vorher.push_back(l.cpu);
        leer.push_back(a.cpu);
        mit.push_back(b.cpu);
        wand.push_back(b.wand);
        verhaeltnis.push_back(b.cpu / a.cpu);
        spitze = std::max({spitze, l.spitzeMiB, b.spitzeMiB});
    }
    state.counters["leer_ms"] = median(leer) * 1000;
    state.counters["mit_ms"] = median(mit) * 1000;
    state.counters["Wand_ms"] = median(wand) * 1000;
    state.counters["Verhaeltnis"] = median(mit) / median(leer);
    state.counters["Verh_min"] = *std::min_element(verhaeltnis.begin(), verhaeltnis.end());
    state.counters["Verh_max"] = *std::max_element(verhaeltnis.begin(), verhaeltnis.end());
    state.counters["Spitze_MiB"] = spitze;
    state.counters["erster_ms"] = erster.cpu * 1000;
    state.counters["vorher_ms"] = median(vorher) * 1000;
}

// The median is taken here over seven starts; one repetition is enough.
void fall(benchmark::internal::Benchmark* b) {
    b->Iterations(kStarts)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Start, demo, 0, 0)->Apply(fall);
BENCHMARK_CAPTURE(BM_Start, kurz_10000, 10000, 0)->Apply(fall);
BENCHMARK_CAPTURE(BM_Start, lang_10000, 10000, 4096)->Apply(fall);
BENCHMARK_CAPTURE(BM_Start, kurz_100000, 100000, 0)->Apply(fall);

}  // namespace

BENCHMARK_MAIN();
