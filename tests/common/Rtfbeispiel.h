// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A solution document with everything the RTF writer must keep, and a description of a
// document that compares what a reader sees (text, formats, tables, pictures).

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <QUrl>

namespace rtfbeispiel {

// Draws a w by h picture in one solid colour, encodes it as PNG in memory and returns the bytes as
// hex digits, the form an RTF `\pict` group carries. Because every pixel has the same colour, the
// pixel that `beschreibung` samples reads back that fill colour whatever size a reader scales the
// picture to.
inline QString pngHex(int w, int h) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(QColor(0, 128, 255));
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return QString::fromLatin1(png.toHex());
}

// A solution document with everything the writer must keep.
inline QString loesung() {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times "
           "New "
           "Roman;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
           "\\paperw11906\\paperh16837\\margl1000\\margr900\\margt800\\margb700\\f0\\fs24 "
           "{\\pard\\qc{\\b\\fs36 L\\'f6sung zu GS-10}\\par}"
           "Gegeben: {\\i U} = 12 V, {\\ul R} = 470 \\u937?, {\\strike alt} {\\cf1 rot} "
           "{\\cf2\\f1 gr\\'fcn}\\par"
           "I{\\sub R} = U / R\\tab = 25,5 mA\\line zweite Zeile m{\\super 2} \\{\\}\\\\ "
           "\\u8364? \\'80\\par"
           "{\\pard\\qr rechts\\par}{\\pard\\qj Blocksatz mit einem etwas l\\'e4ngeren Satz.\\par}"
           "\\pard\\trowd\\cellx2000\\cellx5000"
           "\\pard\\intbl{\\b Gr\\'f6\\'dfe}\\cell\\pard\\intbl Wert\\par zweiter Absatz\\cell\\row"
           "\\trowd\\cellx2000\\cellx5000\\pard\\intbl R\\cell\\pard\\intbl\\qc 470\\cell\\row"
           "\\pard Bild: {\\pict\\pngblip\\picwgoal900\\pichgoal600 " +
           pngHex(12, 8) + "} Ende}";
}

// Masks to the horizontal bits so that a vertical flag stored in the same alignment cannot make
// the switch miss. Left, leading, absolute and an unset alignment all report "links".
inline QString ausrichtung(const QTextBlock& b) {
    switch (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            return QStringLiteral("Mitte");
        case Qt::AlignRight:
            return QStringLiteral("rechts");
        case Qt::AlignJustify:
            return QStringLiteral("Block");
        default:
            return QStringLiteral("links");
    }
}

// Everything a reader of the document sees, block by block: table cells, alignment, runs
// with their formats, pictures with their size and pixels.
inline QStringList beschreibung(const QTextDocument& d) {
    QStringList l;
    // Walks every block in document order, table cells included, so each paragraph of a cell
    // becomes its own entry.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        QString zeile = ausrichtung(b);
        // A cursor at the block's start reports the table it stands in, or null outside tables. Qt
        // counts rows and columns from 0, so the first row's second cell of a two-by-two table
        // reads "Zelle 0/1 von 2x2".
        if (QTextTable* t = QTextCursor(b).currentTable()) {
            const QTextTableCell z = t->cellAt(b.position());
            zeile += QStringLiteral(" Zelle %1/%2 von %3x%4")
                         .arg(z.row())
                         .arg(z.column())
                         .arg(t->rows())
                         .arg(t->columns());
        }
        // Fragments are runs of one character format within the block, so each format change
        // starts a new bracket.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // A picture fragment is described by the size its format asks for and by the image
            // stored under its name in the document's resources, then skips the text entry because
            // its placeholder character carries no run text.
            if (f.isImageFormat()) {
                const QTextImageFormat i = f.toImageFormat();
                const QImage bild =
                    d.resource(QTextDocument::ImageResource, QUrl(i.name())).value<QImage>();
                zeile += QStringLiteral(" [Bild %1x%2, %3x%4 Pixel, %5]")
                             .arg(i.width())
                             .arg(i.height())
                             .arg(bild.width())
                             .arg(bild.height())
                             .arg(bild.pixelColor(1, 1).name());
                continue;
            }
            // One run as text, point size, flags b, i, u and s, colour, vertical alignment and
            // font families. The colour reads "auto" when no brush is set, otherwise as "#rrggbb".
            // Vertical alignment prints Qt's enum number, 0 for normal text, so sub- and
            // superscript show as other numbers.
            zeile += QStringLiteral(" [%1|%2pt|%3%4%5%6|%7|%8|%9]")
                         .arg(it.fragment().text())
                         .arg(f.fontPointSize())
                         .arg(f.fontWeight() == QFont::Bold ? "b" : "")
                         .arg(f.fontItalic() ? "i" : "")
                         .arg(f.fontUnderline() ? "u" : "")
                         .arg(f.fontStrikeOut() ? "s" : "")
                         .arg(f.foreground().style() == Qt::NoBrush ? QString("auto")
                                                                    : f.foreground().color().name())
                         .arg(f.verticalAlignment())
                         .arg(f.fontFamilies().toStringList().join(","));
        }
        // Every block adds one entry, even an empty one, so a lost or extra paragraph shifts all
        // later entries and the comparison fails.
        l << zeile;
    }
    return l;
}

}  // namespace rtfbeispiel
