// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Ergebnisfeld.h"

// A sunken panel label whose text can be selected with the mouse. Both size hints take the wider
// of Qt's own hint and the minimum width and keep Qt's height, so the field never gets narrower
// than its text.
Ergebnisfeld::Ergebnisfeld(const QString& text, int mindestbreite, QWidget* eltern)
    : QLabel(text, eltern), m_mindestbreite(mindestbreite) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QSize Ergebnisfeld::minimumSizeHint() const {
    const QSize s = QLabel::minimumSizeHint();
    return {std::max(s.width(), m_mindestbreite), s.height()};
}

QSize Ergebnisfeld::sizeHint() const {
    const QSize s = QLabel::sizeHint();
    return {std::max(s.width(), m_mindestbreite), s.height()};
}
