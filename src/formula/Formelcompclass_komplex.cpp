// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Complex numbers on texts, and the display formatting of numbers.

#include <cmath>

#include "formula/Formelcompclass.h"
#include "formula/Formelinterna.h"
#include "formula/Zahltext.h"

using namespace formelinterna;

namespace {

// Parses, computes and formats complex numbers held as text, and formats real numbers for display.
// Every arithmetic entry point runs its work through komplexOperation. That skips the work when
// bo_generalfehler is already set. It also turns an Abbruch thrown by streng, komplexLesen or
// komplexText into a fehler call with an operation-specific message and an empty result. Inputs
// are read as real and imaginary parts split by j or a semicolon, and results are written as real
// part, j, imaginary part. f_komplexzerleger normalises free input, including magnitude-angle
// form, into the re;im text that f_komplexformat then rounds and renders.
constexpr double kZweiPi = 6.2831853;
constexpr double kPi = 3.1415927;

// Turns a rejection by f_strengLesen into Abbruch, so a bad number anywhere inside a
// komplexOperation lambda aborts the whole operation.
double streng(const QString& text) {
    double wert = 0.0;
    if (!f_strengLesen(text, wert)) {
        throw Abbruch();
    }
    return wert;
}

// One message per kind of operation for fehler; kKomplexeZahl also serves f_komplexzerleger and
// f_Komplexpivot.
const QString kKomplexeZahl = QStringLiteral("Fehler in komplexer Zahl");
const QString kAddition = QStringLiteral("Fehler bei der komplexen Addition aufgetreten");
const QString kSubtraktion = QStringLiteral("Fehler bei der komplexen Subtraktion aufgetreten");
const QString kMultiplikation =
    QStringLiteral("Fehler bei der komplexen Multiplikation aufgetreten");
const QString kDivision = QStringLiteral("Fehler bei der komplexen Division aufgetreten");

}  // namespace

// Each j becomes a semicolon first, so "3j4" and "3;4" both give parts 3 and 4. With beideTeile a
// missing second part throws; otherwise the imaginary part defaults to 0, so "7" reads as 7 + 0j.
// Parts after the second are ignored.
Formelcompclass::Komplex Formelcompclass::komplexLesen(const QString& text, bool beideTeile) {
    const QStringList teile =
        QString(text).replace(QLatin1Char('j'), QLatin1Char(';')).split(QLatin1Char(';'));
    if (beideTeile && teile.size() < 2) {
        throw Abbruch();
    }
    return {streng(teile[0]), teile.size() > 1 ? streng(teile[1]) : 0.0};
}

// Infinities and NaN, as overflow in multiplication or division can produce, throw instead of
// being written as text, so the caller reports an error.
QString Formelcompclass::komplexText(Komplex z) {
    if (!std::isfinite(z.re) || !std::isfinite(z.im)) {
        throw Abbruch();
    }
    return f_zahlSchreiben(z.re) + QLatin1Char('j') + f_zahlSchreiben(z.im);
}

// Returns empty both when an earlier error is pending and when rechnung fails, so callers treat an
// empty result as failure.
QString Formelcompclass::komplexOperation(const QString& meldung,
                                          const std::function<QString()>& rechnung) {
    if (bo_generalfehler) {
        return {};
    }
    try {
        return rechnung();
    } catch (const Abbruch&) {
        fehler(meldung);
        return {};
    }
}

// A lone trailing j stands for an imaginary part of 1, hence the added 1.
QString Formelcompclass::f_komplexzerleger(const QString& s_s) {
    return komplexOperation(kKomplexeZahl, [&] {
        QString s = s_s;
        if (s.endsWith(QLatin1Char('j'))) {
            s.replace(QLatin1Char('j'), QStringLiteral("j1"));
        }
        static const Regel kGruppe[] = {
            {u"EE", u"E"},  {u"-j", u"j-"},  {u"j+", u"j"},  {u"+j", u"j"}, {u"+-", u"-"},
            {u"-+", u"-"},  {u"++", u"+"},   {u"--", u"+"},  {u",,", u","}, {u"Ej", u"p"},
            {u"E+j", u"p"}, {u"E-j", u"p-"}, {u"-j", u"k-"}, {u"+j", u"k"}, {u"j", u"k"}};
        // The rule table is applied again and again, at most once per character of the starting
        // text, stopping as soon as a pass changes nothing; the bound ends the loop even if the
        // rules kept rewriting.
        const qsizetype n = s.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QString vorher = s;
            regelnAnwenden(s, kGruppe);
            if (s == vorher) {
                break;
            }
        }
        // After the rules, k marks a cartesian split and p a magnitude-angle split; text with
        // neither is a pure real, so "7" becomes "7k0" and ends as "7;+0".
        if (!s.contains(QLatin1Char('k')) && !s.contains(QLatin1Char('p'))) {
            s += QStringLiteral("k0");
        }
        QString re;
        QString im;
        if (s.contains(QLatin1Char('p'))) {
            const QStringList teile = s.split(QLatin1Char('p'));
            // The part before p is the magnitude and the part after it the angle; teile.value(1)
            // gives an empty text when no angle follows, left to streng to accept or reject.
            const double m = streng(teile[0]);
            double phi = streng(teile.value(1));
            // Into (0, 2pi] (0 stays 0) by whole turns; fmod rather than a loop of
            // subtractions, which never ends for a huge angle.
            if (phi > kZweiPi) {
                phi = std::fmod(phi, kZweiPi);
                if (phi == 0.0) {
                    phi = kZweiPi;
                }
            } else if (phi < 0.0) {
                phi = std::fmod(phi, kZweiPi) + kZweiPi;
            }
            // Quadrants, tested in this order; the last test that holds wins.
            QString reZeichen;
            QString imZeichen;
            double psi = 0.0;
            // psi is the angle folded into the first quadrant, and the sign texts put that
            // quadrant's signs back before the cosine and sine. For phi = 3 the kPi test is the
            // last to hold, so psi = kPi - 3 and the real part gets a minus.
            if (phi < kZweiPi) {
                reZeichen = QString();
                imZeichen = QStringLiteral("-");
                psi = kZweiPi - phi;
            }
            if (phi <= 4.1887902) {
                reZeichen = QStringLiteral("-");
                imZeichen = QStringLiteral("-");
                psi = phi - kPi;
            }
            if (phi <= kPi) {
                reZeichen = QStringLiteral("-");
                imZeichen = QString();
                psi = kPi - phi;
            }
            if (phi <= 1.5707963) {
                reZeichen = QString();
                imZeichen = QString();
                psi = phi;
            }
            re = reZeichen + f_zahlSchreiben(m * std::cos(psi));
            im = imZeichen + f_zahlSchreiben(m * std::sin(psi));
        } else {
            // The cartesian parts stay text: "3k4" gives re "3" and im "4".
            const QStringList teile = s.split(QLatin1Char('k'));
            re = teile[0];
            im = teile.value(1);
        }
        if (re.isEmpty()) {
            re = QStringLiteral("0+");
        }
        if (im.isEmpty()) {
            im = QStringLiteral("+0");
        }
        // Anything that reads as zero, including "-0", is normalised to "0" or "+0".
        if (streng(re) == 0.0) {
            re = QStringLiteral("0");
        }
        if (streng(im) == 0.0) {
            im = QStringLiteral("+0");
        }
        return re + QLatin1Char(';') + im;
    });
}

QString Formelcompclass::f_einsZueins(const QString& s_s) {
    return QString(s_s).replace(QLatin1Char(';'), QLatin1Char('j'));
}

QString Formelcompclass::f_MalMinus(const QString& s_s) {
    return komplexOperation(kMultiplikation, [&] {
        const Komplex z = komplexLesen(s_s, true);
        return komplexText({-z.re, -z.im});
    });
}

QString Formelcompclass::f_Komplexadd(const QString& s_s1, const QString& s_s2) {
    return komplexOperation(kAddition, [&] {
        const Komplex a = komplexLesen(s_s1);
        const Komplex b = komplexLesen(s_s2);
        return komplexText({a.re + b.re, a.im + b.im});
    });
}

QString Formelcompclass::f_Komplexsub(const QString& s_s1, const QString& s_s2) {
    return komplexOperation(kSubtraktion, [&] {
        const Komplex a = komplexLesen(s_s1);
        const Komplex b = komplexLesen(s_s2);
        return komplexText({a.re - b.re, a.im - b.im});
    });
}

// (1+2j)(3+4j) gives 3 - 8 = -5 and 6 + 4 = 10, so the result is -5 + 10j.
QString Formelcompclass::f_Komplexmul(const QString& s_s1, const QString& s_s2) {
    return komplexOperation(kMultiplikation, [&] {
        const Komplex a = komplexLesen(s_s1);
        const Komplex b = komplexLesen(s_s2);
        return komplexText({a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im});
    });
}

// Multiplies by the conjugate of b and divides by |b|^2, throwing on a zero divisor. Example: 1 /
// 2j gives nenner 4, real part 0 / 4 = 0, imaginary part (0 - 2) / 4 = -0.5.
QString Formelcompclass::f_Komplexdiv(const QString& s_s1, const QString& s_s2) {
    return komplexOperation(kDivision, [&] {
        const Komplex a = komplexLesen(s_s1);
        const Komplex b = komplexLesen(s_s2);
        const double nenner = b.re * b.re + b.im * b.im;
        if (nenner == 0.0) {
            throw Abbruch();
        }
        return komplexText(
            {(a.re * b.re + a.im * b.im) / nenner, (b.re * a.im - b.im * a.re) / nenner});
    });
}

// Shares the division's zero check and error message.
QString Formelcompclass::f_Komplexinv(const QString& s_s2) {
    return f_Komplexdiv(QStringLiteral("1"), s_s2);
}

// Compares squared magnitudes, which keeps the order of the magnitudes without a square root;
// equal magnitudes give false.
bool Formelcompclass::f_Komplexpivot(const QString& s_s1, const QString& s_s2) {
    if (bo_generalfehler) {
        return false;
    }
    try {
        const Komplex a = komplexLesen(s_s1);
        const Komplex b = komplexLesen(s_s2);
        return a.re * a.re + a.im * a.im > b.re * b.re + b.im * b.im;
    } catch (const Abbruch&) {
        // The calling window reports it; the flag tells it that the comparison failed.
        fehler(kKomplexeZahl);
        return false;
    }
}

// s_x is in and out: it first receives the normalised re;im text, empty on failure, and at the end
// the formatted text. bo_form selects cartesian output, otherwise magnitude and angle.
QString Formelcompclass::f_komplexformat(QString& s_x, int b_stellen, bool bo_form) {
    const QString z = f_komplexzerleger(s_x);
    s_x = z;
    if (z.isEmpty()) {
        return {};
    }
    QString text;
    const QStringList teile = z.split(QLatin1Char(';'));
    if (bo_form) {
        text = f_realrunden(teile[0], b_stellen);
        if (teile.size() > 1) {
            text += QLatin1Char('j') + f_realrunden(teile[1], b_stellen);
        }
        ersetzen(text, u"j-", u"-j");
        ersetzen(text, u"j+", u"+j");
        // "j" -> "+j" for the j that has no sign yet; the ones just written keep theirs.
        QString mitZeichen;
        // A j with no sign before it, also at the very start, is written as +j, so 3j4 would
        // become 3+j4.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('j') &&
                (i == 0 || (text[i - 1] != QLatin1Char('+') && text[i - 1] != QLatin1Char('-')))) {
                mitZeichen += QStringLiteral("+j");
            } else {
                mitZeichen += text[i];
            }
        }
        text = mitZeichen;
        ersetzen(text, u"-+", u"-");
    } else {
        // The magnitude and angle come back with a point; the display uses the comma
        // throughout.
        const QString m = f_Betrag(z).replace(QLatin1Char('.'), QLatin1Char(','));
        if (m.isEmpty()) {
            return {};
        }
        // A zero magnitude has no defined angle, so only "0" is shown.
        if (m == QLatin1String("0")) {
            text = QStringLiteral("0");
        } else {
            const QString a = f_arg(z).replace(QLatin1Char('.'), QLatin1Char(','));
            // A zero angle is left out, so the text then ends in "ej".
            const QString winkel = a == QLatin1String("0") ? QString() : f_realrunden(a, b_stellen);
            text = f_realrunden(m, b_stellen) + QStringLiteral("ej") + winkel;
            ersetzen(text, u"j-", u"-j");
            ersetzen(text, u"j+", u"j");
        }
    }
    s_x = text;
    return text;
}

// Empty when the text is not a strict number. Magnitudes from 0.0001 to 10000 inclusive are
// rounded and written plainly; all others, zero included, go to exponent form, where b_stellen
// must be 0 to 6 and picks kNachkomma, e.g. 4 gives 3, and the last argument is 1 only for
// b_stellen 3.
QString Formelcompclass::f_realrunden(const QString& s_x, int b_stellen) {
    double x = 0.0;
    if (!f_strengLesen(s_x, x)) {
        return {};
    }
    if (std::abs(x) >= 0.0001 && std::abs(x) <= 10000.0) {
        return f_zahlSchreiben(f_runden(x, b_stellen));
    }
    static const int kNachkomma[] = {0, 1, 2, 2, 3, 4, 5};
    if (b_stellen < 0 || b_stellen > 6) {
        return {};
    }
    return f_exponentform(x, kNachkomma[b_stellen], b_stellen == 3 ? 1 : 2);
}

// Same split as f_realrunden but with open bounds 0.001 and 1000; an out-of-range b_stellen keeps
// the input text instead of returning empty.
QString Formelcompclass::f_zahlenformat(const QString& s_x, int b_stellen) {
    double x = 0.0;
    if (!f_strengLesen(s_x, x)) {
        return {};
    }
    if (std::abs(x) > 0.001 && std::abs(x) < 1000.0) {
        return f_zahlSchreiben(f_runden(x, b_stellen));
    }
    static const int kNachkomma[] = {0, 1, 2, 2, 3, 4, 5};
    const QString text =
        b_stellen >= 0 && b_stellen <= 6 ? f_exponentform(x, kNachkomma[b_stellen], 2) : s_x;
    struct Vorsatz {
        const char16_t* exponent;
        const char16_t* zeichen;
        double faktor;
    };
    // Each exponent maps to a prefix and a factor that carries the mantissa into that prefix's
    // unit: with "E+04" the rounded mantissa is multiplied by 10, so a mantissa of 1.5 gives 15
    // followed by a space and k.
    static const Vorsatz kVorsaetze[] = {
        {u"E-12", u"p", 1},   {u"E-11", u"p", 10},  {u"E-10", u"p", 100}, {u"E-09", u"n", 1},
        {u"E-08", u"n", 10},  {u"E-07", u"n", 100}, {u"E-06", u"µ", 1},   {u"E-05", u"µ", 10},
        {u"E-04", u"µ", 100}, {u"E-03", u"m", 1},   {u"E-02", u"m", 10},  {u"E-01", u"m", 100},
        {u"E+03", u"k", 1},   {u"E+04", u"k", 10},  {u"E+05", u"k", 100}, {u"E+06", u"M", 1},
        {u"E+07", u"M", 10},  {u"E+08", u"M", 100}, {u"E+09", u"G", 1},   {u"E+10", u"G", 10},
        {u"E+11", u"G", 100}};
    for (const Vorsatz& v : kVorsaetze) {
        const QString exponent = roh(v.exponent);
        // The first entry found in the text wins, and rounding applies to the mantissa before the
        // factor; if what remains does not read as a number the result is empty.
        if (text.contains(exponent)) {
            double m = 0.0;
            if (!f_strengLesen(QString(text).remove(exponent), m)) {
                return {};
            }
            return f_zahlSchreiben(f_runden(m, b_stellen) * v.faktor) + QLatin1Char(' ') +
                   roh(v.zeichen);
        }
    }
    // No prefix for this exponent: the value stays in the exponent pattern.
    return text;
}
