#include "tools/Gaussjordan.h"

#include <cmath>
#include <utility>

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"

namespace Gaussjordan {

namespace {

constexpr double kRundungsrest = 1e-12;

bool vollstaendig(const Gleichungsgitter& g) {
    return g.n >= 1 && g.matrix.size() >= static_cast<qsizetype>(g.n) * g.n &&
           g.rechts.size() >= g.n;
}

// The magnitude of an engine complex text («re;im» or «rejim»); 0 when it cannot be read.
double betrag(const QString& z) {
    const QStringList teile = QString(z).replace(QLatin1Char('j'), QLatin1Char(';')).split(';');
    double re = 0.0;
    double im = 0.0;
    if (!f_strengLesen(teile[0], re) || (teile.size() > 1 && !f_strengLesen(teile[1], im))) {
        return 0.0;
    }
    return std::hypot(re, im);
}

}  // namespace

bool f_komplexmatrix(const Gleichungsgitter& g) {
    const QChar j = QLatin1Char('j');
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
    std::vector<double> a(at(n, 0)), b(at(n, 0), 0.0), s(static_cast<std::size_t>(n));
    std::vector<double> zeilenmax(static_cast<std::size_t>(n), 0.0);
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
            zeilenmax[static_cast<std::size_t>(i)] =
                std::max(zeilenmax[static_cast<std::size_t>(i)], std::abs(x));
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
        std::swap(p[static_cast<std::size_t>(j)], p[static_cast<std::size_t>(q)]);
        for (int r = 0; r < n; ++r) {
            std::swap(a[at(r, j)], a[at(r, q)]);
        }
        const double v = a[at(j, j)];
        if (!std::isfinite(v) ||
            std::abs(v) <= kRundungsrest * zeilenmax[static_cast<std::size_t>(j)]) {
            return std::nullopt;
        }
        for (int l = 0; l < n; ++l) {
            a[at(j, l)] /= v;
            b[at(j, l)] /= v;
        }
        for (int r = 0; r < n; ++r) {
            if (r == j) {
                continue;
            }
            const double f = a[at(r, j)];
            for (int u = 0; u < n; ++u) {
                a[at(r, u)] -= f * a[at(j, u)];
                b[at(r, u)] -= f * b[at(j, u)];
            }
        }
    }
    Gaussloesung l;
    l.texte = QStringList(n, QString());
    for (int j = 0; j < n; ++j) {
        double c = 0.0;
        for (int k = 0; k < n; ++k) {
            c += b[at(j, k)] * s[static_cast<std::size_t>(k)];
        }
        const double x = c * do_faktor;
        if (!std::isfinite(x)) {
            return std::nullopt;
        }
        const QString text = o_formel.f_realrunden(f_zahlSchreiben(x), b_nachkomma);
        if (text.isEmpty()) {
            return std::nullopt;
        }
        l.texte[p[static_cast<std::size_t>(j)]] = text;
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
    std::vector<double> zeilenmax(static_cast<std::size_t>(n), 0.0);
    std::vector<int> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        p[static_cast<std::size_t>(i)] = i;
        b[at(i, i)] = QStringLiteral("1");
        s[i] = o_formel.f_komplexzerleger(g.rechts[i]);
        for (int k = 0; k < n; ++k) {
            a[at(i, k)] = o_formel.f_komplexzerleger(g.matrix[at(i, k)]);
            zeilenmax[static_cast<std::size_t>(i)] =
                std::max(zeilenmax[static_cast<std::size_t>(i)], betrag(a[at(i, k)]));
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
        }
        const QString v = a[at(j, j)];
        if (betrag(v) <= kRundungsrest * zeilenmax[static_cast<std::size_t>(j)]) {
            return std::nullopt;
        }
        for (int l = 0; l < n; ++l) {
            a[at(j, l)] = o_formel.f_Komplexdiv(a[at(j, l)], v);
            b[at(j, l)] = o_formel.f_Komplexdiv(b[at(j, l)], v);
        }
        for (int r = 0; r < n; ++r) {
            if (r == j) {
                continue;
            }
            const QString f = a[at(r, j)];
            for (int u = 0; u < n; ++u) {
                a[at(r, u)] =
                    o_formel.f_Komplexsub(a[at(r, u)], o_formel.f_Komplexmul(f, a[at(j, u)]));
                b[at(r, u)] =
                    o_formel.f_Komplexsub(b[at(r, u)], o_formel.f_Komplexmul(f, b[at(j, u)]));
            }
        }
        if (o_formel.bo_generalfehler) {
            return std::nullopt;
        }
    }
    const QString faktor = f_zahlSchreiben(do_faktor);
    Gaussloesung l;
    l.texte = QStringList(n, QString());
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k) {
            c[j] = o_formel.f_Komplexadd(c[j], o_formel.f_Komplexmul(b[at(j, k)], s[k]));
        }
        QString x = o_formel.f_Komplexmul(c[j], faktor);
        const QString text = o_formel.f_komplexformat(x, b_nachkomma, kartesisch);
        if (o_formel.bo_generalfehler || text.isEmpty()) {
            return std::nullopt;
        }
        l.texte[p[static_cast<std::size_t>(j)]] = text;
    }
    l.p = std::move(p);
    return l;
}

}  // namespace Gaussjordan
