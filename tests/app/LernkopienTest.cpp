// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Lernkopien.h"
#include "common/Fixture.h"
#include "db/Fehler.h"

namespace {
const QFileDevice::Permissions kNurLesen =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
const QFileDevice::Permissions kLesenSchreiben = kNurLesen | QFileDevice::WriteOwner;
const QFileDevice::Permissions kOrdner =
    kNurLesen | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
}  // namespace

TEST(Lernkopien, SchreibbarSindDateiUndOrdner) {
    QTemporaryDir d;
    const QString datei = d.filePath("kurs.ssw");
    schreiben(datei, "x");
    EXPECT_TRUE(f_schreibbar(datei));
    ASSERT_TRUE(QFile::setPermissions(datei, kNurLesen));
    EXPECT_FALSE(f_schreibbar(datei));  // also for the superuser
    ASSERT_TRUE(QFile::setPermissions(datei, kLesenSchreiben));
    // A folder without write permission: no journal can be written beside the file.
    ASSERT_TRUE(QFile::setPermissions(d.path(), kOrdner));
    EXPECT_FALSE(f_schreibbar(datei));
    ASSERT_TRUE(QFile::setPermissions(d.path(), kOrdner | QFileDevice::WriteOwner));
}

TEST(Lernkopien, MerktSichOriginalUndKopie) {
    QTemporaryDir arbeit;
    QTemporaryDir freigabe;
    const QString original = freigabe.filePath("kurs.ssw");
    schreiben(original, "Aufgaben");
    ASSERT_TRUE(QFile::setPermissions(original, kNurLesen));
    schreiben(arbeit.filePath("kurs.ssw"), "eigener Kurs");  // the name is taken

    Lernkopien k(arbeit.path());
    EXPECT_TRUE(k.kopie(original).isEmpty());
    const QString kopie = k.anlegen(original);
    EXPECT_EQ(kopie, arbeit.filePath("kurs (2).ssw"));
    EXPECT_EQ(inhalt(kopie), "Aufgaben");
    EXPECT_TRUE(f_schreibbar(kopie));
    EXPECT_EQ(inhalt(arbeit.filePath("kurs.ssw")), "eigener Kurs");

    // Another start finds it in both directions; a file of another folder is no copy.
    const Lernkopien spaeter(arbeit.path());
    EXPECT_EQ(spaeter.kopie(original), kopie);
    EXPECT_EQ(spaeter.kopie(freigabe.filePath("./kurs.ssw")), kopie);
    EXPECT_EQ(spaeter.original(kopie), original);
    EXPECT_TRUE(spaeter.original(arbeit.filePath("kurs.ssw")).isEmpty());
    EXPECT_TRUE(spaeter.original(freigabe.filePath("kurs (2).ssw")).isEmpty());

    // A second original of the same name gets the next name; a copy thrown away is forgotten.
    QTemporaryDir andere;
    const QString zweites = andere.filePath("kurs.ssw");
    schreiben(zweites, "anderer Kurs");
    const QString kopie3 = k.anlegen(zweites);
    EXPECT_EQ(kopie3, arbeit.filePath("kurs (3).ssw"));
    k.verwerfen(kopie3);
    EXPECT_FALSE(QFileInfo::exists(kopie3));
    EXPECT_TRUE(k.kopie(zweites).isEmpty());
    EXPECT_EQ(k.kopie(original), kopie);

    // Deleted by the learner: there is no copy any more.
    ASSERT_TRUE(QFile::remove(kopie));
    EXPECT_TRUE(k.kopie(original).isEmpty());
    QFile::setPermissions(original, kLesenSchreiben);

    // An original that cannot be read leaves nothing behind.
    EXPECT_THROW(k.anlegen(freigabe.filePath("fehlt.ssw")), Fehler);
    EXPECT_FALSE(QFileInfo::exists(arbeit.filePath("fehlt.ssw")));
}
