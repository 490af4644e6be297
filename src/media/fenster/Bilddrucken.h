// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// "&aktuelles Bild drucken": the heading "Aufgabe: " and the task's designation in Times New
// Roman 18 pt, bold and underlined, at 5 cm / 2 cm, and the picture at 0 / 4 cm in its own
// size (Bilddruckplan), on one page. Needs no widgets.

#include <QImage>
#include <QString>

class QPrinter;

class Bilddrucken {
public:
    // `bild` may be null: then the heading is printed alone. False when the printer could
    // not be started.
    static bool drucken(QPrinter& drucker, const QString& bezeichnung, const QImage& bild,
                        const QString& auftrag);
};
