// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/Freigaben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "db/Dateiersetzung.h"
#include "db/Fehler.h"

namespace {

// Layout of the file: an object whose "freigaben" array holds objects with "datenbank" and
// "befehl".
const QString kDatenbank = QStringLiteral("datenbank");
const QString kBefehl = QStringLiteral("befehl");
const QString kFreigaben = QStringLiteral("freigaben");

// One database under one name, however the path was written.
QString kennung(const QString& datenbank) {
    // canonicalFilePath resolves links and relative parts but is empty when the file does not
    // exist; the absolute path then still gives a fixed name.
    const QFileInfo info(datenbank);
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.absoluteFilePath() : echt;
}

// The answers kept so far; a file that is missing or unreadable holds none.
QJsonArray lesen(const QString& datei) {
    // An unparsable file, or one without the array, also yields an empty array, because the Qt
    // JSON accessors return empty values along the way.
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(f.readAll()).object().value(kFreigaben).toArray();
}

}  // namespace

Freigaben::Freigaben(QString datei) : m_datei(std::move(datei)) {}

QString Freigaben::imArbeitsordner(const QString& arbeitsordner) {
    return QDir(arbeitsordner).filePath(QStringLiteral("freigaben.json"));
}

bool Freigaben::erlaubt(const QString& datenbank, const QStringList& befehl) const {
    // The file is reread on each call; a match needs the same database name and the identical
    // list, order of arguments included.
    const QString db = kennung(datenbank);
    const QJsonArray gemerkt = lesen(m_datei);
    for (const QJsonValue& v : gemerkt) {
        const QJsonObject o = v.toObject();
        if (o.value(kDatenbank).toString() == db &&
            o.value(kBefehl).toVariant().toStringList() == befehl) {
            return true;
        }
    }
    return false;
}

void Freigaben::merken(const QString& datenbank, const QStringList& befehl) {
    // A command already kept for this database is not appended a second time.
    if (erlaubt(datenbank, befehl)) {
        return;
    }
    QJsonArray gemerkt = lesen(m_datei);
    gemerkt.append(QJsonObject{{kDatenbank, kennung(datenbank)},
                               {kBefehl, QJsonArray::fromStringList(befehl)}});
    // The whole list is written anew: the lambda writes the complete JSON to the path it is given,
    // and a failed open, short write or failed flush throws Fehler.
    const QByteArray json = QJsonDocument(QJsonObject{{kFreigaben, gemerkt}}).toJson();
    f_dateiErsetzen(m_datei, [&](const QString& temp) {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly) || f.write(json) != json.size() || !f.flush()) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                             .arg(QDir::toNativeSeparators(m_datei)));
        }
    });
}
