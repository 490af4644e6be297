// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The network solver's arithmetic: the choice between the real and the complex solve, and
// Gauss-Jordan elimination with a pivot search along the current row and column
// interchange. The real solve runs in doubles; the complex one on engine complex texts
// through the shared engine.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Formelcompclass;

// The grid's texts for n unknowns.
struct Gleichungsgitter {
    int n = 0;
    QStringList matrix;   // coefficient of row i, column k at i * n + k
    QStringList rechts;   // source of row i
    QStringList loesung;  // the solution texts shown now
};

struct Gaussloesung {
    QStringList texte;   // display text of unknown i, rounded, scaled to the result unit
    std::vector<int> p;  // p(j): the unknown whose column became the pivot of row j
};

namespace Gaussjordan {

// Complex as soon as a "j" stands in a source, a coefficient or a shown solution: once
// complex results are shown, the next run is complex too.
bool f_komplexmatrix(const Gleichungsgitter& g);

// Both solves return nothing on any failure: an entry that is no number, a zero pivot, an
// overflow. A pivot that is zero but for rounding (below 1e-12 of the largest term it was
// computed from) counts as zero, so that a singular system is not "solved" into values of
// order 1E+16; a pivot that is merely small beside other entries of the matrix, as in
// [[1, 0], [1, 1E-13]], is a value and the system is solved. Results are written with
// Werkzeuganzeige: no nonzero value reads 0; complex ones always show "j", also "+j0".
std::optional<Gaussloesung> f_gausjordanreell(const Gleichungsgitter& g, double do_faktor,
                                              int b_nachkomma, Formelcompclass& o_formel);
std::optional<Gaussloesung> f_gausjordankomplex(const Gleichungsgitter& g, double do_faktor,
                                                int b_nachkomma, bool kartesisch,
                                                Formelcompclass& o_formel);

}  // namespace Gaussjordan
