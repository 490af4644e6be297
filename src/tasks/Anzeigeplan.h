// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What a task window shows for one task: which answer area, which rows with which texts,
// limits and places, the question box height. The three task windows apply the same plan;
// the decisions live here so that they can be tested without a window.

#include <QString>
#include <array>

#include "db/Grunddaten.h"
#include "tasks/Aufgabenzeile.h"

class Zufall;

// The flags the display reads and writes. Each task window has its own; bo_mcfest is copied
// from the settings (AppState::bo_mcfest) for every display.
struct Anzeigeflags {
    bool bo_matheaufgabe = false;         // a calculation task is shown: units are checked
    bool bo_pruefungausgewertet = false;  // the exam windows show the expected answers
    bool bo_mcfest = false;               // multiple-choice answers keep their stored order
};

struct Anzeigeplan {
    enum class Bereich { MC, Zeilen, Keiner };

    Grundtyp typ = Grundtyp::Info;
    Bereich bereich = Bereich::Keiner;
    int frageHoehe = 500;  // pixels
    QString ueberschrift;  // heading of the answer rows

    struct McZeile {
        bool sichtbar = false;
        int oben = 0;  // twips
        bool markiert = false;
    };
    std::array<McZeile, kAntwortzeilen> mc;

    struct Zeile {
        bool textSichtbar = false;
        QString text;
        int maxLaenge = 15;
        int links = 0;   // twips
        int breite = 0;  // twips
        bool wertSichtbar = false;
        QString wert;
        QString tooltip;
    };
    std::array<Zeile, kAntwortzeilen> zeilen;

    bool freiSichtbar = false;
    QString freiText;
    bool auswertungFreigeben = false;  // the free-answer display enables "Auswertung"
};

inline const QString kFreieAntwortVorgabe = QStringLiteral("Tragen Sie hier Ihre Antwort ein:");
inline constexpr unsigned int kMcMarkiert = 0xC0E0FF;  // BGR: RGB 255, 224, 192

// The plan for the current task. Updates bo_matheaufgabe as the display does; draws the
// multiple-choice shuffle from `zufall`. The database type decides the free-answer box.
Anzeigeplan f_anzeigeplan(const Aufgabenzeile& z, Fenster fenster, Anzeigeflags& flags,
                          Datenbanktyp datenbanktyp, Zufall& zufall);

// The columns of a heading of the answer rows. The classic heading places its words with runs
// of blanks, which only fit in the classic font: in a larger one the second column slid out of
// sight. The parts between runs of three or more blanks are the columns, in order; with two
// columns the first belongs over the value boxes and the second over the text boxes, a single
// one over the text boxes.
QStringList f_ueberschriftSpalten(const QString& ueberschrift);

// Tooltip of a formula row: "f(" and every variable name with a "," after it, then ")".
QString f_formeltipp(const QString& s_antwort);

// The pieces of an answer marker; missing pieces read as empty.
QString f_merkerStueck(const QString& merker, int index);
