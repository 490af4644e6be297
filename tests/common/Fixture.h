// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Task databases for tests, built with the same builder as the demo database.

#include <fcntl.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "db/Aufgabenquelle.h"
#include "db/Database.h"
#include "db/Grunddaten.h"
#include "db/Nutzungslog.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "formula/Codeseite.h"

// A small database: two main areas, unit groups, basic data and a handful of tasks.
inline QJsonObject kleineQuelle() {
    QJsonObject q;
    q.insert("datenbanktyp", 0);
    q.insert("letztenote", 6);
    q.insert("zugang", "AB-xyz-geheim1");
    q.insert("grunddaten", QJsonObject{{"fach", "Elektrotechnik"},
                                       {"notengrenze", QJsonArray{90, 80, 70, 60, 50, 40}},
                                       {"pfadbilder", "/medien/bilder/"}});
    q.insert("themen",
             QJsonArray{
                 QJsonObject{
                     {"name", "Gleichstrom"},
                     {"teilgebiete",
                      QJsonArray{QJsonObject{{"name", "Grundlagen"},
                                             {"themen", QJsonArray{"Strom", "Spannung"}}},
                                 QJsonObject{{"name", "Schaltungen"}, {"themen", QJsonArray{}}}}}},
                 QJsonObject{{"name", "Wechselstrom"}, {"teilgebiete", QJsonArray{}}}});
    q.insert("einheiten", QJsonArray{"V=1;mV=1000", "A=1;mA=1000", "K=*0;°C=*273,15"});
    QJsonArray aufgaben;
    const char* stichworte[][2] = {
        {"ohm", "Strom"}, {"Ärger", "Spannung"}, {"Ampere", ""}, {"strom", "Zeit"}};
    for (int i = 0; i < 4; ++i) {
        aufgaben.append(
            QJsonObject{{"freieantwort", QStringLiteral("A%1").arg(i + 1)},
                        {"Grundtyp", i % 6},
                        {"Aufgabe", i == 2 ? QString() : QStringLiteral("Frage %1").arg(i + 1)},
                        {"Stichwort1", stichworte[i][0]},
                        {"Stichwort2", stichworte[i][1]},
                        {"Stichwort4", i == 3 ? "Tour A" : ""},
                        {"Gebiet1", i % 2},
                        {"webtask", 10 - i},
                        {"Zeit", 60}});
    }
    q.insert("aufgaben", aufgaben);
    return q;
}

inline QString bauen(const QTemporaryDir& dir, const QJsonObject& quelle,
                     const QString& name = QStringLiteral("test.ssw")) {
    const QString pfad = dir.filePath(name);
    f_datenbankBauen(quelle, pfad);
    return pfad;
}

// Sets the database type (Stru-4-1 row 19) of a built database.
inline void datenbanktypSetzen(const QString& pfad, int typ) {
    auto db = Database::oeffnen(pfad);
    db->ausfuehrenNativ(QStringLiteral("UPDATE \"Stru-4-1\" SET \"gh%-(((fg\" = '%1' WHERE "
                                       "rowid = (SELECT rowid FROM \"Stru-4-1\" ORDER BY rowid "
                                       "LIMIT 1 OFFSET 18)")
                            .arg(typ));
}

#ifdef ELVARIS_DEMO_DB
// The built demo database, writable, with its pictures in "Bilder" of a working folder, as a
// learner finds them; returns the database's path.
inline QString demoKopieren(const QTemporaryDir& arbeit) {
    const QString demo = arbeit.filePath(QStringLiteral("demo.ssw"));
    QFile::remove(demo);
    if (!QFile::copy(QStringLiteral(ELVARIS_DEMO_DB), demo)) {
        return {};
    }
    QFile::setPermissions(demo, QFile::ReadOwner | QFile::WriteOwner);
    QDir(arbeit.path()).mkdir(QStringLiteral("Bilder"));
    const QDir bilder(QStringLiteral(ELVARIS_DEMO_BILDER));
    for (const QString& b : bilder.entryList(QDir::Files)) {
        QFile::copy(bilder.filePath(b), arbeit.filePath(QStringLiteral("Bilder/") + b));
    }
    return demo;
}

// The demo's attachments (HTML pages, animation, sound, video) in the working folder, with
// their subfolders, as a learner finds them beside the pictures.
inline void medienKopieren(const QTemporaryDir& arbeit) {
    const QDir demo = QFileInfo(QStringLiteral(ELVARIS_DEMO_DB)).absoluteDir();
    for (const char* ordner : {"HTML", "animation", "wave", "video"}) {
        QDirIterator it(demo.filePath(QString::fromLatin1(ordner)), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString quelle = it.next();
            const QString ziel = QDir(arbeit.path()).filePath(demo.relativeFilePath(quelle));
            QDir().mkpath(QFileInfo(ziel).absolutePath());
            QFile::copy(quelle, ziel);
        }
    }
}
#endif

inline QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline void schreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(daten);
}

// The first page of a table or index of a database (1-based).
inline int wurzelseite(const QString& pfad, const QString& name) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    auto rs = db->oeffneRecordset(
        QStringLiteral("SELECT rootpage AS gezeit FROM sqlite_master WHERE name = '%1'").arg(name),
        Database::Art::Snapshot);
    return rs->eof() ? 0 : rs->feld(QStringLiteral("gezeit")).toInt();
}

// Overwrites page `seite` (1-based) of a database file with noise, as a failing disk or another
// program might: the size and the time of the last change stay as they were.
inline void seiteStoeren(const QString& pfad, int seite) {
    struct stat vorher {};
    ::stat(QFile::encodeName(pfad).constData(), &vorher);
    QByteArray daten = inhalt(pfad);
    const int groesse = (static_cast<quint8>(daten[16]) << 8) | static_cast<quint8>(daten[17]);
    for (int i = 0; i < groesse; ++i) {
        daten[(seite - 1) * groesse + i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    QFile f(pfad);
    f.open(QIODevice::ReadWrite);
    f.write(daten);
    f.close();
    const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0);
}

// The events of the usage log in the working folder, unscrambled, without prefix and time.
inline QStringList logereignisse(const QString& startpfad) {
    QFile f(f_logdatei(startpfad));
    QStringList l;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& z : f.readAll().split('\n')) {
            if (!z.isEmpty()) {
                const QString klar = f_logverschluesseln(f_ausAnsi(z.chopped(1)));
                l << klar.mid(klar.indexOf(QStringLiteral("//")) + 2 + 20);
            }
        }
    }
    return l;
}

// A name for test output that says the database type.
inline std::string datenbanktypName(Datenbanktyp t) {
    static const char* const namen[] = {"Typ0_MitAntwortfeld", "Typ1_OhneSelbstbewertung",
                                        "Typ2_Stichwort4", "Typ3_Touren", "Typ4_Touren4"};
    const int i = static_cast<int>(t);
    return i >= 0 && i < 5 ? namen[i] : "Typ" + std::to_string(i);
}
