// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The command line of `elvaris`. One table of options drives the parser and the help text, so
// that every option the program understands is listed in --help.

#include <QString>
#include <QStringList>
#include <optional>

struct Startoptionen {
    enum class Aktion { Starten, Hilfe, Version };
    Aktion aktion = Aktion::Starten;
    QString datenbank;      // absolute, or empty
    QString arbeitsordner;  // absolute, or empty for the learner's own folder
    QString screenshot;     // PNG to write, or empty
    QString aufgabe;        // learning window: go to this task designation
    int zoom = 100;         // learning window: zoom of the question box
};

// What a file handed to the program (command line, double click in the file manager) is. All
// three are SQLite files of the same make (a patch is a complete task database); the desktop
// tells them apart by their suffix, and so does the program, so that each opens as its name
// promises.
enum class Dateiart { Aufgabendatenbank, Pruefung, Patch };
// ".psw" an exam, ".ptc" a patch, without regard to case; everything else a task database.
Dateiart f_dateiart(const QString& pfad);

// Parses the arguments (without the program name); relative paths are taken from `basis`.
// On a fault, `fehler` says what is wrong and nullopt comes back; `unbekannt` (if given) tells
// whether the fault is an option the table does not know, which before the application has
// taken its own options (-platform, -style) may still be one of those. Asking for help or the
// version wins over faults in the other arguments.
std::optional<Startoptionen> f_startoptionen(const QStringList& argumente, const QString& basis,
                                             QString& fehler, bool* unbekannt = nullptr);
QString f_startoptionenHilfe();
// The version: the program's name and number on the first line, then the licence notice.
QString f_versionstext();
// Copyright and licence (GPL-3.0-or-later), as every program of the package prints them.
QString f_lizenzhinweis();
