// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The class overview of an exam room as the teacher uses it: the table of a class with every
// kind of result file, refreshed while the exam runs, saved as CSV, printed as a class report
// and as the certificates of everyone who handed in.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppState.h"
#include "common/FakeDialoge.h"
#include "common/FakeDrucker.h"
#include "common/Fixture.h"
#include "common/Pdf.h"
#include "db/Recordset.h"
#include "exam/Raumfixture.h"
#include "exam/fenster/FormKlassenuebersicht.h"

namespace {

const Pruefling kAnna{"Meier", "Anna", "", "10a"};
const Pruefling kCan{"Özdemir", "Can", "", "10a"};
const Pruefling kBen{"Zander", "Ben", "", "10b"};
const Pruefling kLena{"de Vries", "Lena", "", "10b"};

// Can: the multiple choice and the short answer right, the calculation wrong, the formula left.
Antwort halb(const QString& aufgabe) {
    return aufgabe == "R1" || aufgabe == "R2" ? Antwort::Richtig
           : aufgabe == "R3"                  ? Antwort::Falsch
                                              : Antwort::Leer;
}

class FormKlassenuebersichtTest : public ::testing::Test {
protected:
    // A class: two handed in, one still writing, one broken off; and four files that are no
    // result of this exam.
    void SetUp() override {
        st.s_startpfad = raum.lehrer();
        st.o_formel = std::make_unique<Formelcompclass>();
        const QDir erg(raum.ergebnisse());
        const QString anna =
            raum.kandidat(kAnna, alle(Antwort::Richtig), Ergebnisstand::Status::Abgegeben, 600);
        raum.kandidat(kCan, halb, Ergebnisstand::Status::Abgegeben, 900);
        raum.kandidat(
            kBen, [](const QString& a) { return a == "R1" ? Antwort::Richtig : Antwort::Leer; },
            Ergebnisstand::Status::Laeuft, 120);
        raum.kandidat(kLena, alle(Antwort::Falsch), Ergebnisstand::Status::Abgebrochen, 300);
        // Half a file, as a network folder that vanished mid-copy leaves it.
        schreiben(erg.filePath("kaputt.erg"), inhalt(anna).left(3000));
        // The result of another exam, copied in by mistake.
        Pruefungsraum anderer(4, 4, 1, true, "Kirchhoff");
        QFile::copy(
            anderer.kandidat(kAnna, alle(Antwort::Richtig), Ergebnisstand::Status::Abgegeben, 60),
            erg.filePath("kirchhoff.erg"));
        // A database of another kind, and a text file.
        f_datenbankBauen(kleineQuelle(), erg.filePath("aufgaben.ssw"));
        schreiben(erg.filePath("notizen.txt"), "Bitte leise sein.\n");
    }

    std::unique_ptr<FormKlassenuebersicht> fenster() {
        auto w = std::make_unique<FormKlassenuebersicht>(st, dialoge, drucker, raum.raum());
        w->show();
        return w;
    }

    static QStringList zeile(const QTableWidget* t, int r) {
        QStringList z;
        for (int c = 0; c < t->columnCount(); ++c) {
            z << t->item(r, c)->text();
        }
        return z;
    }
    static QStringList spalte(const QTableWidget* t, int c) {
        QStringList s;
        for (int r = 0; r < t->rowCount(); ++r) {
            s << t->item(r, c)->text();
        }
        return s;
    }
    static void klick(QPushButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Saves a picture or a copy of a file for the documentation when ELVARIS_BILDER names a
    // folder.
    static void ablegen(QWidget* w, const QString& pdf, const char* name) {
        const QString ordner = qEnvironmentVariable("ELVARIS_BILDER");
        if (ordner.isEmpty()) {
            return;
        }
        if (w != nullptr) {
            w->grab().save(ordner + '/' + name + ".png");
        } else {
            QFile::remove(ordner + '/' + name + ".pdf");
            QFile::copy(pdf, ordner + '/' + name + ".pdf");
        }
    }

    Pruefungsraum raum{4, 4};
    QTemporaryDir ablage;
    AppState st;
    FakeDialoge dialoge;
    FakeDrucker drucker{ablage.filePath("druck.pdf")};
};

}  // namespace

TEST_F(FormKlassenuebersichtTest, ZeigtJedenPrueflingJedeAufgabeUndJedeAbgelehnteDatei) {
    auto w = fenster();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Klassenübersicht"));
    const QTableWidget* p = w->prueflinge();
    QStringList kopf;
    for (int c = 0; c < p->columnCount(); ++c) {
        kopf << p->horizontalHeaderItem(c)->text();
    }
    EXPECT_EQ(kopf, QStringList({"Name", "Vorname", "Gruppe", "Version", "Status", "beantwortet",
                                 "Zeit", "Punkte", "Prozent", "Note"}));
    // In the order of a class list: "de Vries" under d, "Özdemir" under o.
    const std::vector<QStringList> erwartet = {
        {"de Vries", "Lena", "10b", "", "abgebrochen", "4 von 4", "5,0 min", "0 von 10", "0 %",
         "6"},
        {"Meier", "Anna", "10a", "", "abgegeben", "4 von 4", "10,0 min", "10 von 10", "100 %", "1"},
        {"Özdemir", "Can", "10a", "", "abgegeben", "3 von 4", "15,0 min", "5 von 10", "50 %", "5"},
        {"Zander", "Ben", "10b", "", "läuft", "1 von 4", "2,0 min", "3 von 10", "30 %", "6"},
    };
    ASSERT_EQ(p->rowCount(), static_cast<int>(erwartet.size()));
    for (int r = 0; r < p->rowCount(); ++r) {
        EXPECT_EQ(zeile(p, r), erwartet[static_cast<std::size_t>(r)]);
    }

    // Per task how many solved it of the four; below 30 % it was too hard.
    const QTableWidget* a = w->aufgaben();
    std::map<QString, QStringList> aufgaben;
    for (int r = 0; r < a->rowCount(); ++r) {
        aufgaben[a->item(r, 0)->text()] = zeile(a, r);
    }
    EXPECT_EQ(aufgaben["R1"], QStringList({"R1", "3", "3 von 4", "75 %", ""}));
    EXPECT_EQ(aufgaben["R2"], QStringList({"R2", "2", "2 von 4", "50 %", ""}));
    EXPECT_EQ(aufgaben["R3"], QStringList({"R3", "3", "1 von 4", "25 %", "zu schwer"}));
    EXPECT_EQ(aufgaben["R4"], QStringList({"R4", "2", "1 von 4", "25 %", "zu schwer"}));
    EXPECT_EQ(a->rowCount(), 4);

    // Every file that is no result of this exam, with its reason, counted nowhere.
    const QTableWidget* n = w->abgelehnt();
    EXPECT_TRUE(n->isVisible());
    std::map<QString, QString> grund;
    for (int r = 0; r < n->rowCount(); ++r) {
        grund[n->item(r, 0)->text()] = n->item(r, 1)->text();
    }
    EXPECT_EQ(grund.size(), 4u);
    EXPECT_TRUE(grund["kaputt.erg"].startsWith("beschädigt oder keine Datenbank"))
        << grund["kaputt.erg"].toStdString();
    EXPECT_TRUE(grund["notizen.txt"].startsWith("beschädigt oder keine Datenbank"));
    EXPECT_EQ(grund["kirchhoff.erg"], QStringLiteral("gehört zu einer anderen Prüfung"));
    EXPECT_EQ(grund["aufgaben.ssw"], QStringLiteral("keine Ergebnisdatei von Elvaris"));

    const QStringList z = w->zusammenfassung()->text().split('\n');
    const QString schwer = z.value(4);
    EXPECT_EQ(z, QStringList({"Prüfung: Ohmsches Gesetz",
                              "4 Prüflinge: 2 abgegeben, 1 läuft, 1 abgebrochen",
                              "Abgegeben: im Mittel 75,0 %, Note 3,0",
                              "Notenspiegel: Note 1: 1, Note 2: 0, Note 3: 0, Note 4: 0, "
                              "Note 5: 1, Note 6: 0",
                              schwer, "4 Dateien nicht gezählt"}));
    // The too hard tasks in the order of the exam.
    EXPECT_TRUE(schwer == "Zu schwer (weniger als 30 % gelöst): R3, R4" ||
                schwer == "Zu schwer (weniger als 30 % gelöst): R4, R3")
        << schwer.toStdString();
    EXPECT_TRUE(w->stand()->text().startsWith("Stand ")) << w->stand()->text().toStdString();
    EXPECT_TRUE(dialoge.gezeigt.empty());
    ablegen(w.get(), {}, "klassenuebersicht");
}

TEST_F(FormKlassenuebersichtTest, LiestAlleZehnSekundenUndAufKnopfdruckNeu) {
    auto w = fenster();
    EXPECT_EQ(w->uhr().interval(), 10000);
    EXPECT_TRUE(w->uhr().isActive());
    w->prueflinge()->selectRow(2);  // Can

    // Ben hands in, a newcomer starts; the clock's tick shows both, the selection stays on Can.
    raum.kandidat(kBen, alle(Antwort::Richtig), Ergebnisstand::Status::Abgegeben, 700);
    raum.kandidat({"Adler", "Jonas", "", "10b"}, alle(Antwort::Leer), Ergebnisstand::Status::Laeuft,
                  10);
    w->uhrTick();
    ASSERT_EQ(w->prueflinge()->rowCount(), 5);
    EXPECT_EQ(zeile(w->prueflinge(), 0).mid(0, 5),
              QStringList({"Adler", "Jonas", "10b", "", "läuft"}));
    EXPECT_EQ(zeile(w->prueflinge(), 4).mid(4),
              QStringList({"abgegeben", "4 von 4", "11,7 min", "10 von 10", "100 %", "1"}));
    EXPECT_EQ(w->prueflinge()->currentRow(), 3);
    EXPECT_EQ(w->prueflinge()->item(3, 0)->text(), QStringLiteral("Özdemir"));

    // The room's folder is away: the tick keeps the table and says so in the status line only.
    const QString weg = raum.raum() + "_weg";
    ASSERT_TRUE(QDir().rename(raum.raum(), weg));
    w->uhrTick();
    EXPECT_EQ(w->prueflinge()->rowCount(), 5);
    EXPECT_TRUE(w->stand()->text().endsWith("nicht gelesen")) << w->stand()->text().toStdString();
    EXPECT_TRUE(w->stand()->toolTip().contains("ist nicht vorhanden"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
    // "Aktualisieren" is asked for: its failure is told.
    klick(w->knopf("Aktualisieren"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0],
              "Der Ordner " + QDir::toNativeSeparators(raum.raum()) + " ist nicht vorhanden.");
    EXPECT_EQ(w->prueflinge()->rowCount(), 5);
    ASSERT_TRUE(QDir().rename(weg, raum.raum()));
    klick(w->knopf("Aktualisieren"));
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_FALSE(w->stand()->text().endsWith("nicht gelesen"));

    w->hide();
    EXPECT_FALSE(w->uhr().isActive());
}

TEST_F(FormKlassenuebersichtTest, CsvMitEinerZeileJePrueflingUndEinerSpalteJeAufgabe) {
    // A candidate whose name a spreadsheet would take for a formula.
    raum.kandidat({"=HYPERLINK(\"x\")", "Eve", "", "10a;b"}, alle(Antwort::Richtig),
                  Ergebnisstand::Status::Abgegeben, 78);
    auto w = fenster();
    const QString datei = ablage.filePath("klasse.csv");
    dialoge.antwortenDatei.push_back(datei);
    klick(w->knopf("CsvSpeichern"));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, QStringLiteral("speichern"));
    EXPECT_EQ(dialoge.gezeigt[0].text,
              QStringLiteral("Ohmsches Gesetz.csv|CSV-Dateien (*.csv)|*.csv"));

    const QByteArray roh = inhalt(datei);
    ASSERT_TRUE(roh.startsWith("\xEF\xBB\xBF"));  // UTF-8, marked for spreadsheets
    const QStringList zeilen = QString::fromUtf8(roh.mid(3)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 6);  // the head and one row per candidate
    const QStringList kopf = zeilen[0].split(';');
    ASSERT_EQ(kopf.size(), 11 + 4);
    EXPECT_EQ(kopf.mid(0, 11),
              QStringList({"Name", "Vorname", "Gruppe", "Version", "Status", "Beantwortet",
                           "Zeit (min)", "Punkte", "Maximal", "Prozent", "Note"}));
    QStringList aufgaben = kopf.mid(11);
    aufgaben.sort();
    EXPECT_EQ(aufgaben, QStringList({"R1", "R2", "R3", "R4"}));
    // The points of each task under its own head.
    const auto punkte = [&](std::map<QString, QString> je) {
        QStringList p;
        for (qsizetype i = 11; i < kopf.size(); ++i) {
            p << je[kopf[i]];
        }
        return ';' + p.join(';');
    };
    const auto voll = punkte({{"R1", "3"}, {"R2", "2"}, {"R3", "3"}, {"R4", "2"}});
    // The formula name stays a text; the group with a semicolon is quoted.
    EXPECT_EQ(zeilen[1],
              "\"'=HYPERLINK(\"\"x\"\")\";Eve;\"10a;b\";;abgegeben;4;1,3;10;10;100;1" + voll);
    EXPECT_EQ(zeilen[2], "de Vries;Lena;10b;;abgebrochen;4;5,0;0;10;0;6" +
                             punkte({{"R1", "0"}, {"R2", "0"}, {"R3", "0"}, {"R4", "0"}}));
    EXPECT_EQ(zeilen[3], "Meier;Anna;10a;;abgegeben;4;10,0;10;10;100;1" + voll);
    EXPECT_EQ(zeilen[4], "Özdemir;Can;10a;;abgegeben;3;15,0;5;10;50;5" +
                             punkte({{"R1", "3"}, {"R2", "2"}, {"R3", "0"}, {"R4", "0"}}));
    EXPECT_EQ(zeilen[5], "Zander;Ben;10b;;läuft;1;2,0;3;10;30;6" +
                             punkte({{"R1", "3"}, {"R2", "0"}, {"R3", "0"}, {"R4", "0"}}));

    // Cancelled: nothing written, nothing said. A folder that does not exist: told.
    QFile::remove(datei);
    dialoge.antwortenDatei.push_back(std::nullopt);
    klick(w->knopf("CsvSpeichern"));
    EXPECT_FALSE(QFileInfo::exists(datei));
    const QString fehlt = ablage.filePath("fehlt/klasse.csv");
    dialoge.antwortenDatei.push_back(fehlt);
    klick(w->knopf("CsvSpeichern"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Die Datei " + QDir::toNativeSeparators(fehlt) +
                                                  " kann nicht"))
        << dialoge.meldungen()[0].toStdString();
}

TEST_F(FormKlassenuebersichtTest, KlassenberichtAlsPdf) {
    auto w = fenster();
    klick(w->knopf("BerichtDrucken"));
    const QString pdfdatei = ablage.filePath("druck.pdf");
    ASSERT_EQ(drucker.gefragt, QStringList({"druckdialog 1"}));
    EXPECT_EQ(pdf::seiten(pdfdatei), 1);
    // The words of the page in lines, as a reader sees the tables' rows.
    std::map<int, std::map<double, QString>> lagen;
    for (const pdf::Wort& wort : pdf::woerter(pdfdatei)) {
        lagen[qRound(wort.yMax)][wort.xMin] = wort.text;
    }
    QStringList zeilen;
    for (const auto& [y, woerter] : lagen) {
        QStringList z;
        for (const auto& [x, wort] : woerter) {
            z << wort;
        }
        zeilen << z.join(' ');
    }
    // Ligatures of the font ("ﬂ" in "Prüflinge") read as their letters.
    const QString text = zeilen.join('\n')
                             .replace(QChar(0xFB00), "ff")
                             .replace(QChar(0xFB01), "fi")
                             .replace(QChar(0xFB02), "fl");
    for (const char* soll :
         {"Klassenbericht", "Prüfung: Ohmsches Gesetz",
          "4 Prüflinge: 2 abgegeben, 1 läuft, 1 abgebrochen", "Notenspiegel: Note 1: 1",
          "Name Vorname Gruppe Version Status beantwortet Zeit Punkte Prozent Note",
          "Meier Anna 10a abgegeben 4 von 4 10,0 min 10 von 10 100 % 1",
          "Zander Ben 10b läuft 1 von 4 2,0 min 3 von 10 30 % 6", "R3 3 1 von 4 25 % zu schwer",
          "Nicht gezählte Dateien", "kirchhoff.erg gehört zu einer anderen Prüfung"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(soll))) << soll << "\n" << text.toStdString();
    }
    ablegen(nullptr, pdfdatei, "klassenbericht");

    // Cancelling the print dialog prints nothing.
    QFile::remove(pdfdatei);
    drucker.antworten.push_back(std::nullopt);
    klick(w->knopf("BerichtDrucken"));
    EXPECT_FALSE(QFileInfo::exists(pdfdatei));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormKlassenuebersichtTest, AlleUrkundenInEinemDruckauftrag) {
    auto w = fenster();
    QPrinter& p = drucker.printer();
    p.setPageOrientation(QPageLayout::Landscape);
    p.setDocName("Vorher");
    klick(w->knopf("UrkundenDrucken"));
    // Only the two who handed in, one A4 page each, with their own points and grade.
    ASSERT_EQ(drucker.gefragt, QStringList({"druckdialog 2"}));
    const QString datei = ablage.filePath("druck.pdf");
    ASSERT_EQ(pdf::seiten(datei), 2);
    const QSizeF a4 = pdf::seitengroesse(datei);
    EXPECT_NEAR(a4.width(), 595, 2);
    EXPECT_NEAR(a4.height(), 842, 2);
    EXPECT_EQ(pdf::text(datei, 1),
              "Anna Meier, Gruppe 10a hat am 12.03.26 im Fach Elektrotechnik eine Prüfung mit 4 "
              "Aufgaben abgelegt Die Prüfungsdauer betrug 4 Minuten Dabei wurden 10 Punkte von "
              "10 möglichen erreicht Dafür wird die Note 1 erteilt Noten: 90 % = 1, 80 % = 2, "
              "70 % = 3, 60 % = 4,");
    EXPECT_TRUE(pdf::text(datei, 2).startsWith("Can Özdemir, Gruppe 10a hat am 12.03.26"));
    EXPECT_TRUE(
        pdf::text(datei, 2).contains("Dabei wurden 5 Punkte von 10 möglichen erreicht "
                                     "Dafür wird die Note 5 erteilt"));
    ablegen(nullptr, datei, "urkunden");
    // The printer's own settings hold for the next job.
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(p.docName(), QStringLiteral("Vorher"));

    // Page 2 only, twice.
    drucker.antworten.push_back(Druckauswahl{2, 2, 2});
    klick(w->knopf("UrkundenDrucken"));
    ASSERT_EQ(pdf::seiten(datei), 2);
    EXPECT_TRUE(pdf::text(datei, 1).startsWith("Can Özdemir"));
    EXPECT_TRUE(pdf::text(datei, 2).startsWith("Can Özdemir"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormKlassenuebersichtTest, VersionenTeilenSichIhreGemeinsamenAufgaben) {
    // Two versions of four tasks each, drawn from eight: some tasks are in both, some in one.
    Pruefungsraum ab(8, 4, 2);
    std::map<QString, int> haben;  // task -> candidates whose version has it
    for (const QString& datei : ab.freigabe.dateien) {
        auto db = Database::oeffnen(datei);
        auto rs = db->oeffneRecordset("01", Database::Art::Snapshot);
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            ++haben[rs->text("freieantwort")];
        }
    }
    ASSERT_GT(haben.size(), 4u);
    ASSERT_LT(haben.size(), 8u);
    ab.kandidat(kAnna, alle(Antwort::Richtig), Ergebnisstand::Status::Abgegeben, 600, 0);
    ab.kandidat(kCan, alle(Antwort::Richtig), Ergebnisstand::Status::Abgegeben, 600, 1);
    FormKlassenuebersicht w(st, dialoge, drucker, ab.raum());

    EXPECT_EQ(spalte(w.prueflinge(), 0), QStringList({"Meier", "Özdemir"}));
    EXPECT_EQ(spalte(w.prueflinge(), 3), QStringList({"A", "B"}));
    EXPECT_EQ(spalte(w.prueflinge(), 8), QStringList({"100 %", "100 %"}));
    // One row per task, solved by every candidate whose version has it.
    const QTableWidget* a = w.aufgaben();
    ASSERT_EQ(a->rowCount(), static_cast<int>(haben.size()));
    for (int r = 0; r < a->rowCount(); ++r) {
        const int n = haben[a->item(r, 0)->text()];
        EXPECT_EQ(a->item(r, 2)->text(), QStringLiteral("%1 von %1").arg(n))
            << a->item(r, 0)->text().toStdString();
    }
    EXPECT_EQ(w.zusammenfassung()->text().section('\n', 0, 0),
              QStringLiteral("Prüfung: Ohmsches Gesetz (Versionen A, B)"));
}

TEST_F(FormKlassenuebersichtTest, OhneAbgabeKeineUrkunden) {
    Pruefungsraum leer(4, 4);
    leer.kandidat(kBen, alle(Antwort::Richtig), Ergebnisstand::Status::Laeuft, 60);
    FormKlassenuebersicht w(st, dialoge, drucker, leer.raum());
    klick(w.knopf("UrkundenDrucken"));
    EXPECT_TRUE(drucker.gefragt.isEmpty());
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Noch hat niemand die Prüfung abgegeben; es gibt keine Urkunden zu "
                           "drucken."}));
}

TEST_F(FormKlassenuebersichtTest, OeffnenFragtNachDemOrdner) {
    // Cancelled, and a folder without a released exam: no window.
    dialoge.antwortenDatei.push_back(std::nullopt);
    EXPECT_EQ(f_klassenuebersichtOeffnen(st, dialoge, drucker, raum.lehrer(), nullptr), nullptr);
    dialoge.antwortenDatei.push_back(ablage.path());
    EXPECT_EQ(f_klassenuebersichtOeffnen(st, dialoge, drucker, raum.lehrer(), nullptr), nullptr);
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Im Ordner " + QDir::toNativeSeparators(ablage.path()) +
                           " liegt keine freigegebene Prüfung."}));
    EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Prüfungsraum wählen"));

    dialoge.antwortenDatei.push_back(raum.raum());
    QPointer<FormKlassenuebersicht> w =
        f_klassenuebersichtOeffnen(st, dialoge, drucker, raum.lehrer(), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->prueflinge()->rowCount(), 4);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w, nullptr);  // closing deletes it
}
