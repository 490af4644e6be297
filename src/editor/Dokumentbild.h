// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Pictures inside a QTextDocument: kept as image resources under a name made from their
// content, so that pictures from different documents never collide when text moves between
// them (paste, composition) and the same picture is stored once.

#include <QImage>
#include <QString>
#include <QTextFormat>

class QTextDocument;

class Dokumentbild {
public:
    // Adds the image to the document's resources; returns the name to use in a
    // QTextImageFormat.
    static QString einbetten(QTextDocument& dok, const QImage& bild);
    // The image behind a name of the document: its resource, or for a name that is a file
    // path or URL the picture file. Null when there is none.
    static QImage bild(const QTextDocument& dok, const QString& name);
    // Copies every picture resource that text of `von` refers to into `nach`.
    static void ressourcenKopieren(const QTextDocument& von, QTextDocument& nach);

    // A picture as RTF stores it in \dibitmap: a Windows bitmap without its file header.
    // Null when the data is no such bitmap.
    static QImage dibLesen(const QByteArray& dib);
    // What stands in for a picture that cannot be shown: a framed box of `groesse` pixels with
    // `hinweis` in it.
    static QImage platzhalter(QSize groesse, const QString& hinweis);
    // The property of a placeholder's image format that keeps the picture's RTF as it was
    // read, so that writing the document gives the picture back unchanged.
    static constexpr int kOriginalRtf = QTextFormat::UserProperty + 1;
};
