// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/MediaPfad.h"

#include <QDir>
#include <QFileInfo>

QString MediaPfad::finden(const QString& ordner, const QString& name) {
    // An empty folder or name finds nothing instead of resolving to the folder itself or the
    // current directory.
    if (ordner.isEmpty() || name.isEmpty()) {
        return {};
    }
    QString rel = QDir::fromNativeSeparators(name);
    // fromNativeSeparators turns "\" into "/" only on Windows; the explicit replace does it on
    // every platform.
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString basis =
        QDir::fromNativeSeparators(ordner).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The name as written is tried first; only when that is not an existing file does the
    // case-insensitive walk run.
    const QString direkt = QDir(basis).filePath(rel);
    if (QFileInfo(direkt).isFile()) {
        return direkt;
    }
    // Part by part without regard to case.
    QDir dir(basis);
    if (!dir.exists()) {
        return {};
    }
    // Empty parts from doubled or leading slashes are dropped. Example: "Bilder\\Kreis.PNG" enters
    // the folder matching "bilder", then returns the file matching "kreis.png".
    const QStringList teile = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const bool letztes = i == teile.size() - 1;
        // Every part but the last must match a folder, the last a file; hidden entries count.
        // Among names differing only in case, the first listed wins.
        const QStringList eintraege = dir.entryList((letztes ? QDir::Files : QDir::Dirs) |
                                                    QDir::NoDotAndDotDot | QDir::Hidden);
        QString gefunden;
        for (const QString& e : eintraege) {
            if (e.compare(teile[i], Qt::CaseInsensitive) == 0) {
                gefunden = e;
                break;
            }
        }
        if (gefunden.isEmpty()) {
            return {};
        }
        if (letztes) {
            return dir.filePath(gefunden);
        }
        if (!dir.cd(gefunden)) {
            return {};
        }
    }
    return {};
}

QString MediaPfad::suchen(const QStringList& ordner, const QString& name) {
    // Folders are tried in order; an empty folder entry finds nothing and the next is tried.
    for (const QString& o : ordner) {
        const QString p = finden(o, name);
        if (!p.isEmpty()) {
            return p;
        }
    }
    return {};
}

QString MediaPfad::mitEndung(const QString& pfad, const QString& endung) {
    const QFileInfo info(pfad);
    // completeBaseName drops only the last extension: "a.b.wmf" becomes "a.b.png" in the same
    // folder.
    return info.dir().filePath(info.completeBaseName() + endung);
}

QString MediaPfad::nebenDatenbank(const QString& datenbank, const QString& unterordner) {
    if (datenbank.isEmpty()) {
        return {};
    }
    return QFileInfo(datenbank).absoluteDir().filePath(unterordner) + QLatin1Char('/');
}
