// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "app/Lernkopien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "db/Dateiersetzung.h"
#include "db/Fehler.h"

namespace {

// The permission bits themselves: WriteUser asks the system, which says yes to the superuser.
constexpr auto kSchreibrechte =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Both tests must hold: isWritable alone would pass a file without any write bit when the program
// runs as superuser, and the bit test alone would ignore who owns the file. A file that does not
// exist fails both, so it counts as not writable.
bool beschreibbar(const QFileInfo& info) {
    return info.isWritable() && (info.permissions() & kSchreibrechte);
}

QString absolut(const QString& pfad) {
    return QFileInfo(pfad).absoluteFilePath();
}

}  // namespace

bool f_schreibbar(const QString& pfad) {
    const QFileInfo datei(pfad);
    return beschreibbar(datei) && beschreibbar(QFileInfo(datei.absolutePath()));
}

Lernkopien::Lernkopien(QString arbeitsordner) : m_ordner(std::move(arbeitsordner)) {}

QList<Lernkopien::Paar> Lernkopien::lesen() const {
    QSettings ini(QDir(m_ordner).filePath(kDateiname), QSettings::IniFormat);
    QList<Paar> paare;
    const int n = ini.beginReadArray(QStringLiteral("kopien"));
    for (int i = 0; i < n; ++i) {
        ini.setArrayIndex(i);
        paare.append({ini.value(QStringLiteral("original")).toString(),
                      ini.value(QStringLiteral("kopie")).toString()});
    }
    ini.endArray();
    return paare;
}

void Lernkopien::schreiben(const QList<Paar>& paare) const {
    QSettings ini(QDir(m_ordner).filePath(kDateiname), QSettings::IniFormat);
    // The old array is removed first: a shorter list written over a longer one would otherwise
    // leave the higher-numbered entries in the file.
    ini.remove(QStringLiteral("kopien"));
    ini.beginWriteArray(QStringLiteral("kopien"), static_cast<int>(paare.size()));
    for (int i = 0; i < paare.size(); ++i) {
        ini.setArrayIndex(i);
        ini.setValue(QStringLiteral("original"), paare[i].original);
        ini.setValue(QStringLiteral("kopie"), paare[i].kopie);
    }
    ini.endArray();
    // Writing is forced here so that status() reports a failed write now, while the Fehler can
    // still reach the caller.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        throw Fehler(
            QStringLiteral("Die Liste der eigenen Kopien %1 kann nicht geschrieben werden.")
                .arg(QDir::toNativeSeparators(QDir(m_ordner).filePath(kDateiname))));
    }
}

QString Lernkopien::kopie(const QString& original) const {
    // Originals are stored as absolute paths (see anlegen), so a relative path has to be made
    // absolute to match. The first match decides, and anlegen keeps at most one entry per
    // original.
    const QString o = absolut(original);
    for (const Paar& p : lesen()) {
        if (p.original == o) {
            const QString k = QDir(m_ordner).filePath(p.kopie);
            // An entry whose copy the learner deleted answers empty, as if there were none.
            return QFileInfo(k).isFile() ? k : QString();
        }
    }
    return {};
}

QString Lernkopien::original(const QString& datenbank) const {
    const QFileInfo d(datenbank);
    // Only a file directly in the working folder can be a copy; the two folder paths are compared
    // as texts.
    if (d.absolutePath() != QFileInfo(m_ordner).absoluteFilePath()) {
        return {};
    }
    for (const Paar& p : lesen()) {
        if (p.kopie == d.fileName()) {
            return p.original;
        }
    }
    return {};
}

QString Lernkopien::anlegen(const QString& original) {
    const QFileInfo o(original);
    const QDir ordner(m_ordner);
    QString name = o.fileName();
    // Example: with "kurs.ssw" already there, the copy becomes "kurs (2).ssw", then "kurs
    // (3).ssw". For "a.b.ssw" the base is "a.b".
    for (int n = 2; QFileInfo::exists(ordner.filePath(name)); ++n) {
        name = QStringLiteral("%1 (%2).%3").arg(o.completeBaseName()).arg(n).arg(o.suffix());
    }
    const QString kopie = ordner.filePath(name);
    f_dateiKopieren(o.absoluteFilePath(), kopie);
    // A copy from a disc keeps the disc's read-only permissions otherwise.
    QFile::setPermissions(kopie, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QList<Paar> paare = lesen();
    // An earlier copy of the same original is forgotten here; its file stays in the folder.
    paare.removeIf([&](const Paar& p) { return p.original == o.absoluteFilePath(); });
    paare.append({o.absoluteFilePath(), name});
    // If the list cannot be written, the copy is removed: a copy that is not in the list would
    // never be found again, yet would still take its name.
    try {
        schreiben(paare);
    } catch (const Fehler&) {
        QFile::remove(kopie);
        throw;
    }
    return kopie;
}

void Lernkopien::verwerfen(const QString& kopie) {
    const QString name = QFileInfo(kopie).fileName();
    QList<Paar> paare = lesen();
    paare.removeIf([&](const Paar& p) { return p.kopie == name; });
    try {
        schreiben(paare);
    } catch (const Fehler&) {
        // The entry points at a file that is gone; the next opening asks again.
    }
    // The file is removed even when the list could not be written.
    QFile::remove(kopie);
}
