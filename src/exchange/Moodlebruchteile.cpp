// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Moodlebruchteile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Moodlebruchteile {

namespace {

// Moodle's allowance when it compares a fraction with its list.
constexpr double kGenau = 0.00001;

// The allowed positive shares, largest first: 20 values from 1 down to 0.05.
const std::vector<double>& positive() {
    static const std::vector<double> p = {
        1.0,       0.9, 0.8333333, 0.8, 0.75,      0.7,       0.6666667, 0.6,       0.5, 0.4,
        0.3333333, 0.3, 0.25,      0.2, 0.1666667, 0.1428571, 0.125,     0.1111111, 0.1, 0.05};
    return p;
}

// On a tie the earlier candidate wins, because the comparison is strict. `kandidaten` must not be
// empty.
double naechster(double x, const std::vector<double>& kandidaten) {
    double best = kandidaten.front();
    for (const double k : kandidaten) {
        if (std::abs(k - x) < std::abs(best - x)) {
            best = k;
        }
    }
    return best;
}

}  // namespace

// Zero, plus each positive share and its negative, sorted ascending: 41 values.
const std::vector<double>& liste() {
    static const std::vector<double> l = [] {
        std::vector<double> v{0.0};
        for (const double p : positive()) {
            v.push_back(p);
            v.push_back(-p);
        }
        std::sort(v.begin(), v.end());
        return v;
    }();
    return l;
}

bool erlaubt(double x) {
    return std::any_of(liste().begin(), liste().end(),
                       [&](double k) { return std::abs(k - x) < kGenau; });
}

// Example: shares {0.5, 0.5, -0.3333333} and 3 points. The positive sum is 1, so hoechstens is
// 255. The first scale that makes every share whole is 6 (3, 3, -1.9999998). lround(3/6) gives a
// multiple of 1, so skala is 6 and wertungen are 3, 3 and -2. Empty shares give skala = punkte.
Gewichte gewichte(const std::vector<double>& anteile, int punkte) {
    Gewichte g;
    punkte = std::clamp(punkte, 1, 255);
    double summe = 0;
    for (const double a : anteile) {
        summe += std::max(0.0, a);
    }
    // The smallest scale that makes every share a whole number (Moodle writes 1/3 as 0.3333333,
    // older files as 33.3 %).
    // A task holds at most 255 points.
    const int hoechstens = static_cast<int>(255 / std::max(summe, 1.0));
    int nenner = 0;
    for (int s = 1; s <= hoechstens && nenner == 0; ++s) {
        if (std::all_of(anteile.begin(), anteile.end(),
                        [&](double a) { return std::abs(a * s - std::round(a * s)) < 0.01; })) {
            nenner = s;
        }
    }
    if (nenner > 0) {
        // Limiting the multiple to hoechstens / nenner keeps skala at most hoechstens, so the
        // positive weights add up to at most 255.
        const int oben = std::max(1, hoechstens / nenner);
        const int vielfaches = std::clamp(
            static_cast<int>(std::lround(static_cast<double>(punkte) / nenner)), 1, oben);
        g.skala = nenner * vielfaches;
        for (const double a : anteile) {
            g.wertungen.push_back(static_cast<int>(std::lround(a * g.skala)));
        }
        return g;
    }
    // This is the fallback when no scale up to hoechstens fits. Positive shares are rounded but
    // kept at least 1; negative ones are floored, and a nonzero deduction stays at least -1.
    g.skala = std::max(1, std::min(punkte, hoechstens - static_cast<int>(anteile.size())));
    g.gerundet = true;
    for (const double a : anteile) {
        const double roh = a * g.skala;
        int w = a > 0 ? std::max(1, static_cast<int>(std::lround(roh)))
                      : static_cast<int>(std::floor(roh + 1e-9));
        if (a < 0 && w == 0) {
            w = -1;
        }
        g.wertungen.push_back(w);
    }
    return g;
}

Bruchteile bruchteile(const std::vector<int>& wertungen) {
    Bruchteile b;
    int plus = 0;
    for (const int w : wertungen) {
        plus += std::max(0, w);
    }
    // Without any positive weight, `werte` stays empty.
    if (plus <= 0) {
        return b;
    }
    std::vector<std::size_t> positivStellen;
    b.werte.assign(wertungen.size(), 0.0);
    for (std::size_t i = 0; i < wertungen.size(); ++i) {
        const double genau = static_cast<double>(wertungen[i]) / plus;
        if (wertungen[i] > 0) {
            positivStellen.push_back(i);
        } else if (wertungen[i] < 0) {
            std::vector<double> negativ;
            for (const double p : positive()) {
                negativ.push_back(-p);
            }
            // A deduction is first limited to -1, then set to the nearest negative share. Example:
            // weight -3 with plus 2 gives -1.5, limited to -1.0.
            b.werte[i] = naechster(std::max(genau, -1.0), negativ);
        }
    }
    // The positive shares: of the six nearest fractions each, the choice that adds up to 100 %
    // (as Moodle checks it, to two places) with the smallest largest difference.
    std::vector<std::vector<double>> kandidaten;
    for (const std::size_t i : positivStellen) {
        const double genau = static_cast<double>(wertungen[i]) / plus;
        std::vector<double> k = positive();
        std::sort(k.begin(), k.end(),
                  [&](double x, double y) { return std::abs(x - genau) < std::abs(y - genau); });
        k.resize(std::min<std::size_t>(k.size(), 6));
        kandidaten.push_back(k);
    }
    std::vector<double> wahl(positivStellen.size()), beste;
    double besteAbweichung = std::numeric_limits<double>::infinity();
    // Tries every combination of the candidates, up to 6^k for k positive answers. The score is
    // the largest difference, plus a millionth of each difference, so that among equal largest
    // differences the smaller total wins.
    const std::function<void(std::size_t, double)> suchen = [&](std::size_t n, double summe) {
        if (n == positivStellen.size()) {
            // Example: three shares of 0.3333333 add up to 0.9999999; times 100 this rounds to 100
            // and is accepted.
            if (std::round(summe * 100) != 100) {
                return;
            }
            double abweichung = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const double genau = static_cast<double>(wertungen[positivStellen[j]]) / plus;
                abweichung = std::max(abweichung, std::abs(wahl[j] - genau)) +
                             std::abs(wahl[j] - genau) * 1e-6;
            }
            if (abweichung < besteAbweichung) {
                besteAbweichung = abweichung;
                beste = wahl;
            }
            return;
        }
        for (const double k : kandidaten[n]) {
            wahl[n] = k;
            suchen(n + 1, summe + k);
        }
    };
    suchen(0, 0.0);
    // When no combination reaches 100 %, the result is empty, just as it is for no positive
    // weight.
    if (beste.empty()) {
        b.werte.clear();
        return b;
    }
    for (std::size_t j = 0; j < positivStellen.size(); ++j) {
        b.werte[positivStellen[j]] = beste[j];
    }
    // geaendert becomes true when any chosen value differs from its exact share by kGenau or more;
    // a zero weight is always exact.
    for (std::size_t i = 0; i < wertungen.size(); ++i) {
        // A deduction beyond 100 % is cut off: that changes the score too.
        const double genau = static_cast<double>(wertungen[i]) / plus;
        b.geaendert = b.geaendert || std::abs(b.werte[i] - genau) >= kGenau;
    }
    return b;
}

}  // namespace Moodlebruchteile
