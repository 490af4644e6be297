// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The note window "Notizzettel": one text box filling the window. Its text is stored into the
// task when the window closes.

#include <QWidget>

class QPlainTextEdit;

class Formnotiz : public QWidget {
    Q_OBJECT

public:
    explicit Formnotiz(QWidget* eltern = nullptr);

    // Shows the text with the cursor at its end, or all of it selected (a default text that
    // typing replaces).
    void zeigen(const QString& text, bool markiert);
    QPlainTextEdit* text1() const { return m_text; }

signals:
    // The window closes with this text.
    void geschlossen(const QString& text);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QPlainTextEdit* m_text = nullptr;
};
