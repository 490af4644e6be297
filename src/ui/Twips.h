// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The classic layout is given in twips; 15 twips are one pixel.

inline constexpr int kTwipsJePixel = 15;

constexpr int twipsZuPixel(int twips) {
    return twips / kTwipsJePixel;
}

constexpr int pixelZuTwips(int pixel) {
    return pixel * kTwipsJePixel;
}
