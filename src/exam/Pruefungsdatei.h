#pragma once
// Exam files and the exam template. An exam file is an SQLite database made from the template
// "exec.dll" in the working folder: table 01 holds the exam's tasks (rows of the task table),
// table "stru-4-1" holds in its first row the result history. A new exam is built in the
// working copy "prufung.mdb" beside the template and copied to the chosen file.

#include <QString>

class Database;
struct Pruefungsanweisungen;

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

// Builds the working copy: the template copied, its table 01 replaced by the chosen tasks,
// then cut down to `gewuenscht` rows, keeping those with the largest random key ID1.
// Returns the working copy's path. Throws Fehler; a failure leaves no half-built copy.
QString f_pruefungZusammenstellen(Database& aufgaben, const QString& s_startpfad,
                                  const Pruefungsanweisungen& a, int gewuenscht);
// Copies the working copy to `ziel` (written beside it and renamed over it, so an earlier
// file there stays whole until the new one is complete), then removes the working copy.
void f_pruefungAblegen(const QString& arbeitskopie, const QString& ziel);

// Task count and summed time in minutes of an exam file. Throws Fehler.
struct Pruefungswerte {
    int anzahl = 0;
    int minuten = 0;
};
Pruefungswerte f_werte(const QString& pfad);

// Throws Fehler with the reason when the file is no exam file (not a database, table 01 or
// one of its fields missing, "stru-4-1" without its history field or without a row).
void f_pruefungsdateiPruefen(const QString& pfad);
