// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/KomplexAnzeige.h"

#include "tools/Werkzeuganzeige.h"

// Reads the engine text with Werkzeuganzeige::lesen and writes it cartesian without an imaginary
// zero; an unreadable text gives an empty text.
QString f_KomplexAnzeige(const QString& s_s, int stellen) {
    const auto z = Werkzeuganzeige::lesen(s_s);
    if (!z) {
        return {};
    }
    return Werkzeuganzeige::kartesisch(*z, stellen, Werkzeuganzeige::ImaginaereNull::Weglassen);
}
