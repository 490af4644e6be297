// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The colour-code window's decoding: five ring up-downs in, every text and colour of the
// window out.

#include <QString>
#include <array>

#include "tools/Farbtabelle.h"

namespace Farbcode {

// Ring up-downs UpDown1(0..4): ring 1, ring 2, ring 3, ring 4 (optional), tolerance.
constexpr int kKeinRing = 12;
using Ringe = std::array<int, 5>;

struct Anzeige {
    // The up-down values after the moves the decoding makes: ring 3 is a digit (silver ->
    // black, gold -> white) while ring 4 is set; the tolerance ring skips colours without a
    // tolerance.
    Ringe ringe{};
    std::array<QString, 4> ziffern;  // digit 1, digit 2, digit 3, exponent
    bool dritteZiffer = false;       // digit 3 shown: four rings carry the value
    std::array<int, 5> farben{};     // colour-table entry of each ring's swatch
    std::array<QString, 5> namen;    // captions of the swatches; the last is "<tolerance> %"
    QString wert;                    // value with unit prefix, "1,1 kOhm"
    QString nennwert;                // "Nennwert: ..."
    QString oben;                    // "Obere Toleranz: ..."
    QString unten;                   // "Untere Toleranz: ..."
};

Anzeige f_farbcode(const Farbtabelle& farbtabelle, Ringe ringe);

}  // namespace Farbcode
