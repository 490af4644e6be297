#pragma once
// Pictures inside a QTextDocument: kept as image resources under a name made from their
// content, so that pictures from different documents never collide when text moves between
// them (paste, composition) and the same picture is stored once.

#include <QImage>
#include <QString>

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
};
