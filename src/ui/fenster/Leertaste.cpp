// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/Leertaste.h"

#include <QKeyEvent>
#include <QTreeWidget>

namespace {

class Leertaste : public QObject {
public:
    // The filter is parented to the tree, so it is deleted along with the tree and
    // f_leertasteWieKlick need not keep it.
    Leertaste(QTreeWidget* baum, std::function<void(QTreeWidgetItem*)> klick)
        : QObject(baum), m_baum(baum), m_klick(std::move(klick)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_baum && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Only a plain Space counts; with Shift or Ctrl held, the tree handles the key as
            // usual.
            if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
                if (QTreeWidgetItem* i = m_baum->currentItem()) {
                    m_klick(i);
                }
                // Space is swallowed even when there is no current node, so the tree never sees
                // it.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QTreeWidget* m_baum;
    std::function<void(QTreeWidgetItem*)> m_klick;
};

}  // namespace

void f_leertasteWieKlick(QTreeWidget* baum, std::function<void(QTreeWidgetItem*)> klick) {
    baum->installEventFilter(new Leertaste(baum, std::move(klick)));
}
