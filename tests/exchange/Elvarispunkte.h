// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The points a task in its JSON form earns for a response, as the learning window scores it
// (a negative multiple-choice sum counts as 0), and its maximum.

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "formula/Formelcompclass.h"
#include "tasks/Antwortboxen.h"
#include "tasks/Aufgabenzeile.h"
#include "tasks/Bewertung.h"

inline Aufgabenzeile aufgabenzeile(const QJsonObject& a) {
    Aufgabenzeile z;
    z.grundtyp = static_cast<Grundtyp>(a.value("Grundtyp").toInt());
    z.punkttyp = static_cast<Punkttyp>(a.value("Punkttyp").toInt());
    z.wertung = a.value("Wertung").toInt();
    for (std::size_t i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        z.antwort[i] = a.value("Antwort" + n).toString();
        z.wertungen[i] = a.value("Wertung" + n).toInt();
        z.ergebnis[i] = a.value("Ergebnis" + n).toDouble();
        z.og[i] = a.value("OG" + n).toString();
        z.ug[i] = a.value("UG" + n).toString();
    }
    return z;
}

inline QStringList einheitenVon(const QJsonObject& db) {
    QStringList e;
    for (const QJsonValue& v : db.value("einheiten").toArray()) {
        e << v.toString();
    }
    return e;
}

inline int elvarisMaximum(const QJsonObject& a) {
    return f_aufgabenmaximum(aufgabenzeile(a), Fenster::Lernen);
}

// Multiple choice: the rows ticked (from 0).
inline int elvarisKreuze(const QJsonObject& a, const std::vector<int>& kreuze) {
    Aufgabenzeile z = aufgabenzeile(a);
    for (const int k : kreuze) {
        z.marks[static_cast<std::size_t>(k)] = 1;
    }
    Formelcompclass o_formel;
    return std::clamp(f_punkte(z, f_zeilenLernen(z, Antwortboxen{}), {}, o_formel), 0, 255);
}

// Every row with text ticked.
inline std::vector<int> alleKreuze(const QJsonObject& a) {
    std::vector<int> k;
    for (int i = 0; i < 5; ++i) {
        if (!a.value(QStringLiteral("Antwort%1").arg(i + 1)).toString().isEmpty()) {
            k.push_back(i);
        }
    }
    return k;
}

// Short answers and calculations: per row the text (answer or unit) and the value.
inline int elvarisZeilen(const QJsonObject& a, const QStringList& einheiten,
                         const QStringList& texte, const QStringList& werte = {}) {
    const Aufgabenzeile z = aufgabenzeile(a);
    Antwortboxen b;
    for (int i = 0; i < 5; ++i) {
        b.texte[static_cast<std::size_t>(i)] = texte.value(i);
        b.werte[static_cast<std::size_t>(i)] = werte.value(i, QStringLiteral("0"));
    }
    Formelcompclass o_formel;
    return std::clamp(f_punkte(z, f_zeilenLernen(z, b), einheiten, o_formel), 0, 255);
}
