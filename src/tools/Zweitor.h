// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The two-port window's decisions: the four parameter sets, their equation labels, and the
// conversion of the four entered elements into the chosen output set.

#include <QString>
#include <QStringList>
#include <array>

class Formelcompclass;

namespace Zweitor {

// The up-down values of UDM(0) and UDM(1).
enum class Parameter { Z = 0, Y = 1, A = 2, H = 3 };

QString buchstabe(Parameter p);

// One position of an equation: the quantity label and its index.
struct Gleichungsteil {
    QString groesse;  // "U   /V  =" ...
    QString index;    // "1" or "2"
};
// Positions 0, 1, 2 form the first equation (left side, term after the first element, term
// after the second), 3, 4, 5 the second.
std::array<Gleichungsteil, 6> gleichung(Parameter p);

struct Ergebnis {
    bool ok = false;
    QString fehler;                  // the message when not ok
    std::array<QString, 4> anzeige;  // elements 11, 12, 21, 22 for display
};

// Reads the four entries, converts from `von` to `nach` on the engine and formats the
// result with `b_nachkomma` decimals. An empty entry is named in `fehler` ("Das Feld Z21 ist
// leer."); "i" and "j" both mark the imaginary part. The engine's error flag is cleared first.
Ergebnis umrechnen(Formelcompclass& o_formel, const std::array<QString, 4>& eingaben, Parameter von,
                   Parameter nach, int b_nachkomma);

}  // namespace Zweitor
