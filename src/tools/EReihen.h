// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The E-series window's decisions: the display unit, the checks and normalisation of the set
// value, and the five table rows with their deviations and ring colours.

#include <QString>
#include <array>

class Formelcompclass;

namespace EReihen {

// Values of the unit up-down.
constexpr int kOhm = 2;
constexpr int kKiloOhm = 3;
constexpr int kMegaOhm = 4;
constexpr int kGigaOhm = 5;

// "Ohm", "kOhm", "MOhm", "GOhm"; empty outside 2..5.
QString einheit(int wert);
// 1, 1e3, 1e6, 1e9; 0 outside 2..5.
double einheitsfaktor(int wert);

// One row E6, E12, E24, E48, E96. The rings are entries of the colour table: digit 1
// (Labelez), digit 2 (Labelzz), then Labeldzo - the multiplier in E6..E24, digit 3 in E48 and
// E96 - and Labelvz, the multiplier of E48 and E96 (-1 in the other rows).
struct Zeile {
    QString nennwert;    // nearest standard value & " " & unit
    QString abweichung;  // nearest - set value, 3 decimals, & " " & unit
    QString prozent;     // (nearest - set) / set * 100 from the exact values, 3 decimals
    int ez = 0;
    int zz = 0;
    int dzo = 0;
    int vz = -1;
};

enum class Pruefung { Ok, ZuGross, ZuKlein, Ungueltig };
// The message for a refused value: "Wert zu groß", "Wert zu klein", "Ungültige Eingabe".
QString meldung(Pruefung p);

struct Fuellung {
    Pruefung pruefung = Pruefung::Ungueltig;
    int einheit = kKiloOhm;  // unit after the normalisation
    bool normalisiert = false;
    QString wert;  // the set value in that unit, written back when normalised
    std::array<Zeile, 5> zeilen;
};

// Reads the set value `textwert` in unit `einheit` (2..5), refuses it above 10 GOhm, below
// 1 Ohm or when it is no number; otherwise steps the unit until the value lies in (1, 1000)
// where the units allow and fills the five rows once.
Fuellung f_tabellefullen(const Formelcompclass& o_formel, const QString& textwert, int einheit);

}  // namespace EReihen
