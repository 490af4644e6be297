// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/Dokumentbild.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QtEndian>

QString Dokumentbild::einbetten(QTextDocument& dok, const QImage& bild) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    // The hash is taken over the ARGB32 form, so a picture gets the same name whatever format it
    // arrives in; the resource itself keeps the image as passed.
    const QImage b =
        bild.format() == QImage::Format_ARGB32 ? bild : bild.convertToFormat(QImage::Format_ARGB32);
    h.addData(QByteArrayView(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes()));
    // The dimensions go into the hash as well, since equal pixel bytes can form pictures of
    // different shape: 2×4 and 4×2 ARGB32 both take 32 bytes.
    h.addData(QByteArray::number(b.width()) + 'x' + QByteArray::number(b.height()));
    // Twenty hex digits are the first 80 bits of the SHA-1 digest. Embedding an equal picture
    // again gives the same name, and addResource stores it under that name once more.
    const QString name = QStringLiteral("bild:") + QString::fromLatin1(h.result().toHex().left(20));
    dok.addResource(QTextDocument::ImageResource, QUrl(name), bild);
    return name;
}

QImage Dokumentbild::bild(const QTextDocument& dok, const QString& name) {
    const QVariant v = dok.resource(QTextDocument::ImageResource, QUrl(name));
    // The resource may have been stored as QImage, QPixmap or encoded bytes; each is checked by
    // its exact type id. A name with no resource gives an invalid variant and falls through to the
    // file case.
    if (v.canConvert<QImage>() && v.typeId() == QMetaType::QImage) {
        return v.value<QImage>();
    }
    if (v.typeId() == QMetaType::QPixmap) {
        return v.value<QPixmap>().toImage();
    }
    if (v.typeId() == QMetaType::QByteArray) {
        return QImage::fromData(v.toByteArray());
    }
    const QUrl url(name);
    // A file URL is turned into a local path; any other name is tried as a path as it stands. When
    // no such file can be read, the image is null.
    return QImage(url.isLocalFile() ? url.toLocalFile() : name);
}

void Dokumentbild::ressourcenKopieren(const QTextDocument& von, QTextDocument& nach) {
    // Walks every fragment of every block, so each image format in the text is found; the resource
    // is copied under its unchanged name, which keeps the formats' names valid in nach.
    for (QTextBlock b = von.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) {
                continue;
            }
            const QString name = f.toImageFormat().name();
            const QImage bild = Dokumentbild::bild(von, name);
            if (!bild.isNull()) {
                nach.addResource(QTextDocument::ImageResource, QUrl(name), bild);
            }
        }
    }
}

QImage Dokumentbild::dibLesen(const QByteArray& dib) {
    // Twelve bytes is the smallest header accepted below.
    if (dib.size() < 12) {
        return {};
    }
    // Both readers return 0 for a field past the end of the data, so a truncated header yields
    // zeros rather than a read beyond the buffer.
    const auto zahl32 = [&](qsizetype pos) {
        return pos + 4 <= dib.size() ? qFromLittleEndian<quint32>(dib.constData() + pos) : 0u;
    };
    const auto zahl16 = [&](qsizetype pos) {
        return pos + 2 <= dib.size() ? qFromLittleEndian<quint16>(dib.constData() + pos) : 0u;
    };
    const quint32 kopf = zahl32(0);
    const bool alt = kopf == 12;  // the OS/2 header: 16-bit sizes, three bytes per colour
    // Only these header sizes are accepted; any other first word is taken as data that is no DIB.
    if (!alt && kopf != 40 && kopf != 52 && kopf != 56 && kopf != 108 && kopf != 124) {
        return {};
    }
    // The bit count sits after the width, height and plane fields: at offset 10 in the 12-byte
    // header with 16-bit sizes, at offset 14 in the others with 32-bit sizes.
    const quint32 bits = alt ? zahl16(10) : zahl16(14);
    quint32 farben = alt ? 0 : zahl32(32);
    // A colour count of 0 means a full palette for up to 8 bits per pixel: 8 bits give 256
    // entries, 4 bits give 16, and 24 bits give none.
    if (farben == 0 && bits <= 8) {
        farben = 1u << bits;
    }
    quint32 masken = 0;
    if (kopf == 40 && (zahl32(16) == 3 || zahl32(16) == 6)) {
        masken = zahl32(16) == 3 ? 12 : 16;  // BI_BITFIELDS, BI_ALPHABITFIELDS
    }
    // Pixels start after file header, DIB header, palette and bit masks. Example: a 40-byte header
    // with 8 bits per pixel gives 14 + 40 + 256 × 4 = 1078; a 12-byte header with 4 bits gives 14
    // + 12 + 16 × 3 = 74.
    const quint64 versatz = 14ull + kopf + quint64(farben) * (alt ? 3 : 4) + masken;
    const quint64 groesse = 14ull + static_cast<quint64>(dib.size());
    // More than 256 palette entries, or pixels starting beyond the end of the data, reject the
    // bitmap before Qt reads it.
    if (farben > 256 || versatz > groesse) {
        return {};
    }
    // The file header a .bmp file has in front: "BM", its size, two reserved words, the
    // position of the pixels.
    QByteArray datei(14, '\0');
    datei[0] = 'B';
    datei[1] = 'M';
    qToLittleEndian<quint32>(static_cast<quint32>(groesse), datei.data() + 2);
    qToLittleEndian<quint32>(static_cast<quint32>(versatz), datei.data() + 10);
    // Qt's BMP reader decodes the header built here followed by the DIB unchanged.
    return QImage::fromData(datei + dib, "BMP");
}

QImage Dokumentbild::platzhalter(QSize groesse, const QString& hinweis) {
    // The box is kept between 60×24 and 2000×2000 pixels: 10×10 becomes 60×24, and 5000×100
    // becomes 2000×100.
    groesse = groesse.boundedTo(QSize(2000, 2000)).expandedTo(QSize(60, 24));
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(QColor(0xF2, 0xF2, 0xF2));
    QPainter p(&bild);
    p.setPen(QColor(0x99, 0x99, 0x99));
    // The rectangle is one pixel smaller, because a one-pixel pen draws the right and bottom edges
    // just outside the given rectangle.
    p.drawRect(bild.rect().adjusted(0, 0, -1, -1));
    // Text needs the fonts of a GUI application; without one the box stays empty.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        // As large as fits, down to a size that is still legible.
        const QRect feld = bild.rect().adjusted(4, 2, -4, -2);
        QFont f = p.font();
        // Sizes are tried from 14 down to 7 pixels, and the first that fits the field is kept.
        // When none fits, the text is drawn at 7 pixels anyway.
        for (int px = 14; px >= 7; --px) {
            f.setPixelSize(px);
            p.setFont(f);
            const QRect noetig = p.boundingRect(feld, Qt::AlignCenter | Qt::TextWordWrap, hinweis);
            if (feld.contains(noetig)) {
                break;
            }
        }
        p.setPen(QColor(0x44, 0x44, 0x44));
        p.drawText(feld, Qt::AlignCenter | Qt::TextWordWrap, hinweis);
    }
    return bild;
}
