// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Werkzeugeingabe.h"

#include <QRegularExpression>

namespace Werkzeugeingabe {

QString komplex(const QString& eingabe) {
    QString s = eingabe.trimmed();
    for (QChar& c : s) {
        if (c == QLatin1Char('i') || c == QLatin1Char('I') || c == QLatin1Char('J')) {
            c = QLatin1Char('j');
        }
    }
    // A number followed by "j" at the end, after the start or a sign: its "j" goes in front.
    static const QRegularExpression kHinten(
        QStringLiteral("(^|[+-])((?:\\d[\\d,]*|,\\d+)(?:E[+-]?\\d+)?)j$"));
    const QRegularExpressionMatch m = kHinten.match(s);
    if (m.hasMatch()) {
        s = s.left(m.capturedStart(2)) + QLatin1Char('j') + m.captured(2);
    }
    return s;
}

QStringList leereFelder(const QStringList& texte, const QStringList& namen) {
    QStringList leer;
    for (qsizetype i = 0; i < texte.size() && i < namen.size(); ++i) {
        if (texte[i].trimmed().isEmpty()) {
            leer << namen[i];
        }
    }
    return leer;
}

QString leermeldung(const QStringList& namen) {
    if (namen.isEmpty()) {
        return {};
    }
    if (namen.size() == 1) {
        return QStringLiteral("Das Feld %1 ist leer.").arg(namen[0]);
    }
    return QStringLiteral("Die Felder %1 und %2 sind leer.")
        .arg(namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")), namen.back());
}

}  // namespace Werkzeugeingabe
