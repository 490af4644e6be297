// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The procedures that read and write the auxiliary tables of a task database when it is
// opened or the settings are saved. Each opens its own short-lived connection to the file.
//
// Opening reads everything into one Datenbankinhalt first; the caller takes it over only when
// all of it succeeded, so a damaged file never leaves half of its lists behind.

#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "db/Grunddaten.h"
#include "db/Themenbaum.h"

class Zufall;
class Lesesperre;

struct Themendaten {
    // Topic names by slot; a name beginning with "*" marks an unused slot.
    std::array<QString, 10> s_hauptgebiet;
    std::array<std::array<QString, 10>, 10> s_teilgebiet;
    std::array<std::array<std::array<QString, 10>, 10>, 10> s_untergebiet;
    Themenbaum baum;
    // Unit groups 0..n-1 followed by one empty slot n.
    QStringList s_einheiten;
};

struct Stichwortlisten {
    // Sorted, first entry "ALLE"; a database of type 3 or 4 without any tour keeps a blank there.
    QStringList stichworte;
    QStringList touren;
};

struct Datenbankinhalt {
    Stichwortlisten listen;
    Themendaten themen;
    Grunddaten grunddaten;
};

// The procedures' own messages; a failure shows one of them, the reason on a second line.
inline const QString kFehlerStichwortlisten =
    QStringLiteral(" Fehler beim Aufstellen der Stichwortlisten");
inline const QString kFehlerThemen = QStringLiteral("Fehler beim Ermitteln der Themengebiete");
inline const QString kFehlerGrunddaten =
    QStringLiteral(" Fehler bei der Ermittlung der Grunddaten");

// The statements of the keyword list and of the tour list.
QString f_stichwortabfrage(Datenbanktyp typ);
inline const QString kTourabfrage =
    QStringLiteral("SELECT DISTINCT Stichwort4  as gezeit from 01 Where Stichwort4 <> ''");

// Keyword and tour lists. Throws Fehler.
Stichwortlisten f_stichwortlisten(const QString& pfad, Datenbanktyp typ);
// Topic names, the topic tree and the unit groups. Throws Fehler.
Themendaten f_themenbaum(const QString& pfad);
// Basic data from stru-01 and the access record from Stru-4-1 into `g`; values the file leaves
// empty keep what `g` held. Throws Fehler only for the first steps; later ones are skipped.
// A stru-01 that is too short is padded; that write asks `schreibfreigabe` first (see
// Database::schreibfreigabe).
void f_grunddatenlesen(const QString& pfad, Grunddaten& g,
                       const std::function<QString()>& schreibfreigabe = {});
// Writes the basic data back to stru-01. Throws Fehler with the plain reason.
void f_grunddatenschreiben(const QString& pfad, const Grunddaten& g);

// Everything opening reads, in the order the procedures run: lists, tree, basic data. `bisher`
// supplies what the file leaves empty (the media folders of the start-up). Throws Fehler with
// the failing procedure's message; nothing is kept then. A sound file is only read. The file
// is checked page by page beside the reading, and the check's verdict comes first.
Datenbankinhalt f_datenbankinhalt(const QString& pfad, const Grunddaten& bisher);
// The same reading without the check, for a caller that has the file checked itself (or knows
// it sound): the reading's only write asks `schreibfreigabe` first.
Datenbankinhalt f_datenbankinhaltLesen(const QString& pfad, const Grunddaten& bisher,
                                       const std::function<QString()>& schreibfreigabe);

// The page-by-page check of a database on a connection of its own: the message to show (the
// procedure's own text first) when the file cannot be opened or is damaged, empty when it is
// sound. With `sperre`, a damaged file's connection is handed out with its read lock, so that
// it stays locked against writers.
QString f_seitenpruefung(const QString& pfad, std::unique_ptr<Lesesperre>* sperre = nullptr);

// Gives every task a fresh random sort key ID1 (whole numbers 5..104) in one statement, the
// numbers drawn from `zufall` in row order. Exams are compiled in this order, so it is renewed
// once per opening, before the first exam is compiled. Throws Fehler.
void f_sortschluesselErneuern(const QString& pfad, Zufall& zufall);

// The 31 values of stru-01 in row order, unscrambled (numbers as decimal text).
QStringList f_grunddatenzeilen(const Grunddaten& g);
