// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Werkzeuganzeige.h"

#include <QStringList>
#include <cmath>
#include <numbers>

#include "formula/Zahltext.h"

namespace Werkzeuganzeige {

namespace {

// The exponent form without the trailing zeros of its mantissa: "1,500E-04" -> "1,5E-04".
QString exponentform(double x, int stellen) {
    // Writes numbers for the tool windows. zahl and mitEinheit are the two base writers, and the
    // complex writers call one of them for each part. Each complex writer first passes through
    // entrauscht, so a part that is noise shows as 0 and is left out. Then the sign of the
    // imaginary part or the angle is written apart from the magnitude. lesen takes the engine's
    // «rejim» text back into a Komplex.
    QString text = f_exponentform(x, stellen, 2);
    // The mantissa is everything before the "E".
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    QString mantisse = text.left(e);
    // Zeros are stripped only after a comma, so an integer mantissa such as "10" keeps its zeros.
    // A comma that is left bare is removed as well, so "2,000E+05" becomes "2E+05".
    if (mantisse.contains(QLatin1Char(','))) {
        while (mantisse.endsWith(QLatin1Char('0'))) {
            mantisse.chop(1);
        }
        if (mantisse.endsWith(QLatin1Char(','))) {
            mantisse.chop(1);
        }
    }
    return mantisse + text.mid(e);
}

}  // namespace

QString zahl(double x, int stellen) {
    // Infinity and NaN go straight to f_zahlSchreiben, unrounded.
    if (!std::isfinite(x)) {
        return f_zahlSchreiben(x);
    }
    if (x == 0.0) {
        return QStringLiteral("0");
    }
    // With no decimals the plain form starts at 1, because 0,4 would round to 0. With decimals it
    // starts at 0,1, which keeps at least one significant digit.
    const double untergrenze = stellen > 0 ? 0.1 : 1.0;
    const double a = std::abs(x);
    if (a >= untergrenze && a <= 10000.0) {
        return f_zahlSchreiben(f_runden(x, stellen));
    }
    return exponentform(x, stellen);
}

QString mitEinheit(double x, const QString& einheit, int stellen) {
    if (!std::isfinite(x)) {
        return f_zahlSchreiben(x) + QLatin1Char(' ') + einheit;
    }
    if (x == 0.0) {
        return QStringLiteral("0 ") + einheit;
    }
    static const char16_t* const kVorsaetze[] = {u"f", u"p", u"n", u"µ", u"m",
                                                 u"",  u"k", u"M", u"G", u"T"};
    constexpr int kKleinster = -15;
    constexpr int kGroesster = 12;
    // The prefix step is the power of ten rounded down to a multiple of 3. For 0,0022, log10 is
    // -2,66, /3 is -0,89, the floor is -1, so the step is -3 and the mantissa is 2,2, giving "2,2
    // m".
    int stufe = static_cast<int>(std::floor(std::log10(std::abs(x)) / 3.0)) * 3;
    double m = f_runden(x / std::pow(10.0, stufe), stellen);
    // Rounding can reach the next step: 999,96 m at one decimal is 1 k.
    if (std::abs(m) >= 1000.0) {
        stufe += 3;
        // The mantissa is recomputed from x at the new step, not from the rounded m, so rounding
        // happens only once.
        m = f_runden(x / std::pow(10.0, stufe), stellen);
    }
    // The steps -15..12 cover the prefix table: index (stufe + 15) / 3 gives f for -15, no prefix
    // for 0 and T for 12.
    if (stufe < kKleinster || stufe > kGroesster) {
        return exponentform(x, stellen) + QLatin1Char(' ') + einheit;
    }
    return f_zahlSchreiben(m) + QLatin1Char(' ') +
           QString::fromUtf16(kVorsaetze[(stufe - kKleinster) / 3]) + einheit;
}

std::optional<Komplex> lesen(const QString& text) {
    // "3j4" splits into "3" and "4". A text without "j" is a real number, and im stays 0. A second
    // "j" makes the text unreadable.
    const QStringList teile = text.split(QLatin1Char('j'));
    Komplex z;
    if (teile.size() > 2 || !f_strengLesen(teile[0], z.re) ||
        (teile.size() == 2 && !f_strengLesen(teile[1], z.im))) {
        return std::nullopt;
    }
    return z;
}

Komplex entrauscht(Komplex z) {
    // The imaginary part is tested first. Once it is zeroed, the real part is compared against 0
    // and so stays, and at most one part is removed. For example, 3 and 1e-15 gives 1e-15 < 3e-12,
    // so the result is 3.
    if (std::abs(z.im) < kRauschen * std::abs(z.re)) {
        z.im = 0.0;
    }
    if (std::abs(z.re) < kRauschen * std::abs(z.im)) {
        z.re = 0.0;
    }
    return z;
}

QString kartesisch(Komplex z, int stellen, ImaginaereNull jNull) {
    z = entrauscht(z);
    QString text = zahl(z.re, stellen);
    if (z.im != 0.0) {
        // The sign is written apart from the magnitude so a negative part reads "3-j4" and not
        // "3+j-4".
        text += (z.im < 0.0 ? QStringLiteral("-j") : QStringLiteral("+j")) +
                zahl(std::abs(z.im), stellen);
    } else if (jNull == ImaginaereNull::Zeigen) {
        text += QStringLiteral("+j0");
    }
    return text;
}

double betrag(Komplex z) {
    return std::hypot(z.re, z.im);
}

double winkel(Komplex z) {
    constexpr double kGrad = 180.0 / std::numbers::pi;
    // For re > 0, atan gives -90..90. For re < 0, 180 is added, so -1 gives 180 and -1-j1 gives 45
    // + 180 = 225.
    if (z.re > 0.0) {
        return std::atan(z.im / z.re) * kGrad;
    }
    if (z.re < 0.0) {
        return (std::atan(z.im / z.re) + std::numbers::pi) * kGrad;
    }
    return z.im > 0.0 ? 90.0 : (z.im < 0.0 ? -90.0 : 0.0);
}

QString polar(Komplex z, int stellen) {
    z = entrauscht(z);
    const double m = betrag(z);
    // A zero magnitude has no angle, so only "0" is written.
    if (m == 0.0) {
        return QStringLiteral("0");
    }
    const double a = winkel(z);
    return zahl(m, stellen) + (a < 0.0 ? QStringLiteral("e-j") : QStringLiteral("ej")) +
           zahl(std::abs(a), stellen);
}

QString kartesisch(Komplex z, const QString& einheit, int stellen) {
    z = entrauscht(z);
    if (z.im == 0.0) {
        return mitEinheit(z.re, einheit, stellen);
    }
    const QString imaginaer = mitEinheit(std::abs(z.im), einheit, stellen);
    // A purely imaginary value drops its real part: "j13,8 Ohm" rather than "0 Ohm + j13,8 Ohm".
    if (z.re == 0.0) {
        return (z.im < 0.0 ? QStringLiteral("-j") : QStringLiteral("j")) + imaginaer;
    }
    return mitEinheit(z.re, einheit, stellen) +
           (z.im < 0.0 ? QStringLiteral(" - j") : QStringLiteral(" + j")) + imaginaer;
}

QString polar(Komplex z, const QString& einheit, int stellen) {
    z = entrauscht(z);
    const double m = betrag(z);
    if (m == 0.0) {
        return mitEinheit(0.0, einheit, stellen);
    }
    const double a = winkel(z);
    return mitEinheit(m, einheit, stellen) +
           (a < 0.0 ? QStringLiteral(" e-j") : QStringLiteral(" ej")) + zahl(std::abs(a), stellen) +
           QStringLiteral("°");
}

}  // namespace Werkzeuganzeige
