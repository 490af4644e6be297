// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Werkzeugtasten.h"

namespace Werkzeugtasten {

namespace {
// Each filter maps one typed character to what the entry field receives, or to a null QChar that
// drops the key. A filter first passes its allowed set unchanged, then rewrites "." to ",", "e" to
// "E" where exponents are allowed, and "i", "I", "J" to "j" in the complex fields. Only ASCII
// digits count as digits, so other digits are dropped.
bool ziffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
}  // namespace

QChar gauss(QChar c) {
    if (ziffer(c) || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char(',') ||
        c == QLatin1Char('E') || c == QLatin1Char('j')) {
        return c;
    }
    if (c == QLatin1Char('.')) {
        return QLatin1Char(',');
    }
    if (c == QLatin1Char('e')) {
        return QLatin1Char('E');
    }
    // "i" and "j" both mean the imaginary unit.
    if (c == QLatin1Char('i') || c == QLatin1Char('I') || c == QLatin1Char('J')) {
        return QLatin1Char('j');
    }
    return {};
}

QChar komplex(QChar c) {
    if (ziffer(c) || c == QLatin1Char('+') || c == QLatin1Char(',') || c == QLatin1Char('-') ||
        c == QLatin1Char('E') || c == QLatin1Char('j') || c == QChar(0x00B0)) {
        return c;
    }
    if (c == QLatin1Char('.')) {
        return QLatin1Char(',');
    }
    if (c == QLatin1Char('i') || c == QLatin1Char('I') || c == QLatin1Char('J')) {
        return QLatin1Char('j');
    }
    if (c == QLatin1Char('e')) {
        return QLatin1Char('E');
    }
    return {};
}

QChar ereihe(QChar c) {
    if (ziffer(c) || c == QLatin1Char(',')) {
        return c;
    }
    if (c == QLatin1Char('.')) {
        return QLatin1Char(',');
    }
    return {};
}

QChar zweige(QChar c) {
    if (ziffer(c) || c == QLatin1Char(',') || c == QLatin1Char('E')) {
        return c;
    }
    if (c == QLatin1Char('.')) {
        return QLatin1Char(',');
    }
    if (c == QLatin1Char('e')) {
        return QLatin1Char('E');
    }
    return {};
}

}  // namespace Werkzeugtasten
