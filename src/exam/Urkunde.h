// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The certificate's content: its eight text lines and where they stand on the page. The
// printing itself (f_urkunde) belongs to the windows.

#include <QDate>
#include <QString>
#include <array>

struct Grunddaten;

// Who sits an exam: the exam compiler's "Prüfling" boxes. A box left at "Unbekannt" or empty
// counts as not given.
struct Pruefling {
    QString name;
    QString vorname;
    QString geboren;
    QString gruppe;
};

// The eight lines: who, when, subject, tasks, minutes, points, grade and the grading scale.
// `g` is what scored the run (its subject and thresholds), `note` the run's grade; the
// sentences fit any candidate.
std::array<QString, 8> f_urkundenzeilen(const Pruefling& p, const Grunddaten& g, const QDate& heute,
                                        int aufgabenzahl, int pruefungsdauer, int gesamt,
                                        int maximal, int note);

// Today's date as the program writes dates (German short form, «13.05.25»).
QString f_kurzdatum(const QDate& datum);

// Positions in centimetres from the top left of the printable area. Lines 1 to 7 are centred,
// their width rounded to whole centimetres; line 8 stands at x 5.
double f_urkundeX(int zeile, double seitenbreite, double zeilenbreite);
double f_urkundeY(int zeile);
// Top left corner of the background picture.
inline constexpr double kUrkundeBildX = 0.5;
inline constexpr double kUrkundeBildY = 1.0;
