// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The codes a task row and a task window carry. The stored numbers stay as they are; a row may
// hold a number outside the named ones, which the display and the scoring treat as stated
// where they use it.

// Every task has this many answer rows (fields Antwort1..5, Wertung1..5, ...).
inline constexpr int kAntwortzeilen = 5;

// Field Grundtyp: the question type.
enum class Grundtyp : int {
    MultipleChoice = 0,
    Kurzantwort = 1,
    Rechnen = 2,  // value and unit
    FreieAntwort = 3,
    Info = 4,  // information page, never scored
    Formel = 5,
};

// Whether "Auswertung" has something to evaluate: not on an information page, nor on a type
// the program does not know (shown as one).
constexpr bool f_bewertbar(Grundtyp t) {
    switch (t) {
        case Grundtyp::MultipleChoice:
        case Grundtyp::Kurzantwort:
        case Grundtyp::Rechnen:
        case Grundtyp::FreieAntwort:
        case Grundtyp::Formel:
            return true;
        case Grundtyp::Info:
            break;
    }
    return false;
}

// Field Punkttyp: 0 scores each right row, 1 the whole task or nothing; any other number
// scores nothing.
enum class Punkttyp : int {
    JeZeile = 0,
    Ganz = 1,
};

// The window code of a task window.
enum class Fenster { Lernen = 1, Pruefung = 2, Schwer = 3 };
