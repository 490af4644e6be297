// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/Druckauswahl.h"

#include <algorithm>

std::vector<int> f_druckseiten(const Druckauswahl& a, int seitenzahl) {
    std::vector<int> seiten;
    const int von = std::max(1, a.von);
    const int bis = std::min(seitenzahl, a.bis);
    // A copy count from a printer driver may be absurd; a job of more than 999 copies is not
    // what anybody asked for.
    const int kopien = std::clamp(a.kopien, 1, 999);
    if (von > bis) {
        return seiten;
    }
    for (int k = 0; k < kopien; ++k) {
        for (int s = von; s <= bis; ++s) {
            seiten.push_back(s);
        }
    }
    return seiten;
}
