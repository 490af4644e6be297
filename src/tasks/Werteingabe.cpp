// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/Werteingabe.h"

#include <algorithm>

#include "tasks/Bewertung.h"
#include "tasks/Einheitengruppen.h"

namespace {
constexpr char16_t kGrad = 0x00B0;
}

// A cursor outside the text is clamped to it. At position 0 there is no last key, so `letzte` is a
// null QChar.
QChar f_werttaste(QChar k, const QString& text, qsizetype cursor) {
    cursor = std::clamp<qsizetype>(cursor, 0, text.size());
    const QChar letzte = cursor > 0 ? text[cursor - 1] : QChar();
    // The number part around the cursor: the imaginary part may have a comma of its own.
    const qsizetype anfang = text.lastIndexOf(QLatin1Char('i'), cursor - 1) + 1;
    // Example "3,5+i2": with the cursor at 3 the part is "3,5", so a comma is refused. With the
    // cursor at 6 the part is "2", so a comma is allowed.
    qsizetype ende = text.indexOf(QLatin1Char('i'), cursor);
    if (ende < 0) {
        ende = text.size();
    }
    const bool komma = QStringView(text).mid(anfang, ende - anfang).contains(QLatin1Char(','));
    const auto ist = [](QChar c, const char* zeichen) {
        for (const char* z = zeichen; *z != 0; ++z) {
            if (c == QLatin1Char(*z)) {
                return true;
            }
        }
        return false;
    };
    // Any of these doubled keys is dropped, and so is a second comma in the same number part. A
    // typed "." counts as a comma.
    if ((k == QLatin1Char('+') && letzte == QLatin1Char('+')) ||
        (ist(k, ".,") && letzte == QLatin1Char(',')) ||
        (ist(k, "iIjJ") && letzte == QLatin1Char('i')) ||
        (ist(k, "eE") && letzte == QLatin1Char('E')) ||
        (k == QChar(kGrad) && letzte == QChar(kGrad)) || (ist(k, ".,") && komma)) {
        return {};
    }
    // Keys are brought to one spelling: I, j and J become "i", "e" becomes "E" and "." becomes
    // ",".
    if (ist(k, "IjJ")) {
        return QLatin1Char('i');
    }
    if (k == QLatin1Char('e')) {
        return QLatin1Char('E');
    }
    if (k == QLatin1Char('.')) {
        return QLatin1Char(',');
    }
    // Only ASCII digits pass, because isDigit alone would also accept digits of other scripts.
    if ((k.isDigit() && k.unicode() < 128) || ist(k, "+-,Ei") || k == QChar(kGrad)) {
        return k;
    }
    return {};
}

// Unfinished ends are filled in. "3+i" becomes "3+i1", "2E" becomes "2E0", "5," becomes "5,0",
// ",5" becomes "0,5" and "E3" becomes "1E3". A text that begins with the degree sign is replaced
// by "1" as a whole.
QString f_wertVervollstaendigen(const QString& text, bool& fehler) {
    QString t = text;
    if (t.endsWith(QLatin1Char('i'))) {
        t += QLatin1Char('1');
    }
    if (t.endsWith(QLatin1Char('E'))) {
        t += QLatin1Char('0');
    }
    if (t.endsWith(QLatin1Char(','))) {
        t += QLatin1Char('0');
    }
    if (t.startsWith(QLatin1Char(','))) {
        t.prepend(QLatin1Char('0'));
    }
    if (t.startsWith(QLatin1Char('E'))) {
        t.prepend(QLatin1Char('1'));
    }
    if (t.startsWith(QChar(kGrad))) {
        t = QStringLiteral("1");
    }
    fehler = f_zahlenprufung(t);
    if (fehler) {
        t = QStringLiteral("0");
    }
    return t;
}

bool f_zahlenprufung(const QString& text) {
    double re = 0.0;
    double im = 0.0;
    return !f_wertLesen(text, re, im);
}

// A fresh Einheitengruppen is built from the texts on each call, so a change to the groups takes
// effect at once.
bool f_einheitenprufung(const QString& text, const QStringList& s_einheiten) {
    return Einheitengruppen(s_einheiten).kennt(text);
}

// When `soll` is not a unit itself, the message ends after its first sentence.
QString f_einheitenmeldung(const QString& soll, const QStringList& s_einheiten) {
    const QStringList moeglich = Einheitengruppen(s_einheiten).gruppeVon(soll);
    QString m = QStringLiteral("Diese Einheit ist unbekannt");
    if (!moeglich.isEmpty()) {
        m += QStringLiteral(". Möglich: ") + moeglich.join(QStringLiteral(", "));
    }
    return m;
}

// The range 65 to 122 holds the ASCII letters and also the six signs between Z and a. The other
// signs accepted are the slash, degree, squared, cubed and micro signs.
bool f_einheitentaste(QChar k) {
    const char16_t u = k.unicode();
    // Besides the micro sign the Greek mu, and the omega for "Ohm", as a keyboard gives them.
    return (u >= 65 && u <= 122) || u == '/' || u == 0x00B0 || u == 0x00B2 || u == 0x00B3 ||
           u == 0x00B5 || u == 0x03BC || u == 0x03A9 || u == 0x2126;
}
