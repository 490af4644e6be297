// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Exam files and the exam template. An exam file is an SQLite database made from the template
// "exec.dll" in the working folder: table 01 holds the exam's tasks (rows of the task table),
// table "stru-4-1" holds in its first row the result history. A new exam is built in the
// working copy "prufung.mdb" beside the template and copied to the chosen file.

#include <QString>

class Database;
struct Pruefungsanweisungen;
struct Pruefungsdaten;

// The template "exec.dll" in the working folder; written as an empty exam database (table 01
// and "stru-4-1") when it is missing. Throws Fehler when it cannot be written.
QString f_pruefungsvorlage(const QString& s_startpfad);
// The working copy "prufung.mdb" in the working folder.
QString f_arbeitskopie(const QString& s_startpfad);

// What the compiler's choice matches in the task database: whether any task has a question,
// the number of rows and their summed time in minutes. Throws Fehler.
struct Auswahlzahlen {
    bool gefunden = false;
    int anzahl = 0;
    int minuten = 0;
};
Auswahlzahlen f_auswahlZaehlen(Database& aufgaben, const Pruefungsanweisungen& a);

// Throws Fehler naming the template when it is no usable exam template (not a database, or
// "stru-4-1" without the row the history goes into).
void f_vorlagePruefen(const QString& vorlage);
// Builds the working copy: the template copied, its table 01 replaced by the chosen tasks,
// then cut down to `gewuenscht` rows, keeping those with the largest random key ID1; the
// solutions scrambled and `daten` (what scores the exam) written into it.
// Returns the working copy's path. Throws Fehler; a failure leaves no half-built copy.
QString f_pruefungZusammenstellen(Database& aufgaben, const QString& s_startpfad,
                                  const Pruefungsanweisungen& a, int gewuenscht,
                                  const Pruefungsdaten& daten);
// Copies the working copy to `ziel` (written beside it and renamed over it, so an earlier
// file there stays whole until the new one is complete), then removes the working copy. A
// write-protected `ziel` is refused (Fehler naming it).
void f_pruefungAblegen(const QString& arbeitskopie, const QString& ziel);

// Task count and summed time in minutes of an exam file. Throws Fehler.
struct Pruefungswerte {
    int anzahl = 0;
    int minuten = 0;
    int begrenzt = 0;            // task times out of range (see f_aufgabenzeit)
    bool nachbereitbar = false;  // the last run was evaluated
};
Pruefungswerte f_werte(const QString& pfad);

// Throws Fehler with the reason when the file is no exam file (not a database, table 01 or
// one of its fields missing, "stru-4-1" without its history field or without a row).
void f_pruefungsdateiPruefen(const QString& pfad);
