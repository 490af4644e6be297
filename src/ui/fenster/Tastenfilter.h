// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The key filter of text fields: each typed character passes through a mapping that may
// replace it or drop it; Enter can run a command. Editing keys (Backspace, arrows, Tab) and
// shortcuts with Ctrl pass unchanged.

#include <QObject>
#include <functional>

class QLineEdit;

class Tastenfilter : public QObject {
public:
    // The character to insert, or a null QChar to drop the key.
    using Abbildung = std::function<QChar(QChar)>;

    Tastenfilter(Abbildung abbildung, QObject* eltern);

    // Enter runs this and is dropped; without it Enter is dropped too.
    void setEnter(std::function<void(QLineEdit*)> enter) { m_enter = std::move(enter); }
    // At most this many characters can be typed; texts the program sets may be longer.
    void setHoechstlaenge(int laenge) { m_hoechstlaenge = laenge; }
    void beobachten(QLineEdit* feld);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Abbildung m_abbildung;
    std::function<void(QLineEdit*)> m_enter;
    int m_hoechstlaenge = 0;
};
