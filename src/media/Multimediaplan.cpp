// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/Multimediaplan.h"

#include "tasks/Aufgabenzeile.h"

namespace {
bool imPruefungsfensterVerborgen(Medienknopf k) {
    return k == Medienknopf::Tip || k == Medienknopf::Notiz;
}
}  // namespace

Multimediaplan f_multimediaplan(const Aufgabenzeile& z, bool nochZuBeantworten) {
    Multimediaplan p;
    // The field behind each button up to "URL"; "Notiz" is enabled by the window itself.
    const std::array<const QString*, 11> felder = {
        &z.bild[0],   &z.bild[1],        &z.bild[2], &z.wave, &z.avi,          &z.hypertext,
        &z.animation, &z.animationspfad, &z.loesung, nullptr, &z.hypertextpfad};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (felder[i] != nullptr) {
            p.aktiv[i] = !felder[i]->isEmpty();
            p.aktivSetzen[i] = true;
        }
    }
    p.bildDruckenAktiv = p.istAktiv(Medienknopf::Bild1) || p.istAktiv(Medienknopf::Bild2) ||
                         p.istAktiv(Medienknopf::Bild3);
    if (nochZuBeantworten && !z.schluessel.isEmpty()) {
        // Positions 1..8 belong to buttons 0..7, position 9 to "URL".
        for (int pos = 1; pos <= 9; ++pos) {
            const auto knopf =
                static_cast<std::size_t>(pos <= 8 ? pos - 1 : static_cast<int>(Medienknopf::Url));
            p.sichtbar[knopf] = z.schluessel.mid(pos - 1, 1) != QLatin1String("1");
            p.sichtbarSetzen[knopf] = true;
        }
    }
    return p;
}

Multimediaplan f_leisteBeimLaden(Fenster f, Datenbanktyp typ) {
    Multimediaplan p;
    // The exam windows compare the type with the code of "0"; the types in use are small
    // numbers, so there "CAD" stays hidden.
    const bool cadImPruefungsfenster = static_cast<int>(typ) == '0';
    for (int i = 0; i < f_medienknoepfe(f); ++i) {
        const auto k = static_cast<Medienknopf>(i);
        const auto n = static_cast<std::size_t>(i);
        p.aktiv[n] = k == Medienknopf::Notiz || k == Medienknopf::Formeln;
        p.aktivSetzen[n] = true;
        if (f == Fenster::Lernen) {
            p.sichtbar[n] = k != Medienknopf::Cad && k != Medienknopf::Tip;
        } else if (k == Medienknopf::Cad) {
            p.sichtbar[n] = cadImPruefungsfenster;
        } else {
            p.sichtbar[n] = !imPruefungsfensterVerborgen(k);
        }
        p.sichtbarSetzen[n] = true;
    }
    return p;
}

Multimediaplan f_leisteNachAuswertung(Fenster f) {
    Multimediaplan p;
    for (int i = 0; i <= static_cast<int>(Medienknopf::Url); ++i) {
        const auto k = static_cast<Medienknopf>(i);
        const auto n = static_cast<std::size_t>(i);
        p.sichtbar[n] =
            f == Fenster::Lernen ? k != Medienknopf::Cad : !imPruefungsfensterVerborgen(k);
        p.sichtbarSetzen[n] = true;
    }
    return p;
}
