// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/Antwortboxen.h"

#include <QStringList>

#include "tasks/Aufgabenzeile.h"

namespace {
QString maskiert(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    return t;
}
}  // namespace

// Each answer row becomes pieces that each end in ";", so a five-row marker split by f_merkerTeile
// yields a trailing empty piece.
QString f_antwortmerkerText(const Aufgabenzeile& z, const Antwortboxen& b) {
    QString m;
    switch (z.grundtyp) {
        case Grundtyp::MultipleChoice:
            for (int i = 0; i < kAntwortzeilen; ++i) {
                // Multiple choice stores the learner's marks as numbers, which need no escaping.
                m += QString::number(z.marks[i]) + QLatin1Char(';');
            }
            return m;
        case Grundtyp::Kurzantwort:
        case Grundtyp::Formel:
            for (int i = 0; i < kAntwortzeilen; ++i) {
                m += maskiert(b.texte[i]) + QLatin1Char(';');
            }
            return m;
        case Grundtyp::Rechnen:
            for (int i = 0; i < kAntwortzeilen; ++i) {
                // Three pieces per calculation row (value, empty, text); Anzeigeplan reads them at
                // 3*i and 3*i+2. Example: value 5 and text V give 5;;V;.
                m += maskiert(b.werte[i]) + QStringLiteral(";;") + maskiert(b.texte[i]) +
                     QLatin1Char(';');
            }
            return m;
        case Grundtyp::FreieAntwort:
            // The free answer is returned raw, without escaping, as the single marker text.
            return b.frei;
        default:
            return {};
    }
}

QStringList f_merkerTeile(const QString& merker) {
    QStringList teile;
    QString stueck;
    // Undoes maskiert: a backslash followed by ";" or backslash yields that character. A backslash
    // before anything else is kept as is.
    for (qsizetype i = 0; i < merker.size(); ++i) {
        const QChar c = merker[i];
        if (c == QLatin1Char('\\') && i + 1 < merker.size() &&
            (merker[i + 1] == QLatin1Char(';') || merker[i + 1] == QLatin1Char('\\'))) {
            stueck += merker[++i];
        } else if (c == QLatin1Char(';')) {
            teile << stueck;
            stueck.clear();
        } else {
            stueck += c;
        }
    }
    // The piece after the last ";" is always appended, so a;b; gives a, b and an empty piece, and
    // an empty marker gives one empty piece.
    teile << stueck;
    return teile;
}
