// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Feeds arbitrary bytes to the Moodle import as a question bank: the reader, the mapping of
// every question type (HTML, TeX, cloze gaps, fractions, units, pictures, feedback) and the
// topic tree, all in memory. Every input must end without crash or hang, and every task the
// mapping gives must be one the learner can solve.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "exchange/Moodleimport.h"
#include "exchange/UnlesbareDatei.h"
#include "tasks/Bewertung.h"
#include "tasks/Einheitengruppen.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

[[noreturn]] void fehler(const QJsonObject& a, const char* was) {
    std::fprintf(stderr, "%s: %s\n", was,
                 a.value(QStringLiteral("freieantwort")).toString().toUtf8().constData());
    std::abort();
}

void pruefen(const QJsonObject& db) {
    QStringList gruppen;
    for (const QJsonValue& g : db.value(QStringLiteral("einheiten")).toArray()) {
        gruppen << g.toString();
    }
    const Einheitengruppen einheiten(gruppen);
    for (const QJsonValue& v : db.value(QStringLiteral("aufgaben")).toArray()) {
        const QJsonObject a = v.toObject();
        const int typ = a.value(QStringLiteral("Grundtyp")).toInt();
        int maximum = 0;
        bool richtig = false;
        for (int n = 1; n <= 5; ++n) {
            const QString antwort = a.value(QStringLiteral("Antwort%1").arg(n)).toString();
            const int w = a.value(QStringLiteral("Wertung%1").arg(n)).toInt();
            maximum += std::max(0, w);
            richtig = richtig || (!antwort.isEmpty() && w > 0);
            if (typ == 1 && !antwort.isEmpty()) {
                for (const QString& alt : antwort.split(QLatin1Char(';'))) {
                    const QString loesung = alt.startsWith(QLatin1String("##")) ? alt.mid(2) : alt;
                    if (!f_textvergleich(loesung, alt)) {
                        fehler(a, "Kurzantwort, die ihre eigene Lösung nicht annimmt");
                    }
                }
            }
            if (typ == 2 &&
                (n == 1 || a.value(QStringLiteral("Ergebnis%1").arg(n)).toDouble() != 0)) {
                double re = 0, im = 0;
                for (const char* g : {"OG", "UG"}) {
                    if (!f_wertLesen(
                            a.value(QStringLiteral("%1%2").arg(QLatin1String(g)).arg(n)).toString(),
                            re, im)) {
                        fehler(a, "Grenze, die keine Zahl ist");
                    }
                }
                if (!einheiten.kennt(antwort)) {
                    fehler(a, "unbekannte Einheit");
                }
            }
        }
        if (typ == 0 && !richtig) {
            fehler(a, "Multiple Choice ohne richtige Antwort");
        }
        if (maximum > 255 || a.value(QStringLiteral("Wertung")).toInt() > 255) {
            fehler(a, "mehr Punkte, als eine Aufgabe fasst");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    const QByteArray xml(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge));
    Moodlebericht bericht;
    try {
        pruefen(f_moodleAbbilden(xml, bericht));
    } catch (const UnlesbareDatei&) {
        // Not a question bank: a message, nothing else.
    }
    return 0;
}
