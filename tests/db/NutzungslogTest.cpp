// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "db/Fehler.h"
#include "db/Nutzungslog.h"
#include "db/Verschluesselung.h"
#include "formula/Codeseite.h"
#include "ui/Zufall.h"

TEST(Nutzungslog, ZeileHatPraefixDatumZeitUndEreignis) {
    // Seed 7 makes the random prefixes repeatable. 200 lines are drawn to cover many prefix
    // lengths.
    Zufall z(7);
    const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
    for (int n = 0; n < 200; ++n) {
        const QString zeile = f_logzeile(z, t, QStringLiteral("Logout total"));
        const qsizetype trenner = zeile.indexOf(QStringLiteral("//"));
        // The prefix before "//" is 4 to 19 characters long, and each of its characters has a code
        // from 64 to 94.
        ASSERT_GE(trenner, 4);
        ASSERT_LE(trenner, 19);
        for (qsizetype i = 0; i < trenner; ++i) {
            ASSERT_GE(zeile[i].unicode(), 64);
            ASSERT_LE(zeile[i].unicode(), 94);
        }
        // After the prefix comes the timestamp as day.month.year:hh:mm:ss, then a colon and the
        // event text.
        ASSERT_EQ(zeile.mid(trenner), QStringLiteral("//04.03.2026:05:06:07:Logout total"));
    }
}

TEST(Nutzungslog, HaengtVerschluesselteZeilenMitCrLfAn) {
    QTemporaryDir dir;
    Zufall z(1);
    f_log(dir.path(), z, QStringLiteral("Login: /x/demo.ssw"));
    f_log(dir.path(), z, QStringLiteral("Login: /x/demo.ssw"));
    QFile f(f_logdatei(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Two appended lines, each ending in CR LF, give three parts when split on LF, the last one
    // empty.
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[2].isEmpty());
    QStringList klar;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(zeilen[i].endsWith('\r'));
        // f_ausAnsi decodes the stored bytes, and f_logverschluesseln applied to them gives back
        // the plain line.
        klar << f_logverschluesseln(f_ausAnsi(zeilen[i].chopped(1)));
        EXPECT_TRUE(klar.last().endsWith(QStringLiteral(":Login: /x/demo.ssw")));
    }
    EXPECT_NE(klar[0], klar[1]);  // the random prefixes differ
}

TEST(Nutzungslog, FehlenderOrdnerGehtAnDenAufrufer) {
    Zufall z(1);
    // A missing folder throws Fehler instead of the line being dropped silently.
    EXPECT_THROW(f_log(QStringLiteral("/gibt/es/nicht"), z, QStringLiteral("Logout total")),
                 Fehler);
}
