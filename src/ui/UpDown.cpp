/*
 * A spin control without a text field: two stacked arrow buttons step an integer that stays
 * between a minimum and a maximum. The Up and Down keys and the mouse wheel step it too. setValue
 * clamps every value into the range and emits valueChanged only when the value really changes.
 */
#include "ui/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

UpDown::UpDown(QWidget* eltern) : QWidget(eltern) {
    setFocusPolicy(Qt::StrongFocus);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    m_hoch = new QToolButton(this);
    m_hoch->setArrowType(Qt::UpArrow);
    m_runter = new QToolButton(this);
    m_runter->setArrowType(Qt::DownArrow);
    for (QToolButton* k : {m_hoch, m_runter}) {
        // While a button is held down it keeps firing clicked, so the value keeps stepping; the
        // buttons take no focus, so key presses reach this widget instead.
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
    return {18, 24};
}

void UpDown::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    // A maximum below the minimum is raised to it: setRange(5, 2) gives the range 5..5. Setting
    // the current value again clamps it into the new range and signals if it moved.
    m_maximum = std::max(minimum, maximum);
    setValue(m_wert);
}

void UpDown::setValue(int wert) {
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
    // Only the sign of the vertical turn counts, so each wheel event is one step whatever its
    // size. The event is accepted either way, so it does not go on to a parent.
    if (e->angleDelta().y() > 0) {
        stepUp();
    } else if (e->angleDelta().y() < 0) {
        stepDown();
    }
    e->accept();
}
