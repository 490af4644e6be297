// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/fenster/Formnotiz.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

Formnotiz::Formnotiz(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("Formnotiz"));
    // Deleted on close: the text can only be picked up through geschlossen, not read afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Notizzettel"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    // A yellow slip, as notes look.
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fff8b0; }"));
    spalte->addWidget(m_text);
    resize(360, 260);
}

void Formnotiz::zeigen(const QString& text, bool markiert) {
    m_text->setPlainText(text);
    // A selected text is replaced by the first keystroke, so a default text vanishes. Otherwise
    // the cursor goes to the end for appending.
    if (markiert) {
        m_text->selectAll();
    } else {
        m_text->moveCursor(QTextCursor::End);
    }
    show();
    raise();
    // Activating the window and focusing the box sends typing straight into the note.
    activateWindow();
    m_text->setFocus();
}

void Formnotiz::closeEvent(QCloseEvent* e) {
    // The text travels in the signal because the widget and its text box are deleted after
    // closing.
    emit geschlossen(m_text->toPlainText());
    QWidget::closeEvent(e);
}
