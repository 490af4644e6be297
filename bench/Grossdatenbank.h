// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A generated task database for the benchmarks: a full topic tree, 40 unit groups and
// `anzahl` tasks of every type, their question texts `textgroesse` characters longer.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

inline QJsonObject grosseQuelle(int anzahl, int textgroesse = 0) {
    QJsonArray themen;
    for (int i = 0; i < 10; ++i) {
        QJsonArray teile;
        for (int j = 0; j < 10; ++j) {
            QJsonArray unter;
            for (int k = 0; k < 10; ++k) {
                unter.append(QStringLiteral("Thema %1.%2.%3").arg(i).arg(j).arg(k));
            }
            teile.append(QJsonObject{{"name", QStringLiteral("Teilgebiet %1.%2").arg(i).arg(j)},
                                     {"themen", unter}});
        }
        themen.append(
            QJsonObject{{"name", QStringLiteral("Hauptgebiet %1").arg(i)}, {"teilgebiete", teile}});
    }
    // Filler words for long question texts, as pictures or long explanations make them.
    QString fuellung;
    while (fuellung.size() < textgroesse) {
        fuellung += QStringLiteral(" Widerstand Spannung Strom Leistung");
    }
    fuellung.truncate(textgroesse);
    QJsonArray aufgaben;
    for (int n = 0; n < anzahl; ++n) {
        aufgaben.append(QJsonObject{
            {"freieantwort", QStringLiteral("T%1").arg(n, 5, 10, QLatin1Char('0'))},
            {"Grundtyp", n % 6},
            {"Aufgabe",
             QStringLiteral("{\\rtf1\\ansi Aufgabe %1 mit etwas Text zum Ohmschen Gesetz.%2\\par}")
                 .arg(n)
                 .arg(fuellung)},
            {"Antwort1", "mA"},
            {"Ergebnis1", 25.5},
            {"Stichwort1", QStringLiteral("Stichwort %1").arg(n % 300)},
            {"Stichwort2", QStringLiteral("Begriff %1").arg(n % 97)},
            {"Gebiet1", n % 10},
            {"Gebiet2", (n / 10) % 10},
            {"Gebiet3", (n / 100) % 10},
            {"webtask", n}});
    }
    QJsonArray einheiten;
    for (int g = 0; g < 40; ++g) {
        einheiten.append(QStringLiteral("E%1=1;mE%1=1000;kE%1=0,001").arg(g));
    }
    return {{"datenbanktyp", 1},
            {"zugang", "BE-Bench-tolk"},
            {"grunddaten", QJsonObject{{"fach", "Elektrotechnik"}}},
            {"themen", themen},
            {"einheiten", einheiten},
            {"aufgaben", aufgaben}};
}
