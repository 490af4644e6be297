// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Netzwerkart.h"

#include <algorithm>
#include <array>

namespace {

// Holds the fixed description of the four solver kinds: captions, headings and three unit rows
// each. Callers get unit texts and a conversion factor from row indices. f_netzwerkart builds the
// table once and hands out a reference into it, and faktor combines the SI values of the three
// chosen rows. Voltage and current rows are shared between kinds.
const std::vector<Einheit> kSpannungen = {
    {QStringLiteral("mV"), 1e-3}, {QStringLiteral("V"), 1.0}, {QStringLiteral("kV"), 1e3}};
// The mesh analysis uses this row for its results and the node analysis for its sources;
// kSpannungen is used the other way round.
const std::vector<Einheit> kStroeme = {
    {QStringLiteral("µA"), 1e-6}, {QStringLiteral("mA"), 1e-3}, {QStringLiteral("A"), 1.0}};

// The order of the entries must follow the Gleichungstyp values, because f_netzwerkart indexes the
// array by the enum's integer. The general system has empty headings and rows, so hatEinheiten is
// false for it.
std::array<Netzwerkart, 4> arten() {
    return {{
        {Gleichungstyp::Maschenstrom,
         QStringLiteral("I"),
         QStringLiteral("Anzahl der Maschen: "),
         QStringLiteral("Masche "),
         QStringLiteral("Maschenstromanalyse"),
         QStringLiteral("Widerstandsmatrix, Werte in "),
         QStringLiteral("Spannungsquellen in "),
         QStringLiteral("Maschenströme in "),
         {{QStringLiteral("mOhm"), 1e-3},
          {QStringLiteral("Ohm"), 1.0},
          {QStringLiteral("kOhm"), 1e3},
          {QStringLiteral("MOhm"), 1e6}},
         kSpannungen,
         kStroeme},
        {Gleichungstyp::Knotenspannung,
         QStringLiteral("U"),
         QStringLiteral("Anzahl der Knoten: "),
         QStringLiteral("Knoten "),
         QStringLiteral("Knotenspannungsanalyse"),
         QStringLiteral("Leitwertmatrix, Werte in "),
         QStringLiteral("Stromquellen in "),
         QStringLiteral("Knotenspannungen in "),
         {{QStringLiteral("kS"), 1e3},
          {QStringLiteral("S"), 1.0},
          {QStringLiteral("mS"), 1e-3},
          {QStringLiteral("µS"), 1e-6}},
         kStroeme,
         kSpannungen},
        {Gleichungstyp::Allgemein,
         QStringLiteral("x"),
         QStringLiteral("Anzahl der Unbekannten: "),
         QStringLiteral("X "),
         QStringLiteral("Allgemeines Gleichungssystem"),
         {},
         {},
         {},
         {},
         {},
         {}},
        {Gleichungstyp::Maschenladung,
         QStringLiteral("Q"),
         QStringLiteral("Anzahl der Maschen: "),
         QStringLiteral("Masche "),
         QStringLiteral("Maschenladungsanalyse"),
         QStringLiteral("Matric der inversen Kapazitäten, Werte in "),
         QStringLiteral("Spannungsquellen in "),
         QStringLiteral("Maschenladungen in "),
         {{QStringLiteral("1/pF"), 1e12},
          {QStringLiteral("1/nF"), 1e9},
          {QStringLiteral("1/µF"), 1e6},
          {QStringLiteral("1/mF"), 1e3}},
         kSpannungen,
         {{QStringLiteral("pAS"), 1e-12},
          {QStringLiteral("nAs"), 1e-9},
          {QStringLiteral("µAS"), 1e-6}}},
    }};
}

// Any index outside the row, negative included, gives null; on an empty row every index does.
const Einheit* zeile(const std::vector<Einheit>& t, int wert) {
    if (wert < 0 || wert >= static_cast<int>(t.size())) {
        return nullptr;
    }
    return &t[static_cast<std::size_t>(wert)];
}

QString text(const std::vector<Einheit>& t, int wert) {
    const Einheit* e = zeile(t, wert);
    return e != nullptr ? e->text : QString();
}

}  // namespace

// Returns source SI value / matrix SI value / target SI value. For example, Maschenstrom with kOhm
// (1e3), V (1) and mA (1e-3) gives 1 / 1e3 / 1e-3 = 1, and Ohm (1), kV (1e3) and A (1) gives 1e3.
double Netzwerkart::faktor(int matrix, int quelle, int ziel) const {
    const Einheit* m = zeile(matrixeinheiten, matrix);
    const Einheit* q = zeile(quelleinheiten, quelle);
    const Einheit* z = zeile(zieleinheiten, ziel);
    // If any index falls outside its row, the factor is the neutral 1. This always happens for the
    // general system, whose rows are empty.
    if (m == nullptr || q == nullptr || z == nullptr) {
        return 1.0;
    }
    return q->faktor / m->faktor / z->faktor;
}

QString Netzwerkart::matrixeinheit(int wert) const {
    return text(matrixeinheiten, wert);
}

QString Netzwerkart::quelleinheit(int wert) const {
    return text(quelleinheiten, wert);
}

QString Netzwerkart::zieleinheit(int wert) const {
    return text(zieleinheiten, wert);
}

// The static local is built on the first call only, and its initialisation is thread-safe by the
// language. The clamp maps a value outside 0..3 to the nearest end, so -1 gives Maschenstrom and 7
// gives Maschenladung.
const Netzwerkart& f_netzwerkart(Gleichungstyp typ) {
    static const std::array<Netzwerkart, 4> kArten = arten();
    return kArten[static_cast<std::size_t>(std::clamp(static_cast<int>(typ), 0, 3))];
}
