// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The one register of the formula language's functions: written forms, code, the member that
// computes it, the degree flag and the message. Normalisation, evaluation and the variable
// search all read it, so a function is added or renamed here and nowhere else.

#include <QStringView>
#include <array>
#include <span>
#include <vector>

#include "formula/Formelcompclass.h"

namespace formelinterna {

enum class Funktionsart {
    EinArgument,       // "§nn" followed by its argument: sin, abs, not, ...
    MehrereArgumente,  // "§§nn(a;b)": log, max, min, nuk, arg, betrag
    Operatorwort,      // "and", "xor", "or": written as a word, computed as an operator
};

// When a written form is replaced: before or after every lower-case "e" becomes "E". None
// of the later forms contains an "e", so the order only matters among the earlier ones.
enum class Stufe { VorE, NachE };

struct Funktion {
    Funktionsart art;
    // "§11", "§§01"; the operator character for an operator word.
    const char16_t* code;
    // The written forms in the order they are replaced; a longer name that contains a
    // shorter one comes first ("arcsin" and "sinh" before "sin").
    std::array<const char16_t*, 4> namen;
    Stufe stufe;
    // The member that computes the function; none for operator words, whose members belong
    // to the operators' precedence.
    Formelcompclass::Operation member;
    // The argument may end with "°": only sin, cos and tan.
    bool grad;
    // Position among the one-argument functions when an expression is evaluated (1 first).
    int rang;
    // A "-" right after the code becomes the sign marker "@": when the formula is normalised,
    // and again when one expression is evaluated. The two sets differ.
    bool zeichenNormalisieren;
    bool zeichenAuswerten;
    // Followed by the argument text and ")" where it ends with "(".
    const char16_t* meldung;
};

// Every function and operator word, in the order in which the written forms are replaced.
std::span<const Funktion> f_funktionen();
// The one-argument functions in the order of evaluation.
const std::vector<const Funktion*>& f_auswertungsfolge();
// The row whose member is `member`.
const Funktion& f_funktion(Formelcompclass::Operation member);
// The row of a member, looked up once.
template <Formelcompclass::Operation M>
const Funktion& f_zeile() {
    static const Funktion& zeile = f_funktion(M);
    return zeile;
}
// The multi-argument function with this code, or nullptr.
const Funktion* f_mehrfachfunktion(QStringView code);

}  // namespace formelinterna
