// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "learn/Lernregeln.h"

#include <cmath>

#include "ui/Zufall.h"

// Back and forward are not bounds-checked here; Lernsitzung::bewegen rejects targets outside the
// rows. For a random move with anzahl 10 and a draw of 0.37, floor(3.7) gives row 3.
int f_zielzeile(Bewegung k, int zeile, int anzahl, Zufall& zufall) {
    switch (k) {
        case Bewegung::Erste:
            return 0;
        case Bewegung::Zurueck:
            return zeile - 1;
        case Bewegung::Zufaellig:
            // Uniform over the existing rows; never one beyond the last.
            return std::min(anzahl - 1, static_cast<int>(std::floor(zufall.naechste() * anzahl)));
        case Bewegung::Vor:
            return zeile + 1;
        case Bewegung::Letzte:
            return anzahl - 1;
    }
    return zeile;
}

// Moving toward the start opens the forward buttons, and moving toward the end opens the back
// buttons. The ends then override this. With a single row (row 0, anzahl 1), the last-row check
// runs second and wins: forward off, back on.
void f_knoepfeNachBewegung(Knoepfe& aktiv, Bewegung k, int zeile, int anzahl) {
    switch (k) {
        case Bewegung::Erste:
        case Bewegung::Zurueck:
            aktiv[3] = aktiv[4] = true;
            break;
        case Bewegung::Vor:
        case Bewegung::Letzte:
            aktiv[0] = aktiv[1] = true;
            break;
        case Bewegung::Zufaellig:
            break;
    }
    if (zeile == 0) {
        aktiv[0] = aktiv[1] = false;
        aktiv[3] = aktiv[4] = true;
    }
    if (zeile == anzahl - 1) {
        aktiv[3] = aktiv[4] = false;
        aktiv[0] = aktiv[1] = true;
    }
}

// Opens both directions, then lets only the end checks close buttons.
void f_knoepfeNachSprung(Knoepfe& aktiv, int zeile, int anzahl) {
    aktiv[0] = aktiv[1] = aktiv[3] = aktiv[4] = true;
    f_knoepfeNachBewegung(aktiv, Bewegung::Zufaellig, zeile, anzahl);  // the ends only
}

// With fewer than two tasks every button is disabled, including "<>".
Knoepfe f_knoepfeNachAuswahl(int anzahl) {
    const bool an = anzahl >= 2;
    return {an, an, an, an, an};
}
