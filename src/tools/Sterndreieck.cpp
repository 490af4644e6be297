// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Sterndreieck.h"

#include <QStringList>

#include "formula/Formelcompclass.h"
#include "tools/KomplexAnzeige.h"
#include "tools/Werkzeugeingabe.h"

namespace Sterndreieck {

namespace {

using Methode = QString (Formelcompclass::*)(const QString&);

// Converts three entered impedances with the engine. It names blank fields first, turns each entry
// into the engine's complex form, joins the three with "/" and passes the list to the given
// conversion method. The reply is split at "/" into three display texts. The engine's error flag
// is cleared before the first element and read after each element and after the conversion, so the
// first engine error ends the run with the engine's own message. The two public functions differ
// only in their field names and engine method.
Ergebnis rechnen(Formelcompclass& o_formel, const std::array<QString, 3>& eingaben,
                 const QStringList& namen, Methode methode, int b_nachkomma) {
    Ergebnis e;
    const QStringList texte(eingaben.begin(), eingaben.end());
    e.fehler = Werkzeugeingabe::leermeldung(Werkzeugeingabe::leereFelder(texte, namen));
    if (!e.fehler.isEmpty()) {
        return e;
    }
    o_formel.bo_generalfehler = false;
    QStringList elemente;
    for (const QString& t : texte) {
        elemente << o_formel.f_komplexzerleger(Werkzeugeingabe::komplex(t));
        if (o_formel.bo_generalfehler) {
            e.fehler = o_formel.s_generalfehler;
            return e;
        }
    }
    // Calls the chosen member function on the engine with the three elements in field order, for
    // example "a/b/c".
    const QString liste = (o_formel.*methode)(elemente.join(QLatin1Char('/')));
    if (o_formel.bo_generalfehler) {
        e.fehler = o_formel.s_generalfehler;
        return e;
    }
    const QStringList teile = liste.split(QLatin1Char('/'));
    for (int i = 0; i < 3; ++i) {
        // A reply with fewer than three parts gives an empty string for each missing part, which
        // f_KomplexAnzeige shows as an empty text.
        e.anzeige[static_cast<std::size_t>(i)] = f_KomplexAnzeige(teile.value(i), b_nachkomma);
    }
    e.ok = true;
    return e;
}

}  // namespace

Ergebnis f_sterndreieckrechnen(Formelcompclass& o_formel, const std::array<QString, 3>& stern,
                               int b_nachkomma) {
    // These names appear in the empty-field message in the order of the entry fields.
    return rechnen(o_formel, stern,
                   {QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3")},
                   &Formelcompclass::f_sternDreieck, b_nachkomma);
}

Ergebnis f_dreiecksternrechnen(Formelcompclass& o_formel, const std::array<QString, 3>& dreieck,
                               int b_nachkomma) {
    // The delta order is Z12, Z23, Z13, and the caller's fields must be in this same order.
    return rechnen(o_formel, dreieck,
                   {QStringLiteral("Z12"), QStringLiteral("Z23"), QStringLiteral("Z13")},
                   &Formelcompclass::f_DreieckStern, b_nachkomma);
}

}  // namespace Sterndreieck
