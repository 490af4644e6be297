// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Driving the tool windows as a learner does: typing into fields, the arrows of the up-downs,
// buttons and menu entries.

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "formula/Formelcompclass.h"
#include "tools/fenster/Werkzeugfenster.h"
#include "ui/fenster/UpDown.h"

// Replaces the field's text by typing: Ctrl+A, Backspace, then the keys.
inline void tippen(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
}

inline void enter(QLineEdit* feld) {
    QTest::keyClick(feld, Qt::Key_Return);
}

inline void klick(QAbstractButton* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton);
}

inline void hoch(UpDown* u, int mal = 1) {
    for (int i = 0; i < mal; ++i) {
        klick(u->hoch());
    }
}

inline void runter(UpDown* u, int mal = 1) {
    for (int i = 0; i < mal; ++i) {
        klick(u->runter());
    }
}

inline void menue(QWidget* fenster, const char* name) {
    QAction* a = fenster->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

// The engine as the program sets it up, and a hand-back that counts.
struct Werkzeugumgebung {
    Werkzeugumgebung() {
        o_formel.f_E6Fullen();
        o_formel.f_E12Fullen();
        o_formel.f_E24Fullen();
        o_formel.f_E48Fullen();
        o_formel.f_E96Fullen();
    }
    Werkzeugfenster::Rueckgabe rueckgabe() {
        return [this](bool uebernehmen, const QString&, const QString&, const QString&) {
            ++rueckgaben;
            uebernommen = uebernommen || uebernehmen;
        };
    }
    Formelcompclass o_formel;
    int rueckgaben = 0;
    bool uebernommen = false;
};
