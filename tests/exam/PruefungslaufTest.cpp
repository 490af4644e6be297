// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Grunddaten.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "exam/Aufgabenuhr.h"
#include "exam/Ergebnishistorie.h"
#include "exam/Pruefungsfixture.h"
#include "exam/Pruefungslauf.h"
#include "formula/Formelcompclass.h"
#include "ui/Zufall.h"

namespace {

class PruefungslaufTest : public ::testing::Test {
protected:
    void SetUp() override {
        datei = bauen(arbeit, pruefungsquelle(), "test.psw");
        g.b_letztenote = 6;
    }

    // A field of a task as another connection reads it.
    QVariant gelesen(const QString& aufgabe, const QString& feld) {
        auto db = Database::oeffnen(datei);
        auto rs = db->oeffneRecordset("01", Database::Art::Snapshot);
        if (!rs->findFirst("[freieantwort] = '" + aufgabe + "'")) {
            return {};
        }
        return rs->feld(feld);
    }
    QString merker(const QString& aufgabe) {
        return f_entschluesseln(gelesen(aufgabe, "Antwortmerker").toString());
    }
    Antwortboxen boxen(std::array<QString, 5> texte = {}, std::array<QString, 5> werte = {}) {
        Antwortboxen b;
        b.texte = texte;
        b.werte = werte;
        for (auto& w : b.werte) {
            if (w.isEmpty()) {
                w = "0";
            }
        }
        return b;
    }

    // What scores a run of an exam file that does not carry it.
    Pruefungsdaten daten() const { return Pruefungsdaten::aus(g, einheiten); }

    QTemporaryDir arbeit;
    QString datei;
    Grunddaten g;
    Formelcompclass formel;
    QStringList einheiten{"V=1;mV=1000", "A=1;mA=1000"};
};

}  // namespace

TEST_F(PruefungslaufTest, StartSetztZurueckNurFuerEinenLauf) {
    {
        auto db = Database::oeffnen(datei);
        db->ausfuehrenNativ("UPDATE \"01\" SET mark = 1, mark1 = 1, Antwortmerker = 'alt'");
    }
    Pruefungslauf nach(Fenster::Pruefung);
    // Never evaluated: nothing to review (a review would show every solution).
    EXPECT_THROW(nach.f_start(datei, Pruefungslauf::Modus::Nachbereitung, daten()), Fehler);
    {
        auto db = Database::oeffnen(datei);
        f_historieEintragen(*db, 50, 5);
    }
    nach.f_start(datei, Pruefungslauf::Modus::Nachbereitung, daten());
    EXPECT_TRUE(nach.ausgewertet());
    EXPECT_EQ(gelesen("P1", "mark1").toInt(), 1);
    EXPECT_EQ(gelesen("P1", "Antwortmerker").toString(), QStringLiteral("alt"));

    Pruefungslauf lauf(Fenster::Pruefung);
    lauf.f_start(datei, Pruefungslauf::Modus::Lauf, daten());
    EXPECT_FALSE(lauf.ausgewertet());
    EXPECT_EQ(lauf.i_aufgabenzahl, 6);
    EXPECT_EQ(lauf.i_offeneaufgaben, 6);
    // 360 seconds, and the information page without a time has the minute the run gives it.
    EXPECT_EQ(lauf.i_pruefungsdauer, 7);
    EXPECT_EQ(lauf.i_restminuten, 7);
    EXPECT_EQ(lauf.aktuell().freieantwort, QStringLiteral("P1"));
    EXPECT_EQ(gelesen("P1", "mark1").toInt(), 0);
    EXPECT_EQ(gelesen("P1", "mark").toInt(), 0);
    EXPECT_EQ(merker("P3"), QStringLiteral(";;;;;;;;;;;;;;;"));
    EXPECT_EQ(lauf.statuszeile(),
              QStringLiteral("Gesamt: 7 min 6 Aufgaben.  Noch: 7 min 6 Aufgaben"));

    Pruefungslauf schwer(Fenster::Schwer);
    EXPECT_THROW(schwer.f_start(arbeit.filePath("fehlt.psw"), Pruefungslauf::Modus::Lauf, daten()),
                 Fehler);
    schwer.f_start(datei, Pruefungslauf::Modus::Lauf, daten());
    EXPECT_EQ(schwer.statuszeile(),
              QStringLiteral("Gesamt: 7 min 6 Aufgaben. Noch 7 min 6 Aufgaben"));
}

TEST_F(PruefungslaufTest, AntwortenSindSofortInDerDatei) {
    Pruefungslauf lauf(Fenster::Pruefung);
    lauf.f_start(datei, Pruefungslauf::Modus::Lauf, daten());
    lauf.ankreuzen(0, true);
    lauf.ankreuzen(2, true);
    lauf.ankreuzen(2, false);
    EXPECT_EQ(gelesen("P1", "mark1").toInt(), 1);
    EXPECT_EQ(gelesen("P1", "mark3").toInt(), 0);
    EXPECT_EQ(gelesen("P1", "mark").toInt(), 1);  // answered from the first tick on
    EXPECT_EQ(lauf.i_offeneaufgaben, 5);
    lauf.f_Antwortmerker(boxen());
    EXPECT_EQ(merker("P1"), QStringLiteral("1;0;0;0;0;"));
    // The marker is stored scrambled.
    EXPECT_EQ(gelesen("P1", "Antwortmerker").toString(), f_verschluesseln("1;0;0;0;0;"));

    ASSERT_TRUE(lauf.gehe(2));
    lauf.f_Antwortmerker(boxen({"V"}, {"10"}));
    EXPECT_EQ(merker("P3"), QStringLiteral("10;;V;0;;;0;;;0;;;0;;;"));

    // Evaluated: nothing is recorded any more.
    lauf.f_Auswertung(formel);
    ASSERT_TRUE(lauf.gehe(2));
    lauf.f_Antwortmerker(boxen({"mV"}, {"5"}));
    lauf.ankreuzen(1, true);
    EXPECT_EQ(merker("P3"), QStringLiteral("10;;V;0;;;0;;;0;;;0;;;"));
}

TEST_F(PruefungslaufTest, BeantwortetZaehlt) {
    Pruefungslauf lauf(Fenster::Pruefung);
    lauf.f_start(datei, Pruefungslauf::Modus::Lauf, daten());
    ASSERT_TRUE(lauf.gehe(2));  // the calculation
    struct Schritt {
        std::optional<bool> beantwortet;
        int offen;
        int mark;
    };
    const Schritt schritte[] = {
        {false, 6, 0}, {true, 5, 1}, {true, 5, 1}, {false, 6, 0}, {std::nullopt, 6, 0},
    };
    for (const Schritt& s : schritte) {
        lauf.beantwortungsstatus(s.beantwortet);
        EXPECT_EQ(lauf.i_offeneaufgaben, s.offen);
        EXPECT_EQ(gelesen("P3", "mark").toInt(), s.mark);
    }

    Zufall zufall(1);
    Anzeigeflags flags;
    const auto plan = [&](int pos) {
        lauf.gehe(pos);
        return f_anzeigeplan(lauf.aktuell(), Fenster::Pruefung, flags, Datenbanktyp::MitAntwortfeld,
                             zufall);
    };
    struct Fall {
        int position;
        std::array<QString, 5> texte;
        std::array<QString, 5> werte;
        std::optional<bool> erwartet;
    };
    const Fall faelle[] = {
        {2, {}, {}, false},      // value box still "0"
        {2, {}, {"10"}, true},   // row 0 is the only shown row
        {2, {}, {"0,0"}, true},  // only exactly "0" counts as empty
        {1, {"R"}, {}, true},    // the short answer's one row holds text
        {1, {}, {}, false},       {0, {}, {}, std::nullopt},  // multiple choice: by its ticks
        {5, {"U=R*I"}, {}, true},  // a formula entered counts as an answer
        {5, {}, {}, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_beantwortet(plan(f.position), boxen(f.texte, f.werte)), f.erwartet)
            << f.position;
    }
}

TEST_F(PruefungslaufTest, AuswertungPunkteHistorieUndUrteil) {
    Pruefungslauf lauf(Fenster::Pruefung);
    lauf.f_start(datei, Pruefungslauf::Modus::Lauf, daten());
    lauf.ankreuzen(0, true);  // P1: 2 of 3
    lauf.f_Antwortmerker(boxen());
    lauf.gehe(1);
    lauf.f_Antwortmerker(boxen({"wider stand"}));  // P2: 2 of 2
    lauf.gehe(2);
    lauf.f_Antwortmerker(boxen({"mV"}, {"10000"}));  // P3: 10 V given in mV: 3 of 3
    lauf.gehe(3);
    Antwortboxen frei = boxen();
    frei.frei = "Meine Antwort";
    lauf.f_Antwortmerker(frei);  // P4: 0 of 4
    lauf.gehe(5);
    lauf.f_Antwortmerker(boxen({"U=I*R"}));  // P6: 2 of 2

    const Pruefungslauf::Ergebnis e = lauf.f_Auswertung(formel);
    EXPECT_EQ(e.gesamt, 9);
    EXPECT_EQ(e.maximal, 14);
    EXPECT_EQ(e.prozent, 64);
    EXPECT_EQ(e.note, 4);  // 64 % with the default thresholds 95, 85, 75, 60
    EXPECT_TRUE(lauf.ausgewertet());
    EXPECT_EQ(lauf.position(), 0);
    auto db = Database::oeffnen(datei);
    EXPECT_EQ(f_historieLesen(*db), QString());  // the result is the run's before it is stored
    lauf.ergebnisEintragen();
    EXPECT_EQ(f_historieLesen(*db), QStringLiteral("xyz64:4_"));

    // The verdict of the task on screen.
    Zufall zufall(1);
    Anzeigeflags flags;
    flags.bo_pruefungausgewertet = true;
    const Anzeigeplan plan = f_anzeigeplan(lauf.aktuell(), Fenster::Pruefung, flags,
                                           Datenbanktyp::MitAntwortfeld, zufall);
    const QChar cr(13);
    EXPECT_EQ(lauf.f_bewertung(plan, formel),
              QString("Sie haben diese Aufgabe nur teilweise gelöst") + cr +
                  "und bekamen 2 von 3 Punkten" + cr + cr +
                  "Und das war Ihre Meinung zu dem Thema:" + cr + cr + "Antwort 1 Richtig" + cr +
                  "Antwort 2 Falsch" + cr + "Antwort 3 Falsch" + cr);
}

TEST_F(PruefungslaufTest, PruefungOhneMoeglichePunkte) {
    {
        auto db = Database::oeffnen(datei);
        db->ausfuehrenNativ(
            "UPDATE \"01\" SET Wertung = 0, Wertung1 = 0, Wertung2 = 0, Wertung3 = 0");
    }
    Pruefungslauf lauf(Fenster::Schwer);
    lauf.f_start(datei, Pruefungslauf::Modus::Lauf, daten());
    const auto e = lauf.f_Auswertung(formel);
    EXPECT_EQ(e.maximal, 0);
    EXPECT_EQ(e.prozent, 0);
    lauf.ergebnisEintragen();
    auto db = Database::oeffnen(datei);
    EXPECT_EQ(f_historieLesen(*db), QStringLiteral("xyz0:6_"));  // 0 % gives the lowest grade
    EXPECT_EQ(lauf.ergebniszeile(), QStringLiteral("0 0 6"));
}

TEST_F(PruefungslaufTest, SchwererLaufGehtNurVorwaerts) {
    Pruefungslauf lauf(Fenster::Schwer);
    lauf.f_start(datei, Pruefungslauf::Modus::Lauf, daten());
    lauf.ankreuzen(1, true);  // the hard run counts a task when it is left, not by its tick
    EXPECT_EQ(lauf.i_offeneaufgaben, 6);
    EXPECT_EQ(gelesen("P1", "mark").toInt(), 0);
    for (int i = 1; i < 6; ++i) {
        ASSERT_TRUE(lauf.naechsteAufgabe(boxen()));
        EXPECT_EQ(lauf.position(), i);
        EXPECT_EQ(lauf.i_offeneaufgaben, 6 - i);
    }
    EXPECT_EQ(gelesen("P1", "mark").toInt(), 1);
    EXPECT_EQ(merker("P1"), QStringLiteral("0;1;0;0;0;"));
    // The last task records its answer and ends the run.
    EXPECT_FALSE(lauf.naechsteAufgabe(boxen({"U=R*I"})));
    EXPECT_EQ(merker("P6"), QStringLiteral("U=R*I;;;;;"));
    EXPECT_EQ(lauf.position(), 5);
}

TEST(Aufgabenuhr, ZaehltDieSekundenDerAufgabe) {
    Aufgabenuhr uhr;
    // Zeit 90: 1 minute for 30 seconds, then 0, and the time runs out with the 90th second.
    QStringList texte;
    int vorbei = 0;
    for (int s = 1; s <= 90; ++s) {
        if (uhr.sekunde(90)) {
            vorbei = s;
        }
        texte << uhr.text();
    }
    EXPECT_EQ(vorbei, 90);
    EXPECT_EQ(texte.count("Für diese Aufgabe noch: 1 min"), 30);
    // The last minute counts in seconds.
    EXPECT_EQ(texte[30], QStringLiteral("Für diese Aufgabe noch: 59 s"));
    EXPECT_EQ(texte[89], QStringLiteral("Für diese Aufgabe noch: 0 s"));

    // Zeit 0 or empty: 60 seconds, never a negative label.
    Aufgabenuhr ohne;
    int s = 0;
    while (!ohne.sekunde(0)) {
        ++s;
        ASSERT_LT(s, 100);
    }
    EXPECT_EQ(s + 1, 60);
    EXPECT_EQ(ohne.text(), QStringLiteral("Für diese Aufgabe noch: 0 s"));
    ohne.laden(-5);
    EXPECT_EQ(ohne.i_restsekunden, 60);
}
