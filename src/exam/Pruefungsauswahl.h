// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The exam compiler's choice as data: its two-level topic tree, the check boxes, the number of
// tasks, and the three statements built from them. The statement fragments keep their blanks
// exactly as the program always wrote them; exam files and habits rely on the texts.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "db/Themenbaum.h"

// Check1(0..9): "Multiple Choice", "Kurzantwort", "Mathe", "Stufe 1".."Stufe 4", "Leicht",
// "Mittel", "Schwer"; all ticked when the compiler opens.
struct Pruefungsfilter {
    static constexpr int kAnzahl = 10;
    static const std::array<const char*, kAnzahl> kTexte;
    std::array<bool, kAnzahl> haken = {true, true, true, true, true, true, true, true, true, true};
};

// The record source (with " ORDER BY ID1"), the time sum and the copy statement.
struct Pruefungsanweisungen {
    QString satzquelle;
    QString zeitsumme;
    QString kopie;
};

// The compiler's tree: root "Alle Themen", main areas after the root (no picture) and their
// sub areas (picture 1); no third level. Throws Fehler for a sub area whose main area is unused.
Themenbaum f_selectgebiet(const std::array<QString, 10>& s_hauptgebiet,
                          const std::array<std::array<QString, 10>, 10>& s_teilgebiet);

// A click on a node: its picture toggles (2 becomes 1, anything else 2). An expanded main area
// hands its new picture to its sub areas. False when there is no such node.
bool f_knotenWaehlen(Themenbaum& baum, const QString& schluessel, bool aufgeklappt);

// The statements of the current choice; `s_startpfad` names the folder of the working copy.
Pruefungsanweisungen f_pruefungsanweisungen(const Themenbaum& baum, const Pruefungsfilter& filter,
                                            const QString& s_startpfad);

// Seconds summed by a statement, as whole minutes (halves to the even neighbour).
int f_minuten(double sekunden);

// The requested number of tasks after leaving its box: at most 100, and at most the tasks the
// choice found. Before a choice has counted any tasks, only the first limit holds, so that a
// number typed first is not cut down to nothing. `meldungen`: the messages to show, in order.
struct Fragenzahl {
    int wert = 0;
    QStringList meldungen;
};
Fragenzahl f_fragenzahl(const QString& eingabe, std::optional<int> i_aufgabenzahl);

// Label4 after saving or loading: "Aktuelle Prüfung:", path, count and minutes on their own
// lines (line breaks are character 13).
QString f_pruefungstext(const QString& pfad, int anzahl, int minuten);
// Label4 after a choice matched tasks: the same values on one line.
QString f_auswahltext(const QString& pfad, int anzahl, int minuten);
