// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/Seitenwerte.h"

#include <cmath>

#include "formula/Zahltext.h"

namespace {
// Tolerance in twips for matching a size to a paper format in f_papierformat; for example 11900 by
// 16840 still counts as A4, because the differences 6 and 3 are both within 9.
constexpr int kToleranz = 9;
constexpr int kMindestText = 720;  // half an inch
// Upper bound uebernehmen accepts for any stored value; a larger value, like one of 0 or below,
// leaves the current value in place.
constexpr int kGroessterWert = 32767;
}  // namespace

Seitenwerte Seitenwerte::standard() {
    return {11906, 16837, 1134, 1134, 1134, 1134};
}

void Seitenwerte::uebernehmen(const Seitenwerte& g) {
    // Writes only values in 1..32767, so a stored set with zeros for missing values keeps the
    // current values there.
    const auto nimm = [](int& ziel, int wert) {
        if (wert > 0 && wert <= kGroessterWert) {
            ziel = wert;
        }
    };
    nimm(breite, g.breite);
    nimm(hoehe, g.hoehe);
    nimm(links, g.links);
    nimm(oben, g.oben);
    nimm(rechts, g.rechts);
    nimm(unten, g.unten);
}

int Seitenwerte::textBreite() const {
    // For the standard page this gives 11906 - 1134 - 1134 = 9638; margins that add up to more
    // than the width give 720.
    return std::max(kMindestText, breite - links - rechts);
}

int Seitenwerte::textHoehe() const {
    return std::max(kMindestText, hoehe - oben - unten);
}

int f_papierformat(int breite, int hoehe) {
    // Scans only the entries before "User Defined", whose size of 0 would otherwise match tiny
    // pages; the first match in list order wins.
    for (int i = 0; i < kBenutzerdefiniert; ++i) {
        const Papierformat& p = kPapierformate[static_cast<std::size_t>(i)];
        if (std::abs(breite - p.breite) <= kToleranz && std::abs(hoehe - p.hoehe) <= kToleranz) {
            return i;
        }
    }
    return kBenutzerdefiniert;
}

QString f_twipsText(int twips) {
    // Format((twips + 0.0005) / 567, "###0.00")
    QString t = QString::number((twips + 0.0005) / 567.0, 'f', 2);
    // Rounding a small negative value yields "-0.00", which is shown as plain zero.
    if (t == QLatin1String("-0.00")) {
        t = QStringLiteral("0.00");
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<int> f_textTwips(const QString& text, Masseinheit einheit) {
    if (text.trimmed().isEmpty()) {
        return 0;
    }
    double wert = 0.0;
    if (!f_strengLesen(text, wert)) {
        return std::nullopt;
    }
    // Centimetres multiply by 567 and inches by 1440; 2.5 cm gives 1417.5, which nearbyint rounds
    // to 1418 under the default round-to-nearest-even mode.
    const double twips = std::nearbyint(wert * (einheit == Masseinheit::Zoll ? 1440.0 : 567.0));
    // The bound keeps the cast to int within range; a larger value is treated like text that is no
    // number.
    if (std::abs(twips) > 1e9) {
        return std::nullopt;
    }
    return static_cast<int>(twips);
}

bool f_seiteGueltig(const Seitenwerte& s) {
    const bool positiv =
        s.breite > 0 && s.hoehe > 0 && s.links > 0 && s.oben > 0 && s.rechts > 0 && s.unten > 0;
    return positiv && s.links <= s.breite && s.rechts <= s.breite && s.oben <= s.hoehe &&
           s.unten <= s.hoehe && 2 * s.breite <= 32766 && s.hoehe <= 32767 &&
           s.links + s.rechts < s.breite && s.oben + s.unten < s.hoehe;
}
