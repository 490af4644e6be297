#include "editor/Dokumentbild.h"

#include <QCryptographicHash>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

QString Dokumentbild::einbetten(QTextDocument& dok, const QImage& bild) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    const QImage b =
        bild.format() == QImage::Format_ARGB32 ? bild : bild.convertToFormat(QImage::Format_ARGB32);
    h.addData(QByteArrayView(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes()));
    h.addData(QByteArray::number(b.width()) + 'x' + QByteArray::number(b.height()));
    const QString name = QStringLiteral("bild:") + QString::fromLatin1(h.result().toHex().left(20));
    dok.addResource(QTextDocument::ImageResource, QUrl(name), bild);
    return name;
}

QImage Dokumentbild::bild(const QTextDocument& dok, const QString& name) {
    const QVariant v = dok.resource(QTextDocument::ImageResource, QUrl(name));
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
    return QImage(url.isLocalFile() ? url.toLocalFile() : name);
}

void Dokumentbild::ressourcenKopieren(const QTextDocument& von, QTextDocument& nach) {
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
