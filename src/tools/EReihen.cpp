// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/EReihen.h"

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"

namespace EReihen {

namespace {

// The colour-table entry of a multiplier exponent: -1 gold, -2 silver.
int multiplikatorfarbe(int x) {
    // Exponents -1 and -2 map to the Gold (11) and Silber (10) entries of the shared colour table,
    // and 0..9 map to the digit colours of the same number; any other exponent gets entry 12,
    // "Kein Ring".
    if (x == -1) {
        return 11;
    }
    if (x == -2) {
        return 10;
    }
    return x >= 0 && x <= 9 ? x : 12;
}

// Digit k (1-based) of the standard value's digits; a missing digit counts as 0.
int ziffer(const QString& d, int k) {
    // A position past the end or holding a non-digit yields 0 rather than failing; for d = "47", k
    // = 3 gives 0.
    if (k > d.size() || !d[k - 1].isDigit()) {
        return 0;
    }
    return d[k - 1].digitValue();
}

}  // namespace

QString einheit(int wert) {
    static const char* const kEinheiten[] = {"Ohm", "kOhm", "MOhm", "GOhm"};
    // Maps the unit up-down values 2..5 to array index 0..3; anything else gives an empty unit
    // text.
    if (wert < kOhm || wert > kGigaOhm) {
        return {};
    }
    return QString::fromLatin1(kEinheiten[wert - kOhm]);
}

double einheitsfaktor(int wert) {
    static const double kFaktoren[] = {1.0, 1e3, 1e6, 1e9};
    if (wert < kOhm || wert > kGigaOhm) {
        return 0.0;
    }
    return kFaktoren[wert - kOhm];
}

QString meldung(Pruefung p) {
    switch (p) {
        case Pruefung::ZuGross:
            return QStringLiteral("Wert zu groß");
        case Pruefung::ZuKlein:
            return QStringLiteral("Wert zu klein");
        case Pruefung::Ungueltig:
            return QStringLiteral("Ungültige Eingabe");
        case Pruefung::Ok:
            break;
    }
    return {};
}

Fuellung f_tabellefullen(const Formelcompclass& o_formel, const QString& textwert,
                         int einheitwert) {
    Fuellung f;
    f.einheit = einheitwert;
    f.wert = textwert;
    double v = 0.0;
    // A factor of 0 marks a unit outside 2..5, so the unit and the number are both checked before
    // any arithmetic; on refusal, `wert` and `einheit` keep what was passed in.
    if (einheitsfaktor(einheitwert) == 0.0 || !f_strengLesen(textwert, v)) {
        f.pruefung = Pruefung::Ungueltig;
        return f;
    }
    // The limits apply to the value in Ohm: 10 GOhm gives exactly 1e10 and passes, 10,1 GOhm is
    // too large, and 0,5 Ohm is too small.
    if (v * einheitsfaktor(f.einheit) > 1e10) {
        f.pruefung = Pruefung::ZuGross;
        return f;
    }
    if (v * einheitsfaktor(f.einheit) < 1.0) {
        f.pruefung = Pruefung::ZuKlein;
        return f;
    }
    f.pruefung = Pruefung::Ok;
    // Exactly 1 steps down too: 1 kOhm shows as 1000 Ohm.
    while (v >= 1000.0 && f.einheit < kGigaOhm) {
        ++f.einheit;
        v /= 1000.0;
        f.normalisiert = true;
    }
    // Runs after the upward loop, so 1000 Ohm first becomes 1 kOhm and then returns to 1000 Ohm,
    // with `normalisiert` set even though the unit ends where it began.
    while (v <= 1.0 && f.einheit > kOhm) {
        --f.einheit;
        v *= 1000.0;
        f.normalisiert = true;
    }
    if (f.normalisiert) {
        // The typed text is replaced only after a unit change, so an unchanged entry keeps its own
        // spelling.
        f.wert = f_zahlSchreiben(v);
    }
    const double do_einheit = einheitsfaktor(f.einheit);
    const QString mitEinheit = QLatin1Char(' ') + einheit(f.einheit);
    // g is the decimal exponent of the display unit: 0, 3, 6, 9 for Ohm to GOhm.
    const int g = f.einheit == kOhm ? 0 : 3 * (f.einheit - kOhm);
    const double s = v * do_einheit;
    for (int i = 0; i < 5; ++i) {
        Zeile& z = f.zeilen[static_cast<std::size_t>(i)];
        // 6 << i passes 6, 12, 24, 48, 96 for rows 0..4; e and s are in Ohm, and dividing by
        // do_einheit gives the display unit.
        const double e = o_formel.f_Esuchen(s, 6 << i);
        const QString t = f_zahlSchreiben(e / do_einheit);
        z.nennwert = t + mitEinheit;
        const double a = f_runden((e - s) / do_einheit, 3);
        z.abweichung = f_zahlSchreiben(a) + mitEinheit;
        // From the exact values: the shown deviation is already rounded.
        z.prozent = f_zahlSchreiben(f_runden((e - s) / s * 100.0, 3));
        // d holds the significant digits without the decimal comma; komma is the comma's position
        // in t, or -1.
        const QString d = QString(t).remove(QLatin1Char(','));
        const qsizetype komma = t.indexOf(QLatin1Char(','));
        const int laenge = static_cast<int>(t.size());
        z.ez = ziffer(d, 1);
        z.zz = ziffer(d, 2);
        if (i < 3) {
            // Two-digit rows: the multiplier is g minus 1 with a comma, else g + length - 2. "4,7"
            // kOhm gives 3 - 1 = 2, since 47·10² = 4700; "470" Ohm gives 0 + 3 - 2 = 1.
            z.dzo = multiplikatorfarbe(komma >= 0 ? g - 1 : g + laenge - 2);
        } else {
            z.dzo = ziffer(d, 3);
            // Three-digit rows: "4,75" kOhm gives 3 - 4 + 1 + 1 = 1, since 475·10¹ = 4750; "475"
            // Ohm gives 0 + 3 - 3 = 0.
            z.vz = multiplikatorfarbe(komma >= 0 ? g - 4 + static_cast<int>(komma) + 1
                                                 : g + laenge - 3);
        }
    }
    return f;
}

}  // namespace EReihen
