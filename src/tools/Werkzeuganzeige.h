// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// How the tool windows write their results: no nonzero value may read 0, and every value
// keeps its significant digits. Plain numbers switch to the exponent form outside a middle
// range; values with a unit take an SI prefix.

#include <QString>
#include <optional>

namespace Werkzeuganzeige {

struct Komplex {
    double re = 0.0;
    double im = 0.0;
};

// A part smaller than this share of the other part of its complex number is rounding noise
// of the arithmetic and is shown as 0.
constexpr double kRauschen = 1e-12;

// `stellen` decimals from 0,1 (from 1 without decimals) up to 10000, so that at least
// max(stellen, 1) digits are significant; outside that range the exponent form with
// `stellen` decimals in the mantissa ("1,5E-04", "6,67E+05"). Trailing zeros are dropped;
// 0 is "0".
QString zahl(double x, int stellen);

// x with an SI prefix and the unit, the mantissa between 1 and 1000 with `stellen` decimals:
// "2,2 mH", "470 µF", "1 kOhm". Beyond the prefixes f..T the exponent form ("1,5E-18 F");
// 0 is "0 Ohm".
QString mitEinheit(double x, const QString& einheit, int stellen);

// An engine complex text «rejim» or a real number text; nothing when it is neither (a pair
// «re;im» too).
std::optional<Komplex> lesen(const QString& text);

// Real part, then "+j" or "-j" and the imaginary part's magnitude: "3+j4", "3-j4". A part
// that is noise beside the other counts as 0; an imaginary 0 is left out ("3") unless
// `jNull` asks for it ("3+j0").
enum class ImaginaereNull { Weglassen, Zeigen };
QString kartesisch(Komplex z, int stellen, ImaginaereNull jNull);

// Magnitude, "ej" or "e-j", and the angle in degrees: "5ej53,13", "5e-j53,13", "2ej0".
// Magnitude 0 is "0".
QString polar(Komplex z, int stellen);

// The same with a unit on each part, SI prefixes as mitEinheit writes them: a zero real
// part beside an imaginary one is left out ("1 kOhm - j159,15 Ohm", "j13,8 Ohm", "1 kOhm");
// polar "1,01 kOhm e-j9,04°".
QString kartesisch(Komplex z, const QString& einheit, int stellen);
QString polar(Komplex z, const QString& einheit, int stellen);

// The angle in degrees, between -90 and 270 as the engine's argument function gives it.
double winkel(Komplex z);
double betrag(Komplex z);

// Without the noise: a part below kRauschen of the other becomes 0.
Komplex entrauscht(Komplex z);

}  // namespace Werkzeuganzeige
