// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Verschluesselung.h"

#include <array>
#include <cmath>

#include "formula/Codeseite.h"

namespace {

int datenSchluessel(double i) {
    return static_cast<int>(std::floor(std::sin(i) * 10.0)) + 25;
}

int logSchluessel(double i) {
    return static_cast<int>(std::floor(std::sin(i) * 2.0)) + 3;
}

// The key of the first positions, computed once per key: every opening unscrambles some
// thousand names.
constexpr int kVorausberechnet = 512;

template <int (*Schluessel)(double)>
int schluesselAn(qsizetype i) {
    static const std::array<int, kVorausberechnet> tafel = [] {
        std::array<int, kVorausberechnet> t{};
        for (int n = 0; n < kVorausberechnet; ++n) {
            t[static_cast<size_t>(n)] = Schluessel(static_cast<double>(n + 1));
        }
        return t;
    }();
    return i < kVorausberechnet ? tafel[static_cast<size_t>(i)]
                                : Schluessel(static_cast<double>(i + 1));
}

// A character outside the code page is scrambled as "?", the character Windows stores for it.
template <int (*Schluessel)(double)>
QString verwuerfeln(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int k = schluesselAn<Schluessel>(i);
        const unsigned char code = f_ansicode(text[i]).value_or('?');
        ergebnis.append(f_ansizeichen(static_cast<unsigned char>(code ^ k)));
    }
    return ergebnis;
}

}  // namespace

QString f_verschluesseln(const QString& text) {
    return verwuerfeln<datenSchluessel>(text);
}

QString f_entschluesseln(const QString& text) {
    return verwuerfeln<datenSchluessel>(text);
}

QString f_logverschluesseln(const QString& text) {
    return verwuerfeln<logSchluessel>(text);
}
