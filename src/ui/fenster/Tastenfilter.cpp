// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/Tastenfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

Tastenfilter::Tastenfilter(Abbildung abbildung, QObject* eltern)
    : QObject(eltern), m_abbildung(std::move(abbildung)) {}

void Tastenfilter::beobachten(QLineEdit* feld) {
    feld->installEventFilter(this);
}

// Returning true swallows the key. Every printable key without Ctrl is therefore either inserted
// here by hand or lost, and the field's own key handling never sees it.
bool Tastenfilter::eventFilter(QObject* o, QEvent* e) {
    auto* feld = qobject_cast<QLineEdit*>(o);
    if (feld == nullptr || e->type() != QEvent::KeyPress) {
        return QObject::eventFilter(o, e);
    }
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (m_enter) {
            m_enter(feld);
        }
        return true;
    }
    const QString text = k->text();
    // Keys without text (arrows, Home, End) and the listed editing keys go on to the field as they
    // are. Anything with Ctrl also passes, so the field's shortcuts still work.
    if (text.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
        k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape ||
        (k->modifiers() & Qt::ControlModifier)) {
        return false;
    }
    // Only the first character of the key's text is mapped. With a limit of 3 and "abc" with "b"
    // selected, 3 - 1 = 2 < 3, so the key is inserted in place of the selection.
    const QChar c = m_abbildung(text.at(0));
    if (!c.isNull() && (m_hoechstlaenge <= 0 ||
                        feld->text().size() - feld->selectedText().size() < m_hoechstlaenge)) {
        feld->insert(QString(c));
    }
    return true;
}
