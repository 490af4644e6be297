/*
 * Builds the up-down as a column of two auto-repeating arrow buttons. Each click steps the value
 * by one within [m_min, m_max] and signals geaendert, while setWert changes it silently.
 */
#include "app/Aufab.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

Aufab::Aufab(int minimum, int maximum, QWidget* eltern)
    : QWidget(eltern), m_min(minimum), m_max(maximum), m_wert(minimum) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    m_hoch = new QToolButton(this);
    m_hoch->setArrowType(Qt::UpArrow);
    m_runter = new QToolButton(this);
    m_runter->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_hoch, m_runter}) {
        b->setAutoRepeat(true);
        b->setFixedSize(18, 11);
        spalte->addWidget(b);
    }
    connect(m_hoch, &QToolButton::clicked, this, [this] { schritt(1); });
    connect(m_runter, &QToolButton::clicked, this, [this] { schritt(-1); });
}

void Aufab::setWert(int wert) {
    m_wert = std::clamp(wert, m_min, m_max);
}

void Aufab::schritt(int delta) {
    // At a bound the clamp gives the old value, so holding a button at the maximum emits nothing
    // more.
    const int neu = std::clamp(m_wert + delta, m_min, m_max);
    if (neu != m_wert) {
        m_wert = neu;
        emit geaendert(m_wert);
    }
}
