// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Releasing an exam for an exam room: the teacher's choice written into a folder that every
// candidate's seat reaches (a shared network folder, a USB stick). Each version of the exam is
// a compact file of its own with everything a run needs (tasks, the pictures they show, unit
// groups, grade thresholds, subject, which runs are allowed) and a subfolder "Ergebnisse" for
// the candidates' result files. A release whose results the candidates do not see holds no
// expected answers, bounds or weights; the teacher's full copies stay in the working folder
// ("Freigaben/<id>"), and only the class overview scores with them.

#include <QString>
#include <QStringList>

class Database;
class Zufall;
struct Pruefungsanweisungen;
struct Pruefungsdaten;

struct Freigabeauftrag {
    QString ordner;  // the exam-room folder
    QString name;    // the exam's name, also the stem of its files
    bool ergebnisZeigen = true;
    bool normalErlaubt = true;
    bool schwerErlaubt = true;
    int versionen = 1;  // 1 to 4 versions, A to D, each drawn anew from the same choice
};

struct Freigabe {
    QString id;
    QStringList dateien;         // the released files in the folder, one per version
    QStringList lehrerdateien;   // the teacher's full copies
    int bilder = 0;              // pictures copied beside the released files
    QStringList fehlendeBilder;  // pictures a task names that were not found
};

inline constexpr int kHoechstensVersionen = 4;

// Releases the choice `a` of the open task database (`gewuenscht` tasks per version). Throws
// Fehler naming the folder when it cannot be written; nothing is left half-written then.
Freigabe f_freigeben(Database& aufgaben, const QString& s_startpfad, const QStringList& bildordner,
                     const Pruefungsanweisungen& a, int gewuenscht, const Pruefungsdaten& daten,
                     const Freigabeauftrag& auftrag, Zufall& zufall);

// The folder of the result files beside a released exam.
QString f_ergebnisordner(const QString& raum);
// The folder of the teacher's full copies of a release.
QString f_lehrerordner(const QString& s_startpfad, const QString& id);
// Throws Fehler with the folder's name when the program cannot write into it (a folder its
// owner protected counts as protected also for the superuser).
void f_ordnerBeschreibbar(const QString& ordner);
// The version letters of a release of `versionen` versions: "" for one, "A".."D" for more.
QString f_versionsbuchstabe(int index, int versionen);

// Removes expected answers, bounds, weights and solution documents from table 01, keeping what
// the display needs (which rows are shown, the variable names of a formula). Throws Fehler.
void f_loesungenEntfernen(Database& db);
