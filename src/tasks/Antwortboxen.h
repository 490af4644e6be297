// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What the learner typed into the answer boxes of a task window, and the answer marker built
// from it (plain; the exam windows scramble it).

#include <QString>
#include <QStringList>
#include <array>

#include "tasks/Aufgabentyp.h"

struct Aufgabenzeile;

struct Antwortboxen {
    std::array<QString, kAntwortzeilen> texte;  // TextMatheEinheit(0..4)
    std::array<QString, kAntwortzeilen> werte;  // Textboxmathewert(0..4)
    QString frei;                               // TextFreieAntwort
};

QString f_antwortmerkerText(const Aufgabenzeile& z, const Antwortboxen& b);

// The pieces of an (unscrambled) answer marker, split at ";". A ";" the learner typed is
// written as backslash and ";", a backslash as two, so that max(I;U) stays one piece and
// scores in an exam as it does in learning; any other backslash stays as it is.
QStringList f_merkerTeile(const QString& merker);
