// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/Tafelschalter.h"

#include <QKeyEvent>
#include <QWidget>

// ShortcutOverride is claimed as well as KeyPress. Accepting it keeps Ctrl+A from being taken as a
// shortcut, so the KeyPress that follows still comes through this filter.
bool f_strgATafel(QWidget* fenster, QObject* o, QEvent* e, QWidget* tafel) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(o);
    auto* k = static_cast<QKeyEvent*>(e);
    if (w == nullptr || (w != fenster && !fenster->isAncestorOf(w)) || k->key() != Qt::Key_A ||
        !(k->modifiers() & Qt::ControlModifier)) {
        return false;
    }
    // One Ctrl+A brings both a ShortcutOverride and a KeyPress. Toggling only on the KeyPress
    // makes each press toggle the panel once, not twice.
    if (e->type() == QEvent::KeyPress) {
        tafel->setVisible(!tafel->isVisible());
        tafel->raise();
    }
    e->accept();
    return true;
}
