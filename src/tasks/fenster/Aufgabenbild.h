// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The picture beside the question, as every task window shows it: the task's first picture, or
// its second, or its third, or the pause picture; a click switches between the stored size and
// the size that fits 800 x 600.

#include <QPixmap>
#include <QStringList>

#include "tasks/Aufgabenzeile.h"

class Aufgabenansicht;
class Dialoge;

// A picture file; a format Qt cannot read (such as WMF) is looked up as PNG or SVG.
QPixmap f_bildLaden(const QString& pfad);

class Aufgabenbild {
public:
    Aufgabenbild(Aufgabenansicht& ansicht, Dialoge& dialoge);

    // The pause picture "pause.wmf" in `ordner`; a missing file leaves it empty. Read when it
    // is first shown: most tasks have a picture of their own, and the start need not wait.
    void pauseLaden(const QString& ordner);
    // Picture `nummer` (1..3; 0 the pause picture) of the task. An empty name falls through to
    // the next picture and after the third to the pause picture. `ordner`: the picture folders
    // in the order they are searched.
    void zeigen(const Aufgabenzeile& z, int nummer, const QStringList& ordner);
    // A click on the picture: fitted size and stored size in turn.
    void umschalten();

private:
    Aufgabenansicht& m_ansicht;
    Dialoge& m_dialoge;
    const QPixmap& pause();

    QPixmap m_pause;
    QString m_pausedatei;  // still to be read; empty once read
    bool m_naturgroesse = false;
    int m_breite = 0;
    int m_hoehe = 0;
};
