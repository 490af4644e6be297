// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/fenster/Antworteingabe.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

#include "tasks/Werteingabe.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Dialoge.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
}

// For each row it keeps the value box, the unit box, the multiple-choice box and that box's
// viewport, and it filters all four. A QTextEdit delivers mouse events to its viewport but key
// events to itself, so both the viewport and the box are watched.
Antworteingabe::Antworteingabe(Aufgabenansicht& ansicht, Fenster fenster, Anzeigeflags& flags,
                               Einheiten einheiten, Dialoge& dialoge, QObject* eltern)
    : QObject(eltern),
      m_fenster(fenster),
      m_flags(flags),
      m_einheiten(std::move(einheiten)),
      m_dialoge(dialoge) {
    for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
        const int n = static_cast<int>(i);
        m_wert[i] = ansicht.wertBox(n);
        m_text[i] = ansicht.textBox(n);
        m_mc[i] = ansicht.mcBox(n)->viewport();
        m_mcBox[i] = ansicht.mcBox(n);
        m_mcBox[i]->installEventFilter(this);
        m_wert[i]->installEventFilter(this);
        m_text[i]->installEventFilter(this);
        m_mc[i]->installEventFilter(this);
    }
}

// A QPointer becomes null once its widget is gone, so the filter is only taken off the widgets
// that still exist.
Antworteingabe::~Antworteingabe() {
    for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
        for (QObject* o : {static_cast<QObject*>(m_wert[i]), static_cast<QObject*>(m_text[i]),
                           m_mc[i].data(), m_mcBox[i].data()}) {
            if (o != nullptr) {
                o->removeEventFilter(this);
            }
        }
    }
}

// The multiple-choice events come first. A button release on a viewport is always consumed, even
// when `mcGeklickt` is unset. Space with a modifier, and every other key, falls through to the row
// search below, which does not match the box.
bool Antworteingabe::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < kAntwortzeilen; ++i) {
        if (o == m_mc[static_cast<std::size_t>(i)] && e->type() == QEvent::MouseButtonRelease) {
            if (mcGeklickt) {
                mcGeklickt(i);
            }
            return true;
        }
        // Space ticks the answer whose box has the focus, as a click does.
        if (o == m_mcBox[static_cast<std::size_t>(i)] && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
                if (mcGeklickt) {
                    mcGeklickt(i);
                }
                return true;
            }
        }
    }
    int zeile = -1;
    bool wert = false;
    // The search finds the row of a value or unit box. `wert` tells the two kinds apart for every
    // case below.
    for (std::size_t i = 0; i < kAntwortzeilen && zeile < 0; ++i) {
        if (o == m_wert[i] || o == m_text[i]) {
            zeile = static_cast<int>(i);
            wert = o == m_wert[i];
        }
    }
    if (zeile < 0) {
        return QObject::eventFilter(o, e);
    }
    auto* box = static_cast<QLineEdit*>(o);
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                return false;  // Tab and Shift+Tab move the focus, as everywhere else
            }
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if (enter) {
                // Enter moves on as Tab does (the exam windows keep it in free text rows).
                if (wert || m_flags.bo_matheaufgabe || m_fenster == Fenster::Lernen) {
                    // True is returned so that the line edit never receives the Enter key itself.
                    box->nextInFocusChain()->setFocus(Qt::TabFocusReason);
                    return true;
                }
                return false;
            }
            // Backspace, keys without text (arrows, Delete) and Ctrl shortcuts such as paste pass
            // unfiltered. A pasted value is caught only by the completion when the box loses the
            // focus.
            if (k->key() == Qt::Key_Backspace || k->text().isEmpty() ||
                (k->modifiers() & Qt::ControlModifier)) {
                return false;
            }
            const QChar c = k->text().at(0);
            // A value box always consumes the key and inserts the filtered character itself,
            // replacing any selection. For "12" with "2" selected, the filter sees "1" with the
            // cursor at 1, and a "." inserts ",", giving "1,".
            if (wert) {
                // The filter reads the text as it will be once the selection is replaced.
                QString text = box->text();
                qsizetype cursor = box->cursorPosition();
                if (box->hasSelectedText()) {
                    cursor = box->selectionStart();
                    text.remove(cursor, box->selectedText().size());
                }
                const QChar m = f_werttaste(c, text, cursor);
                if (!m.isNull()) {
                    box->insert(QString(m));
                }
                return true;
            }
            // In a math task the unit box swallows any key that f_einheitentaste refuses. In other
            // tasks the unit box takes every key.
            if (m_flags.bo_matheaufgabe && !f_einheitentaste(c)) {
                return true;
            }
            return false;
        }
        case QEvent::FocusIn: {
            // Typing replaces what a value box shows (its preset "0" above all); the box
            // places its cursor after the focus arrived, so the selection follows.
            if (wert) {
                // A zero-delay timer runs after the current event is handled, once the box has
                // placed its cursor.
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            }
            return false;
        }
        case QEvent::FocusOut: {
            if (wert) {
                bool fehler = false;
                // A faulty value leaves "0" in the box. Outside the learning window the focus is
                // returned to the box after the message.
                box->setText(f_wertVervollstaendigen(box->text(), fehler));
                if (fehler) {
                    m_dialoge.meldung(QStringLiteral("Falsches Zahlenformat"), kTitel);
                    if (m_fenster != Fenster::Lernen) {
                        QTimer::singleShot(0, box, [box] { box->setFocus(); });
                    }
                }
            } else if (m_flags.bo_matheaufgabe && m_pruefeEinheit &&
                       !f_einheitenprufung(box->text(), m_einheiten())) {
                // The box keeps its text and the focus until it holds a known unit.
                m_pruefeEinheit = false;
                // The check is switched off while the message shows, so the focus loss the message
                // causes does not raise a second message. The timer switches it back on only after
                // the focus has returned to the box.
                m_dialoge.meldung(
                    f_einheitenmeldung(m_soll[static_cast<std::size_t>(zeile)], m_einheiten()),
                    kTitel);
                QTimer::singleShot(0, box, [this, box] {
                    box->setFocus();
                    m_pruefeEinheit = true;
                });
            }
            return false;
        }
        // Any button other than the left one opens the calculator on the value box of a Rechnen
        // task or on the unit box of a Formel task. It does so only when `rechnerOeffnen` is set,
        // and then the click is consumed.
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton &&
                ((wert && m_grundtyp == Grundtyp::Rechnen) ||
                 (!wert && m_grundtyp == Grundtyp::Formel)) &&
                rechnerOeffnen) {
                rechnerOeffnen(zeile);
                return true;
            }
            return false;
        }
        default:
            return QObject::eventFilter(o, e);
    }
}
