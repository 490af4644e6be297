// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/UpDown.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

// The buttons take no focus, so a click leaves the keyboard focus on the control itself, and its
// frame and arrow keys stay in use. Auto-repeat steps again while a button is held.
UpDown::UpDown(QWidget* eltern) : QWidget(eltern) {
    setFocusPolicy(Qt::StrongFocus);
    auto* spalte = new QVBoxLayout(this);
    // Room for the focus mark around the arrows.
    spalte->setContentsMargins(kRand, kRand, kRand, kRand);
    spalte->setSpacing(0);
    m_hoch = new QToolButton(this);
    m_hoch->setArrowType(Qt::UpArrow);
    m_runter = new QToolButton(this);
    m_runter->setArrowType(Qt::DownArrow);
    for (QToolButton* k : {m_hoch, m_runter}) {
        k->setAutoRepeat(true);
        k->setFocusPolicy(Qt::NoFocus);
        k->setFixedSize(18, 12);
        spalte->addWidget(k);
    }
    connect(m_hoch, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_runter, &QToolButton::clicked, this, &UpDown::stepDown);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize UpDown::sizeHint() const {
    // Two 12-pixel buttons stacked with no spacing make 18 by 24, plus kRand on every side: 22 by
    // 28.
    return {18 + 2 * kRand, 24 + 2 * kRand};
}

void UpDown::paintEvent(QPaintEvent*) {
    // The arrow keys change the up-down that has the focus: it is framed in the highlight
    // colour.
    if (!hasFocus()) {
        return;
    }
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), kRand));
    // The pen is kRand wide and centred on the outline, so the rectangle is inset by half of it to
    // keep the whole line inside the widget.
    p.drawRect(QRectF(rect()).adjusted(kRand / 2.0, kRand / 2.0, -kRand / 2.0, -kRand / 2.0));
}

void UpDown::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, so setRange(5, 3) allows only 5. setValue then
    // pulls the current value into the new range and signals if it moved.
    m_maximum = std::max(minimum, maximum);
    setValue(m_wert);
}

void UpDown::setValue(int wert) {
    // Stepping past an end clamps back to the same value and emits nothing: at maximum 10, stepUp
    // stays at 10.
    wert = std::clamp(wert, m_minimum, m_maximum);
    if (wert == m_wert) {
        return;
    }
    m_wert = wert;
    emit valueChanged(m_wert);
}

void UpDown::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up) {
        stepUp();
    } else if (e->key() == Qt::Key_Down) {
        stepDown();
    } else {
        QWidget::keyPressEvent(e);
    }
}

void UpDown::wheelEvent(QWheelEvent* e) {
    if (e->angleDelta().y() > 0) {
        stepUp();
    } else if (e->angleDelta().y() < 0) {
        stepDown();
    }
    // The event is accepted even when the vertical delta is 0, as in a sideways scroll, so the
    // wheel never reaches the parent.
    e->accept();
}
