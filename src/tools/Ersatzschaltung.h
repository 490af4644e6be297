// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The equivalent-circuit window's decisions: the units of its seven entries, the decimals
// sample, and the calculation of Z, Y and the series and parallel equivalents of one of the
// 20 circuits.

#include <QString>
#include <QStringList>
#include <array>

class Formelcompclass;

namespace Ersatzschaltung {

constexpr int kSchaltungen = 20;

// The seven entries in window order.
enum class Eingabe { R1 = 0, R2, C1, C2, L1, L2, F };
constexpr int kEingaben = 7;

struct Einheit {
    QString text;
    double faktor;
};
// Unit of an entry for its up-down value 1..5 (mOhm..GOhm, pF..F, pH..H, mHz..GHz); values
// outside are clamped.
Einheit einheit(Eingabe e, int wert);
// Up-down value of each entry at load: kOhm, µF, mH, kHz.
int starteinheit(Eingabe e);

// Labelstellen: "1", "1,1", ... "1,123456" for 0..6 decimals.
QString stellenbeispiel(int stellen);

// The picture beside an equivalent: a resistor alone, with a capacitor, with an inductor.
enum class Bild { Widerstand = 0, Kondensator = 1, Spule = 2 };

// The parts circuit `schaltung` must have nonzero, in window order: R1, C1, C2 and L1 where
// the circuit uses them, f where it has a capacitor or an inductor, R2 and L2 where a zero
// would short the whole parallel circuit (6 and 8). In series (7, 9) a zero R2 or L2 simply
// drops out.
QStringList nichtNull(int schaltung);

struct Ergebnis {
    bool ok = false;  // false: nothing was computed; `fehler` says why
    QString fehler;
    // An entry that is no number: the window keeps the results of the last valid entries.
    // Other refusals empty them, as they belong to no circuit of these values.
    bool eingabefehler = false;
    // Every value with its SI prefix and unit, `b_nachkomma` decimals after the prefix.
    QString zkart;  // "1 kOhm - j159,15 Ohm"
    QString zpol;   // "1,01 kOhm e-j9,04°"
    QString ykart;
    QString ypol;
    QString reihe;     // "1 kOhm , 1 µF"; a resistor alone "1 kOhm"
    QString parallel;  // likewise
    Bild reihebild = Bild::Widerstand;
    Bild parallelbild = Bild::Widerstand;
};

// f_rechnen: the SI values from the texts and unit values, then Z and Y of circuit
// `schaltung` and its series and parallel equivalents. Refused with a message: an entry that
// is no number ("Ungültige Eingabe"), a zero the circuit cannot take ("In Schaltung 12 darf
// C1 nicht 0 sein."), a circuit without a finite Z or Y at these values.
Ergebnis f_rechnen(Formelcompclass& o_formel, int schaltung,
                   const std::array<QString, kEingaben>& texte,
                   const std::array<int, kEingaben>& einheiten, int b_nachkomma);

}  // namespace Ersatzschaltung
