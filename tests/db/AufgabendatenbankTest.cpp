// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <functional>

#include "common/Fixture.h"
#include "db/Aufgabendatenbank.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Verschluesselung.h"
#include "ui/Zufall.h"

namespace {

// Each test gets its own temporary folder. `oeffnen` builds the given source there as test.ssw and
// keeps its path, and the fields hold what the procedures under test return so the helpers can
// format them.
class AufgabendatenbankTest : public ::testing::Test {
protected:
    void oeffnen(const QJsonObject& quelle) { pfad = bauen(dir, quelle); }
    // Flattens the topic tree, in tree order, into "key=text/picture" entries so that a whole tree
    // is compared with one list.
    QStringList schluessel() const {
        QStringList l;
        for (const Themenknoten* k : themen.baum.inReihenfolge()) {
            l << k->schluessel + QLatin1Char('=') + k->text + QLatin1Char('/') +
                     QString::number(k->bild);
        }
        return l;
    }
    // Opens its own connection on every call and reads ID1 of every task in table 01 in recordset
    // order, so it sees exactly what a previous procedure left in the file.
    QList<double> id1() const {
        auto db = Database::oeffnen(pfad);
        auto rs = db->oeffneRecordset("01", Database::Art::Snapshot);
        QList<double> l;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            l << rs->feld("ID1").toDouble();
        }
        return l;
    }

    QTemporaryDir dir;
    QString pfad;
    Themendaten themen;
    Stichwortlisten listen;
    Grunddaten g;
    Zufall zufall{42};
};

}  // namespace

TEST_F(AufgabendatenbankTest, ThemenbaumInBaumreihenfolge) {
    oeffnen(kleineQuelle());
    themen = f_themenbaum(pfad);
    // Main areas come in descending slot order, each inserted right after the root.
    EXPECT_EQ(schluessel(), QStringList({"root=Alle Themen/0", "1H=Wechselstrom/0",
                                         "0H=Gleichstrom/0", "00T=Grundlagen/1", "000U=Strom/1",
                                         "001U=Spannung/1", "01T=Schaltungen/1"}));
    // The small source fills main-area slots 0 and 1 only, and slot 2 reads "*".
    EXPECT_EQ(themen.s_hauptgebiet[2], QStringLiteral("*"));
    // The three unit rows of the source come back in order, followed by one empty entry.
    EXPECT_EQ(themen.s_einheiten,
              QStringList({"V=1;mV=1000", "A=1;mA=1000", "K=*0;°C=*273,15", ""}));
}

TEST_F(AufgabendatenbankTest, LueckenUndFehlerImThemenbaum) {
    oeffnen(kleineQuelle());
    auto db = Database::oeffnen(pfad);
    // Only one row left: every other slot is never set and shows as a node without text.
    db->ausfuehrenNativ("DELETE FROM \"stru1-02\" WHERE rowid > 1");
    themen = f_themenbaum(pfad);
    // Ten main slots, each with ten sub slots of ten topics: 1 root + 10 + 100 + 1000 = 1111
    // nodes, all present even though only one row remains.
    EXPECT_EQ(themen.baum.anzahl(), 1 + 10 + 100 + 1000);
    EXPECT_EQ(themen.baum.knoten("9H")->text, QString());

    // A used sub area below an unused main area is an error, as is an index beyond 9; the
    // message names the procedure first and the reason below it.
    db->ausfuehrenNativ("UPDATE \"stru1-02\" SET \"$t%\" = '" + f_verschluesseln("*") + "'");
    // A try block rather than EXPECT_THROW, so the message's text can be checked.
    try {
        f_themenbaum(pfad);
        FAIL() << "kein Fehler";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().startsWith("Fehler beim Ermitteln der Themengebiete\n"))
            << f.text().toStdString();
        EXPECT_TRUE(f.text().contains("0H")) << f.text().toStdString();
    }
    // Index 10 lies beyond the highest slot 9 and must also throw.
    db->ausfuehrenNativ("UPDATE \"stru1-02\" SET \"&12-8%\" = 10");
    EXPECT_THROW(f_themenbaum(pfad), Fehler);
}

TEST_F(AufgabendatenbankTest, StichwortlisteSortiert) {
    oeffnen(kleineQuelle());
    listen = f_stichwortlisten(pfad, Datenbanktyp::MitAntwortfeld);
    // Without case: "ohm" and "strom" sort among the capitals; duplicates differing in case
    // appear once.
    QStringList klein;
    // Lowered only to check order and duplicates; which case variant is kept is not pinned here.
    // "alle" is the leading ALLE entry.
    for (const QString& s : listen.stichworte) {
        klein << s.toLower();
    }
    EXPECT_EQ(klein, QStringList({"alle", "ampere", "ärger", "ohm", "spannung", "strom", "zeit"}));
}

TEST_F(AufgabendatenbankTest, StichworteUeberIndexWieDieAbfrage) {
    // Case variants in one field and across fields, an umlaut (NOCASE folds only A to Z),
    // blanks and empty fields; tours in field 4.
    QJsonObject q = kleineQuelle();
    const char* felder[][4] = {{"Ohm", "OHM", "", "Tour B"},
                               {"ohm", "Ärger", "x", ""},
                               {"Strom", "ärger", " ", "tour b"},
                               {"", "Zeit", "Ohm", "Tour A"},
                               {"zeit", "", "", "Tour A"}};
    QJsonArray aufgaben;
    for (int i = 0; i < 5; ++i) {
        aufgaben.append(QJsonObject{{"freieantwort", QStringLiteral("A%1").arg(i)},
                                    {"Grundtyp", 1},
                                    {"Aufgabe", "Frage"},
                                    {"Stichwort1", felder[i][0]},
                                    {"Stichwort2", felder[i][1]},
                                    {"Stichwort3", felder[i][2]},
                                    {"Stichwort4", felder[i][3]}});
    }
    q.insert("aufgaben", aufgaben);
    oeffnen(q);
    // What the statements return, as SQLite compares (NOCASE: A to Z only), sorted.
    const auto gefaltet = [](QStringList l) {
        for (QString& s : l) {
            for (QChar& c : s) {
                c = c >= 'a' && c <= 'z' ? QChar(c.unicode() - 32) : c;
            }
        }
        l.sort();
        return l;
    };
    // Runs the statement text as given and reads its column "gezeit", so both sides go through the
    // same folding and sorting.
    const auto abfrage = [&](const QString& jet) {
        auto db = Database::oeffnen(pfad);
        auto rs = db->oeffneRecordset(jet, Database::Art::Snapshot);
        QStringList l;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            l << rs->text("gezeit");
        }
        return gefaltet(l);
    };
    // The second pass drops index stichwort2 first; both passes must give the same lists, so the
    // result may not depend on the index.
    for (const bool mitIndex : {true, false}) {
        SCOPED_TRACE(mitIndex ? "mit Index" : "ohne Index");
        if (!mitIndex) {
            Database::oeffnen(pfad)->ausfuehrenNativ("DROP INDEX stichwort2");
        }
        for (const Datenbanktyp typ : {Datenbanktyp::OhneSelbstbewertung, Datenbanktyp::Touren}) {
            listen = f_stichwortlisten(pfad, typ);
            // ALLE leads the list and is left out of the comparison with the statement.
            ASSERT_EQ(listen.stichworte.first(), QStringLiteral("ALLE"));
            EXPECT_EQ(gefaltet(listen.stichworte.mid(1)), abfrage(f_stichwortabfrage(typ)));
            // Only types whose field 4 holds tours may return any; for the others the tour list
            // must be empty.
            EXPECT_EQ(gefaltet(listen.touren),
                      f_stichwort4IstTour(typ) ? abfrage(kTourabfrage) : QStringList());
        }
        // After the loop `listen` holds the Touren result: the blank from field 3 stays, empty
        // fields drop out, and "Ä" sorts after "Z" by character code.
        EXPECT_EQ(gefaltet(listen.stichworte.mid(1)),
                  QStringList({" ", "OHM", "STROM", "X", "ZEIT", "ÄRGER", "äRGER"}));
        // "Tour B" and "tour b" fold to one tour; neither tour appears among the keywords.
        EXPECT_EQ(gefaltet(listen.touren), QStringList({"TOUR A", "TOUR B"}));
    }
}

TEST_F(AufgabendatenbankTest, LesenSchreibtNichtsSortschluesselEinmalJeAufruf) {
    oeffnen(kleineQuelle());
    const QByteArray vorher = inhalt(pfad);
    f_datenbankinhalt(pfad, Grunddaten{});
    EXPECT_EQ(inhalt(pfad), vorher);  // opening only reads a sound file

    // The sort key: whole numbers 5..104 in one statement, drawn from the seeded source.
    Zufall a(7);
    f_sortschluesselErneuern(pfad, a);
    const QList<double> ids = id1();
    // The small source has four tasks.
    ASSERT_EQ(ids.size(), 4);
    for (double id : ids) {
        EXPECT_GE(id, 5);
        EXPECT_LE(id, 104);
        EXPECT_EQ(id, static_cast<int>(id));
    }
    // The same seed must reproduce the same keys, so the draw depends on nothing but the source of
    // random numbers.
    Zufall b(7);
    f_sortschluesselErneuern(pfad, b);
    EXPECT_EQ(id1(), ids);
}

// Type 1 reads field 4 as a plain keyword and keeps no tours.
TEST_F(AufgabendatenbankTest, TypEinsNimmtStichwort4Auf) {
    oeffnen(kleineQuelle());
    listen = f_stichwortlisten(pfad, Datenbanktyp::OhneSelbstbewertung);
    EXPECT_TRUE(listen.stichworte.contains("Tour A"));
    EXPECT_TRUE(listen.touren.isEmpty());
}

TEST_F(AufgabendatenbankTest, TourenBeiTypDreiUndVier) {
    oeffnen(kleineQuelle());
    listen = f_stichwortlisten(pfad, Datenbanktyp::Touren);
    EXPECT_EQ(listen.touren, QStringList({"Tour A"}));
    EXPECT_FALSE(listen.stichworte.contains("Tour A"));
    EXPECT_EQ(listen.stichworte.first(), QStringLiteral("ALLE"));

    // Without any tour the procedure stops early: blank first entry.
    auto db = Database::oeffnen(pfad);
    db->ausfuehrenNativ("UPDATE \"01\" SET Stichwort4 = ''");
    // Touren4 takes the same early stop as Touren.
    listen = f_stichwortlisten(pfad, Datenbanktyp::Touren4);
    EXPECT_EQ(listen.stichworte.first(), QStringLiteral(" "));
    EXPECT_TRUE(listen.touren.isEmpty());
}

TEST_F(AufgabendatenbankTest, GrunddatenLesen) {
    oeffnen(kleineQuelle());
    // Set before reading to show that an empty sound path in the database keeps this value.
    g.s_pfadton = QStringLiteral("/start/wave/");
    f_grunddatenlesen(pfad, g);
    EXPECT_EQ(g.s_fach, QStringLiteral("Elektrotechnik"));
    EXPECT_EQ(g.i_notengrenze, (std::array<int, 6>{90, 80, 70, 60, 50, 40}));
    EXPECT_EQ(g.i_notengrenze2, Grunddaten::kNotenVorgabe);  // empty rows give the defaults
    EXPECT_EQ(g.s_pfadbilder, QStringLiteral("/medien/bilder/"));
    EXPECT_EQ(g.s_pfadton, QStringLiteral("/start/wave/"));  // empty keeps the start-up value
    // From the access text "AB-xyz-geheim1": the identifier is its first two characters and the
    // password its last four.
    EXPECT_EQ(g.s_kennung2, QStringLiteral("AB"));
    EXPECT_EQ(g.s_passwort, QStringLiteral("eim1"));
    EXPECT_EQ(g.b_datenbanktyp, Datenbanktyp::MitAntwortfeld);
    EXPECT_EQ(g.b_letztenote, 6);
    EXPECT_EQ(g.s_hilfedatei, QStringLiteral("hilfe\\hilfe_1.htm"));
    EXPECT_EQ(g.s_formelsammlung, QStringLiteral("Formelsammlung\\Et_tu_1_.htm"));
    EXPECT_EQ(g.maxBildBreite, 800);
    EXPECT_EQ(g.maxBildHoehe, 600);
}

TEST_F(AufgabendatenbankTest, KurzerZugangUndFehlendeZeilen) {
    QJsonObject q = kleineQuelle();
    q.insert("zugang", "ABCDE");
    oeffnen(q);
    auto db = Database::oeffnen(pfad);
    // A short basic-data table with a broken threshold: padded, the broken step skipped.
    db->ausfuehrenNativ("DELETE FROM \"stru-01\" WHERE rowid > 5");
    db->ausfuehrenNativ("UPDATE \"stru-01\" SET \"%%&12\" = '" + f_verschluesseln("abc") +
                        "' WHERE rowid = 3");
    g.i_notengrenze[1] = 77;
    f_grunddatenlesen(pfad, g);
    EXPECT_EQ(db->oeffneRecordset("stru-01", Database::Art::Snapshot)->recordCount(), 33);
    // Row 3 holds the second threshold: its unreadable value is skipped, so index 1 keeps the 77
    // set beforehand while index 2 still reads 70.
    EXPECT_EQ(g.i_notengrenze[1], 77);
    EXPECT_EQ(g.i_notengrenze[2], 70);
    EXPECT_EQ(g.s_passwort, QStringLiteral("tolk"));
    EXPECT_EQ(g.s_kennung2, QStringLiteral("AB"));
}

TEST_F(AufgabendatenbankTest, GrunddatenSchreibenUndWiederLesen) {
    oeffnen(kleineQuelle());
    f_grunddatenlesen(pfad, g);
    g.s_name = QStringLiteral("Müller");
    g.i_notengrenze[0] = 93;
    g.s_cdbilder = QStringLiteral("/media/cd/Bilder/");
    f_grunddatenschreiben(pfad, g);

    Grunddaten neu;
    f_grunddatenlesen(pfad, neu);
    EXPECT_EQ(neu.s_name, QStringLiteral("Müller"));
    EXPECT_EQ(neu.i_notengrenze[0], 93);
    EXPECT_TRUE(neu.s_cdbilder.isEmpty());  // written only, never read back
    auto db = Database::oeffnen(pfad);
    auto rs = db->oeffneRecordset("stru-01", Database::Art::Snapshot);
    // Row 16 holds the pictures path, stored scrambled like every basic-data value.
    rs->moveTo(16);
    EXPECT_EQ(f_entschluesseln(rs->text(Schema::kGrunddatenfeld)),
              QStringLiteral("/media/cd/Bilder/"));
    // Row 14 reads "0" after writing.
    rs->moveTo(14);
    EXPECT_EQ(f_entschluesseln(rs->text(Schema::kGrunddatenfeld)), QStringLiteral("0"));
}

TEST_F(AufgabendatenbankTest, SchlechteDateiMeldetUndSchreibtNichts) {
    const QString p = dir.filePath("kaputt.ssw");
    schreiben(p, "kein SQLite\n");
    // Turns a thrown Fehler into its text and a normal return into "kein Fehler", so a failed
    // expectation shows what actually came back.
    const auto meldung = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Fehler& e) {
            return e.text();
        }
        return QStringLiteral("kein Fehler");
    };
    // Each procedure's own text, then the reason naming the file.
    const QString grund =
        "\nDie Datei " + QDir::toNativeSeparators(p) + " ist keine Elvaris-Datenbank.";
    // The leading blank in two of the procedures' texts belongs to the message.
    EXPECT_EQ(meldung([&] { f_stichwortlisten(p, Datenbanktyp::MitAntwortfeld); }),
              " Fehler beim Aufstellen der Stichwortlisten" + grund);
    EXPECT_EQ(meldung([&] { f_themenbaum(p); }), "Fehler beim Ermitteln der Themengebiete" + grund);
    EXPECT_EQ(meldung([&] { f_grunddatenlesen(p, g); }),
              " Fehler bei der Ermittlung der Grunddaten" + grund);
    // None of the three failing procedures may have touched the file.
    EXPECT_EQ(inhalt(p), QByteArray("kein SQLite\n"));
}

TEST_F(AufgabendatenbankTest, InhaltFolgtDemTypDerNeuenDatei) {
    // A type-3 database read after a type-1 one: its tours come from its own type, not from
    // the type the previous database left behind.
    QJsonObject q = kleineQuelle();
    q.insert("datenbanktyp", 3);
    oeffnen(q);
    Grunddaten vorher;
    // The previous database's type and the start-up sound path come in; the type must be replaced
    // by the file's own, while the sound path survives.
    vorher.b_datenbanktyp = Datenbanktyp::OhneSelbstbewertung;
    vorher.s_pfadton = QStringLiteral("/start/wave/");
    const Datenbankinhalt d = f_datenbankinhalt(pfad, vorher);
    EXPECT_EQ(d.grunddaten.b_datenbanktyp, Datenbanktyp::Touren);
    EXPECT_EQ(d.listen.touren, QStringList({"Tour A"}));
    EXPECT_FALSE(d.listen.stichworte.contains("Tour A"));
    EXPECT_EQ(d.grunddaten.s_pfadton, QStringLiteral("/start/wave/"));
    EXPECT_EQ(d.themen.baum.knoten("0H")->text, QStringLiteral("Gleichstrom"));
}
