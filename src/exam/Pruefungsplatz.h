// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A candidate's seat in an exam room: the start decides where the run works (a copy in the
// candidate's working folder) and where its answers go (the result file in the room's folder
// "Ergebnisse"). It continues a run that a crash or a power loss broke off, with every answer
// and the time left as recorded, and refuses what must not happen: a second start after the
// exam was handed in, a name another seat is writing right now, a result file of another exam.

#include <QDateTime>
#include <QList>
#include <QString>

#include "exam/Ergebnisdatei.h"
#include "exam/Pruefungsdaten.h"

struct Pruefungsplatz {
    QString freigegeben;  // the released exam file
    QString lokal;        // the candidate's working copy, which the run writes
    QString ergebnis;     // the result file in the room
    Pruefungsdaten daten;
    Ergebnisstand stand;
    bool fortgesetzt = false;  // a broken-off run goes on
};

// A seat that wrote within this many seconds is writing still.
inline constexpr int kLebenszeichenSekunden = 120;

// The released exam's data, or Fehler when `datei` is no released exam.
Pruefungsdaten f_freigabeLesen(const QString& datei);

// Prepares the seat of `p` for a run of kind `laufart` (Fenster::Pruefung or Fenster::Schwer).
// `rechner` and `prozess` name this seat; `jetzt` is the time of the start. Throws Fehler with
// a German text for the candidate.
Pruefungsplatz f_platzBeginnen(const QString& freigegeben, const Pruefling& p, Fenster laufart,
                               const QString& s_startpfad, const QString& rechner, qint64 prozess,
                               const QDateTime& jetzt);

// Copies the working copy over the result file in the room. False when the room cannot be
// reached: the working copy keeps every answer, and the next call tries again.
bool f_platzVeroeffentlichen(const Pruefungsplatz& platz);

// The class list "klasse.csv" beside the released exam: one candidate a line, "Name;Vorname;
// Gruppe" (UTF-8; a first line naming the columns is skipped). Empty when there is none.
QList<Pruefling> f_klassenliste(const QString& raum);
