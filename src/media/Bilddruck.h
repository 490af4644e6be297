// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Where the printouts of a task put their picture: "&aktuelles Bild drucken" prints the
// heading at 5 cm / 2 cm and the picture at 0 / 4 cm in its own size; the composition of
// question and picture inserts the picture at 100 %. Pictures are only ever shrunk, in
// proportion, so that they stay on the paper.

#include <QPoint>
#include <QRect>
#include <QSize>

struct Bilddruckplan {
    QPoint ueberschrift;  // top-left of the line "Aufgabe: ...", twips
    QRect bild;           // twips; empty when there is no picture
};

// `bildPx`: the picture's own size in pixels (15 twips each); `seite`: the printable area in
// twips.
Bilddruckplan f_bilddruckplan(QSize bildPx, QSize seite);

// `groesse` shrunk in proportion until it fits into `grenze`; never enlarged. Sizes of 0 stay.
QSize f_einpassen(QSize groesse, QSize grenze);

// The widest picture the composition inserts at 100 %, in twips.
inline constexpr int kZusammenstellungBildbreite = 10000;
