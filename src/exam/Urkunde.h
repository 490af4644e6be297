#pragma once
// The certificate's content: its eight text lines and where they stand on the page. The
// printing itself (f_urkunde) belongs to the windows.

#include <QDate>
#include <QString>
#include <array>

struct Grunddaten;

// The eight lines: who, when, subject, tasks, minutes, points, grade and the grading scale.
std::array<QString, 8> f_urkundenzeilen(const Grunddaten& g, const QDate& heute, int aufgabenzahl,
                                        int pruefungsdauer, int gesamt, int maximal);

// Today's date as the program writes dates (German short form, «13.05.25»).
QString f_kurzdatum(const QDate& datum);

// Positions in centimetres from the top left of the printable area. Lines 1 to 7 are centred,
// their width rounded to whole centimetres; line 8 stands at x 5.
double f_urkundeX(int zeile, double seitenbreite, double zeilenbreite);
double f_urkundeY(int zeile);
// Top left corner of the background picture.
inline constexpr double kUrkundeBildX = 0.5;
inline constexpr double kUrkundeBildY = 1.0;
