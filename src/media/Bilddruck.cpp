// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/Bilddruck.h"

#include <algorithm>
#include <cmath>

#include "ui/Twips.h"

namespace {
// Twips per centimetre (1440 per inch divided by 2.54); the heading and picture offsets below are
// whole centimetres.
constexpr int kZentimeter = 567;
}

QSize f_einpassen(QSize groesse, QSize grenze) {
    if (groesse.width() <= 0 || groesse.height() <= 0) {
        return groesse;
    }
    // The factor is capped at 1, so nothing is enlarged; a bound of 0 counts as 1. Example:
    // 3000x1500 into 2000x2000 gives f = 0.667, so 2000x1000.
    const double f = std::min({1.0, double(std::max(1, grenze.width())) / groesse.width(),
                               double(std::max(1, grenze.height())) / groesse.height()});
    // Each side is rounded and kept at 1 or more, so a very thin picture keeps a visible edge.
    return {std::max(1, static_cast<int>(std::lround(groesse.width() * f))),
            std::max(1, static_cast<int>(std::lround(groesse.height() * f)))};
}

Bilddruckplan f_bilddruckplan(QSize bildPx, QSize seite) {
    Bilddruckplan p;
    p.ueberschrift = QPoint(5 * kZentimeter, 2 * kZentimeter);
    if (bildPx.width() <= 0 || bildPx.height() <= 0) {
        return p;
    }
    const int oben = 4 * kZentimeter;
    const QSize platz(seite.width(), seite.height() - oben);
    // Pixels become twips, then shrink to the page width and the height left below 4 cm.
    p.bild = QRect(QPoint(0, oben), f_einpassen(bildPx * kTwipsJePixel, platz));
    return p;
}
