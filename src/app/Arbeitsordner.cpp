// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "app/Arbeitsordner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

#include "db/Dateiersetzung.h"
#include "db/Fehler.h"

namespace {

// What the program expects in its working folder; the folders hold the demo's media.
const std::array<const char*, 3> kDateien = {"demo.ssw", "pause.png", "exec.dll"};
const std::array<const char*, 5> kMedienordner = {"Bilder", "wave", "video", "animation", "HTML"};

// A copy appears under its name only when it is complete, and never over an existing file.
void kopieren(const QString& quelle, const QString& ziel) {
    if (QFileInfo::exists(ziel)) {
        return;
    }
    try {
        f_dateiKopieren(quelle, ziel);
    } catch (const Fehler& f) {
        throw Fehler(QStringLiteral("Die Datei %1 kann nicht in den Arbeitsordner kopiert werden.")
                         .arg(QDir::toNativeSeparators(ziel)) +
                     QLatin1Char('\n') + f.text());
    }
}

const QString kDemo = QStringLiteral("demo.ssw");
const QString kHerkunft = QStringLiteral("demo.herkunft");

// What identifies a shared demo: its size and time, and its checksum for when only those
// changed (a package that brings the same demo again).
struct Demostand {
    qint64 groesse = -1;
    qint64 zeit = 0;  // ms since the epoch, the file's modification time
    QByteArray pruefsumme;

    bool gleich(const Demostand& b) const { return groesse == b.groesse && zeit == b.zeit; }
};

// The state of `datei`; with the checksum only when `mitSumme`. groesse -1 when unreadable.
Demostand stand(const QString& datei, bool mitSumme) {
    Demostand d;
    const QFileInfo i(datei);
    if (!i.isFile()) {
        return d;
    }
    d.groesse = i.size();
    d.zeit = i.lastModified().toMSecsSinceEpoch();
    if (mitSumme) {
        QFile f(datei);
        QCryptographicHash h(QCryptographicHash::Sha256);
        if (!f.open(QIODevice::ReadOnly) || !h.addData(&f)) {
            d.groesse = -1;
            return d;
        }
        d.pruefsumme = h.result().toHex();
    }
    return d;
}

// The note "groesse zeit pruefsumme"; groesse -1 when there is none or it cannot be read.
Demostand herkunftLesen(const QString& ordner) {
    QFile f(QDir(ordner).filePath(kHerkunft));
    Demostand d;
    if (!f.open(QIODevice::ReadOnly)) {
        return d;
    }
    const QList<QByteArray> teile = f.readAll().trimmed().split(' ');
    bool ok1 = false;
    bool ok2 = false;
    if (teile.size() == 3) {
        d.groesse = teile[0].toLongLong(&ok1);
        d.zeit = teile[1].toLongLong(&ok2);
        d.pruefsumme = teile[2];
    }
    if (!ok1 || !ok2) {
        d.groesse = -1;
    }
    return d;
}

void herkunftSchreiben(const QString& ordner, const Demostand& d) {
    const QByteArray text = QByteArray::number(d.groesse) + ' ' + QByteArray::number(d.zeit) + ' ' +
                            d.pruefsumme + '\n';
    f_dateiErsetzen(QDir(ordner).filePath(kHerkunft), [&](const QString& temp) {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.flush()) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                             .arg(QDir::toNativeSeparators(QDir(ordner).filePath(kHerkunft))));
        }
    });
}

}  // namespace

QString f_eigenerArbeitsordner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString f_programmdaten(const QString& programmordner) {
    const QDir p(programmordner);
    for (const QString& kandidat : {p.filePath(QStringLiteral(ELVARIS_DATEN_RELATIV)),
                                    p.filePath(QStringLiteral("../demo"))}) {
        if (QFileInfo(QDir(kandidat).filePath(QStringLiteral("demo.ssw"))).isFile()) {
            return QDir::cleanPath(kandidat);
        }
    }
    return {};
}

void f_arbeitsordnerEinrichten(const QString& ordner, const QString& programmdaten) {
    if (ordner.isEmpty() || !QDir().mkpath(ordner)) {
        throw Fehler(QStringLiteral("Der Arbeitsordner %1 kann nicht angelegt werden.")
                         .arg(QDir::toNativeSeparators(ordner)));
    }
    if (programmdaten.isEmpty()) {
        return;
    }
    const QDir von(programmdaten);
    const QDir nach(ordner);
    for (const char* name : kDateien) {
        const QString n = QString::fromLatin1(name);
        if (QFileInfo(von.filePath(n)).isFile()) {
            kopieren(von.filePath(n), nach.filePath(n));
        }
    }
    for (const char* name : kMedienordner) {
        const QDir quelle(von.filePath(QString::fromLatin1(name)));
        if (!quelle.exists()) {
            continue;
        }
        // With their subfolders: the formula collection and the help live below HTML.
        QDirIterator it(quelle.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            const QString ziel = nach.filePath(von.relativeFilePath(datei));
            if (!QDir().mkpath(QFileInfo(ziel).absolutePath())) {
                throw Fehler(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.")
                                 .arg(QDir::toNativeSeparators(QFileInfo(ziel).absolutePath())));
            }
            kopieren(datei, ziel);
        }
    }
}

bool f_neuereDemo(const QString& ordner, const QString& programmdaten) {
    if (programmdaten.isEmpty() || !QFileInfo(QDir(ordner).filePath(kDemo)).isFile()) {
        return false;
    }
    const QString geteilt = QDir(programmdaten).filePath(kDemo);
    const Demostand jetzt = stand(geteilt, false);
    if (jetzt.groesse < 0) {
        return false;
    }
    const Demostand notiert = herkunftLesen(ordner);
    if (notiert.groesse >= 0 && notiert.gleich(jetzt)) {
        return false;  // the usual start: nothing read but two file states
    }
    const Demostand mitSumme = stand(geteilt, true);
    if (mitSumme.groesse < 0) {
        return false;
    }
    if (notiert.groesse < 0 || notiert.pruefsumme == mitSumme.pruefsumme) {
        // No note yet, or the same demo touched anew: nothing to offer; noted as it is now.
        try {
            herkunftSchreiben(ordner, mitSumme);
        } catch (const Fehler&) {
            // asked again next time, no harm
        }
        return false;
    }
    // Another demo; an older one (a package put back) is not offered.
    return mitSumme.zeit > notiert.zeit;
}

QString f_demoAlterName(const QString& ordner, const QDate& heute) {
    const QDir d(ordner);
    const QString stamm = QStringLiteral("demo-bis-") + heute.toString(Qt::ISODate);
    QString name = d.filePath(stamm + QStringLiteral(".ssw"));
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = d.filePath(stamm + QStringLiteral("-%1.ssw").arg(n));
    }
    return name;
}

QString f_demoErneuern(const QString& ordner, const QString& programmdaten, const QDate& heute) {
    const QString kopie = QDir(ordner).filePath(kDemo);
    const QString alt = f_demoAlterName(ordner, heute);
    // The progress is copied aside first; only then does the new demo replace the copy, in one
    // rename. A failure in between leaves the learner's copy where it was.
    try {
        f_kopieren(kopie, alt);
    } catch (const Fehler& f) {
        throw Fehler(QStringLiteral("Die bisherige Demo kann nicht als %1 aufbewahrt werden.")
                         .arg(QDir::toNativeSeparators(alt)) +
                     QLatin1Char('\n') + f.text());
    }
    const QString geteilt = QDir(programmdaten).filePath(kDemo);
    try {
        f_dateiKopieren(geteilt, kopie);
    } catch (const Fehler& f) {
        QFile::remove(alt);
        throw Fehler(
            QStringLiteral("Die neue Demo kann nicht in den Arbeitsordner kopiert werden.") +
            QLatin1Char('\n') + f.text());
    }
    try {
        herkunftSchreiben(ordner, stand(geteilt, true));
    } catch (const Fehler&) {
        // the new demo is in place; without a note it simply counts as the current one
        QFile::remove(QDir(ordner).filePath(kHerkunft));
    }
    return alt;
}

void f_demoVermerken(const QString& ordner, const QString& programmdaten) {
    herkunftSchreiben(ordner, stand(QDir(programmdaten).filePath(kDemo), true));
}
