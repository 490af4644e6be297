// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The multimedia bar of the task windows, Commandmultimedia(0..11): which buttons a task
// enables and which its Schluessel hides, and what each window shows as it opens and after
// its evaluation.

#include <array>

#include "db/Grunddaten.h"
#include "tasks/Aufgabentyp.h"

struct Aufgabenzeile;

enum class Medienknopf {
    Bild1 = 0,
    Bild2 = 1,
    Bild3 = 2,
    Ton = 3,
    Video = 4,
    Html = 5,
    Animation = 6,
    Cad = 7,
    Tip = 8,
    Notiz = 9,
    Url = 10,
    Formeln = 11,  // the learning window only
};
inline constexpr int kMedienknoepfe = 12;

inline constexpr std::array<const char*, kMedienknoepfe> kMultimediaTitel = {
    "Bild 1", "Bild 2", "Bild 3", "Ton",   "Video", "HTML",
    "Ani",    "CAD",    "Tip",    "Notiz", "URL",   "Formeln"};

struct Multimediaplan {
    std::array<bool, kMedienknoepfe> aktiv{};
    std::array<bool, kMedienknoepfe> aktivSetzen{};  // false: leave as it was
    std::array<bool, kMedienknoepfe> sichtbar{};
    std::array<bool, kMedienknoepfe> sichtbarSetzen{};  // false: leave as it was
    bool bildDruckenAktiv = false;

    bool istAktiv(Medienknopf k) const { return aktiv[static_cast<std::size_t>(k)]; }
};

Multimediaplan f_multimediaplan(const Aufgabenzeile& z, bool nochZuBeantworten);

// The buttons of a window's bar: the exam windows have no "Formeln".
inline int f_medienknoepfe(Fenster f) {
    return f == Fenster::Lernen ? kMedienknoepfe : kMedienknoepfe - 1;
}
// The bar as the window opens, every button set: only "Notiz" and "Formeln" enabled. The
// learning window hides "CAD" and "Tip" ("Tip" comes with "Auswertung"); the exam windows hide
// "Tip" and "Notiz" for good, and "CAD" unless the database is of type 48.
Multimediaplan f_leisteBeimLaden(Fenster f, Datenbanktyp typ);
// After the evaluation (the learning window's "Auswertung", an exam's final evaluation) the
// buttons up to "URL" are shown, also those the task's key hid; the learning window keeps
// "CAD" hidden, the exam windows "Tip" and "Notiz". Enabling is left as it is.
Multimediaplan f_leisteNachAuswertung(Fenster f);
