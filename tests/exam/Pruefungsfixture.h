// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Exam files for tests: a task database of the six task types with known answers, built with
// the demo's builder; the exam tests run on it as an exam file.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Six tasks in webtask order, one of each type, 7 minutes as a run counts them (P5 without a
// time of its own gets a minute):
//   P1 multiple choice  weights 2, 0, 1 (right: answers 1 and 3)     maximum 3, Zeit 90
//   P2 short answer     «Widerstand;R», weight 2                       maximum 2, Zeit 30
//   P3 calculation      10 V between 9,9 and 10,1, weight 3            maximum 3, Zeit 120
//   P4 free answer      points mode 1 with Wertung 4                   maximum 4, Zeit 60
//   P5 information page                                                maximum 0, Zeit 0
//   P6 formula          «U=R*I», weight 2                              maximum 2, Zeit 60
inline QJsonObject pruefungsquelle() {
    QJsonObject q;
    q.insert("datenbanktyp", 0);
    q.insert("letztenote", 6);
    q.insert("einheiten", QJsonArray{"V=1;mV=1000", "A=1;mA=1000"});
    const auto aufgabe = [](const char* name, int typ, int zeit, QJsonObject felder) {
        felder.insert("freieantwort", name);
        felder.insert("Aufgabe", QStringLiteral("Frage %1").arg(QString::fromLatin1(name)));
        felder.insert("Grundtyp", typ);
        felder.insert("Zeit", zeit);
        return felder;
    };
    QJsonArray a;
    a.append(aufgabe("P1", 0, 90,
                     {{"Antwort1", "richtig"},
                      {"Antwort2", "falsch"},
                      {"Antwort3", "auch richtig"},
                      {"Wertung1", 2},
                      {"Wertung3", 1},
                      {"webtask", 1}}));
    a.append(aufgabe("P2", 1, 30, {{"Antwort1", "Widerstand;R"}, {"Wertung1", 2}, {"webtask", 2}}));
    a.append(aufgabe("P3", 2, 120,
                     {{"Antwort1", "V"},
                      {"Ergebnis1", 10},
                      {"OG1", "10,1"},
                      {"UG1", "9,9"},
                      {"Wertung1", 3},
                      {"webtask", 3}}));
    a.append(aufgabe(
        "P4", 3, 60,
        {{"Antwort1", "Die Musterantwort"}, {"Punkttyp", 1}, {"Wertung", 4}, {"webtask", 4}}));
    a.append(aufgabe("P5", 4, 0, {{"webtask", 5}}));
    a.append(
        aufgabe("P6", 5, 60,
                {{"Antwort1", "U=R*I//R;1;2;3:I;4;5;6//1:1"}, {"Wertung1", 2}, {"webtask", 6}}));
    q.insert("aufgaben", a);
    return q;
}

#include "db/Database.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"

// A field of a task of an exam file, read through a connection of its own.
inline QVariant gelesen(const QString& datei, const QString& aufgabe, const QString& feld) {
    auto db = Database::oeffnen(datei);
    auto rs = db->oeffneRecordset(QStringLiteral("01"), Database::Art::Snapshot);
    if (!rs->findFirst(QStringLiteral("[freieantwort] = '") + aufgabe + QLatin1Char('\''))) {
        return {};
    }
    return rs->feld(feld);
}

// The unscrambled answer marker of a task, read the same way.
inline QString merkerIn(const QString& datei, const QString& aufgabe) {
    return f_entschluesseln(gelesen(datei, aufgabe, QStringLiteral("Antwortmerker")).toString());
}
