// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Werkzeugfenster.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

// Qt::Window makes the tool a separate top-level window with its own frame, even though it has a
// parent.
Werkzeugfenster::Werkzeugfenster(Rueckgabe rueckgabe, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window), m_rueckgabe(std::move(rueckgabe)) {}

void Werkzeugfenster::closeEvent(QCloseEvent* e) {
    // A second close event finds the flag already set and calls nothing, so the task window gets
    // exactly one answer: no take-over, with empty formula, value and unit.
    if (!m_zurueckgegeben) {
        m_zurueckgegeben = true;
        if (m_rueckgabe) {
            m_rueckgabe(false, QString(), QString(), QString());
        }
    }
    QMainWindow::closeEvent(e);
}

void Werkzeugfenster::passendMachen() {
    // Now, not at the next turn of the event loop: the inner layouts first, so that each
    // passes its widget's new size to the layout around it.
    const QList<QWidget*> kinder = findChildren<QWidget*>();
    // findChildren lists each parent before its descendants, so walking the list backwards
    // activates the innermost layouts first.
    for (auto w = kinder.rbegin(); w != kinder.rend(); ++w) {
        if ((*w)->layout() != nullptr) {
            (*w)->layout()->activate();
        }
    }
    if (layout() != nullptr) {
        layout()->activate();
    }
    // The window only grows, because expandedTo keeps the larger value in each dimension: 400×300
    // with a hint of 450×280 becomes 450×300.
    const QSize groesse = size().expandedTo(minimumSizeHint());
    if (groesse != size()) {
        resize(groesse);
    }
}

void Werkzeugfenster::nachkommaMenue(const QString& objektname,
                                     const std::array<const char*, 4>& texte, int gewaehlt,
                                     const std::function<void(int)>& setzen) {
    QMenu* stellen = menuBar()->addMenu(QStringLiteral("&Anzeigegenauigkeit"));
    stellen->setObjectName(objektname);
    // The group is exclusive, so checking one entry unchecks the other three; the window owns the
    // group.
    auto* gruppe = new QActionGroup(this);
    for (int i = 0; i < 4; ++i) {
        QAction* a = stellen->addAction(QString::fromUtf8(texte[static_cast<std::size_t>(i)]));
        a->setObjectName(QStringLiteral("menu%1").arg(i));
        a->setCheckable(true);
        a->setChecked(i == gewaehlt);
        gruppe->addAction(a);
        // Each lambda captures i by value, so each entry passes its own number of decimals; each
        // lambda also holds its own copy of setzen.
        connect(a, &QAction::triggered, this, [setzen, i] { setzen(i); });
    }
}
