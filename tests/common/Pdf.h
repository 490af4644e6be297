// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Reading back a printed PDF with poppler's pdfinfo and pdftotext.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pdf {

inline QString ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000)) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int seiten(const QString& datei) {
    const QString info = ausfuehren(QStringLiteral("pdfinfo"), {datei});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Width and height of the first page in points.
inline QSizeF seitengroesse(const QString& datei) {
    const QString info = ausfuehren(QStringLiteral("pdfinfo"), {datei});
    const auto m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The text of page `seite` (0: all pages), words separated by single blanks.
inline QString text(const QString& datei, int seite = 0) {
    QStringList a;
    if (seite > 0) {
        a << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l")
          << QString::number(seite);
    }
    a << datei << QStringLiteral("-");
    return ausfuehren(QStringLiteral("pdftotext"), a).simplified();
}

struct Wort {
    QString text;
    double xMin, yMin, xMax, yMax;  // points from the top-left corner
};

// Every word of page `seite` (from 1) with its box.
inline std::vector<Wort> woerter(const QString& datei, int seite = 1) {
    const QString html =
        ausfuehren(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(seite),
                    QStringLiteral("-l"), QString::number(seite), datei, QStringLiteral("-")});
    std::vector<Wort> w;
    const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return w;
}

inline std::optional<Wort> finde(const std::vector<Wort>& w, const QString& text) {
    for (const Wort& x : w) {
        if (x.text == text) {
            return x;
        }
    }
    return std::nullopt;
}

// Whether the page has drawn an image (pdfimages lists them).
inline int bilder(const QString& datei) {
    const QString liste = ausfuehren(QStringLiteral("pdfimages"), {QStringLiteral("-list"), datei});
    return std::max(
        0, static_cast<int>(liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

}  // namespace pdf
