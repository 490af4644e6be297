// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The key filters of the tool windows' entry fields: the character a typed key becomes, or a
// null QChar when the key is dropped. Backspace, Enter and keys without text are the
// window's business.

#include <QChar>

namespace Werkzeugtasten {

// Network solver, matrix and sources alike: digits, "+", "-", ",", "E" and "j"; "." -> ",",
// "e" -> "E"; "i", "I" and "J" -> "j".
QChar gauss(QChar c);

// Two-port and star-delta entries: digits, "+", ",", "-", "E", "j" and "°"; "." -> ",",
// "i", "I", "J" -> "j", "e" -> "E".
QChar komplex(QChar c);

// The set value of the E-series table: digits and ","; "." -> ",".
QChar ereihe(QChar c);

// The component values of the equivalent circuits: digits, "," and "E"; "." -> ",",
// "e" -> "E". Signs are refused: every value is a magnitude.
QChar zweige(QChar c);

}  // namespace Werkzeugtasten
