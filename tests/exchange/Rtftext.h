// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The visible content of a stored question text: its plain text and, per character, the
// formatting the exchange keeps (bold, italic, underline, sub- and superscript). Empty
// paragraphs at the end show nothing and do not count.

#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "editor/RtfLeser.h"

inline QString rtfKlartext(const QString& rtf) {
    QTextDocument d;
    RtfLeser::lesen(rtf, d);
    QString t = d.toPlainText();
    while (t.endsWith(QLatin1Char('\n'))) {
        t.chop(1);
    }
    return t;
}

// One letter per character: "f" bold, "k" italic, "u" underlined, "t" subscript, "h"
// superscript, "." none; paragraphs separated by "|".
inline QString rtfFormate(const QString& rtf) {
    QTextDocument d;
    RtfLeser::lesen(rtf, d);
    QString aus;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        if (b != d.begin()) {
            aus += QLatin1Char('|');
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString m;
            m += f.fontWeight() >= QFont::DemiBold ? QStringLiteral("f") : QString();
            m += f.fontItalic() ? QStringLiteral("k") : QString();
            m += f.fontUnderline() ? QStringLiteral("u") : QString();
            m += f.verticalAlignment() == QTextCharFormat::AlignSubScript ? QStringLiteral("t")
                                                                          : QString();
            m += f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? QStringLiteral("h")
                                                                            : QString();
            if (m.isEmpty()) {
                m = QStringLiteral(".");
            }
            for (int i = 0; i < it.fragment().length(); ++i) {
                aus += m.size() == 1 ? m : QLatin1Char('(') + m + QLatin1Char(')');
            }
        }
    }
    while (aus.endsWith(QLatin1Char('|'))) {
        aus.chop(1);
    }
    return aus;
}
