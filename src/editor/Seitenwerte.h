// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The page values of a document (paper size and margins, in twips) and the arithmetic of the
// page setup: paper sizes, the conversion between twips and the text of a box, and the rule
// that decides whether "Ok" may be pressed. Core code: the dialog only shows what comes back.

#include <QString>
#include <array>
#include <optional>

struct Seitenwerte {
    // Invariant for a usable page: every value > 0 (a stored value of 0 means "not given").
    int breite = 0;
    int hoehe = 0;
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;

    // A4 with margins of 2 cm: what a new document starts with.
    static Seitenwerte standard();

    // Takes every value of `gespeichert` that is greater than 0 (a loaded document may carry
    // some of them only) and no larger than a page can be (32767).
    void uebernehmen(const Seitenwerte& gespeichert);

    // The width and height left for text. Never below half an inch, so that a page with
    // absurd margins (read from a file) still lays out in finitely many pages.
    int textBreite() const;
    int textHoehe() const;

    bool operator==(const Seitenwerte&) const = default;
};

// 1 inch = 1440 twips, 1 centimetre = 567 twips. The stored numbers are those of the
// classic unit setting.
enum class Masseinheit { Zoll = 1, Zentimeter = 2 };

struct Papierformat {
    const char* name;
    int breite;
    int hoehe;
};

// The paper-size list in its order; the last entry, "User Defined", has no size.
inline constexpr std::array<Papierformat, 6> kPapierformate = {{{"A4", 11906, 16837},
                                                                {"A5", 8418, 11906},
                                                                {"B5", 9978, 14174},
                                                                {"Letter", 12240, 15840},
                                                                {"Legal", 12240, 20160},
                                                                {"User Defined", 0, 0}}};
inline constexpr int kBenutzerdefiniert = 5;

// The entry whose size matches within 9 twips, in list order; else "User Defined".
int f_papierformat(int breite, int hoehe);

// A page value as the boxes show it: centimetres with two decimals and the German comma.
QString f_twipsText(int twips);

// The text of a box back in twips: 0 for an empty text, nullopt for a text that is no
// number (or a number too large for a page).
std::optional<int> f_textTwips(const QString& text, Masseinheit einheit);

// "Ok" of the page setup: every value above 0, left and right margin at most the paper
// width, top and bottom at most its height, twice the width at most 32766, the height at
// most 32767 twips. Beyond the classic rule the margins must leave room for text: left plus
// right below the width, top plus bottom below the height.
bool f_seiteGueltig(const Seitenwerte& s);
