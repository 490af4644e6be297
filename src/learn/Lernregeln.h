// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Small decisions of the learning window: the navigation buttons and the random row.

#include <array>

class Zufall;

// CommandMove(0..4): "<<", "<", "<>", ">", ">>".
enum class Bewegung { Erste = 0, Zurueck = 1, Zufaellig = 2, Vor = 3, Letzte = 4 };
using Knoepfe = std::array<bool, 5>;

// The row after a move (0-based). "<>" picks uniformly from 0 to anzahl - 1.
int f_zielzeile(Bewegung k, int zeile, int anzahl, Zufall& zufall);
// Button states after a move to `zeile`, starting from the previous states.
void f_knoepfeNachBewegung(Knoepfe& aktiv, Bewegung k, int zeile, int anzahl);
// Button states after "Gehe zu" to `zeile`: both directions open, closed at the ends.
void f_knoepfeNachSprung(Knoepfe& aktiv, int zeile, int anzahl);
// Button states after a selection with `anzahl` tasks: all enabled from two tasks on.
Knoepfe f_knoepfeNachAuswahl(int anzahl);
