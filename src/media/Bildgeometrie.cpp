// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/Bildgeometrie.h"

#include <algorithm>
#include <cmath>

Bildgeometrie f_bildgroesse(int breite, int hoehe, bool natur, int maxBreite, int maxHoehe) {
    Bildgeometrie g;
    int w = breite;
    int h = hoehe;
    // A stored size of 0 cannot be fitted; it stays as it is.
    if (!natur && breite > 0 && hoehe > 0) {
        const double f = std::min(static_cast<double>(maxBreite) / breite,
                                  static_cast<double>(maxHoehe) / hoehe);
        w = static_cast<int>(std::nearbyint(breite * f));
        h = static_cast<int>(std::nearbyint(f * hoehe));
    }
    g.rahmenBreite = w;
    g.rahmenHoehe = h;
    g.bildBreite = static_cast<int>(0.92 * w);
    g.bildHoehe = static_cast<int>(0.92 * h);
    g.bildOben = (h - g.bildHoehe) / 2;
    g.bildLinks = (w - g.bildBreite) / 2;
    return g;
}
