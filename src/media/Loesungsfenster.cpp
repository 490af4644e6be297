#include "media/Loesungsfenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextEdit>
#include <QVBoxLayout>

#include "editor/RtfLeser.h"

Loesungsfenster::Loesungsfenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("Loesungsfenster"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);
    spalte->addWidget(m_text);
    resize(640, 480);
}

bool Loesungsfenster::laden(const QString& pfad, QString& fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Lösungsdatei %1 kann nicht gelesen werden.")
                     .arg(QDir::toNativeSeparators(pfad));
        return false;
    }
    const QByteArray bytes = datei.readAll();
    // RTF is 7-bit text with escapes: Latin-1 keeps every byte for the reader. Plain text is
    // read as UTF-8 when it is that, else as Windows text.
    QString inhalt = QString::fromLatin1(bytes);
    if (!RtfLeser::istRtf(inhalt)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString versuch = utf8(bytes);
        if (!utf8.hasError()) {
            inhalt = versuch;
        }
    }
    RtfLeser::lesen(inhalt, *m_text->document());
    setWindowTitle(QStringLiteral("Lösung – ") + QFileInfo(pfad).fileName());
    return true;
}
