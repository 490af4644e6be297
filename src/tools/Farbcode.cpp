// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Farbcode.h"

#include <algorithm>

#include "formula/Zahltext.h"

namespace Farbcode {

namespace {

// Silver and gold as multipliers are the exponents -2 and -1.
QString exponent(int wert) {
    // Table entries 10 (Silber) and 11 (Gold) stand for the multipliers 10^-2 and 10^-1; every
    // other value is its own exponent.
    if (wert == 10) {
        return QStringLiteral("-2");
    }
    if (wert == 11) {
        return QStringLiteral("-1");
    }
    return QString::number(wert);
}

// Black, orange, yellow, grey and white carry no tolerance: the ring moves on to the next
// colour that does, in the direction the learner stepped.
int toleranzring(int wert) {
    // Stepping up from red 2 to orange 3 lands on green 5, and stepping down from green 5 to
    // yellow 4 lands on red 2.
    switch (wert) {
        case 0:
            return 1;
        case 3:
            return 5;
        case 4:
            return 2;
        case 8:
            return 10;
        case 9:
            return 7;
        default:
            return wert;
    }
}

}  // namespace

Anzeige f_farbcode(const Farbtabelle& farbtabelle, Ringe ringe) {
    Anzeige a;
    // Ring 1 is at least 1, so no value starts with a zero; only ring 3 may take silver or gold;
    // every value ends up inside the 13 table entries.
    ringe[0] = std::clamp(ringe[0], 1, 9);
    ringe[1] = std::clamp(ringe[1], 0, 9);
    ringe[2] = std::clamp(ringe[2], 0, 11);
    ringe[3] = std::clamp(ringe[3], 0, kKeinRing);
    ringe[4] = toleranzring(std::clamp(ringe[4], 0, kKeinRing));
    a.ziffern[0] = QString::number(ringe[0]);
    a.ziffern[1] = QString::number(ringe[1]);
    QString text;
    // Without a fourth ring, ring 3 is the multiplier and the text reads like "47E2".
    if (ringe[3] == kKeinRing) {
        a.ziffern[3] = exponent(ringe[2]);
        text = a.ziffern[0] + a.ziffern[1] + QLatin1Char('E') + a.ziffern[3];
    } else {
        // With four rings, ring 3 is a digit, so silver and gold, which are no digits, become 0
        // and 9.
        if (ringe[2] == 10) {
            ringe[2] = 0;
        } else if (ringe[2] == 11) {
            ringe[2] = 9;
        }
        a.dritteZiffer = true;
        a.ziffern[2] = QString::number(ringe[2]);
        a.ziffern[3] = exponent(ringe[3]);
        text = a.ziffern[0] + a.ziffern[1] + a.ziffern[2] + QLatin1Char('E') + a.ziffern[3];
    }
    a.ringe = ringe;
    for (std::size_t k = 0; k < 5; ++k) {
        const Farbeintrag& e = farbtabelle[static_cast<std::size_t>(ringe[k])];
        a.farben[k] = ringe[k];
        a.namen[k] = e.s_farbname;
    }
    const double toleranz = farbtabelle[static_cast<std::size_t>(ringe[4])].do_toleranz;
    // The tolerance swatch shows the percentage, such as "5 %", in place of the colour name.
    a.namen[4] = f_zahlSchreiben(toleranz) + QStringLiteral(" %");

    double r = 0.0;
    // "47E2" reads as 4700; the result of the read is not checked, so an unreadable text leaves r
    // at 0.
    f_strengLesen(text, r);
    QString praefix = QStringLiteral(" Ohm");
    double f = r;
    // 4700 becomes 4,7 kOhm, and "10E-2" stays 0,1 Ohm.
    if (r >= 1e9) {
        praefix = QStringLiteral(" GOhm");
        f = r / 1e9;
    } else if (r >= 1e6) {
        praefix = QStringLiteral(" MOhm");
        f = r / 1e6;
    } else if (r >= 1000.0) {
        praefix = QStringLiteral(" kOhm");
        f = r / 1000.0;
    }
    const double p = toleranz / 100.0;
    a.wert = f_zahlSchreiben(f) + praefix;
    a.nennwert = QStringLiteral("Nennwert: ") + a.wert;
    // With 4,7 kOhm and 5 %, the bounds are 4,935 kOhm and 4,465 kOhm.
    a.oben = QStringLiteral("Obere Toleranz: ") + f_zahlSchreiben((p + 1.0) * f) + praefix;
    a.unten = QStringLiteral("Untere Toleranz: ") + f_zahlSchreiben(f * (1.0 - p)) + praefix;
    return a;
}

}  // namespace Farbcode
