// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Gaussjordan.h"

#include <cmath>
#include <utility>

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"
#include "tools/Werkzeuganzeige.h"
#include "tools/Werkzeugeingabe.h"

namespace Gaussjordan {

namespace {

// A pivot below this share of the largest term it was computed from is what is left of a
// cancellation, not a value: the system is singular.
constexpr double kRundungsrest = 1e-12;

bool vollstaendig(const Gleichungsgitter& g) {
    // The lists must hold at least n·n coefficients and n sources; any further entries are
    // ignored.
    return g.n >= 1 && g.matrix.size() >= static_cast<qsizetype>(g.n) * g.n &&
           g.rechts.size() >= g.n;
}

// The magnitude of a pair «re;im» or an engine complex text; 0 when it cannot be read.
double betrag(const QString& z) {
    // A pair "re;im" becomes "rejim" so that the same reader handles both forms; an unreadable
    // text counts as magnitude 0.
    const auto k = Werkzeuganzeige::lesen(QString(z).replace(QLatin1Char(';'), QLatin1Char('j')));
    return k ? Werkzeuganzeige::betrag(*k) : 0.0;
}

}  // namespace

bool f_komplexmatrix(const Gleichungsgitter& g) {
    const QChar j = QLatin1Char('j');
    // A single "j" in any of the three lists makes the whole solve complex.
    for (const QStringList* l : {&g.matrix, &g.rechts, &g.loesung}) {
        for (const QString& t : *l) {
            if (t.contains(j)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Gaussloesung> f_gausjordanreell(const Gleichungsgitter& g, double do_faktor,
                                              int b_nachkomma, Formelcompclass& o_formel) {
    o_formel.f_setzen(false);
    if (!vollstaendig(g)) {
        return std::nullopt;
    }
    const int n = g.n;
    const auto at = [n](int i, int k) { return static_cast<std::size_t>(i * n + k); };
    // a is row-reduced to the identity while b, starting as the identity, takes the same row
    // operations. At the end, b applied to s gives the solution in pivot-column order.
    std::vector<double> a(at(n, 0)), b(at(n, 0), 0.0), s(static_cast<std::size_t>(n));
    // groesse(i,k): the largest magnitude among the terms A(i,k) was computed from.
    std::vector<double> groesse(at(n, 0));
    std::vector<int> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        p[static_cast<std::size_t>(i)] = i;
        b[at(i, i)] = 1.0;
        if (!f_strengLesen(g.rechts[i], s[static_cast<std::size_t>(i)])) {
            return std::nullopt;
        }
        for (int k = 0; k < n; ++k) {
            double& x = a[at(i, k)];
            if (!f_strengLesen(g.matrix[static_cast<qsizetype>(at(i, k))], x)) {
                return std::nullopt;
            }
            groesse[at(i, k)] = std::abs(x);
        }
    }
    // q starts once per run: a row without a qualifying entry keeps the previous row's q.
    int q = 0;
    for (int j = 0; j < n; ++j) {
        double m = 0.0;
        for (int k = 0; k < n; ++k) {
            if (std::abs(a[at(j, k)]) > std::abs(m)) {
                m = a[at(j, k)];
                q = k;
            }
        }
        // Column interchange is done on a and groesse only and recorded in p; b and s are never
        // permuted.
        std::swap(p[static_cast<std::size_t>(j)], p[static_cast<std::size_t>(q)]);
        for (int r = 0; r < n; ++r) {
            std::swap(a[at(r, j)], a[at(r, q)]);
            std::swap(groesse[at(r, j)], groesse[at(r, q)]);
        }
        const double v = a[at(j, j)];
        // Example [[1,2],[2,4]]: column 1 becomes row 0's pivot, and row 1 turns into [0,0] with
        // groesse 4 and 2. The search in row 1 finds nothing above 0, so q stays 1, and pivot 0 ≤
        // 1e-12·2 refuses the system; NaN and infinity are refused as well.
        if (!std::isfinite(v) || std::abs(v) <= kRundungsrest * groesse[at(j, j)]) {
            return std::nullopt;
        }
        // groesse is scaled with the row, so the later ratio of pivot to groesse is unaffected by
        // normalisation.
        for (int l = 0; l < n; ++l) {
            a[at(j, l)] /= v;
            b[at(j, l)] /= v;
            groesse[at(j, l)] /= std::abs(v);
        }
        for (int r = 0; r < n; ++r) {
            if (r == j) {
                continue;
            }
            // Gauss-Jordan clears column j in every other row, above and below. groesse keeps the
            // larger of its own value and |f| times the pivot row's bound, an upper bound on the
            // terms that formed the entry.
            const double f = a[at(r, j)];
            for (int u = 0; u < n; ++u) {
                a[at(r, u)] -= f * a[at(j, u)];
                b[at(r, u)] -= f * b[at(j, u)];
                groesse[at(r, u)] = std::max(groesse[at(r, u)], std::abs(f) * groesse[at(j, u)]);
            }
        }
    }
    Gaussloesung l;
    l.texte = QStringList(n, QString());
    for (int j = 0; j < n; ++j) {
        double c = 0.0;
        for (int k = 0; k < n; ++k) {
            // Entry j of b·s is the unknown whose column became pivot j; do_faktor scales it to
            // the result unit, and an overflow refuses the whole solve.
            c += b[at(j, k)] * s[static_cast<std::size_t>(k)];
        }
        const double x = c * do_faktor;
        if (!std::isfinite(x)) {
            return std::nullopt;
        }
        // Indexing by p[j] undoes the column interchange, so texte follows the grid's order of
        // unknowns.
        l.texte[p[static_cast<std::size_t>(j)]] = Werkzeuganzeige::zahl(x, b_nachkomma);
    }
    l.p = std::move(p);
    return l;
}

std::optional<Gaussloesung> f_gausjordankomplex(const Gleichungsgitter& g, double do_faktor,
                                                int b_nachkomma, bool kartesisch,
                                                Formelcompclass& o_formel) {
    o_formel.f_setzen(false);
    if (!vollstaendig(g)) {
        return std::nullopt;
    }
    const int n = g.n;
    const auto at = [n](int i, int k) { return static_cast<qsizetype>(i * n + k); };
    const QString null = QStringLiteral("0");
    QStringList a(at(n, 0)), b(at(n, 0), null), s(n), c(n, null);
    std::vector<double> groesse(static_cast<std::size_t>(at(n, 0)));
    const auto gr = [&groesse](qsizetype i) -> double& {
        return groesse[static_cast<std::size_t>(i)];
    };
    std::vector<int> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        p[static_cast<std::size_t>(i)] = i;
        b[at(i, i)] = QStringLiteral("1");
        // Entries are converted by the engine without checks in between; its error flag is read
        // once after all of them.
        s[i] = o_formel.f_komplexzerleger(Werkzeugeingabe::komplex(g.rechts[i]));
        for (int k = 0; k < n; ++k) {
            a[at(i, k)] = o_formel.f_komplexzerleger(Werkzeugeingabe::komplex(g.matrix[at(i, k)]));
            gr(at(i, k)) = betrag(a[at(i, k)]);
        }
    }
    if (o_formel.bo_generalfehler) {
        return std::nullopt;
    }
    int q = 0;
    for (int j = 0; j < n; ++j) {
        // Not greater than the largest so far: the last column of the largest magnitude wins.
        QString m = null;
        for (int k = 0; k < n; ++k) {
            if (!o_formel.f_Komplexpivot(m, a[at(j, k)])) {
                m = a[at(j, k)];
                q = k;
            }
        }
        std::swap(p[static_cast<std::size_t>(j)], p[static_cast<std::size_t>(q)]);
        for (int r = 0; r < n; ++r) {
            a.swapItemsAt(at(r, j), at(r, q));
            std::swap(gr(at(r, j)), gr(at(r, q)));
        }
        const QString v = a[at(j, j)];
        // The magnitude is read back from the engine text; an unreadable pivot gives 0, which
        // fails the test below.
        const double vBetrag = betrag(v);
        if (!std::isfinite(vBetrag) || vBetrag <= kRundungsrest * gr(at(j, j))) {
            return std::nullopt;
        }
        for (int l = 0; l < n; ++l) {
            a[at(j, l)] = o_formel.f_Komplexdiv(a[at(j, l)], v);
            b[at(j, l)] = o_formel.f_Komplexdiv(b[at(j, l)], v);
            gr(at(j, l)) /= vBetrag;
        }
        for (int r = 0; r < n; ++r) {
            if (r == j) {
                continue;
            }
            const QString f = a[at(r, j)];
            // |f| is computed once per row, because f stays fixed while the row is updated.
            const double fBetrag = betrag(f);
            for (int u = 0; u < n; ++u) {
                a[at(r, u)] =
                    o_formel.f_Komplexsub(a[at(r, u)], o_formel.f_Komplexmul(f, a[at(j, u)]));
                b[at(r, u)] =
                    o_formel.f_Komplexsub(b[at(r, u)], o_formel.f_Komplexmul(f, b[at(j, u)]));
                gr(at(r, u)) = std::max(gr(at(r, u)), fBetrag * gr(at(j, u)));
            }
        }
        // The engine flag is checked after every elimination step, so a failing division or
        // product ends the solve early.
        if (o_formel.bo_generalfehler) {
            return std::nullopt;
        }
    }
    // do_faktor is turned into text so that the engine can multiply it with the complex result.
    const QString faktor = f_zahlSchreiben(do_faktor);
    Gaussloesung l;
    l.texte = QStringList(n, QString());
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k) {
            // c[j] starts at "0" and sums b(j,k)·s(k) in engine arithmetic.
            c[j] = o_formel.f_Komplexadd(c[j], o_formel.f_Komplexmul(b[at(j, k)], s[k]));
        }
        // The scaled product must read back as a complex number, or the solve returns nothing.
        const auto z = Werkzeuganzeige::lesen(o_formel.f_Komplexmul(c[j], faktor));
        if (o_formel.bo_generalfehler || !z) {
            return std::nullopt;
        }
        // "+j0" stays: a shown solution keeps the next run complex.
        l.texte[p[static_cast<std::size_t>(j)]] =
            kartesisch ? Werkzeuganzeige::kartesisch(*z, b_nachkomma,
                                                     Werkzeuganzeige::ImaginaereNull::Zeigen)
                       : Werkzeuganzeige::polar(*z, b_nachkomma);
    }
    l.p = std::move(p);
    return l;
}

}  // namespace Gaussjordan
