// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// An exam room for tests: an exam released into a folder, and candidates' result files made as
// a seat makes them (the seat's start, the answers written by the run, the state written, the
// file published into the room).

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "common/Fixture.h"
#include "db/Database.h"
#include "db/Themenbaum.h"
#include "exam/Ergebnisdatei.h"
#include "exam/Freigabe.h"
#include "exam/Pruefungsauswahl.h"
#include "exam/Pruefungsdaten.h"
#include "exam/Pruefungslauf.h"
#include "exam/Pruefungsplatz.h"
#include "ui/Zufall.h"

// Tasks R1..Rn in turn of four types, 10 points in every four:
//   multiple choice  weights 2, 0, 1 (right: answers 1 and 3)   maximum 3
//   short answer     «Widerstand;R», weight 2                    maximum 2
//   calculation      10 V between 9,9 and 10,1, weight 3         maximum 3
//   formula          «U=R*I», weight 2                           maximum 2
inline QJsonObject raumquelle(int anzahl) {
    QJsonArray a;
    for (int n = 0; n < anzahl; ++n) {
        QJsonObject t{{"freieantwort", QStringLiteral("R%1").arg(n + 1)},
                      {"Aufgabe", QStringLiteral("Frage %1").arg(n + 1)},
                      {"Stufe", 1},
                      {"Schwierigkeit", 0},
                      {"Zeit", 60},
                      {"ID1", n + 1},
                      {"webtask", n + 1}};
        switch (n % 4) {
            case 0:
                t.insert("Grundtyp", 0);
                t.insert("Antwort1", "richtig");
                t.insert("Antwort2", "falsch");
                t.insert("Antwort3", "auch richtig");
                t.insert("Wertung1", 2);
                t.insert("Wertung3", 1);
                break;
            case 1:
                t.insert("Grundtyp", 1);
                t.insert("Antwort1", "Widerstand;R");
                t.insert("Wertung1", 2);
                break;
            case 2:
                t.insert("Grundtyp", 2);
                t.insert("Antwort1", "V");
                t.insert("Ergebnis1", 10);
                t.insert("OG1", "10,1");
                t.insert("UG1", "9,9");
                t.insert("Wertung1", 3);
                break;
            default:
                t.insert("Grundtyp", 5);
                t.insert("Antwort1", "U=R*I//R;1;2;3:I;4;5;6//1:1");
                t.insert("Wertung1", 2);
                break;
        }
        a.append(t);
    }
    return {{"datenbanktyp", 0},
            {"letztenote", 6},
            {"einheiten", QJsonArray{"V=1;mV=1000", "A=1;mA=1000"}},
            {"aufgaben", a}};
}

enum class Antwort { Richtig, Falsch, Leer };

// The answer of a task as a seat records it: ticks, the marker, the answered state.
inline void beantworten(Pruefungslauf& lauf, Antwort antwort) {
    if (antwort == Antwort::Leer) {
        return;
    }
    const bool r = antwort == Antwort::Richtig;
    const Aufgabenzeile z = lauf.aktuell();
    Antwortboxen b;
    b.werte.fill(QStringLiteral("0"));
    switch (z.grundtyp) {
        case Grundtyp::MultipleChoice:
            lauf.ankreuzen(r ? 0 : 1, true);
            if (r) {
                lauf.ankreuzen(2, true);
            }
            break;
        case Grundtyp::Kurzantwort:
            b.texte[0] = r ? QStringLiteral("Widerstand") : QStringLiteral("Spannung");
            break;
        case Grundtyp::Rechnen:
            b.werte[0] = r ? QStringLiteral("10") : QStringLiteral("5");
            b.texte[0] = QStringLiteral("V");
            break;
        default:
            b.texte[0] = r ? QStringLiteral("U=I*R") : QStringLiteral("U=R/I");
            break;
    }
    lauf.f_Antwortmerker(b);
    lauf.beantwortungsstatus(true);
}

class Pruefungsraum {
public:
    // `aufgaben` tasks in the database, `gewuenscht` of them per version.
    explicit Pruefungsraum(int aufgaben, int gewuenscht, int versionen = 1,
                           bool ergebnisZeigen = true, const QString& name = "Ohmsches Gesetz") {
        const QString ssw = bauen(arbeit, raumquelle(aufgaben), "raum.ssw");
        auto db = Database::oeffnen(ssw);
        Themenbaum baum;
        baum.wurzelHinzufuegen(QStringLiteral("root"), QStringLiteral("Alle Themen"));
        baum.knoten(QStringLiteral("root"))->bild = 2;
        const Pruefungsanweisungen a = f_pruefungsanweisungen(baum, Pruefungsfilter{}, lehrer());
        Grunddaten g;
        g.s_fach = QStringLiteral("Elektrotechnik");
        g.i_notengrenze = {90, 80, 70, 60, 50, 40};
        g.b_letztenote = 6;
        Freigabeauftrag auftrag;
        auftrag.ordner = raum();
        auftrag.name = name;
        auftrag.versionen = versionen;
        auftrag.ergebnisZeigen = ergebnisZeigen;
        Zufall zufall(7);
        freigabe =
            f_freigeben(*db, lehrer(), {}, a, gewuenscht,
                        Pruefungsdaten::aus(g, {"V=1;mV=1000", "A=1;mA=1000"}), auftrag, zufall);
    }

    QString raum() const { return ordner.path(); }
    QString lehrer() const { return arbeit.path(); }  // the teacher's working folder
    QString ergebnisse() const { return f_ergebnisordner(raum()); }

    // A candidate at a seat of their own: starts version `version` (its index), answers each task
    // as `plan` says for its designation, and leaves the run in `status` after `sekunden`.
    // Returns the result file in the room.
    QString kandidat(const Pruefling& p, const std::function<Antwort(const QString&)>& plan,
                     Ergebnisstand::Status status, int sekunden, int version = 0) {
        const QDateTime jetzt(QDate(2026, 3, 12), QTime(12, 0), Qt::UTC);
        Pruefungsplatz platz =
            f_platzBeginnen(freigabe.dateien.at(version), p, Fenster::Pruefung, sitz.path(),
                            QStringLiteral("Platz-") + p.name, 4242, jetzt);
        {
            Pruefungslauf lauf(Fenster::Pruefung);
            lauf.f_start(platz.lokal, Pruefungslauf::Modus::Lauf, platz.daten);
            for (int i = 0; i < lauf.i_aufgabenzahl; ++i) {
                lauf.gehe(i);
                beantworten(lauf, plan(lauf.aktuell().freieantwort));
            }
            platz.stand.status = status;
            platz.stand.sekunden = sekunden;
            platz.stand.lebenszeichen = jetzt;
            f_ergebnisstandSchreiben(*lauf.datenbank(), platz.stand);
        }
        f_platzVeroeffentlichen(platz);
        return platz.ergebnis;
    }

    Freigabe freigabe;

private:
    QTemporaryDir arbeit;
    QTemporaryDir ordner;
    QTemporaryDir sitz;
};

inline std::function<Antwort(const QString&)> alle(Antwort a) {
    return [a](const QString&) { return a; };
}
