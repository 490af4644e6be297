// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "formula/Formelwoerter.h"

#include "formula/Funktionstabelle.h"

#include <algorithm>

namespace formelinterna {

namespace {

// A digit cannot start a name, so "2x" splits into the number "2" and the name "x".
bool namensanfang(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

bool namenszeichen(QChar c) {
    // isDigit, not isNumber: "²" and "³" are powers, not part of a name.
    return c.isLetter() || c.isDigit() || c == QLatin1Char('_');
}

// Point and comma both count as decimal separators, and the number scan below accepts any count of
// them, so "1.2.3" stays one word.
bool dezimal(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

}  // namespace

std::vector<Wort> f_woerter(QStringView text, bool& zitatOffen) {
    // Cleared first, so a scan that reaches the end reports no open quote.
    zitatOffen = false;
    std::vector<Wort> woerter;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'')) {
            // Quotes neither nest nor escape: the next quote closes the name, and the word keeps
            // both quotes, so "'U 1'" has length 5.
            const qsizetype ende = text.indexOf(QLatin1Char('\''), i + 1);
            if (ende < 0) {
                zitatOffen = true;
                return woerter;
            }
            woerter.push_back({Wort::Art::Name, i, ende - i + 1});
            i = ende + 1;
        } else if (namensanfang(c)) {
            qsizetype j = i + 1;
            while (j < n && namenszeichen(text[j])) {
                ++j;
            }
            woerter.push_back({Wort::Art::Name, i, j - i});
            i = j;
        } else if (c.isDigit() || (dezimal(c) && i + 1 < n && text[i + 1].isDigit())) {
            qsizetype j = i + 1;
            while (j < n && (text[j].isDigit() || dezimal(text[j]))) {
                ++j;
            }
            // An exponent belongs to the number only with digits: "1e3", "2,5E-3".
            if (j < n && (text[j] == QLatin1Char('e') || text[j] == QLatin1Char('E'))) {
                // "2,5E-3": j stops at "E" (index 3), k passes "-" to index 5, finds "3" and the
                // word becomes length 6. In "2e" or "2e+" no digit follows, so the number is "2"
                // and the "e" starts a name on the next round.
                qsizetype k = j + 1;
                if (k < n && (text[k] == QLatin1Char('+') || text[k] == QLatin1Char('-'))) {
                    ++k;
                }
                if (k < n && text[k].isDigit()) {
                    while (k < n && text[k].isDigit()) {
                        ++k;
                    }
                    j = k;
                }
            }
            woerter.push_back({Wort::Art::Zahl, i, j - i});
            i = j;
        } else {
            // Operators, spaces and signs such as "²" belong to no word and are not recorded.
            ++i;
        }
    }
    return woerter;
}

// Matching is exact and case-sensitive, so "Sin" is unknown. Constants are tried first and fill
// `konstante`. A function name, whatever its kind, returns true without touching `konstante`.
bool f_bekanntesWort(QStringView name, QString* konstante) {
    // The constants as the evaluation knows them (before its "e" becomes "E"), and the other
    // spellings a user writes for the same constant.
    struct Schreibweise {
        const char16_t* name;
        const char16_t* auswertung;
    };
    static const Schreibweise kKonstanten[] = {
        {u"pi", u"pi"},     {u"Pi", u"Pi"},     {u"PI", u"PI"},     {u"eps0", u"eps0"},
        {u"Eps0", u"Eps0"}, {u"EPS0", u"eps0"}, {u"EPs0", u"eps0"}, {u"µ0", u"µ0"},
        {u"μ0", u"µ0"},     {u"m0", u"m0"},     {u"el0", u"el0"},   {u"El0", u"El0"},
        {u"c0", u"c0"}};
    for (const Schreibweise& k : kKonstanten) {
        if (name == QStringView(k.name)) {
            if (konstante != nullptr) {
                *konstante = QString::fromUtf16(k.auswertung);
            }
            return true;
        }
    }
    // Operator words and multi-argument names are also in this table, so "and" and "max" count as
    // known.
    for (const Funktion& f : f_funktionen()) {
        for (const char16_t* n : f.namen) {
            if (n != nullptr && name == QStringView(n)) {
                return true;
            }
        }
    }
    return false;
}

// Only one-argument rows count, and only names strictly shorter than `name`. For "sinhx", "sin"
// gives 3, then "sinh" gives 4, and 4 is returned. For "cos" alone the result is 0.
qsizetype f_funktionsanfang(QStringView name) {
    qsizetype laengste = 0;
    for (const Funktion& f : f_funktionen()) {
        if (f.art != Funktionsart::EinArgument) {
            continue;
        }
        for (const char16_t* n : f.namen) {
            if (n == nullptr) {
                continue;
            }
            const QStringView v(n);
            if (v.size() < name.size() && name.startsWith(v) && v.size() > laengste) {
                laengste = v.size();
            }
        }
    }
    return laengste;
}

bool f_keineVariable(QStringView name) {
    static const char16_t* const kWoerter[] = {
        u"integral", u"INTEGRAL", u"differenzial", u"DIFFERENZIAL", u"NUK", u"INV", u"e0"};
    return std::any_of(std::begin(kWoerter), std::end(kWoerter),
                       [&](const char16_t* w) { return name == QStringView(w); });
}

bool f_operatorwort(QStringView name) {
    for (const Funktion& f : f_funktionen()) {
        if (f.art == Funktionsart::Operatorwort &&
            std::any_of(f.namen.begin(), f.namen.end(), [&](const char16_t* n) {
                return n != nullptr && name == QStringView(n);
            })) {
            return true;
        }
    }
    return false;
}

// The first matching written form in table order is returned, and the rest must be non-empty
// digits. "and1" gives 3. "andx" and "and" give 0.
qsizetype f_operatorwortanfang(QStringView name) {
    for (const Funktion& f : f_funktionen()) {
        if (f.art != Funktionsart::Operatorwort) {
            continue;
        }
        for (const char16_t* n : f.namen) {
            if (n != nullptr) {
                const QStringView v(n);
                if (v.size() < name.size() && name.startsWith(v) &&
                    f_nurZiffern(name.mid(v.size()))) {
                    return v.size();
                }
            }
        }
    }
    return 0;
}

// An empty text counts as all digits.
bool f_nurZiffern(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace formelinterna
