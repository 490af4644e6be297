// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include "exam/Ergebnishistorie.h"
#include "exam/PruefungGui.h"
#include "exam/Pruefungsdatei.h"
#include "exam/Pruefungsdaten.h"
#include "exam/fenster/Notengrafik.h"
#include "exam/fenster/formprufung.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {

class frmselectTest : public PruefungGui {};

QStringList baumtexte(QTreeWidget* t) {
    QStringList l;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        l << t->topLevelItem(i)->text(0);
    }
    return l;
}

}  // namespace

TEST_F(frmselectTest, ZusammenstellenUndSpeichern) {
    // "&Prüfung" is there with "&Lernen" once a database is open.
    QAction* pruefung = haupt->aktion(elvaris::Menue::Pruefung);
    bild(haupt.get(), "hauptfenster");
    EXPECT_TRUE(pruefung->isVisible());
    EXPECT_TRUE(pruefung->isEnabled());
    frmselect* a = compiler();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Selector"));
    EXPECT_EQ(a->pruefungslabel()->text(), QStringLiteral("Keine Prüfung ausgewählt"));
    EXPECT_EQ(baumtexte(a->baum()), QStringList({"Alle Themen", "Messtechnik", "Bauelemente",
                                                 "Wechselstromtechnik", "Gleichstromtechnik"}));
    EXPECT_EQ(a->person(0)->text(), QStringLiteral("Unbekannt"));
    for (const char* k : {"Command1", "Command4", "CommandPrufung", "CommandTrouble"}) {
        EXPECT_FALSE(a->knopf(k)->isEnabled()) << k;
    }

    // A type box before any topic: nothing matches.
    klick(a->haken(1));
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Kein Datensatz mit diesen Auswahlkriterien"}));
    EXPECT_EQ(a->pruefungslabel()->text(), QStringLiteral("Keine Aufgaben ausgewählt"));
    klick(a->haken(1));  // "Kurzantwort" ticked again: still nothing chosen
    dialoge.gezeigt.clear();

    // All topics: 32 tasks of 61 minutes (free answers and information pages never).
    a->knotenGeklickt(a->knoten("Alle Themen"));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(a->pruefungslabel()->text(), QStringLiteral(" 32 Aufgaben   61 Minuten"));
    EXPECT_TRUE(a->knopf("Command1")->isEnabled());
    // The compiler's choice is its own: the learner's selection is not touched.
    EXPECT_EQ(st.s_auswahlsql, AppState::kStandardauswahl);

    // Only "Gleichstromtechnik", expanded so that its sub areas follow.
    a->knotenGeklickt(a->knoten("Alle Themen"));
    dialoge.gezeigt.clear();
    QTreeWidgetItem* gs = a->knoten("Gleichstromtechnik");
    gs->setExpanded(true);
    a->knotenGeklickt(gs);
    EXPECT_EQ(a->pruefungslabel()->text(), QStringLiteral(" 18 Aufgaben   33 Minuten"));
    EXPECT_FALSE(a->knoten("Grundlagen")->icon(0).isNull());

    // The number of tasks: 20 were asked for, 18 are there. It takes digits only and is
    // corrected on leaving.
    QLineEdit* zahl = a->fragenzahl();
    EXPECT_EQ(zahl->text(), QStringLiteral("18"));
    zahl->setFocus();
    QTest::keyClick(zahl, Qt::Key_End);
    QTest::keyClicks(zahl, "x");
    QTest::keyClick(zahl, Qt::Key_Backspace);
    EXPECT_EQ(zahl->text(), QStringLiteral("18"));
    QTest::keyClick(zahl, Qt::Key_Home);
    QTest::keyClick(zahl, Qt::Key_Delete);
    QTest::keyClick(zahl, Qt::Key_Delete);
    QTest::keyClicks(zahl, "150");
    a->haken(0)->setFocus();
    EXPECT_EQ(zahl->text(), QStringLiteral("18"));
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Maximal 100 Aufgaben, Vorgabe korrigiert!",
                           "Gewünschte Anzahl von Aufgaben nicht vorhanden, Vorgabe korrigiert!"}));
    QTest::keyClick(zahl, Qt::Key_End);
    QTest::keyClick(zahl, Qt::Key_Left);
    QTest::keyClick(zahl, Qt::Key_Delete);  // "1"
    QTest::keyClicks(zahl, "0");
    EXPECT_EQ(zahl->text(), QStringLiteral("10"));

    // Saving: the dialog cancelled first (the working copy stays), then a name without ending.
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei = {std::nullopt};
    klick(a->knopf("Command1"));
    EXPECT_TRUE(QFile::exists(arbeit.filePath("prufung.mdb")));
    EXPECT_TRUE(QFile::exists(arbeit.filePath("exec.dll")));  // written when it was missing
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Prüfung speichern"));
    EXPECT_EQ(dialoge.gezeigt[0].text, QStringLiteral("|Daten (*.psw)|*.psw"));
    EXPECT_FALSE(a->knopf("CommandPrufung")->isEnabled());

    dialoge.antwortenDatei = {arbeit.filePath("gleichstrom")};
    klick(a->knopf("Command1"));
    const QString datei = arbeit.filePath("gleichstrom.psw");
    EXPECT_EQ(st.pruefung.s_pruefungsdatei, datei);
    EXPECT_FALSE(QFile::exists(arbeit.filePath("prufung.mdb")));
    EXPECT_EQ(f_werte(datei).anzahl, 10);
    EXPECT_EQ(st.pruefung.i_aufgabenzahl, 10);
    EXPECT_EQ(a->pruefungslabel()->text(),
              QString("Aktuelle Prüfung:\n%1 \n10 Aufgaben   \n%2 Minuten")
                  .arg(datei)
                  .arg(st.pruefung.i_pruefungsdauer));
    EXPECT_TRUE(a->knopf("CommandPrufung")->isEnabled());
    EXPECT_TRUE(a->knopf("CommandTrouble")->isEnabled());
    EXPECT_FALSE(a->knopf("Command4")->isEnabled());  // a review needs a loaded exam
    {
        auto db = Database::oeffnen(datei);
        auto rs = db->oeffneRecordset("01", Database::Art::Snapshot);
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            EXPECT_EQ(rs->feld("Gebiet1").toInt(), 0);
            EXPECT_NE(rs->feld("Grundtyp").toInt(), 3);
        }
    }
    // The task database itself is never overwritten with an exam (only its random keys are
    // drawn anew for every exam).
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei = {demo};
    klick(a->knopf("Command1"));
    {
        auto db = Database::oeffnen(demo);
        EXPECT_FALSE(db->hatTabelle(kPruefungsdatenTabelle));
        EXPECT_EQ(db->oeffneRecordset("01", Database::Art::Snapshot)->recordCount(), 36);
    }
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Fehler beim Speichern der Prüfung\n"));
}

TEST_F(frmselectTest, LadenUndNotengrafik) {
    frmselect* a = compiler();
    // Cancelling changes nothing.
    dialoge.antwortenDatei = {std::nullopt};
    klick(a->knopf("Command2"));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_TRUE(st.pruefung.s_pruefungsdatei.isEmpty());

    // Not an exam: the message names the reason, the run buttons stay off.
    const QString kaputt = arbeit.filePath("kaputt.psw");
    schreiben(kaputt, "kein Prüfungsinhalt");
    dialoge.antwortenDatei = {kaputt};
    klick(a->knopf("Command2"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Fehler beim Laden der Prüfung\nDie Datei "));
    EXPECT_FALSE(a->knopf("CommandPrufung")->isEnabled());
    EXPECT_TRUE(a->themenrahmen()->isVisible());

    // An exam never run: an empty chart and no complaint; it can be run, not reviewed.
    dialoge.gezeigt.clear();
    const QString datei = pruefungLaden(a);
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(" / ").toStdString();
    EXPECT_EQ(st.pruefung.s_pruefungsdatei, datei);
    for (const char* k : {"CommandPrufung", "CommandTrouble"}) {
        EXPECT_TRUE(a->knopf(k)->isEnabled()) << k;
    }
    EXPECT_FALSE(a->knopf("Command4")->isEnabled());
    EXPECT_EQ(a->pruefungslabel()->text(),
              QString("Aktuelle Prüfung:\n%1 \n6 Aufgaben   \n7 Minuten").arg(datei));

    // A history of seven entries: the five newest bars, newest first.
    {
        auto db = Database::oeffnen(datei);
        for (int p : {10, 20, 30, 40, 50, 60, 72}) {
            f_historieEintragen(*db, p, p / 10);
        }
    }
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei = {datei};
    klick(a->knopf("Command2"));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_TRUE(a->grafikrahmen()->isVisible());
    EXPECT_FALSE(a->themenrahmen()->isVisible());
    const auto& b = a->grafik()->balken();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].prozent, 72);
    EXPECT_EQ(b[0].oben, 35);
    EXPECT_EQ(b[4].prozent, 30);
    EXPECT_EQ(a->grafik()->notenlabel(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(a->grafik()->notenlabel(5)->text(), QStringLiteral("3"));
    EXPECT_TRUE(a->knopf("Command4")->isEnabled());  // evaluated runs: a review is possible
    bild(a->grafikrahmen(), "pruefung-notengrafik");

    klick(a->knopf("Command5"));  // "Prüfung zusammenstellen"
    EXPECT_TRUE(a->themenrahmen()->isVisible());
    EXPECT_FALSE(a->grafikrahmen()->isVisible());
}

TEST_F(frmselectTest, BeendenUndWiederOeffnen) {
    frmselect* a = compiler();
    a->knotenGeklickt(a->knoten("Alle Themen"));
    klick(a->knopf("Command3"));  // "Beenden"
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(st.s_auswahlsql, AppState::kStandardauswahl);
    // Opened again: as new.
    EXPECT_EQ(compiler(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->pruefungslabel()->text(), QStringLiteral("Keine Prüfung ausgewählt"));
    EXPECT_FALSE(a->knopf("Command1")->isEnabled());
    a->findChild<QAction*>("menubeenden")->trigger();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(st.s_auswahlsql, AppState::kStandardauswahl);
}

TEST_F(frmselectTest, DemoPruefungVonAnfangBisEnde) {
    // The teacher compiles "Gleichstromtechnik" and saves it.
    frmselect* a = compiler();
    QTreeWidgetItem* gs = a->knoten("Gleichstromtechnik");
    gs->setExpanded(true);
    a->knotenGeklickt(gs);
    bild(haupt.get(), "pruefung-zusammenstellen");
    dialoge.antwortenDatei = {arbeit.filePath("gleichstrom.psw")};
    klick(a->knopf("Command1"));
    const QString datei = arbeit.filePath("gleichstrom.psw");
    ASSERT_EQ(st.pruefung.s_pruefungsdatei, datei);
    EXPECT_EQ(f_werte(datei).anzahl, 18);

    // Later the exam is loaded again and a candidate runs it.
    klick(a->knopf("Command3"));
    a = compiler();
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei = {datei};
    klick(a->knopf("Command2"));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    klick(a->knopf("CommandPrufung"));
    auto* w = qobject_cast<formprufung*>(a->laufFenster());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lauf().i_aufgabenzahl, 18);
    // To the first calculation, answered with its expected result.
    int position = 0;
    while (w->lauf().aktuell().grundtyp != Grundtyp::Rechnen) {
        klick(w->navigationsknopf(3));
        ASSERT_LT(++position, 18);
    }
    const Aufgabenzeile z = w->lauf().aktuell();
    QLineEdit* wert = w->ansicht()->wertBox(0);
    QTest::keyClick(wert, Qt::Key_Backspace);
    QTest::keyClicks(wert, QString::number(z.ergebnis[0]).replace('.', ','));
    QTest::keyClicks(w->ansicht()->textBox(0), z.antwort[0]);
    bild(haupt.get(), "pruefung-lauf");

    dialoge.gezeigt.clear();
    dialoge.antwortenFrage.push_back(true);  // "Prüfung jetzt beenden und auswerten?"
    klick(w->losungsknopf());
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Sie haben "));
    for (int i = 0; i < position; ++i) {
        klick(w->navigationsknopf(3));
    }
    EXPECT_TRUE(w->auswertung()->text().startsWith("Sie haben diese Aufgabe richtig gelöst"))
        << w->auswertung()->text().toStdString();
    bild(haupt.get(), "pruefung-ausgewertet");
    w->menue("menubeenden")->trigger();
    EXPECT_EQ(a->grafik()->balken().size(), 1u);
}
