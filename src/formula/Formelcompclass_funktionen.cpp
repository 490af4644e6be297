// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The operators and functions of the formula language. Each takes the text of one operation
// in engine notation and returns the result as a number text; a failure sets the flag and
// its message and returns an empty text.

#include <cmath>
#include <limits>

#include "formula/Formelcompclass.h"
#include "formula/Formelinterna.h"
#include "formula/Funktionstabelle.h"
#include "formula/Zahltext.h"

using namespace formelinterna;

namespace {

// Degrees to radians with the program's rounded factor, not pi/180.
constexpr double kGradfaktor = 0.0174533;
// Ten-digit values of pi and pi/2, used by f_arg for the quadrant and the conversion to degrees.
constexpr double kPi = 3.141592654;
constexpr double kPiHalbe = 1.570796327;

// A NaN or infinite value becomes an Abbruch, which each operation turns into its failure message.
double endlich(double x) {
    if (!std::isfinite(x)) {
        throw Abbruch();
    }
    return x;
}

// A zero divisor fails before dividing; an overflowing quotient fails through endlich.
double geteilt(double a, double b) {
    if (b == 0.0) {
        throw Abbruch();
    }
    return endlich(a / b);
}

// Fails on a negative radicand instead of giving NaN.
double wurzel(double x) {
    if (x < 0.0) {
        throw Abbruch();
    }
    return std::sqrt(x);
}

// Zero and negative arguments fail.
double logarithmus(double x) {
    if (x <= 0.0) {
        throw Abbruch();
    }
    return std::log(x);
}

// Conversion to a byte: halves to the even neighbour, nothing outside 0..255.
int alsByte(double x) {
    // With the default rounding 2.5 gives 2 and 3.5 gives 4; NaN fails too, as every comparison
    // with it is false.
    const double r = std::nearbyint(x);
    if (!(r >= 0.0 && r <= 255.0)) {
        throw Abbruch();
    }
    return static_cast<int>(r);
}

// Turns sign markers back into "-" so the number reader sees a negative value.
QString minus(QString s) {
    return s.replace(QLatin1Char('@'), QLatin1Char('-'));
}

// Back to engine notation: a decimal point, and "@" for every minus, also one in an exponent.
QString engine(QString s) {
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.replace(QLatin1Char('-'), QLatin1Char('@'));
}

// Two operands split at the operator; fewer than two parts is a failure.
std::pair<QString, QString> zweiTeile(const QString& s, QChar op) {
    // Splits at every op but uses only the first two parts, so "1+2+3" is read as 1 and 2.
    const QStringList teile = s.split(op);
    if (teile.size() < 2) {
        throw Abbruch();
    }
    return {teile[0], teile[1]};
}

// Uses the whole part below the value, so 4.7 gives 4! = 24; anything below 2, negatives included,
// gives 1. From 171 on the product overflows and fails.
double fakultaet(double wert) {
    const double n = std::floor(wert);
    double f = 1.0;
    for (double i = 2.0; i <= n; i += 1.0) {
        f *= i;
        if (!std::isfinite(f)) {
            throw Abbruch();
        }
    }
    return f;
}

}  // namespace

// The token is the function code followed by the argument; the code is removed and "@" becomes "-"
// before reading. For a row with grad set and an argument ending in "°", a value of 90 is taken as
// 90 × 0.0174533 = 1.570797. Any Abbruch ends in the row's message, the argument and ")". With
// geschuetzt false the function runs even while the flag is set.
QString Formelcompclass::einArgument(const QString& token, const Funktion& f,
                                     double (*rechnung)(double), bool geschuetzt) {
    if (geschuetzt && bo_generalfehler) {
        return {};
    }
    const QString argument = minus(QString(token).remove(roh(f.code)));
    try {
        const double faktor = f.grad && argument.endsWith(QChar(0x00B0)) ? kGradfaktor : 1.0;
        const double x = f_zahlLesen(argument) * faktor;
        return f_engineZahl(endlich(rechnung(x)));
    } catch (const Abbruch&) {
        fehler(roh(f.meldung) + argument + QLatin1Char(')'));
        return {};
    }
}

QString Formelcompclass::f_sin(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_sin>(), [](double x) { return std::sin(x); });
}

QString Formelcompclass::f_cos(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_cos>(), [](double x) { return std::cos(x); });
}

QString Formelcompclass::f_tan(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_tan>(), [](double x) { return std::tan(x); });
}

// Computed as atan(x/√(1−x²)): 0.5 gives atan(0.5/0.866) = 0.5236; |x| > 1 fails in wurzel, and x
// = ±1 fails as a division by zero.
QString Formelcompclass::f_arcsin(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_arcsin>(),
                       [](double x) { return std::atan(geteilt(x, wurzel(1.0 - x * x))); });
}

// Computed as atan(√(1−x²)/x): 0.5 gives atan(0.866/0.5) = 1.0472; x = 0 fails as a division by
// zero, |x| > 1 in wurzel.
QString Formelcompclass::f_arccos(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_arccos>(),
                       [](double x) { return std::atan(geteilt(wurzel(1.0 - x * x), x)); });
}

QString Formelcompclass::f_atn(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_atn>(),
                       [](double x) { return std::atan(x); });
}

// Each exponential is checked on its own, so an overflow fails instead of giving infinity; x = 1
// gives (2.71828 − 0.36788)/2 = 1.1752.
QString Formelcompclass::f_sinh(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_sinh>(), [](double x) {
        return (endlich(std::exp(x)) - endlich(std::exp(-x))) / 2.0;
    });
}

QString Formelcompclass::f_cosh(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_cosh>(), [](double x) {
        return (endlich(std::exp(x)) + endlich(std::exp(-x))) / 2.0;
    });
}

// x = 1 gives 2.3504/3.0862 = 0.7616; the calculation fails once either exponential overflows.
QString Formelcompclass::f_tanh(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_tanh>(), [](double x) {
        const double a = endlich(std::exp(x));
        const double b = endlich(std::exp(-x));
        return geteilt(a - b, b + a);
    });
}

// An overflowing result fails in the check of einArgument.
QString Formelcompclass::f_exp(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_exp>(), [](double x) { return std::exp(x); });
}

QString Formelcompclass::f_ln(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_ln>(),
                       [](double x) { return logarithmus(x); });
}

// Base-10 logarithm from the natural one: 1000 gives 6.9078/2.3026 = 3.
QString Formelcompclass::f_lg(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_lg>(),
                       [](double x) { return logarithmus(x) / std::log(10.0); });
}

QString Formelcompclass::f_ld(const QString& s) {
    // Not guarded by the flag, unlike the other functions.
    return einArgument(
        s, f_zeile<&Formelcompclass::f_ld>(),
        [](double x) { return logarithmus(x) / std::log(2.0); }, false);
}

// Square root; a negative argument fails.
QString Formelcompclass::f_sqr(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_sqr>(), [](double x) { return wurzel(x); });
}

// Reciprocal: 4 gives 0.25, and 0 fails.
QString Formelcompclass::f_inv(const QString& s) {
    return einArgument(s, f_zeile<&Formelcompclass::f_inv>(),
                       [](double x) { return geteilt(1.0, x); });
}

// Works on the text alone: no number is read, so the text after the code comes back unchanged
// except for its sign.
QString Formelcompclass::f_abs(const QString& s) {
    if (bo_generalfehler) {
        return {};
    }
    // Only the sign of the number goes; the exponent keeps its own («abs(-1E-5)» is 1E-05).
    QString t = QString(s).remove(roh(f_zeile<&Formelcompclass::f_abs>().code));
    // Only a marker at the start counts as the number's sign.
    if (t.startsWith(QLatin1Char('@'))) {
        t.remove(0, 1);
    }
    return t;
}

// Not guarded by the flag. Complement within a byte: 200 gives 55 and 0 gives 255; a value outside
// 0..255 after rounding fails with the row's message alone.
QString Formelcompclass::f_not(const QString& s) {
    const Funktion& f = f_zeile<&Formelcompclass::f_not>();
    const QString argument = minus(QString(s).remove(roh(f.code)));
    try {
        return f_zahlSchreiben(255 - alsByte(f_zahlLesen(argument)))
            .replace(QLatin1Char('-'), QLatin1Char('@'));
    } catch (const Abbruch&) {
        fehler(roh(f.meldung));
        return {};
    }
}

QString Formelcompclass::f_fak(const QString& s) {
    const Funktion& f = f_zeile<&Formelcompclass::f_fak>();
    // Sign markers are dropped, so the factorial of @3 is 6, the same as of 3.
    const QString argument = QString(s).remove(roh(f.code)).remove(QLatin1Char('@'));
    try {
        return f_zahlSchreiben(fakultaet(f_zahlLesen(argument)))
            .replace(QLatin1Char(','), QLatin1Char('.'));
    } catch (const Abbruch&) {
        fehler(roh(f.meldung) + argument + QLatin1Char(')'));
        return {};
    }
}

// Not guarded by the flag. The message shows the sum reached, which is 0 when the failure came
// before the addition.
QString Formelcompclass::f_add(const QString& s) {
    double summe = 0.0;
    try {
        const auto [a, b] = zweiTeile(minus(s), QLatin1Char('+'));
        summe = f_zahlLesen(a) + f_zahlLesen(b);
        return f_zahlSchreiben(endlich(summe)).replace(QLatin1Char('-'), QLatin1Char('@'));
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler bei der Addition ") + f_zahlSchreiben(summe));
        return {};
    }
}

QString Formelcompclass::f_sub(const QString& s) {
    double differenz = 0.0;
    try {
        // Split before the sign markers turn into "-", so a negative operand stays whole.
        const auto [a, b] = zweiTeile(s, QLatin1Char('-'));
        // For "@3-@2" the parts are "@3" and "@2", read as -3 and -2, so the result is "@1".
        differenz = f_zahlLesen(minus(a)) - f_zahlLesen(minus(b));
        return f_zahlSchreiben(endlich(differenz)).replace(QLatin1Char('-'), QLatin1Char('@'));
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler bei der Subtraktion ") + f_zahlSchreiben(differenz));
        return {};
    }
}

// The split comes after the markers became "-", so "@2*3" is -2 times 3, written "@6".
QString Formelcompclass::f_mult(const QString& s) {
    if (bo_generalfehler) {
        return {};
    }
    try {
        const auto [a, b] = zweiTeile(minus(s), QLatin1Char('*'));
        return f_zahlSchreiben(endlich(f_zahlLesen(a) * f_zahlLesen(b)))
            .replace(QLatin1Char('-'), QLatin1Char('@'));
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler bei Multiplikation aufgetreten ") + minus(s));
        return {};
    }
}

QString Formelcompclass::f_div(const QString& s) {
    if (bo_generalfehler) {
        return {};
    }
    // The parts are taken before the try so the message can name them; value() gives an empty text
    // for a missing part.
    const QStringList teile = minus(s).split(QLatin1Char('/'));
    const QString a = teile.value(0);
    const QString b = teile.value(1);
    try {
        if (teile.size() < 2) {
            throw Abbruch();
        }
        return f_zahlSchreiben(geteilt(f_zahlLesen(a), f_zahlLesen(b)))
            .replace(QLatin1Char('-'), QLatin1Char('@'));
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler bei Division aufgetreten ") + a + QLatin1Char('/') + b);
        return {};
    }
}

QString Formelcompclass::f_potenz(const QString& s) {
    if (bo_generalfehler) {
        return {};
    }
    const QStringList teile = minus(s).split(QLatin1Char('^'));
    const QString at = teile.value(0);
    const QString bt = teile.value(1);
    const QString meldung =
        QStringLiteral("Fehler bei Potenz aufgetreten ") + at + QLatin1Char('^') + bt;
    try {
        if (teile.size() < 2) {
            throw Abbruch();
        }
        const double a = f_zahlLesen(at);
        const double b = f_zahlLesen(bt);
        double wert = 0.0;
        // Exponents 2, 3 and 4 are multiplied out, so a negative base works for them: @2^3 gives
        // -8, written "@8", and 0^2 gives 0.
        if (b == 2.0) {
            wert = a * a;
        } else if (b == 3.0) {
            wert = a * a * a;
        } else if (b == 4.0) {
            wert = a * a * a * a;
        } else if (a >= 0.0 && !(a == 0.0 && b == 0.0)) {
            if (a == 0.0 && b < 0.0) {
                throw Abbruch();
            }
            wert = std::pow(a, b);
        } else {
            // A negative base with another exponent, or 0^0: reported, the flag stays.
            if (m_meldung) {
                m_meldung(meldung);
            }
            return {};
        }
        return f_zahlSchreiben(endlich(wert)).replace(QLatin1Char('-'), QLatin1Char('@'));
    } catch (const Abbruch&) {
        fehler(meldung);
        return {};
    }
}

// Two values in parallel, a·b/(a+b): 6|3 gives 18/9 = 2, and a = −b fails as a division by zero.
QString Formelcompclass::f_parallel(const QString& s) {
    if (bo_generalfehler) {
        return {};
    }
    try {
        const auto [at, bt] = zweiTeile(minus(s), QLatin1Char('|'));
        const double a = f_zahlLesen(at);
        const double b = f_zahlLesen(bt);
        return engine(f_zahlSchreiben(geteilt(a * b, a + b)));
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler bei Parallelschaltung aufgetreten ") + minus(s));
        return {};
    }
}

// Not guarded by the flag. Both operands are rounded to bytes first, so the result stays within
// 0..255: 12 and 10 give 8 for AND, 14 for OR and 6 for XOR. name starts the message, verbinder
// stands between the operands.
QString Formelcompclass::bitweise(const QString& s, QChar op, const QString& name,
                                  const QString& verbinder,
                                  const std::function<int(int, int)>& rechnung) {
    const QStringList teile = minus(s).split(op);
    const QString a = teile.value(0);
    const QString b = teile.value(1);
    try {
        if (teile.size() < 2) {
            throw Abbruch();
        }
        return f_zahlSchreiben(rechnung(alsByte(f_zahlLesen(a)), alsByte(f_zahlLesen(b))))
            .replace(QLatin1Char('-'), QLatin1Char('@'));
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler bei %1 aufgetreten ").arg(name) + a + verbinder + b);
        return {};
    }
}

QString Formelcompclass::f_and(const QString& s) {
    return bitweise(s, QLatin1Char('&'), QStringLiteral("AND"), QStringLiteral("AND"),
                    [](int a, int b) { return a & b; });
}

QString Formelcompclass::f_or(const QString& s) {
    return bitweise(s, QLatin1Char('%'), QStringLiteral("ODER"), QStringLiteral("OR"),
                    [](int a, int b) { return a | b; });
}

QString Formelcompclass::f_xor(const QString& s) {
    return bitweise(s, QLatin1Char('='), QStringLiteral("XOR"), QStringLiteral("XOR"),
                    [](int a, int b) { return a ^ b; });
}

namespace {
// The arguments of a multi-argument function, at least two.
QStringList argumente(const QString& s) {
    // Fewer than two parts throws, and mehrereArgumente turns that into the row's message.
    const QStringList teile = s.split(QLatin1Char(';'));
    if (teile.size() < 2) {
        throw Abbruch();
    }
    return teile;
}
}  // namespace

// Only the first `auswerten` arguments reach `rechnung`; further ones are ignored. f_klammer
// writes the shared working fields, so the enclosing formula is evaluated only after this returns.
// A failure inside f_klammer keeps its own message, while an Abbruch from `rechnung` gets the
// row's message.
QString Formelcompclass::mehrereArgumente(const QString& s, const Funktion& f, int auswerten,
                                          QString (*rechnung)(const QStringList&)) {
    if (bo_generalfehler) {
        return {};
    }
    try {
        const QStringList a = argumente(s);
        // The arguments may be whole expressions: each is evaluated before the function.
        QStringList werte;
        for (qsizetype i = 0; i < a.size() && i < auswerten; ++i) {
            werte << f_klammer(a[i]);
        }
        if (bo_generalfehler) {
            return {};
        }
        return rechnung(werte);
    } catch (const Abbruch&) {
        fehler(roh(f.meldung));
        return {};
    }
}

QString Formelcompclass::f_log(const QString& s) {
    // The evaluated texts are read as they are: a sign marker makes a value read as 0.
    return mehrereArgumente(s, f_zeile<&Formelcompclass::f_log>(), 2, [](const QStringList& w) {
        return f_zahlSchreiben(
            geteilt(logarithmus(f_zahlLesen(w[0])), logarithmus(f_zahlLesen(w[1]))));
    });
}

QString Formelcompclass::f_max(const QString& s) {
    return mehrereArgumente(s, f_zeile<&Formelcompclass::f_max>(), 2, [](const QStringList& w) {
        // Returns the argument text itself, any "@" kept; on equal values the first one.
        return f_zahlLesen(minus(w[1])) > f_zahlLesen(minus(w[0])) ? w[1] : w[0];
    });
}

QString Formelcompclass::f_min(const QString& s) {
    return mehrereArgumente(s, f_zeile<&Formelcompclass::f_min>(), 2, [](const QStringList& w) {
        return f_zahlLesen(minus(w[1])) < f_zahlLesen(minus(w[0])) ? w[1] : w[0];
    });
}

// n over k as n!/(k!·(n−k)!): 5;2 gives 120/(2·6) = 10, and n < k fails.
QString Formelcompclass::f_nuk(const QString& s) {
    return mehrereArgumente(s, f_zeile<&Formelcompclass::f_nuk>(), 2, [](const QStringList& w) {
        const double n = f_zahlLesen(w[0]);
        const double k = f_zahlLesen(w[1]);
        if (n < k) {
            throw Abbruch();
        }
        // The factorials come from the argument texts and so drop a sign.
        const double fn = fakultaet(f_zahlLesen(QString(w[0]).remove(QLatin1Char('@'))));
        const double fk = fakultaet(f_zahlLesen(QString(w[1]).remove(QLatin1Char('@'))));
        return f_zahlSchreiben(geteilt(fn, fk * fakultaet(n - k)));
    });
}

// The angle of the point (x, y) in degrees. For x < 0, pi is added to the arctangent, so (−1;1)
// gives −0.7854 + 3.1416 = 2.3562, that is 135°. On the y axis the result is ±90°, and at the
// origin 0.
QString Formelcompclass::f_arg(const QString& s) {
    return mehrereArgumente(s, f_zeile<&Formelcompclass::f_arg>(), 2, [](const QStringList& w) {
        const double x = f_zahlLesen(minus(w[0]));
        const double y = f_zahlLesen(minus(w[1]));
        double winkel = 0.0;
        if (x > 0.0) {
            winkel = std::atan(y / x);
        } else if (x < 0.0) {
            winkel = std::atan(y / x) + kPi;
        } else {
            winkel = y > 0.0 ? kPiHalbe : (y < 0.0 ? -kPiHalbe : 0.0);
        }
        return f_zahlSchreiben(endlich(winkel * 180.0 / kPi))
            .replace(QLatin1Char(','), QLatin1Char('.'));
    });
}

QString Formelcompclass::f_Betrag(const QString& s) {
    // Length of a vector of two or three components: 3;4 gives 5. A third argument is used only
    // when given.
    return mehrereArgumente(s, f_zeile<&Formelcompclass::f_Betrag>(), 3, [](const QStringList& w) {
        const double x = f_zahlLesen(minus(w[0]));
        const double y = f_zahlLesen(minus(w[1]));
        const double z = w.size() > 2 ? f_zahlLesen(minus(w[2])) : 0.0;
        return f_zahlSchreiben(endlich(std::sqrt(x * x + y * y + z * z)))
            .replace(QLatin1Char(','), QLatin1Char('.'));
    });
}
