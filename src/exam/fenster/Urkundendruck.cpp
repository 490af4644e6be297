// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/Urkundendruck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include "db/Fehler.h"
#include "exam/Urkunde.h"

namespace {
// Centimetres per inch, used to turn the centimetre sizes below into dots.
constexpr double kZollCm = 2.54;
constexpr int kDpi = 300;
constexpr double kBildBreiteCm = 19.0;
constexpr double kBildHoeheCm = 26.0;

// Truncates toward zero: punkte(19.0) = 19 / 2.54 * 300 = 2244.09, so 2244 dots; punkte(26.0)
// gives 3070.
int punkte(double cm) {
    return static_cast<int>(cm / kZollCm * kDpi);
}
}  // namespace

QImage f_urkundenbild() {
    QImage bild(punkte(kBildBreiteCm), punkte(kBildHoeheCm), QImage::Format_RGB32);
    // Stores the resolution in the image (300 / 0.0254 = 11811 dots per metre). f_urkunden reads
    // it back to print the picture at its real size: 2244 / 118.11 ≈ 19 cm.
    bild.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254));
    bild.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254));
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(0xB0, 0x8D, 0x3C);
    const QColor blau(0x1A, 0x3C, 0x6E);
    // A double frame with corner ornaments.
    p.setPen(QPen(blau, punkte(0.12)));
    p.drawRect(
        QRectF(punkte(0.4), punkte(0.4), bild.width() - punkte(0.8), bild.height() - punkte(0.8)));
    p.setPen(QPen(gold, punkte(0.05)));
    p.drawRect(
        QRectF(punkte(0.7), punkte(0.7), bild.width() - punkte(1.4), bild.height() - punkte(1.4)));
    // Each of the four corners of the inner gold frame gets a filled gold dot, with a radius of
    // 0.25 cm.
    for (const QPointF ecke :
         {QPointF(punkte(0.7), punkte(0.7)), QPointF(bild.width() - punkte(0.7), punkte(0.7)),
          QPointF(punkte(0.7), bild.height() - punkte(0.7)),
          QPointF(bild.width() - punkte(0.7), bild.height() - punkte(0.7))}) {
        p.setBrush(gold);
        p.drawEllipse(ecke, punkte(0.25), punkte(0.25));
    }
    // The heading, as drawn letters, so the text lines are the only text of the page.
    QFont titel(QStringLiteral("DejaVu Serif"));
    titel.setPixelSize(punkte(1.6));
    titel.setBold(true);
    QPainterPath schrift;
    const QString wort = QStringLiteral("URKUNDE");
    // Centres the word: its left edge is half of the space that is left over across the picture's
    // width.
    const double breite = QFontMetricsF(titel).horizontalAdvance(wort);
    // The y of addText is the baseline, so the word's letters sit 4.5 cm below the top edge.
    schrift.addText((bild.width() - breite) / 2, punkte(4.5), titel, wort);
    p.setPen(Qt::NoPen);
    p.setBrush(blau);
    p.drawPath(schrift);
    p.setPen(QPen(gold, punkte(0.06)));
    p.drawLine(QPointF(punkte(4), punkte(5.3)), QPointF(bild.width() - punkte(4), punkte(5.3)));
    return bild;
}

// A single certificate is printed as a list of one page, so it takes the same path as a class's
// certificates.
void f_urkunde(QPrinter& drucker, const std::array<QString, 8>& zeilen, const QImage& hintergrund) {
    f_urkunden(drucker, {zeilen}, hintergrund);
}

void f_urkunden(QPrinter& drucker, const std::vector<std::array<QString, 8>>& seiten,
                const QImage& hintergrund) {
    // Returns before the painter is begun, so an empty list opens no print job and throws nothing.
    if (seiten.empty()) {
        return;
    }
    QPainter p;
    // The message names the output file when the printer writes to a file, otherwise the printer's
    // name.
    if (!p.begin(&drucker)) {
        throw Fehler(QStringLiteral("Der Drucker %1 kann nicht benutzt werden.")
                         .arg(drucker.outputFileName().isEmpty() ? drucker.printerName()
                                                                 : drucker.outputFileName()));
    }
    // Centimetres from the top left of the printable area.
    const double proCm = drucker.resolution() / kZollCm;
    // The width of the printable area in centimetres, taken from millimetres divided by 10.
    const double seitenbreite =
        drucker.pageLayout().paintRect(QPageLayout::Millimeter).width() / 10;
    QFont schrift(QStringLiteral("Times New Roman"), 14);
    schrift.setBold(true);
    schrift.setItalic(false);
    // The metrics are measured on the printer, so the widths come out in printer dots and can be
    // divided by proCm.
    const QFontMetricsF m(schrift, &drucker);
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        // newPage() comes before every page except the first. On failure the painter is ended
        // before the throw so it is not left active.
        if (s > 0 && !drucker.newPage()) {
            p.end();
            throw Fehler(QStringLiteral("Die Urkunden konnten nicht gedruckt werden."));
        }
        if (!hintergrund.isNull()) {
            // The picture's size in centimetres comes from the resolution stored in the image, not
            // from the printer's.
            const double bildCmBreite = hintergrund.width() / (hintergrund.dotsPerMeterX() / 100.0);
            const double bildCmHoehe = hintergrund.height() / (hintergrund.dotsPerMeterY() / 100.0);
            p.drawImage(QRectF(kUrkundeBildX * proCm, kUrkundeBildY * proCm, bildCmBreite * proCm,
                               bildCmHoehe * proCm),
                        hintergrund);
        }
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.setBackgroundMode(Qt::TransparentMode);
        // k runs from 1 to 8. It is the line number given to f_urkundeX and f_urkundeY, and k - 1
        // is the index into the page's array.
        for (int k = 1; k <= 8; ++k) {
            const QString& zeile = seiten[s][static_cast<std::size_t>(k - 1)];
            // The line's width in centimetres lets f_urkundeX place it against the page width,
            // which is also in centimetres.
            const double breiteCm = m.horizontalAdvance(zeile) / proCm;
            const double x = f_urkundeX(k, seitenbreite, breiteCm);
            // The line stands on its baseline at y.
            p.drawText(QPointF(x * proCm, f_urkundeY(k) * proCm), zeile);
        }
    }
    // end() finishes the print job. Only a failure there is reported for the job as a whole.
    if (!p.end()) {
        throw Fehler(QStringLiteral("Die Urkunde konnte nicht gedruckt werden."));
    }
}
