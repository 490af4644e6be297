// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The fields of one task row that the task windows show and score, read once per display.

#include <QString>
#include <array>

#include "tasks/Aufgabentyp.h"

class Recordset;

struct Aufgabenzeile {
    Grundtyp grundtyp = Grundtyp::Info;
    Punkttyp punkttyp = Punkttyp::JeZeile;
    int wertung = 0;
    QString aufgabe;
    QString freieantwort;
    std::array<QString, kAntwortzeilen> antwort;
    std::array<int, kAntwortzeilen> wertungen{};
    std::array<double, kAntwortzeilen> ergebnis{};
    std::array<QString, kAntwortzeilen> og, ug;
    bool mark = false;
    std::array<int, kAntwortzeilen> marks{};
    QString antwortmerker;
    int zeit = 0;
    std::array<QString, 3> bild;  // Bild1, Bild2, Pausenbild
    std::array<int, 3> bildBreite{};
    std::array<int, 3> bildHoehe{};
    // False where a size field holds something that is no number: the picture cannot be laid out.
    std::array<bool, 3> bildGroesseLesbar{true, true, true};
    QString wave, avi, hypertext, hypertextpfad, animation, animationspfad, loesung, parameter,
        notiz, schluessel;

    // Reads the current row; throws Fehler when there is none.
    static Aufgabenzeile lesen(const Recordset& rs);
};
