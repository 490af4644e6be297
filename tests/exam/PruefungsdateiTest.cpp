// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Verschluesselung.h"
#include "exam/Ergebnishistorie.h"
#include "exam/Pruefungsauswahl.h"
#include "exam/Pruefungsdatei.h"
#include "exam/Pruefungsdaten.h"

namespace {

// 36 tasks: type i % 6, main area i % 3 with sub area (i / 3) % 2, level 1 + i % 4,
// difficulty i % 3, 75 seconds each, random key ID1 = 100 - i (so the first tasks have the
// largest keys).
QJsonObject auswahlquelle() {
    QJsonObject q = kleineQuelle();
    q.insert("themen", QJsonArray{});
    QJsonArray a;
    for (int i = 0; i < 36; ++i) {
        a.append(QJsonObject{{"freieantwort", QStringLiteral("T%1").arg(i, 2, 10, QChar('0'))},
                             {"Aufgabe", QStringLiteral("Frage %1").arg(i)},
                             {"Grundtyp", i % 6},
                             {"Gebiet1", i % 3},
                             {"Gebiet2", (i / 3) % 2},
                             {"Stufe", 1 + i % 4},
                             {"Schwierigkeit", i % 3},
                             {"Zeit", 75},
                             {"ID1", 100 - i}});
    }
    q.insert("aufgaben", a);
    return q;
}

class Pruefungsdatei : public ::testing::Test {
protected:
    void SetUp() override {
        aufgabenPfad = bauen(arbeit, auswahlquelle(), "aufgaben.ssw");
        aufgaben = Database::oeffnen(aufgabenPfad);
        haupt.fill("*");
        for (auto& t : teil) {
            t.fill("*");
        }
        for (int i = 0; i < 3; ++i) {
            haupt[static_cast<std::size_t>(i)] = QStringLiteral("Gebiet %1").arg(i);
            teil[static_cast<std::size_t>(i)][0] = "A";
            teil[static_cast<std::size_t>(i)][1] = "B";
        }
        baum = f_selectgebiet(haupt, teil);
    }
    Pruefungsanweisungen anweisungen(Pruefungsfilter filter = {}) {
        return f_pruefungsanweisungen(baum, filter, arbeit.path());
    }
    QStringList namen(const QString& datei, const QString& sql = "SELECT * FROM 01 ORDER BY ID1") {
        auto db = Database::oeffnen(datei);
        auto rs = db->oeffneRecordset(sql, Database::Art::Snapshot);
        QStringList l;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            l << rs->text("freieantwort");
        }
        return l;
    }

    QTemporaryDir arbeit;
    QString aufgabenPfad;
    std::unique_ptr<Database> aufgaben;
    std::array<QString, 10> haupt;
    std::array<std::array<QString, 10>, 10> teil;
    Themenbaum baum;
};

}  // namespace

TEST_F(Pruefungsdatei, ZaehltWasDieAuswahlTrifft) {
    // Nothing chosen: nothing matches.
    EXPECT_FALSE(f_auswahlZaehlen(*aufgaben, anweisungen()).gefunden);

    // All topics: types 0, 1, 2 and 5 (free answers and information pages never), 24 tasks of
    // 75 seconds = 30 minutes.
    baum.knoten("root")->bild = 2;
    Auswahlzahlen z = f_auswahlZaehlen(*aufgaben, anweisungen());
    EXPECT_TRUE(z.gefunden);
    EXPECT_EQ(z.anzahl, 24);
    EXPECT_EQ(z.minuten, 30);

    // Two topics with only "Multiple Choice": the type holds for both topics. The six multiple
    // choice tasks all lie in area 0; without one bracket around the topics the twelve tasks
    // of area 0 of every type would match.
    baum.knoten("root")->bild = 0;
    baum.knoten("0H")->bild = 2;
    baum.knoten("11T")->bild = 2;
    Pruefungsfilter nurMc;
    nurMc.haken[1] = nurMc.haken[2] = false;
    z = f_auswahlZaehlen(*aufgaben, anweisungen(nurMc));
    EXPECT_EQ(z.anzahl, 6);
    auto rs = aufgaben->oeffneRecordset(anweisungen(nurMc).satzquelle, Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        EXPECT_EQ(rs->feld("Grundtyp").toInt(), 0) << rs->text("freieantwort").toStdString();
    }

    // Levels and difficulties restrict as well: level 1 (i % 4 == 0) and easy (i % 3 == 0)
    // over all topics leaves tasks 0, 12, 24 (types 0, 0, 0).
    baum.knoten("root")->bild = 2;
    Pruefungsfilter eng;
    for (int i : {4, 5, 6, 8, 9}) {
        eng.haken[static_cast<std::size_t>(i)] = false;
    }
    EXPECT_EQ(f_auswahlZaehlen(*aufgaben, anweisungen(eng)).anzahl, 3);
}

TEST_F(Pruefungsdatei, SpeichernBehaeltDieAufgabenMitDenGroesstenSchluesseln) {
    baum.knoten("root")->bild = 2;
    ASSERT_FALSE(QFile::exists(arbeit.filePath("exec.dll")));
    const QString kopie =
        f_pruefungZusammenstellen(*aufgaben, arbeit.path(), anweisungen(), 20, Pruefungsdaten{});
    // The missing template was written first; the working copy lies beside it.
    EXPECT_TRUE(QFile::exists(arbeit.filePath("exec.dll")));
    EXPECT_EQ(kopie, arbeit.filePath("prufung.mdb"));
    // 24 matching tasks; the 4 with the smallest ID1 (the last matching ones) are gone.
    const QStringList behalten = namen(kopie);
    EXPECT_EQ(behalten.size(), 20);
    for (const char* weg : {"T35", "T32", "T31", "T30"}) {
        EXPECT_FALSE(behalten.contains(weg)) << weg;
    }
    EXPECT_TRUE(behalten.contains("T00"));
    EXPECT_TRUE(behalten.contains("T29"));

    // Stored under the chosen name: complete, with the history table, the copy removed.
    const QString ziel = arbeit.filePath("pruefung.psw");
    schreiben(ziel, "eine alte Datei");
    f_pruefungAblegen(kopie, ziel);
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_FALSE(QFile::exists(ziel + ".entsteht"));
    EXPECT_NO_THROW(f_pruefungsdateiPruefen(ziel));
    const Pruefungswerte w = f_werte(ziel);
    EXPECT_EQ(w.anzahl, 20);
    EXPECT_EQ(w.minuten, 25);  // 20 x 75 s
}

TEST_F(Pruefungsdatei, EineVorhandeneVorlageWirdBenutzt) {
    // A template of the teacher's own: its history row reaches every new exam.
    const QString vorlage = f_pruefungsvorlage(arbeit.path());
    {
        auto db = Database::oeffnen(vorlage);
        f_historieEintragen(*db, 50, 4);
    }
    baum.knoten("root")->bild = 2;
    const QString kopie =
        f_pruefungZusammenstellen(*aufgaben, arbeit.path(), anweisungen(), 3, Pruefungsdaten{});
    auto db = Database::oeffnen(kopie);
    EXPECT_EQ(f_historieLesen(*db), QStringLiteral("xyz50:4_"));
    EXPECT_EQ(namen(kopie), QStringList({"T02", "T01", "T00"}));
}

TEST_F(Pruefungsdatei, KeinePruefungsdatei) {
    const QString leer = arbeit.filePath("leer.psw");
    {
        auto db = Database::anlegen(leer);
        db->ausfuehrenNativ("CREATE TABLE x (a)");
    }
    const QString ohneHistorie = arbeit.filePath("ohne.psw");
    QFile::copy(f_pruefungsvorlage(arbeit.path()), ohneHistorie);
    {
        auto db = Database::oeffnen(ohneHistorie);
        db->ausfuehrenNativ("DELETE FROM \"stru-4-1\"");
    }
    const QString ohneFeld = arbeit.filePath("ohnefeld.psw");
    {
        auto db = Database::anlegen(ohneFeld);
        db->ausfuehrenNativ("CREATE TABLE \"01\" (Aufgabe TEXT)");
    }
    const QString text = arbeit.filePath("text.psw");
    schreiben(text, "keine Datenbank");
    struct Fall {
        QString pfad;
        QString grund;
    };
    const Fall faelle[] = {
        {text, "ist keine Elvaris-Datenbank"},
        {arbeit.filePath("fehlt.psw"), "wurde nicht gefunden"},
        {leer, "die Tabelle 01 fehlt"},
        {ohneFeld, "das Feld freieantwort fehlt in der Tabelle 01"},
        {ohneHistorie, "die Tabelle stru-4-1 hat keine Ergebniszeile"},
    };
    for (const Fall& f : faelle) {
        try {
            f_pruefungsdateiPruefen(f.pfad);
            ADD_FAILURE() << f.pfad.toStdString();
        } catch (const Fehler& e) {
            EXPECT_TRUE(e.text().contains(f.grund)) << e.text().toStdString();
        }
    }
    EXPECT_THROW(f_werte(text), Fehler);
}

TEST(Ergebnishistorie, NeueEintraegeStehenVorn) {
    QString h = f_historieNeu(QString(), 85, 2);
    EXPECT_EQ(h, QStringLiteral("xyz85:2_"));
    h = f_historieNeu(h, 72, 3);
    EXPECT_EQ(h, QStringLiteral("xyz72:3_85:2_"));
    // A text that is no history counts as empty.
    EXPECT_EQ(f_historieNeu("72:3_", 10, 6), QStringLiteral("xyz10:6_"));
    // Only the first 39 characters of the previous entries remain.
    for (int i = 0; i < 10; ++i) {
        h = f_historieNeu(h, 100, 1);
    }
    EXPECT_EQ(h, QStringLiteral("xyz100:1_100:1_100:1_100:1_100:1_100:1_100:1_100"));

    const std::vector<Notenbalken> b = f_notenbalken(h);
    ASSERT_EQ(b.size(), 5u);  // seven whole entries, five bars
    EXPECT_EQ(b[0].hoehe, 100);
    EXPECT_EQ(b[0].oben, 7);
    const std::vector<Notenbalken> zwei = f_notenbalken("xyz72:3_85:2_");
    ASSERT_EQ(zwei.size(), 2u);
    EXPECT_EQ(zwei[0].prozent, 72);
    EXPECT_EQ(zwei[0].note, QStringLiteral("3"));
    EXPECT_EQ(zwei[0].oben, 35);
    EXPECT_EQ(zwei[1].note, QStringLiteral("2"));
    // A negative percentage (negative weights) stands as an empty bar on the base line.
    EXPECT_EQ(f_notenbalken("xyz-20:6_").front().hoehe, 0);
    EXPECT_EQ(f_notenbalken("xyz-20:6_").front().oben, 107);
    for (const char* kaputt : {"", "xyz", "xyz72:3", "xyzab:3_", "xyz72_"}) {
        EXPECT_THROW(f_notenbalken(kaputt), Fehler) << kaputt;
    }
}

TEST(Ergebnishistorie, ProzentOhneUeberlauf) {
    EXPECT_EQ(f_prozent(34, 50), 68);
    EXPECT_EQ(f_prozent(2, 3), 66);      // rounded down
    EXPECT_EQ(f_prozent(400, 500), 80);  // past the old 16-bit limit of 327 points
    EXPECT_EQ(f_prozent(0, 0), 0);
    EXPECT_EQ(f_prozent(-1, 3), -34);
}

TEST_F(Pruefungsdatei, HistorieWirdVerschluesseltGespeichert) {
    const QString pfad = f_pruefungsvorlage(arbeit.path());
    auto db = Database::oeffnen(pfad);
    EXPECT_EQ(f_historieLesen(*db), QString());
    f_historieEintragen(*db, 85, 2);
    f_historieEintragen(*db, 72, 3);
    // Read through a second connection: stored scrambled, and already committed.
    auto zweite = Database::oeffnen(pfad);
    auto rs = zweite->oeffneRecordset(Schema::kZugang, Database::Art::Snapshot);
    rs->moveFirst();
    EXPECT_EQ(rs->text(Schema::kHistorienfeld), f_verschluesseln("xyz72:3_85:2_"));
    EXPECT_EQ(f_historieLesen(*zweite), QStringLiteral("xyz72:3_85:2_"));
}
