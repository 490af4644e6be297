// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The words of a formula as the user or a task writes it: names (a letter or "_" followed by
// letters, digits and "_", or a quoted name such as 'U 1') and numbers (with decimal point or
// comma and an exponent). Variables are found and replaced as whole words, before the formula
// is normalised, so a name such as "Uges", "Umax" or "Uc0" is one variable everywhere: in the
// formula answer, the calculator and the database check alike.

#include <QString>
#include <QStringView>
#include <vector>

namespace formelinterna {

struct Wort {
    enum class Art { Name, Zahl };
    Art art;
    qsizetype anfang;
    qsizetype laenge;
};

// The words of `text`, left to right; every other character stands between them. A quote
// without its partner ends the scan: `zitatOffen` is set then.
std::vector<Wort> f_woerter(QStringView text, bool& zitatOffen);

// A name the formula language knows without a definition: a function, an operator word or a
// constant. `konstante` receives the constant's written form the evaluation knows ("EPS0"
// is written "eps0") or stays empty.
bool f_bekanntesWort(QStringView name, QString* konstante = nullptr);

// "and", "or", "xor" in any of their written forms.
bool f_operatorwort(QStringView name);

// Words the calculator never asks a value for, though the evaluation does not know them.
bool f_keineVariable(QStringView name);

// The length of the one-argument function name a name begins with ("cos" of "cosphi"), the
// longest one; 0 when there is none or the function name is the whole name. Such a name is
// the function applied to the rest, as in "cosphi" = cos(phi).
qsizetype f_funktionsanfang(QStringView name);
// The length of the operator word ("and", "or", "xor") a name begins with when a number
// follows it ("and1" in "300and1"); 0 otherwise.
qsizetype f_operatorwortanfang(QStringView name);

bool f_nurZiffern(QStringView text);

}  // namespace formelinterna
