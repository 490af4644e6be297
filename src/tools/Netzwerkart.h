// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The four kinds of problem of the network solver: letters, captions, headings and the unit
// rows that its three unit up-downs index.

#include <QString>
#include <vector>

// Stored as the byte b_typ of the window.
enum class Gleichungstyp { Maschenstrom = 0, Knotenspannung = 1, Allgemein = 2, Maschenladung = 3 };

struct Einheit {
    QString text;
    double faktor;  // SI value
};

struct Netzwerkart {
    Gleichungstyp typ;
    QString s_variable;     // letter of the unknowns
    QString s_anzahltext;   // prefix of the count caption
    QString s_spaltentext;  // prefix of the column captions
    QString titel;          // window caption
    // Headings, each followed by the unit; empty for the general system.
    QString matrixtext;
    QString quelltext;
    QString zieltext;
    // Rows of UpDown2, UpDown4, UpDown5; empty for the general system, which has no units.
    std::vector<Einheit> matrixeinheiten;
    std::vector<Einheit> quelleinheiten;
    std::vector<Einheit> zieleinheiten;

    bool hatEinheiten() const { return !matrixeinheiten.empty(); }
    // do_quellfaktor / do_matrixfaktor / do_zielfaktor for the up-down values; 1 without units.
    double faktor(int matrix, int quelle, int ziel) const;
    // The unit texts of the up-down values; empty without units or outside the rows.
    QString matrixeinheit(int wert) const;
    QString quelleinheit(int wert) const;
    QString zieleinheit(int wert) const;
};

const Netzwerkart& f_netzwerkart(Gleichungstyp typ);
