// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"

namespace {

mode_t modus(const QString& pfad) {
    struct stat s {};
    ::stat(QFile::encodeName(pfad).constData(), &s);
    return s.st_mode & 07777;
}

void modusSetzen(const QString& pfad, mode_t m) {
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), m), 0);
}

void schreibe(const QString& temp, const QByteArray& daten) {
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size()) {
        throw Fehler(QStringLiteral("schreiben"));
    }
}

// The number of a process that has ended.
pid_t beendeterProzess() {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::_exit(0);
    }
    ::waitpid(kind, nullptr, 0);
    return kind;
}

QStringList dateien(const QString& ordner) {
    QStringList l = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
    l.sort();
    return l;
}

QStringList sortiert(QStringList l) {
    l.sort();
    return l;
}

}  // namespace

// A replaced file keeps who may read and write it, also when the replacement is a copy.
TEST(Dateiersetzung, BehaeltDieZugriffsrechte) {
    QTemporaryDir dir;
    const QString quelle = dir.filePath("quelle");
    schreiben(quelle, "neu");
    modusSetzen(quelle, 0644);
    for (const mode_t m : {0600, 0640, 0444, 0750}) {
        SCOPED_TRACE(m);
        const QString ziel = dir.filePath(QStringLiteral("ziel%1").arg(m, 0, 8));
        schreiben(ziel, "alt");
        modusSetzen(ziel, m);
        f_dateiErsetzen(ziel, [](const QString& temp) { schreibe(temp, "ersetzt"); });
        EXPECT_EQ(inhalt(ziel), "ersetzt");
        EXPECT_EQ(modus(ziel), m);
        f_dateiKopieren(quelle, ziel);
        EXPECT_EQ(inhalt(ziel), "neu");
        EXPECT_EQ(modus(ziel), m);
    }
    // A new file gets what the user's umask gives, not the source's mode.
    const mode_t maske = ::umask(022);
    modusSetzen(quelle, 0600);
    f_dateiKopieren(quelle, dir.filePath("frisch"));
    EXPECT_EQ(modus(dir.filePath("frisch")), 0644);
    ::umask(maske);
}

// The leftovers of crashed replacements of the same file go; those of a process still writing,
// and those of other files, stay until their own turn.
TEST(Dateiersetzung, EntferntResteAbgestuerzterErsetzungen) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath("kurs.ssw");
    schreiben(ziel, "alt");
    const QString tot = QStringLiteral(".kurs.ssw.neu-%1-0").arg(beendeterProzess());
    const QString eigenerAlter = QStringLiteral(".kurs.ssw.neu-%1-99999").arg(::getpid());
    const QString lebt = QStringLiteral(".kurs.ssw.neu-%1-3").arg(::getppid());
    const QString anderer = QStringLiteral(".andere.ssw.neu-%1-0").arg(beendeterProzess());
    const QString aehnlich = QStringLiteral(".kurs.ssw.neu-x-0");
    for (const QString& n : {tot, eigenerAlter, lebt, anderer, aehnlich}) {
        schreiben(dir.filePath(n), QByteArray(4096, 'x'));
    }

    f_dateiErsetzen(ziel, [](const QString& temp) { schreibe(temp, "neu"); });
    EXPECT_EQ(inhalt(ziel), "neu");
    EXPECT_EQ(dateien(dir.path()), sortiert({anderer, aehnlich, lebt, "kurs.ssw"}));

    // At start the whole working folder is cleared of them.
    f_resteImOrdnerEntfernen(dir.path());
    EXPECT_EQ(dateien(dir.path()), sortiert({aehnlich, lebt, "kurs.ssw"}));
}

// kill -9 while the new content is being written: the target stays the old file, the copy is
// left behind, and the next start removes it.
TEST(Dateiersetzung, KopieEinesAbgebrochenenProzessesVerschwindet) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath("sicherung.sss");
    schreiben(ziel, "alt");
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        try {
            f_dateiErsetzen(ziel, [&](const QString& temp) {
                schreibe(temp, QByteArray(1 << 20, 'n'));
                [[maybe_unused]] const ssize_t n = ::write(rohr[1], "x", 1);
                ::pause();  // killed here
            });
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(rohr[1]);
    char c = 0;
    ASSERT_EQ(::read(rohr[0], &c, 1), 1);
    ::close(rohr[0]);
    ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const QStringList vorher = dateien(dir.path());
    ASSERT_EQ(vorher.size(), 2);
    EXPECT_TRUE(vorher[0].startsWith(QStringLiteral(".sicherung.sss.neu-%1-").arg(kind)));
    EXPECT_EQ(QFileInfo(dir.filePath(vorher[0])).size(), 1 << 20);
    EXPECT_EQ(inhalt(ziel), "alt");
    f_resteImOrdnerEntfernen(dir.path());
    EXPECT_EQ(dateien(dir.path()), QStringList({"sicherung.sss"}));
}
