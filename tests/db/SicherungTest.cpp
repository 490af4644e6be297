// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDir>

#include "common/Fixture.h"
#include "db/Sicherung.h"

namespace {

class SicherungTest : public ::testing::Test {
protected:
    void SetUp() override { datenbank = bauen(dir, kleineQuelle()); }
    QTemporaryDir dir;
    QString datenbank;
    Sicherung sicherung{dir.path()};
};

}  // namespace

TEST_F(SicherungTest, NurEineLesbareNotizMachtBekannt) {
    EXPECT_FALSE(sicherung.bekannt(datenbank));
    sicherung.sichern(datenbank);
    EXPECT_TRUE(sicherung.bekannt(datenbank));
    EXPECT_EQ(inhalt(sicherung.pfad()), inhalt(datenbank));

    // A note cut short or written by something else makes nothing known.
    const QByteArray notiz = inhalt(sicherung.standPfad());
    for (const QByteArray& anders :
         {notiz.left(notiz.indexOf("datei=") + 12), QByteArray("datei=1 2 3\n"), QByteArray()}) {
        schreiben(sicherung.standPfad(), anders);
        EXPECT_FALSE(sicherung.bekannt(datenbank)) << anders.toStdString();
    }
    schreiben(sicherung.standPfad(), notiz);
    EXPECT_TRUE(sicherung.bekannt(datenbank));
    // Changed through SQLite, as another program would: known no more.
    Database::oeffnen(datenbank)->ausfuehrenNativ("UPDATE \"01\" SET nutzung = 1");
    EXPECT_FALSE(sicherung.bekannt(datenbank));
}

TEST_F(SicherungTest, OhneNotizIstNichtsBekanntDieSicherungSteht) {
    // The note's place is taken by a folder: the backup is made all the same, and the file
    // stays unknown, so the next opening checks it again.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sicherung.stand"));
    sicherung.sichern(datenbank);
    EXPECT_EQ(inhalt(sicherung.pfad()), inhalt(datenbank));
    EXPECT_FALSE(sicherung.bekannt(datenbank));
    Database::oeffnen(datenbank)->ausfuehrenNativ("UPDATE \"01\" SET nutzung = 1");
    sicherung.verlassen(datenbank);
    EXPECT_FALSE(sicherung.bekannt(datenbank));
}
