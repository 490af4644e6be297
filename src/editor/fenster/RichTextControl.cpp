// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/fenster/RichTextControl.h"

#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "editor/Dokumentbild.h"
#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"
#include "editor/fenster/Seitenlayout.h"
#include "formula/Codeseite.h"

namespace {
// The first type is the one written when copying; all three are accepted when pasting.
const QStringList kRtfTypen = {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"),
                               QStringLiteral("text/richtext")};
}

RichTextControl::RichTextControl(QWidget* eltern) : QTextEdit(eltern) {
    setObjectName(QStringLiteral("RichTextControl1"));
    // Lines break at the window's width, as in any editor: a fixed width lays a long word out
    // in time that grows with its square.
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Any edit drops the cached page layout, so the next call to seitenlayout() lays the changed
    // text out anew.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { m_layout.reset(); });
}

RichTextControl::~RichTextControl() = default;

void RichTextControl::setSeite(const Seitenwerte& s) {
    m_seite = s;
    // New page values drop the cached layout, so the next seitenlayout() lays out at these values.
    m_layout.reset();
}

void RichTextControl::setStilvorlage(Stilvorlage s, const QString& datei) {
    m_stilvorlage = s;
    m_stilvorlageDatei = datei;
}

const Seitenlayout& RichTextControl::seitenlayout() const {
    // The layout is rebuilt lazily in three cases: when none is cached (after an edit or
    // setSeite), when the zoom differs from the one it was built at (setZoom does not reset the
    // cache), or when its page values differ from the control's.
    if (m_layout == nullptr || m_layoutZoom != m_zoom || !(m_layout->seite() == m_seite)) {
        m_layout = std::make_unique<Seitenlayout>(*document(), m_seite, m_zoom);
        m_layoutZoom = m_zoom;
    }
    return *m_layout;
}

int RichTextControl::seitenzahl() const {
    return seitenlayout().seitenzahl();
}

// For the whole document, the page values are written along with the text. A selection is first
// copied into a scratch document that carries the default font and the picture resources, and is
// then written without page values.
QString RichTextControl::rtf(bool nurAuswahl) const {
    if (!nurAuswahl) {
        return RtfSchreiber::schreiben(*document(), m_seite);
    }
    QTextDocument teil;
    teil.setDefaultFont(document()->defaultFont());
    // The resources are copied so that pictures named in the selection still resolve in the
    // scratch document when it is written.
    Dokumentbild::ressourcenKopieren(*document(), teil);
    QTextCursor(&teil).insertFragment(textCursor().selection());
    return RtfSchreiber::schreiben(teil);
}

QMimeData* RichTextControl::createMimeDataFromSelection() const {
    QMimeData* daten = QTextEdit::createMimeDataFromSelection();
    if (daten != nullptr && textCursor().hasSelection()) {
        // The selection goes out as text/rtf next to Qt's own formats; the Latin-1 conversion
        // keeps each character one byte.
        daten->setData(kRtfTypen.front(), rtf(true).toLatin1());
    }
    return daten;
}

// Any RTF type or an image is accepted, even where the base class would refuse it.
bool RichTextControl::canInsertFromMimeData(const QMimeData* quelle) const {
    for (const QString& typ : kRtfTypen) {
        if (quelle->hasFormat(typ)) {
            return true;
        }
    }
    return quelle->hasImage() || QTextEdit::canInsertFromMimeData(quelle);
}

void RichTextControl::insertFromMimeData(const QMimeData* quelle) {
    // In a read-only control, a paste does nothing at all; there is no fallback to the base class.
    if (isReadOnly()) {
        return;
    }
    // RTF wins over a picture and over Qt's own formats; the types are tried in the order of
    // kRtfTypen.
    for (const QString& typ : kRtfTypen) {
        if (quelle->hasFormat(typ)) {
            // RTF is 7-bit text; bytes above 127 are Windows-1252.
            QTextCursor c = textCursor();
            RtfLeser::einfuegen(f_ausAnsi(quelle->data(typ)), c);
            // The insertion moved the copied cursor; setting it back places the caret after the
            // pasted text.
            setTextCursor(c);
            ensureCursorVisible();
            return;
        }
    }
    // A picture is embedded as a document resource under the name einbetten returns, at its own
    // pixel size.
    if (quelle->hasImage()) {
        const QImage bild = qvariant_cast<QImage>(quelle->imageData());
        if (!bild.isNull()) {
            QTextImageFormat f;
            f.setName(Dokumentbild::einbetten(*document(), bild));
            f.setWidth(bild.width());
            f.setHeight(bild.height());
            textCursor().insertImage(f);
            return;
        }
    }
    // Anything else goes to the base class: HTML, plain text, or an image that converts to a null
    // picture.
    QTextEdit::insertFromMimeData(quelle);
}
