// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The star-delta window's conversions: three entered impedances in, three display texts out.
// An empty entry is named in the message; "i" and "j" both mark the imaginary part.

#include <QString>
#include <array>

class Formelcompclass;

namespace Sterndreieck {

struct Ergebnis {
    bool ok = false;
    QString fehler;                  // the message when not ok: an empty field, or the engine's
    std::array<QString, 3> anzeige;  // in list order
};

// Star Z1, Z2, Z3 -> delta Z12, Z23, Z13.
Ergebnis f_sterndreieckrechnen(Formelcompclass& o_formel, const std::array<QString, 3>& stern,
                               int b_nachkomma);
// Delta Z12, Z23, Z13 -> star Z1, Z2, Z3.
Ergebnis f_dreiecksternrechnen(Formelcompclass& o_formel, const std::array<QString, 3>& dreieck,
                               int b_nachkomma);

}  // namespace Sterndreieck
