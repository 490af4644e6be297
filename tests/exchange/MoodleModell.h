// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Moodle's own rules, restated for the tests from Moodle's import and grading: which answer
// fractions its import accepts, what its multiple-choice, short-answer, numerical and cloze
// questions need, and the share of the grade a response earns there. Written apart from the
// exchange code, so that the tests compare our mapping with Moodle, not with itself.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace MoodleModell {

struct Antwort {
    double bruchteil = 0;  // share of 1
    QString text;
    double toleranz = 0;
};

struct Luecke {
    int gewicht = 1;
    QString typ;
    std::vector<Antwort> antworten;
};

struct Frage {
    QString typ;
    QString name;
    double note = 1;  // defaultgrade; for cloze the sum of the gaps' weights
    bool einzeln = true;
    bool grossklein = false;
    QString strafe;  // penalty as written
    std::vector<Antwort> antworten;
    std::vector<std::pair<QString, double>> einheiten;  // name, multiplier
    int einheitenBewertung = 0;                         // unitgradingtype
    std::vector<Luecke> luecken;
};

std::vector<Frage> lesen(const QByteArray& xml);
// What Moodle's import refuses in the file, one line per fault; empty when it takes it all.
QStringList verstoesse(const QByteArray& xml);
// Short answers and short-answer gaps with Moodle's wildcard "*" (not written as "\*"): our
// tasks have no wildcard, so an export must never write one.
QStringList platzhalter(const QByteArray& xml);

// The share of the grade (0 to 1) a response earns in Moodle.
double mc(const Frage& f, const std::vector<int>& angekreuzt);  // answer indexes from 0
double text(const Frage& f, const QString& antwort);            // shortanswer
double zahl(const Frage& f, const QString& antwort);            // numerical, "25.5 mA"
double luecken(const Frage& f, const QStringList& antworten);   // cloze, one per gap

const Frage* finden(const std::vector<Frage>& fragen, const QString& name);

}  // namespace MoodleModell
