// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The decisions of the settings window: the password, the grade boxes, the folder choice and
// what "Speichern und  Beenden" takes over into the basic data.

#include <QString>
#include <array>

#include "db/Grunddaten.h"

class Einstellungen {
public:
    // A stored password "ZZZZ" switches the prompt off.
    static bool passwortNoetig(const QString& s_passwort);
    // The answer matches the password without regard to case; a cancelled prompt answers "".
    static bool passwortRichtig(const QString& antwort, const QString& s_passwort);

    // A grade box shows its threshold followed by " %".
    static QString notentext(int wert);
    // The whole number at the start of a grade box ("95 %" gives 95, "abc" 0), kept within
    // the up-down's range 0..100.
    static int notenwert(const QString& text);

    // The folder part of a chosen file, up to and including its last separator.
    static QString ordnerteil(const QString& datei);
    // The window caption while a folder waits to be taken over.
    static QString auswahltitel(const QString& s_auswahlpfad);
    // A folder chosen in the folder picker, as the folder values are kept: ending with "/".
    static QString ordnerwert(const QString& ordner);

    // What the window shows and takes over.
    struct Werte {
        std::array<QString, 5> noten;  // the texts of the grade boxes 1..5
        QString anrede, name, vorname, geburtsdatum;
        QString bilder, ton, video, animation, dateien, html;
    };
    static Werte werte(const Grunddaten& g);
    // The values are stored in the database as Windows-1252 text, where a character outside
    // that code page would become "?" (and be printed so on the certificate). The message
    // naming each box and its characters that cannot be stored; empty when all can.
    static QString nichtSpeicherbar(const Werte& w);
    // The basic data with the window's values taken over; the data-disc folders stay.
    static Grunddaten uebernehmen(Grunddaten g, const Werte& w);
};
