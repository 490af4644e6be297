// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The drawings of the tool windows, compiled into the program from SVG: the 20 circuits and
// the equivalent circuits of Formzweige, the star and the delta of Form1.

#include <QPixmap>
#include <QString>

// The drawing `name` (such as "schaltung07", "ersatz-reihe-rc", "stern") at `breite` pixels
// wide, keeping its proportions; a null pixmap when there is no such drawing.
QPixmap f_werkzeugbild(const QString& name, int breite);
