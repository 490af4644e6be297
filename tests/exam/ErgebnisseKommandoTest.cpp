// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// elvaris-db ergebnisse: the class overview of an exam room on the command line.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "exam/Klassenuebersicht.h"
#include "exam/Raumfixture.h"
#include "formula/Formelcompclass.h"

namespace {

// code stays -1 when the process did not finish in time, so a hang fails the exit-code check
// instead of passing as success or a known error.
struct Aufruf {
    int code = -1;
    QString aus;
    QString fehler;
};

// Runs the built elvaris-db with the given arguments and waits up to 60 seconds for it to finish.
Aufruf elvarisDb(const QStringList& argumente, const QString& datenordner = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The teacher's own working folder lies below XDG_DATA_HOME; never the real one.
    QTemporaryDir leer;
    // Without datenordner, XDG_DATA_HOME points at an empty temporary folder, so no teacher folder
    // is found there. leer lives until the process has finished.
    env.insert(QStringLiteral("XDG_DATA_HOME"), datenordner.isEmpty() ? leer.path() : datenordner);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ELVARIS_DB), argumente);
    if (!p.waitForFinished(60000)) {
        // On timeout, the default Aufruf is returned, with code -1 and empty output.
        return {};
    }
    // Both streams are decoded as UTF-8, so names such as Özdemir compare correctly.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const Pruefling kAnna{"Meier", "Anna", "", "10a"};
// Both candidates are in group 10a.
const Pruefling kCan{"Özdemir", "Can", "", "10a"};

}  // namespace

TEST(ErgebnisseKommando, GibtDieKlasseAusUndSchreibtCsv) {
    Pruefungsraum raum(4, 4);
    // Anna answered everything right and handed in after 600 s, shown as 10,0 min. Can left
    // everything blank and was still writing after 90 s, shown as 1,5 min.
    raum.kandidat(kAnna, alle(Antwort::Richtig), Ergebnisstand::Status::Abgegeben, 600);
    raum.kandidat(kCan, alle(Antwort::Leer), Ergebnisstand::Status::Laeuft, 90);
    // A text file among the results must be listed as not counted rather than stop the run.
    schreiben(QDir(raum.ergebnisse()).filePath("notizen.txt"), "Bitte leise sein.\n");
    QTemporaryDir ziel;
    const QString csv = ziel.filePath("klasse.csv");

    const Aufruf a =
        elvarisDb({"ergebnisse", raum.raum(), "--csv", csv, "--arbeitsordner", raum.lehrer()});
    EXPECT_EQ(a.code, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.fehler, QString());
    Formelcompclass formel;
    // The same overview, computed in this process, must match the command's output exactly.
    const Klassenuebersicht k = f_klassenuebersicht(raum.raum(), raum.lehrer(), formel);
    // What the window's overview reads, printed.
    EXPECT_EQ(a.aus, f_klassenText(k));
    EXPECT_TRUE(
        a.aus.contains("Anna Meier (10a)\tabgegeben\t4 von 4 Aufgaben beantwortet\t"
                       "10,0 min\t10 von 10 Punkten\t100 %\tNote 1\n"));
    EXPECT_TRUE(
        a.aus.contains("Can Özdemir (10a)\tläuft\t0 von 4 Aufgaben beantwortet\t"
                       "1,5 min\t0 von 10 Punkten\t0 %\tNote 6\n"));
    EXPECT_TRUE(a.aus.contains("Nicht gezählt: notizen.txt (beschädigt oder keine Datenbank"));
    // The CSV file starts with the UTF-8 byte order mark EF BB BF, followed by the same CSV text
    // the library builds.
    EXPECT_EQ(inhalt(csv), QByteArray("\xEF\xBB\xBF") + f_klassenCsv(k).toUtf8());
}

TEST(ErgebnisseKommando, FehlerEndenMitMeldung) {
    Pruefungsraum raum(4, 4);
    QTemporaryDir leer;
    const QString fehlt = leer.filePath("gibtsnicht");
    const auto nativ = [](const QString& p) { return QDir::toNativeSeparators(p); };
    struct Fall {
        QStringList argumente;
        int code;
        QString meldung;  // the start of stderr
    };
    // Wrong arguments end with code 2 and the usage text: none, an option without its value, or an
    // extra path. Folders or files that cannot be used end with code 1 and a message. Only the
    // start of stderr is compared.
    const std::vector<Fall> faelle = {
        {{"ergebnisse"}, 2, "Aufruf:\n"},
        {{"ergebnisse", raum.raum(), "--csv"}, 2, "Aufruf:\n"},
        {{"ergebnisse", raum.raum(), "--arbeitsordner"}, 2, "Aufruf:\n"},
        {{"ergebnisse", raum.raum(), leer.path()}, 2, "Aufruf:\n"},
        {{"ergebnisse", leer.path()},
         1,
         "elvaris-db: Im Ordner " + nativ(leer.path()) + " liegt keine freigegebene Prüfung.\n"},
        {{"ergebnisse", fehlt},
         1,
         "elvaris-db: Der Ordner " + nativ(fehlt) + " ist nicht vorhanden.\n"},
        {{"ergebnisse", raum.raum(), "--csv", leer.filePath("fehlt/klasse.csv")},
         1,
         "elvaris-db: Die Datei " + nativ(leer.filePath("fehlt/klasse.csv"))},
    };
    for (const Fall& f : faelle) {
        const Aufruf a = elvarisDb(f.argumente);
        EXPECT_EQ(a.code, f.code) << f.argumente.join(' ').toStdString();
        EXPECT_TRUE(a.fehler.startsWith(f.meldung))
            << f.argumente.join(' ').toStdString() << ": " << a.fehler.toStdString();
    }
    // The failed CSV write did not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(leer.filePath("fehlt")));
}

TEST(ErgebnisseKommando, OhneLoesungenBewertetMitDemArbeitsordnerDerLehrkraft) {
    // The candidates see no results: the room holds no solutions, only the teacher's copies do.
    Pruefungsraum raum(4, 4, 1, false);
    raum.kandidat(kAnna, alle(Antwort::Richtig), Ergebnisstand::Status::Abgegeben, 600);
    const QString zeile =
        "Anna Meier (10a)\tabgegeben\t4 von 4 Aufgaben beantwortet\t10,0 min\t"
        "10 von 10 Punkten\t100 %\tNote 1\n";

    // Without the teacher's folder the full exam is missing, and the message names it.
    Aufruf a = elvarisDb({"ergebnisse", raum.raum()});
    // Without any teacher folder, the command fails with code 1 and prints nothing to stdout.
    EXPECT_EQ(a.code, 1);
    EXPECT_TRUE(a.fehler.contains("fehlt die vollständige Prüfung")) << a.fehler.toStdString();
    EXPECT_EQ(a.aus, QString());

    a = elvarisDb({"ergebnisse", raum.raum(), "--arbeitsordner", raum.lehrer()});
    EXPECT_EQ(a.code, 0) << a.fehler.toStdString();
    EXPECT_TRUE(a.aus.contains(zeile)) << a.aus.toStdString();

    // Without --arbeitsordner: the teacher's own working folder, where the program keeps them.
    QTemporaryDir daten;
    // The teacher's copies are searched for in f_lehrerordner below XDG_DATA_HOME/Elvaris for the
    // exam's id. Copying them there and pointing XDG_DATA_HOME at daten lets the command find them
    // without --arbeitsordner.
    const QString eigen = QDir(daten.path()).filePath("Elvaris");
    const QString id = raum.freigabe.id;
    ASSERT_TRUE(QDir().mkpath(f_lehrerordner(eigen, id)));
    for (const QString& d : raum.freigabe.lehrerdateien) {
        ASSERT_TRUE(
            QFile::copy(d, QDir(f_lehrerordner(eigen, id)).filePath(QFileInfo(d).fileName())));
    }
    a = elvarisDb({"ergebnisse", raum.raum()}, daten.path());
    EXPECT_EQ(a.code, 0) << a.fehler.toStdString();
    EXPECT_TRUE(a.aus.contains(zeile)) << a.aus.toStdString();
}
