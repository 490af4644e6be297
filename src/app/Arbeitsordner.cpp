#include "app/Arbeitsordner.h"

#include <QDir>
#include <QDirIterator>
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
