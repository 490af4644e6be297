// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <complex>

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"
#include "tools/Gaussjordan.h"
#include "tools/Netzwerkart.h"

using namespace Gaussjordan;

namespace {

// Builds a grid of n unknowns from a row-major matrix and a right side, with an empty solution
// list of n entries. f_komplexmatrix also looks at that solution list.
Gleichungsgitter gitter(int n, const QStringList& matrix, const QStringList& rechts) {
    return {n, matrix, rechts, QStringList(n, QString())};
}

// The real part of a cartesian display text such as "1+j0,00E+0" or "2-j3".
QString realteil(const QString& text) {
    // The text before the "j", minus the sign in front of it. For "1+j0,00E+0" the j is at index
    // 2, so left(1) gives "1". Without a j the whole text is returned.
    const qsizetype j = text.indexOf(QLatin1Char('j'));
    return j < 0 ? text : text.left(j - 1);
}

// Splits a cartesian text with the engine's f_komplexzerleger into real and imaginary parts
// separated by ";". The test fails if f_strengLesen rejects either part.
std::complex<double> komplex(const QString& kartesisch) {
    Formelcompclass e;
    const QStringList p = e.f_komplexzerleger(kartesisch).split(';');
    double re = 0.0;
    double im = 0.0;
    EXPECT_TRUE(f_strengLesen(p.value(0), re) && f_strengLesen(p.value(1), im))
        << kartesisch.toStdString();
    return {re, im};
}

}  // namespace

TEST(Gaussjordan, MaschenstromBeispielMitStandardeinheiten) {
    Formelcompclass e;
    // The mesh-current type with unit indices 1, 1, 1 (Ohm, V, mA) scales the solution by 1000.
    const double faktor = f_netzwerkart(Gleichungstyp::Maschenstrom).faktor(1, 1, 1);
    EXPECT_EQ(faktor, 1000.0);  // Ohm, V, mA
    // [[2,−1],[−1,2]]·x = (1,0) gives x = (2/3, 1/3). Times 1000 with three decimals this reads
    // 666,667 and 333,333.
    const auto l = f_gausjordanreell(gitter(2, {"2", "-1", "-1", "2"}, {"1", "0"}), faktor, 3, e);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->texte, QStringList({"666,667", "333,333"}));
}

// A zero in the first pivot position forces a column swap. p[0] == 1 shows that column 1 was
// chosen for the first row, and the texts must still land in the fields of x1 and x2.
TEST(Gaussjordan, NullAmAnfangTauschtSpaltenUndTrifftDieRichtigenFelder) {
    // 3 x2 = 6, 2 x1 + x2 = 4: x1 = 1, x2 = 2.
    const Gleichungsgitter g = gitter(2, {"0", "3", "2", "1"}, {"6", "4"});
    Formelcompclass e;
    const auto r = f_gausjordanreell(g, 1.0, 3, e);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texte, QStringList({"1", "2"}));
    EXPECT_EQ(r->p[0], 1);
    // Complex results carry an imaginary part, so only the real part is compared.
    const auto k = f_gausjordankomplex(g, 1.0, 3, true, e);
    ASSERT_TRUE(k);
    EXPECT_EQ(realteil(k->texte[0]), "1");
    EXPECT_EQ(realteil(k->texte[1]), "2");
}

// In the first row |2| and |−2| tie. The real solver keeps column 0 and the complex one takes
// column 1, yet both must give (1, 2, 3): 2 − 4 + 3 = 1, 1 + 2 + 3 = 6, 1 + 4 + 9 = 14.
TEST(Gaussjordan, GleichstandReellErsteKomplexLetzteSpalte) {
    // Solution (1, 2, 3); the first row ties between columns 0 and 1.
    const Gleichungsgitter g =
        gitter(3, {"2", "-2", "1", "1", "1", "1", "1", "2", "3"}, {"1", "6", "14"});
    Formelcompclass e;
    const auto r = f_gausjordanreell(g, 1.0, 3, e);
    const auto k = f_gausjordankomplex(g, 1.0, 3, true, e);
    ASSERT_TRUE(r && k);
    EXPECT_EQ(r->p[0], 0);
    EXPECT_EQ(k->p[0], 1);
    EXPECT_EQ(r->texte, QStringList({"1", "2", "3"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(realteil(k->texte[i]), QString::number(i + 1)) << k->texte[i].toStdString();
    }
}

TEST(Gaussjordan, KomplexesMaschennetz) {
    // Two meshes with a coupling capacitor: checked against std::complex.
    const Gleichungsgitter g = gitter(2, {"10+j10", "-j5", "-j5", "20-j5"}, {"10", "0"});
    Formelcompclass e;
    // The "j" in the matrix entries makes the grid complex.
    EXPECT_TRUE(f_komplexmatrix(g));
    const auto k = f_gausjordankomplex(g, 1.0, 6, true, e);
    ASSERT_TRUE(k) << e.s_generalfehler.toStdString();
    using C = std::complex<double>;
    const C a(10, 10), b(0, -5), d(20, -5);
    // Reference by Cramer's rule for [[a,b],[b,d]]·x = (10,0): x1 = 10d/det and x2 = −10b/det. Six
    // decimals leave room for the 1e-6 tolerance.
    const C det = a * d - b * b;
    const C x1 = 10.0 * d / det;
    const C x2 = -10.0 * b / det;
    EXPECT_NEAR(komplex(k->texte[0]).real(), x1.real(), 1e-6);
    EXPECT_NEAR(komplex(k->texte[0]).imag(), x1.imag(), 1e-6);
    EXPECT_NEAR(komplex(k->texte[1]).real(), x2.real(), 1e-6);
    EXPECT_NEAR(komplex(k->texte[1]).imag(), x2.imag(), 1e-6);

    // Polar: magnitude "e" "j" angle in degrees.
    const auto p =
        f_gausjordankomplex(gitter(2, {"1", "0", "0", "1"}, {"1+j1", "2"}), 1.0, 3, false, e);
    ASSERT_TRUE(p);
    // |1+j1| = √2 ≈ 1,414 and the angle is 45, written without a degree sign.
    EXPECT_EQ(p->texte[0], QStringLiteral("1,414ej45"));
}

TEST(Gaussjordan, FehlerBeimLoesen) {
    // Each case must fail in the real solver, and also in the complex one unless auchKomplex is
    // false. All cases use factor 1000.
    struct Fall {
        const char* name;
        QStringList matrix;
        QStringList rechts;
        bool auchKomplex = true;  // the engine reads "" as 0 and ",," as ","
    };
    const Fall faelle[] = {
        {"gleiche Zeilen", {"1", "2", "1", "2"}, {"1", "1"}},
        {"Nullzeile", {"0", "0", "1", "2"}, {"1", "1"}},
        // Singular, but the elimination leaves a rounding residue instead of an exact zero.
        {"Rundungsrest", {"0,1", "0,3", "0,2", "0,6"}, {"1", "1"}},
        {"leeres Feld", {"", "1", "1", "2"}, {"1", "1"}, false},
        {"Komma allein", {",", "1", "1", "2"}, {"1", "1"}},
        {"zwei Kommas", {"1,,5", "1", "1", "2"}, {"1", "1"}, false},
        {"E am Ende", {"1E", "1", "1", "2"}, {"1", "1"}},
        {"Ueberlauf", {"1", "0", "0", "1"}, {"1E306", "1"}},
    };
    for (const Fall& f : faelle) {
        Formelcompclass e;
        EXPECT_FALSE(f_gausjordanreell(gitter(2, f.matrix, f.rechts), 1000.0, 3, e)) << f.name;
        if (f.auchKomplex) {
            EXPECT_FALSE(f_gausjordankomplex(gitter(2, f.matrix, f.rechts), 1000.0, 3, true, e))
                << f.name;
        }
    }
    // The next solve starts with a clear engine flag.
    Formelcompclass e;
    EXPECT_FALSE(f_gausjordankomplex(gitter(2, {"1E", "2", "1", "2"}, {"1", "1"}), 1, 3, true, e));
    EXPECT_TRUE(e.bo_generalfehler);
    EXPECT_TRUE(f_gausjordankomplex(gitter(2, {"1", "0", "0", "1"}, {"1", "1"}), 1, 3, true, e));
    EXPECT_FALSE(e.bo_generalfehler);
}

// A grid counts as complex when a lowercase "j" appears in the matrix, the right side or the
// solution shown earlier.
TEST(Gaussjordan, KomplexSobaldEinJIrgendwoSteht) {
    Gleichungsgitter g = gitter(2, {"1", "0", "0", "1"}, {"1", "1"});
    EXPECT_FALSE(f_komplexmatrix(g));
    g.loesung = QStringList({"1+j0,00E+0", ""});  // shown by an earlier complex solve
    EXPECT_TRUE(f_komplexmatrix(g));
    g.loesung = QStringList({"", ""});
    g.rechts[1] = "2j";
    EXPECT_TRUE(f_komplexmatrix(g));
    g.rechts[1] = "2J";  // only the small letter counts
    EXPECT_FALSE(f_komplexmatrix(g));
}

TEST(Netzwerkart, FaktorenUndEinheiten) {
    const Netzwerkart& masche = f_netzwerkart(Gleichungstyp::Maschenstrom);
    const Netzwerkart& knoten = f_netzwerkart(Gleichungstyp::Knotenspannung);
    const Netzwerkart& ladung = f_netzwerkart(Gleichungstyp::Maschenladung);
    const Netzwerkart& allgemein = f_netzwerkart(Gleichungstyp::Allgemein);
    // Unit indices 2, 0, 2 select kOhm, mV and A. The expected factor is built from those steps.
    EXPECT_DOUBLE_EQ(masche.faktor(2, 0, 2), 1e-3 / 1e3 / 1.0);  // kOhm, mV, A
    EXPECT_DOUBLE_EQ(knoten.faktor(1, 1, 1), 1e-3);              // S, mA, V
    EXPECT_DOUBLE_EQ(ladung.faktor(1, 1, 1), 1.0);               // 1/nF, V, nAs
    EXPECT_DOUBLE_EQ(allgemein.faktor(1, 1, 1), 1.0);
    EXPECT_FALSE(allgemein.hatEinheiten());
    EXPECT_EQ(masche.matrixeinheit(3), QStringLiteral("MOhm"));
    EXPECT_EQ(knoten.matrixeinheit(3), QStringLiteral("µS"));
    EXPECT_EQ(ladung.zieleinheit(0), QStringLiteral("pAS"));
    // For the charge type, index 4 gives no matrix unit.
    EXPECT_EQ(ladung.matrixeinheit(4), QString());
}
