// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Nutzungslog.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "db/Fehler.h"
#include "db/Verschluesselung.h"
#include "formula/Codeseite.h"
#include "ui/Zufall.h"

namespace {
// Round to the nearest whole number, halves to even, as the classic CInt does.
int ganzzahl(double x) {
    // std::nearbyint rounds in the current rounding mode, which is round-half-to-even unless it
    // has been changed. For example, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}
}  // namespace

QString f_logdatei(const QString& startpfad) {
    return QDir(startpfad).filePath(QStringLiteral("semseq.log"));
}

QString f_logzeile(Zufall& zufall, const QDateTime& zeitpunkt, const QString& ereignis) {
    // If naechste() returns 0.5, n = round(10.5) = 10 (half to even), so the loop adds 11 prefix
    // characters, because it runs from 0 through n inclusive.
    const int n = ganzzahl(15.0 * zufall.naechste() + 3.0);
    QString zeile;
    for (int i = 0; i <= n; ++i) {
        // Each prefix character has code round(30·r + 64) for the next random value r. For
        // example, r = 0.5 gives code 79.
        zeile.append(QChar(static_cast<char16_t>(ganzzahl(30.0 * zufall.naechste() + 64.0))));
    }
    zeile += QStringLiteral("//") + zeitpunkt.toString(QStringLiteral("dd.MM.yyyy")) +
             QLatin1Char(':') + zeitpunkt.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(':') +
             ereignis;
    return zeile;
}

void f_log(const QString& startpfad, Zufall& zufall, const QString& ereignis) {
    // The line is scrambled before it is encoded, so only the scrambled form reaches the file.
    const QString zeile =
        f_logverschluesseln(f_logzeile(zufall, QDateTime::currentDateTime(), ereignis));
    QFile datei(f_logdatei(startpfad));
    // Append adds to the end of an existing log and creates the file when it is missing.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw Fehler(QStringLiteral("Das Protokoll %1 kann nicht geschrieben werden.")
                         .arg(QDir::toNativeSeparators(datei.fileName())));
    }
    const QByteArray bytes = f_nachAnsi(zeile) + "\r\n";
    // The write is checked against the byte count and the flush is checked too, so a write error
    // surfaces here as Fehler instead of being lost when datei closes.
    if (datei.write(bytes) != bytes.size() || !datei.flush()) {
        throw Fehler(QStringLiteral("Das Protokoll %1 kann nicht geschrieben werden.")
                         .arg(QDir::toNativeSeparators(datei.fileName())));
    }
}
