// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <QListWidget>
#include <QPlainTextEdit>
#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/Fixture.h"
#include "db/Database.h"
#include "db/Nutzungslog.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "formula/fenster/Formrechner.h"
#include "learn/LernGui.h"
#include "learn/fenster/Formlernen.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Zufall.h"

namespace {

// The learning window on the demo database as type 0 (free answers typed and self-assessed)
// and as type 1 (no answer box, free answers not scored).
class FormlernenTest : public LernGuiT<::testing::TestWithParam<Datenbanktyp>> {
protected:
    FormlernenTest() : LernGuiT(11) {}
    void vorbereiten() override { datenbanktypSetzen(demo, static_cast<int>(GetParam())); }
    std::array<bool, 5> knoepfe() {
        std::array<bool, 5> k{};
        for (int i = 0; i < 5; ++i) {
            k[static_cast<std::size_t>(i)] = lernen->navigationsknopf(i)->isEnabled();
        }
        return k;
    }
};

}  // namespace

TEST_P(FormlernenTest, StartUndNavigation) {
    EXPECT_TRUE(lernen->isVisible());
    EXPECT_EQ(st.i_aufgabenzahl, 36);
    EXPECT_EQ(aktuell(), QStringLiteral("BE-01"));
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{false, false, true, true, true}));
    EXPECT_TRUE(logzeilen().contains("Login Lernen"));

    klick(lernen->navigationsknopf(3));  // ">"
    EXPECT_EQ(aktuell(), QStringLiteral("BE-02"));
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(lernen->windowTitle(), QStringLiteral("Aufgabe: 2"));
    klick(lernen->navigationsknopf(1));  // "<" to the first
    EXPECT_EQ(aktuell(), QStringLiteral("BE-01"));
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{false, false, true, true, true}));
    klick(lernen->navigationsknopf(4));  // ">>"
    EXPECT_EQ(lernen->sitzung().zeile(), 35);
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{true, true, true, false, false}));
    for (int i = 0; i < 30; ++i) {
        klick(lernen->navigationsknopf(2));  // "<>"
        ASSERT_TRUE(lernen->sitzung().hatAufgabe());
    }
    // The answer left behind is recorded in the task row.
    klick(lernen->navigationsknopf(0));
    EXPECT_EQ(lernen->sitzung().aktuell().antwortmerker, QStringLiteral("0;0;0;0;0;"));
}

TEST_P(FormlernenTest, AuswahlImSelektor) {
    klick(lernen->navigationsknopf(3));
    lernen->selectZeigen();
    EXPECT_TRUE(lernen->selektor()->isVisible());
    // After the activation no topic is chosen: that is no topic restriction.
    dialoge.gezeigt.clear();
    lernen->auswahlOk();
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_FALSE(lernen->selektor()->isVisible());
    EXPECT_EQ(st.i_aufgabenzahl, 36);
    EXPECT_EQ(aktuell(), QStringLiteral("BE-01"));

    // A selection without tasks keeps the previous one and the task on screen, which is the
    // one "Auswertung" scores.
    klick(lernen->navigationsknopf(3));
    const QString vorher = st.s_auswahlsql;
    lernen->selectZeigen();
    for (int i : {1, 2, 3, 4, 5}) {
        lernen->haken(i)->click();
    }
    lernen->auswahlOk();
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Keine Aufgaben mit diesen Auswahlkriterien"}));
    EXPECT_TRUE(lernen->selektor()->isVisible());
    EXPECT_EQ(st.s_auswahlsql, vorher);
    EXPECT_EQ(aktuell(), QStringLiteral("BE-02"));
    EXPECT_EQ(st.i_aufgabenzahl, 36);
    lernen->haken(0)->click();  // "Alle" again

    // Only "Gleichstromtechnik".
    QTreeWidgetItem* gs = knoten(QStringLiteral("Gleichstromtechnik"));
    ASSERT_NE(gs, nullptr);
    lernen->knotenGeklickt(gs);
    lernen->auswahlOk();
    EXPECT_FALSE(lernen->selektor()->isVisible());
    EXPECT_EQ(st.i_aufgabenzahl, 20);
    EXPECT_TRUE(aktuell().startsWith("GS-"));
    EXPECT_TRUE(st.s_auswahlsql.contains(" where (Gebiet1 > 99  OR Gebiet1 = 0) AND  "));

    // Only multiple choice of it.
    lernen->selectZeigen();
    lernen->haken(0)->click();  // untick "Alle"
    for (int i : {2, 3, 4, 5}) {
        lernen->haken(i)->click();
    }
    lernen->auswahlOk();
    EXPECT_EQ(st.i_aufgabenzahl, 4);
    EXPECT_EQ(lernen->sitzung().aktuell().grundtyp, Grundtyp::MultipleChoice);

    // A keyword with one task: all navigation disabled.
    lernen->selectZeigen();
    lernen->modusStichwort();
    EXPECT_TRUE(lernen->haken(0)->isChecked());
    const auto treffer = lernen->stichworte()->findItems("Farbcode", Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    emit lernen->stichworte()->itemClicked(treffer.first());
    lernen->auswahlOk();
    EXPECT_EQ(st.i_aufgabenzahl, 1);
    EXPECT_EQ(aktuell(), QStringLiteral("BE-01"));
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{false, false, false, false, false}));

    // Back to the topic tree: the mode chosen last decides, the keyword no longer counts.
    lernen->selectZeigen();
    lernen->modusBaum();
    lernen->auswahlOk();
    EXPECT_EQ(st.i_aufgabenzahl, 20);
    EXPECT_TRUE(aktuell().startsWith("GS-"));

    // Each up-down restricts what its label says.
    lernen->selectZeigen();
    lernen->stufe(0)->setValue(1);  // beside "Schwierigkeit"
    lernen->stufe(1)->setValue(2);  // beside "Stufe"
    lernen->auswahlOk();
    EXPECT_TRUE(st.s_auswahlsql.contains("AND Stufe = 2 AND Schwierigkeit = 1"))
        << st.s_auswahlsql.toStdString();
    EXPECT_EQ(st.i_aufgabenzahl, 8);
}

TEST_P(FormlernenTest, GeheZuZoomPunkteUndBild) {
    dialoge.antwortenEingabe = {QStringLiteral("GS-02"), QStringLiteral("ZZZ")};
    lernen->geheZu();
    EXPECT_EQ(aktuell(), QStringLiteral("GS-02"));
    // GS-02 has a picture of 320 x 200.
    EXPECT_EQ(lernen->ansicht()->bildRahmen()->size(), QSize(320, 200));
    EXPECT_FALSE(lernen->ansicht()->bildLabel()->pixmap().isNull());
    EXPECT_TRUE(lernen->multimediaknopf(0)->isEnabled());
    EXPECT_FALSE(lernen->multimediaknopf(1)->isEnabled());
    emit lernen->ansicht()->bildGeklickt();
    EXPECT_EQ(lernen->ansicht()->bildRahmen()->size(), QSize(800, 500));
    emit lernen->ansicht()->bildGeklickt();
    EXPECT_EQ(lernen->ansicht()->bildRahmen()->size(), QSize(320, 200));

    dialoge.gezeigt.clear();
    lernen->geheZu();
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Aufgabe nicht gefunden"}));
    EXPECT_EQ(aktuell(), QStringLiteral("GS-02"));

    EXPECT_FALSE(lernen->punkte()->isVisible());
    QTest::keyClick(lernen->ansicht()->frage(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(lernen->punkte()->isVisible());

    lernen->menue("menu200")->trigger();
    EXPECT_EQ(lernen->ansicht()->frage()->geometry().left(), 170);
    EXPECT_EQ(lernen->ansicht()->frage()->width(), 633);
    lernen->menue("menu100")->trigger();
    EXPECT_EQ(lernen->ansicht()->frage()->geometry().left(), 400);
    EXPECT_TRUE(lernen->menue("menuformelserver")->isEnabled());
    EXPECT_TRUE(lernen->menue("menusterndreieck")->isEnabled());
}

TEST_P(FormlernenTest, TypenWerdenAngezeigt) {
    dialoge.antwortenEingabe = {QStringLiteral("GS-12"), QStringLiteral("GS-30"),
                                QStringLiteral("GS-00")};
    lernen->geheZu();
    EXPECT_TRUE(lernen->ansicht()->zeilenBereich()->isVisible());
    EXPECT_TRUE(lernen->ansicht()->wertBox(0)->isVisible());
    EXPECT_TRUE(lernen->ansicht()->wertBox(1)->isVisible());
    EXPECT_FALSE(lernen->ansicht()->wertBox(2)->isVisible());
    EXPECT_TRUE(lernen->anzeigeflags().bo_matheaufgabe);
    lernen->geheZu();
    EXPECT_EQ(lernen->ansicht()->textBox(0)->maxLength(), 70);
    EXPECT_FALSE(lernen->ansicht()->wertBox(0)->isVisible());
    lernen->geheZu();
    EXPECT_FALSE(lernen->ansicht()->zeilenBereich()->isVisible());
    EXPECT_FALSE(lernen->ansicht()->mcBereich()->isVisible());
    EXPECT_EQ(lernen->ansicht()->frage()->height(), 500);
    EXPECT_TRUE(lernen->ansicht()->frage()->toPlainText().startsWith("Das Ohmsche Gesetz"));
}

TEST_P(FormlernenTest, SchliessenSchreibtErgebnis) {
    lernen->close();
    EXPECT_EQ(logzeilen().last(), QStringLiteral("Logout LernenGesamtpunktzahl: 0 , Note: "));
}

TEST_P(FormlernenTest, AuswertungAllerTypen) {
    const QChar cr(13);
    // Multiple choice GS-01: "Ohm" is the only right answer (weights -1, 2, -1, -1).
    dialoge.antwortenEingabe = {QStringLiteral("GS-01"), QStringLiteral("GS-12"),
                                QStringLiteral("GS-31"), QStringLiteral("GS-20"),
                                QStringLiteral("GS-05")};
    lernen->geheZu();
    const Aufgabenzeile mc = lernen->sitzung().aktuell();
    int ohm = -1;
    for (int i = 0; i < 5; ++i) {
        if (mc.antwort[static_cast<std::size_t>(i)].startsWith("Ohm")) {
            ohm = i;
        }
    }
    ASSERT_GE(ohm, 0);
    lernen->ankreuzen(ohm);
    EXPECT_TRUE(lernen->ansicht()->mcMarkiert(ohm));
    EXPECT_EQ(lernen->sitzung().aktuell().marks[static_cast<std::size_t>(ohm)], 1);
    klick(lernen->auswertungsknopf());
    EXPECT_FALSE(lernen->auswertungsknopf()->isEnabled());
    EXPECT_TRUE(lernen->loesung()->isVisible());
    EXPECT_TRUE(lernen->loesung()->text().startsWith(
        "Sie haben diese Aufgabe vollständig gelöst\nund erhalten 2 Punkte."));
    EXPECT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 2"));
    EXPECT_EQ(lernen->noteLabel()->text(), QStringLiteral("Gesamtnote: 1"));
    EXPECT_TRUE(lernen->sitzung().aktuell().mark);
    EXPECT_EQ(lernen->sitzung().aktuell().antwortmerker.count(';'), 5);

    // Calculation GS-12: 650 Ohm right, the current in a wrong group.
    lernen->geheZu();
    lernen->ansicht()->wertBox(0)->setText("650");
    lernen->ansicht()->textBox(0)->setText("Ohm");
    lernen->ansicht()->wertBox(1)->setText("36,9");
    lernen->ansicht()->textBox(1)->setText("V");
    lernen->auswerten();
    EXPECT_TRUE(lernen->loesung()->text().startsWith(
        "Sie haben diese Aufgabe nur teilweise gelöst\nund erhalten 2 von 5 Punkten"))
        << lernen->loesung()->text().toStdString();
    EXPECT_TRUE(lernen->loesung()->text().contains("650 Ohm"));
    EXPECT_EQ(lernen->sitzung().aktuell().antwortmerker,
              QStringLiteral("650;;Ohm;36,9;;V;0;;;0;;;0;;;"));
    // After the evaluation the display shows the expected result.
    EXPECT_EQ(lernen->ansicht()->textBox(1)->text(), QStringLiteral("mA "));

    // Formula GS-31.
    lernen->geheZu();
    lernen->ansicht()->textBox(0)->setText("R=R1||R2");
    lernen->auswerten();
    EXPECT_TRUE(lernen->loesung()->text().startsWith("Sie haben diese Aufgabe vollständig gelöst"));
    EXPECT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 7"));

    // Free answer GS-20: typed and self-assessed in a type-0 database; a type-1 database has no
    // answer box and does not score free answers.
    lernen->geheZu();
    dialoge.gezeigt.clear();
    if (GetParam() == Datenbanktyp::MitAntwortfeld) {
        ASSERT_TRUE(lernen->ansicht()->freieAntwort()->isVisible());
        EXPECT_EQ(lernen->ansicht()->frage()->height(), 152);
        lernen->ansicht()->freieAntwort()->clear();
        QTest::keyClicks(lernen->ansicht()->freieAntwort(), "Strom gleich, Spannungen addieren");
        dialoge.antwortenFrage = {true};
        klick(lernen->auswertungsknopf());
        ASSERT_FALSE(dialoge.gezeigt.empty());
        EXPECT_EQ(dialoge.gezeigt.back().text,
                  QStringLiteral("Ist Ihre Antwort richtig? \nDann bekommen Sie 4 Punkte"));
        EXPECT_TRUE(lernen->ansicht()->freieAntwort()->toPlainText().contains(
            "Die richtige Antwort lautet:"));
        EXPECT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 11"));
    } else {
        // Without the answer box: type 1 does not score the free answer, the others ask with
        // the model answer in the question itself.
        EXPECT_FALSE(lernen->ansicht()->freieAntwort()->isVisible());
        EXPECT_EQ(lernen->ansicht()->frage()->height(), 390);
        ASSERT_TRUE(lernen->auswertungsknopf()->isEnabled());
        const bool bewertet = GetParam() != Datenbanktyp::OhneSelbstbewertung;
        if (bewertet) {
            dialoge.antwortenFrage = {true};
        }
        klick(lernen->auswertungsknopf());
        EXPECT_EQ(dialoge.gezeigt.size(), bewertet ? 1u : 0u);
        if (bewertet) {
            EXPECT_TRUE(dialoge.gezeigt.back().text.contains("Die richtige Antwort lautet:"));
        }
        EXPECT_EQ(lernen->gesamtLabel()->text(), bewertet ? QStringLiteral("Gesamtpunktzahl: 11")
                                                          : QStringLiteral("Gesamtpunktzahl: 7"));
    }

    // Short answer GS-05 wrong: 0 points, counters written.
    lernen->geheZu();
    lernen->ansicht()->textBox(0)->setText("Ampere");
    lernen->auswerten();
    EXPECT_TRUE(lernen->loesung()->text().startsWith(
        "Sie haben diese Aufgabe nicht gelöst\nund erhalten 0 Punkte"));
    auto db = Database::oeffnen(demo);
    auto rs = db->oeffneRecordset("SELECT * FROM 01 WHERE freieantwort = 'GS-05'",
                                  Database::Art::Snapshot);
    EXPECT_EQ(rs->feld("nutzung").toInt(), 1);
    EXPECT_EQ(rs->feld("unrichtig").toInt(), 1);
    Q_UNUSED(cr);
}

TEST_P(FormlernenTest, RechnerRechnetUndGibtZurueck) {
    dialoge.antwortenEingabe = {QStringLiteral("GS-12")};
    lernen->geheZu();
    lernen->rechnerZeigen(true, 1);
    EXPECT_FALSE(lernen->isEnabled());
    auto* rechner = qobject_cast<Formrechner*>(lernen->rechner());
    ASSERT_NE(rechner, nullptr);
    rechner->formel()->setPlainText("I/A=U/R");
    rechner->f_formelanalyse();
    ASSERT_EQ(rechner->variablenzahl(), 2);
    // Variables longest first: here both have one letter, in the order found.
    for (int i = 0; i < 2; ++i) {
        rechner->wert(i)->setText(rechner->variable(i)->text().startsWith("U") ? "24" : "650");
    }
    rechner->f_formelberechnung();
    EXPECT_EQ(rechner->links()->text(), QStringLiteral("I ="));
    EXPECT_EQ(rechner->ergebnis()->text(), QStringLiteral("0,037 A"));
    rechner->darstellung()->setCurrentRow(2);
    rechner->f_formelberechnung();
    EXPECT_EQ(rechner->ergebnis()->text(), QStringLiteral("36,92 mA"));  // mantissa of "0.000E+00"
    EXPECT_TRUE(rechner->einsetzenKnopf()->isEnabled());
    rechner->einsetzen();
    EXPECT_TRUE(lernen->isEnabled());
    EXPECT_EQ(lernen->ansicht()->wertBox(1)->text(), QStringLiteral("36,92"));
    EXPECT_EQ(lernen->ansicht()->textBox(1)->text(), QStringLiteral("mA"));
}

TEST_P(FormlernenTest, EingabefelderFiltern) {
    dialoge.antwortenEingabe = {QStringLiteral("GS-12")};
    lernen->geheZu();
    QLineEdit* wert = lernen->ansicht()->wertBox(0);
    QLineEdit* einheit = lernen->ansicht()->textBox(0);
    QApplication::setActiveWindow(haupt.get());
    wert->setFocus();
    wert->clear();
    QTest::keyClicks(wert, "1.5.x+e");
    EXPECT_EQ(wert->text(), QStringLiteral("1,5+E"));
    einheit->setFocus();  // the value box loses the focus: checked
    EXPECT_EQ(wert->text(), QStringLiteral("0"));
    EXPECT_EQ(dialoge.meldungen().last(), QStringLiteral("Falsches Zahlenformat"));
    QTest::keyClicks(einheit, "m1A");
    EXPECT_EQ(einheit->text(), QStringLiteral("mA"));
    // Right mouse button on the value box of a calculation opens the calculator for the row.
    QTest::mouseClick(lernen->ansicht()->wertBox(1), Qt::RightButton);
    ASSERT_NE(lernen->rechner(), nullptr);
    EXPECT_EQ(lernen->aktiveZeile(), 1);
    lernen->rechner()->close();
    EXPECT_TRUE(lernen->isEnabled());
}

TEST_P(FormlernenTest, WiederkehrenderFokusIstKeineAktivierung) {
    QTreeWidgetItem* gs = knoten(QStringLiteral("Gleichstromtechnik"));
    ASSERT_NE(gs, nullptr);
    lernen->knotenGeklickt(gs);
    // The program loses and regains the focus: the choice stays, no second login.
    QMdiArea* mdi = haupt->mdi();
    emit mdi->subWindowActivated(nullptr);
    emit mdi->subWindowActivated(mdi->subWindowList().first());
    EXPECT_EQ(logzeilen().count("Login Lernen"), 1);
    EXPECT_EQ(st.themen.baum.knoten("0H")->bild, 2);
    // Another child window in between, then the learning window again: an activation, which
    // drops the topic choices.
    QMdiSubWindow* anderes = mdi->addSubWindow(new QWidget());
    anderes->show();
    emit mdi->subWindowActivated(anderes);
    emit mdi->subWindowActivated(mdi->subWindowList().first());
    EXPECT_EQ(logzeilen().count("Login Lernen"), 2);
    EXPECT_EQ(st.themen.baum.knoten("0H")->bild, 0);
    EXPECT_EQ(st.themen.baum.knoten("00T")->bild, 1);
}

TEST_P(FormlernenTest, SchliessenBeendetDenLauf) {
    // A run with points, then "&Beenden": the run ends and is logged.
    dialoge.antwortenEingabe = {QStringLiteral("GS-05")};
    lernen->geheZu();
    QTest::keyClicks(lernen->ansicht()->textBox(0), "Volt");
    klick(lernen->auswertungsknopf());
    ASSERT_NE(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 0"));
    lernen->menue("menubeenden")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(haupt->lernfenster(), nullptr);
    EXPECT_TRUE(logzeilen().last().startsWith("Logout LernenGesamtpunktzahl: "));
    EXPECT_TRUE(haupt->mdi()->subWindowList().isEmpty());

    // "&Lernen" starts a fresh run: totals 0, the first task, a new login.
    haupt->lernenBefehl();
    lernen = haupt->lernfenster();
    ASSERT_NE(lernen, nullptr);
    EXPECT_TRUE(lernen->isVisible());
    EXPECT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 0"));
    EXPECT_EQ(aktuell(), QStringLiteral("BE-01"));
    EXPECT_FALSE(lernen->sitzung().aktuell().mark);
    EXPECT_EQ(logzeilen().count("Login Lernen"), 2);

    // Another database opened from the main window: the learning run moves there.
    const QString klein = bauen(arbeit, kleineQuelle(), "klein.ssw");
    ASSERT_TRUE(haupt->datenbankOeffnen(klein));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    haupt->lernenBefehl();
    lernen = haupt->lernfenster();
    ASSERT_NE(lernen, nullptr);
    EXPECT_EQ(lernen->datenbank(), klein);
    EXPECT_EQ(aktuell(), QStringLiteral("A4"));  // webtask order of the small database
    EXPECT_EQ(haupt->mdi()->subWindowList().size(), 1);
}

TEST_P(FormlernenTest, OeffnenImLernfenster) {
    // An evaluated task: "Tip" and the evaluation panel are shown.
    klick(lernen->navigationsknopf(3));
    klick(lernen->auswertungsknopf());
    ASSERT_TRUE(lernen->loesung()->isVisible());
    ASSERT_TRUE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());

    // A file that fails to open: the database, its tasks and the lists stay.
    const QString kaputt = arbeit.filePath("kaputt.ssw");
    schreiben(kaputt, QByteArray(4096, 'x'));
    const QStringList stichworte = st.listen.stichworte;
    dialoge.antwortenDatei = {kaputt};
    dialoge.gezeigt.clear();
    lernen->menue("menuoeffnen")->trigger();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().startsWith(
        " Fehler beim Aufstellen der Stichwortlisten\nDie Datei "));
    EXPECT_EQ(st.s_datenbank, demo);
    EXPECT_EQ(lernen->datenbank(), demo);
    EXPECT_EQ(st.listen.stichworte, stichworte);
    EXPECT_EQ(aktuell(), QStringLiteral("BE-02"));

    // Another database: a new run with "Tip" and the panel hidden, "Auswertung" enabled.
    const QString klein = bauen(arbeit, kleineQuelle(), "klein.ssw");
    dialoge.antwortenDatei = {klein};
    dialoge.gezeigt.clear();
    lernen->menue("menuoeffnen")->trigger();
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(st.s_datenbank, klein);
    EXPECT_EQ(lernen->datenbank(), klein);
    EXPECT_EQ(st.grunddaten.s_fach, QStringLiteral("Elektrotechnik"));
    EXPECT_FALSE(lernen->loesung()->isVisible());
    EXPECT_FALSE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());
    EXPECT_TRUE(lernen->auswertungsknopf()->isEnabled());
    EXPECT_EQ(aktuell(), QStringLiteral("A4"));
    EXPECT_TRUE(QFileInfo::exists(arbeit.filePath("sicherung.sss")));
}

TEST_P(FormlernenTest, AuswertungEinmalUndNachAuswahl) {
    // Free answer GS-20 evaluated, then left and shown again: not a second time.
    dialoge.antwortenEingabe = {QStringLiteral("GS-20")};
    dialoge.antwortenFrage = {true, true};
    lernen->geheZu();
    ASSERT_TRUE(lernen->auswertungsknopf()->isEnabled());
    klick(lernen->auswertungsknopf());
    const QString gesamt = lernen->gesamtLabel()->text();
    klick(lernen->navigationsknopf(3));
    klick(lernen->navigationsknopf(1));
    EXPECT_EQ(aktuell(), QStringLiteral("GS-20"));
    EXPECT_FALSE(lernen->auswertungsknopf()->isEnabled());
    EXPECT_EQ(lernen->gesamtLabel()->text(), gesamt);

    // After "OK" of the selector an unevaluated task can be evaluated at once, also when the
    // selection holds one task only.
    lernen->selectZeigen();
    lernen->modusStichwort();
    const auto treffer = lernen->stichworte()->findItems("Farbcode", Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    emit lernen->stichworte()->itemClicked(treffer.first());
    lernen->auswahlOk();
    ASSERT_EQ(st.i_aufgabenzahl, 1);
    EXPECT_TRUE(lernen->auswertungsknopf()->isEnabled());
}

TEST_P(FormlernenTest, ZweiThemenNurMultipleChoice) {
    // Two main areas with only "Multiple Choice" ticked: the type term holds for both.
    lernen->selectZeigen();
    lernen->knotenGeklickt(knoten(QStringLiteral("Bauelemente")));
    lernen->knotenGeklickt(knoten(QStringLiteral("Messtechnik")));
    lernen->haken(0)->click();
    for (int i : {2, 3, 4, 5}) {
        lernen->haken(i)->click();
    }
    lernen->auswahlOk();
    ASSERT_EQ(st.i_aufgabenzahl, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lernen->sitzung().aktuell().grundtyp, Grundtyp::MultipleChoice) << i;
        klick(lernen->navigationsknopf(3));
    }
}

TEST_P(FormlernenTest, GeheZuSetztNavigation) {
    dialoge.antwortenEingabe = {QStringLiteral("GS-10"), QStringLiteral("BE-01"),
                                QStringLiteral("WS-30")};
    lernen->geheZu();
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{true, true, true, true, true}));
    lernen->geheZu();
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{false, false, true, true, true}));
    lernen->geheZu();
    EXPECT_EQ(knoepfe(), (std::array<bool, 5>{true, true, true, false, false}));
}

TEST_P(FormlernenTest, ZoomBehaeltEingaben) {
    QApplication::setActiveWindow(haupt.get());
    dialoge.antwortenEingabe = {QStringLiteral("GS-12"), QStringLiteral("GS-01")};
    lernen->geheZu();
    QLineEdit* wert = lernen->ansicht()->wertBox(0);
    wert->setFocus();
    wert->clear();
    QTest::keyClicks(wert, "650");
    QTest::keyClicks(lernen->ansicht()->textBox(0), "Ohm");
    lernen->menue("menu150")->trigger();
    EXPECT_EQ(lernen->ansicht()->wertBox(0)->text(), QStringLiteral("650"));
    EXPECT_EQ(lernen->ansicht()->textBox(0)->text(), QStringLiteral("Ohm"));

    // A tick of a multiple-choice answer stays too.
    lernen->geheZu();
    QTest::mouseClick(lernen->ansicht()->mcBox(1)->viewport(), Qt::LeftButton);
    ASSERT_TRUE(lernen->ansicht()->mcMarkiert(1));
    lernen->menue("menu200")->trigger();
    EXPECT_TRUE(lernen->ansicht()->mcMarkiert(1));
    EXPECT_FALSE(lernen->ansicht()->mcMarkiert(0));
}

TEST_P(FormlernenTest, RuecktasteImWertfeld) {
    QApplication::setActiveWindow(haupt.get());
    dialoge.antwortenEingabe = {QStringLiteral("GS-12")};
    lernen->geheZu();
    QLineEdit* wert = lernen->ansicht()->wertBox(0);
    wert->setFocus();
    wert->clear();
    QTest::keyClicks(wert, "3+");
    QTest::keyClick(wert, Qt::Key_Backspace);
    QTest::keyClicks(wert, "+");
    EXPECT_EQ(wert->text(), QStringLiteral("3+"));
}

TEST_P(FormlernenTest, WertUndEinheitWieManSieTippt) {
    QApplication::setActiveWindow(haupt.get());
    dialoge.antwortenEingabe = {QStringLiteral("GS-10"), QStringLiteral("GS-12")};
    lernen->geheZu();
    QLineEdit* wert = lernen->ansicht()->wertBox(0);
    QLineEdit* einheit = lernen->ansicht()->textBox(0);
    ASSERT_EQ(wert->text(), QStringLiteral("0"));
    // A click into the box selects its preset, so typing replaces it.
    QTest::mouseClick(wert, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::keyClicks(wert, "650");
    EXPECT_EQ(wert->text(), QStringLiteral("650"));
    // Backspace over a comma frees it again.
    wert->selectAll();
    QTest::keyClicks(wert, "1,5");
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(wert, Qt::Key_Backspace);
    }
    QTest::keyClicks(wert, "25,5");
    EXPECT_EQ(wert->text(), QStringLiteral("25,5"));
    // Tab and Shift+Tab move the focus and leave nothing in the box.
    QTest::keyClick(wert, Qt::Key_Tab);
    EXPECT_TRUE(einheit->hasFocus());
    EXPECT_EQ(wert->text(), QStringLiteral("25,5"));
    QTest::keyClicks(einheit, "xA");
    QTest::keyClick(einheit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialoge.meldungen().last(),
              QStringLiteral("Diese Einheit ist unbekannt. Möglich: A, mA, µA, kA"));
    EXPECT_TRUE(einheit->hasFocus());
    einheit->setText(QStringLiteral("mA"));
    QTest::keyClick(einheit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(wert->hasFocus());
    EXPECT_EQ(einheit->text(), QStringLiteral("mA"));
    klick(lernen->auswertungsknopf());
    EXPECT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 3"));

    // The Greek mu and omega as a keyboard types them, and a prefix the group does not list.
    lernen->geheZu();
    QLineEdit* wert1 = lernen->ansicht()->wertBox(1);
    lernen->ansicht()->wertBox(0)->setText(QStringLiteral("0,65"));
    lernen->ansicht()->textBox(0)->setFocus();
    zeichenTippen(lernen->ansicht()->textBox(0), QStringLiteral("kΩ"));
    wert1->setText(QStringLiteral("37000"));
    lernen->ansicht()->textBox(1)->setFocus();
    zeichenTippen(lernen->ansicht()->textBox(1), QStringLiteral("μA"));
    EXPECT_EQ(lernen->ansicht()->textBox(0)->text(), QStringLiteral("kΩ"));
    EXPECT_EQ(lernen->ansicht()->textBox(1)->text(), QStringLiteral("μA"));
    klick(lernen->auswertungsknopf());
    EXPECT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 8"));
}

TEST_P(FormlernenTest, DerLaufBehaeltSeineSummenUndZeigtNurWasZurAufgabeGehoert) {
    QApplication::setActiveWindow(haupt.get());
    dialoge.antwortenEingabe = {QStringLiteral("GS-14"), QStringLiteral("GS-00"),
                                QStringLiteral("GS-14")};
    lernen->geheZu();
    lernen->ansicht()->wertBox(0)->setText(QStringLiteral("4,8"));
    lernen->ansicht()->textBox(0)->setText(QStringLiteral("V"));
    klick(lernen->auswertungsknopf());
    ASSERT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 3"));
    EXPECT_TRUE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());
    // Another task: its "Tip" is not the solution of the one before.
    lernen->geheZu();
    EXPECT_FALSE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());
    // An information page has nothing to evaluate.
    EXPECT_FALSE(lernen->auswertungsknopf()->isEnabled());

    // Back from another child window: an activation, but the run and its totals go on.
    QMdiArea* mdi = haupt->mdi();
    QMdiSubWindow* anderes = mdi->addSubWindow(new QWidget());
    anderes->show();
    emit mdi->subWindowActivated(anderes);
    emit mdi->subWindowActivated(mdi->subWindowList().first());
    EXPECT_EQ(logzeilen().count("Login Lernen"), 2);
    EXPECT_EQ(lernen->sitzung().i_gesamtpunkte, 3);
    dialoge.antwortenEingabe = {QStringLiteral("GS-10")};
    lernen->geheZu();
    lernen->ansicht()->wertBox(0)->setText(QStringLiteral("25,5"));
    lernen->ansicht()->textBox(0)->setText(QStringLiteral("mA"));
    klick(lernen->auswertungsknopf());
    EXPECT_EQ(lernen->gesamtLabel()->text(), QStringLiteral("Gesamtpunktzahl: 6"));

    // "Select" and "OK" show another task: no "Tip" of the evaluated one.
    EXPECT_TRUE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());
    lernen->selectZeigen();
    lernen->auswahlOk();
    EXPECT_FALSE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());
}

TEST_P(FormlernenTest, AndereDatenbankBeginntMitAllenAufgaben) {
    QTreeWidgetItem* gs = knoten(QStringLiteral("Gleichstromtechnik"));
    ASSERT_NE(gs, nullptr);
    lernen->knotenGeklickt(gs);
    lernen->auswahlOk();
    ASSERT_EQ(st.i_aufgabenzahl, 20);

    // A picture whose stored size is no number is reported, not shown as nothing.
    QJsonObject q = kleineQuelle();
    QJsonArray aufgaben = q.value("aufgaben").toArray();
    QJsonObject a = aufgaben[0].toObject();
    a.insert("Bild1", "ohm.png");
    a.insert("Bild1w", 320);
    a.insert("Bild1h", 200);
    aufgaben[0] = a;
    q.insert("aufgaben", aufgaben);
    const QString klein = bauen(arbeit, q, "klein.ssw");
    Database::oeffnen(klein)->ausfuehrenNativ(
        QStringLiteral("UPDATE \"01\" SET Bild1w = 'abc' WHERE freieantwort = 'A1'"));
    QDir(arbeit.path()).mkpath("Bilder");
    QFile::copy(QStringLiteral(ELVARIS_DEMO_BILDER) + "/ohm.png",
                arbeit.filePath("Bilder/ohm.png"));

    // Through the learning window's own "Öffnen" ...
    dialoge.antwortenDatei = {klein};
    dialoge.gezeigt.clear();
    lernen->oeffnen();
    EXPECT_EQ(st.s_auswahlsql, AppState::kStandardauswahl);
    EXPECT_EQ(st.i_aufgabenzahl, 4);
    EXPECT_EQ(aktuell(), QStringLiteral("A4"));  // webtask order
    // ... and through the main window.
    ASSERT_TRUE(haupt->datenbankOeffnen(demo));
    haupt->lernenBefehl();
    lernen = haupt->lernfenster();
    lernen->knotenGeklickt(knoten(QStringLiteral("Gleichstromtechnik")));
    lernen->auswahlOk();
    ASSERT_EQ(st.i_aufgabenzahl, 20);
    dialoge.gezeigt.clear();
    ASSERT_TRUE(haupt->datenbankOeffnen(klein));
    haupt->lernenBefehl();
    lernen = haupt->lernfenster();
    EXPECT_EQ(st.i_aufgabenzahl, 4);
    dialoge.gezeigt.clear();
    klick(lernen->navigationsknopf(4));  // ">>": A1 is the last in webtask order
    EXPECT_EQ(aktuell(), QStringLiteral("A1"));
    EXPECT_TRUE(dialoge.meldungen().contains(
        QStringLiteral("Bitte Bildpfad korrekt einstellen, oder CD einlegen")))
        << dialoge.meldungen().join(" / ").toStdString();
}

TEST_P(FormlernenTest, StichwortNamensAlle) {
    // A keyword that is literally "ALLE" selects its own task, the list's first entry all.
    QJsonObject q = kleineQuelle();
    QJsonArray aufgaben = q.value("aufgaben").toArray();
    QJsonObject a = aufgaben[0].toObject();
    a.insert("Stichwort3", "ALLE");
    aufgaben[0] = a;
    q.insert("aufgaben", aufgaben);
    ASSERT_TRUE(haupt->datenbankOeffnen(bauen(arbeit, q, "alle.ssw")));
    haupt->lernenBefehl();
    lernen = haupt->lernfenster();
    lernen->selectZeigen();
    lernen->modusStichwort();
    ASSERT_EQ(lernen->stichworte()->item(0)->text(), QStringLiteral("ALLE"));
    const auto treffer = lernen->stichworte()->findItems("ALLE", Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 2);
    emit lernen->stichworte()->itemClicked(treffer.last());
    lernen->auswahlOk();
    EXPECT_EQ(st.i_aufgabenzahl, 1);
    EXPECT_EQ(aktuell(), QStringLiteral("A1"));
    lernen->selectZeigen();
    emit lernen->stichworte()->itemClicked(lernen->stichworte()->item(0));
    lernen->auswahlOk();
    EXPECT_EQ(st.i_aufgabenzahl, 4);  // every task
}

INSTANTIATE_TEST_SUITE_P(Datenbanktyp, FormlernenTest,
                         ::testing::Values(Datenbanktyp::MitAntwortfeld,
                                           Datenbanktyp::OhneSelbstbewertung,
                                           Datenbanktyp::Stichwort4, Datenbanktyp::Touren,
                                           Datenbanktyp::Touren4),
                         [](const ::testing::TestParamInfo<Datenbanktyp>& info) {
                             return datenbanktypName(info.param);
                         });

// A database handed on with its pictures beside it (a course folder, the installed demo) shows
// them whatever the working folder; the local folder still comes first.
TEST(FormlernenBilderTest, BilderNebenDerDatenbank) {
    struct Fall {
        const char* name;
        bool daneben;    // Bilder/ beside the database
        bool lokal;      // Bilder/ in the working folder, with another picture of that name
        QSize erwartet;  // size of the picture shown, 0 x 0 for none
    };
    const QSize demoBild = QImage(QDir(ELVARIS_DEMO_BILDER).filePath("ohm.png")).size();
    const Fall faelle[] = {
        {"nur daneben", true, false, demoBild},
        {"lokal zuerst", true, true, QSize(7, 5)},
        {"nirgends", false, false, QSize(0, 0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir arbeit;
        QTemporaryDir kurs;
        const QString db = demoKopieren(kurs);
        ASSERT_FALSE(db.isEmpty());
        if (!f.daneben) {
            ASSERT_TRUE(QDir(kurs.filePath("Bilder")).removeRecursively());
        }
        if (f.lokal) {
            QDir(arbeit.path()).mkdir("Bilder");
            QImage anderes(7, 5, QImage::Format_RGB32);
            anderes.fill(Qt::red);
            for (const QString& b : QDir(ELVARIS_DEMO_BILDER).entryList(QDir::Files)) {
                anderes.save(arbeit.filePath("Bilder/" + b), "PNG");
            }
        }
        AppState st;
        FakeDialoge dialoge;
        Zufall zufall{5};
        elvaris haupt(st, dialoge, zufall,
                      elvaris::Umgebung{[] { return QList<Laufwerk>{}; }, [] { return true; }});
        haupt.starten(arbeit.path());
        haupt.show();
        dialoge.antwortenDatei = {db};
        haupt.aktion(elvaris::Menue::Oeffnen)->trigger();
        haupt.aktion(elvaris::Menue::Lernen)->trigger();
        Formlernen* lernen = haupt.lernfenster();
        ASSERT_NE(lernen, nullptr);
        dialoge.antwortenEingabe = {QStringLiteral("GS-02")};
        lernen->geheZu();
        ASSERT_EQ(lernen->sitzung().aktuell().freieantwort, QStringLiteral("GS-02"));
        EXPECT_EQ(lernen->ansicht()->bildLabel()->pixmap().size(), f.erwartet);
        EXPECT_TRUE(dialoge.meldungen().filter("Bild").isEmpty());
    }
}

namespace {
class FormlernenFremd : public LernGuiT<> {
protected:
    FormlernenFremd() : LernGuiT(11) {}
};
}  // namespace

// Another program holds the database's write lock longer than the program waits (3 s) while
// ">" is clicked: a message, and the task stays on screen with the answer typed into it.
TEST_F(FormlernenFremd, SperreBeimWeiterBehaeltDieAntwort) {
    klick(lernen->navigationsknopf(3));
    ASSERT_EQ(aktuell(), QStringLiteral("BE-02"));
    lernen->ansicht()->textBox(0)->setText(QStringLiteral("Kondensator"));
    auto anderer = Database::oeffnen(demo);
    anderer->ausfuehrenNativ("BEGIN IMMEDIATE");
    klick(lernen->navigationsknopf(3));
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({QStringLiteral("Die Datenbank %1 wird gerade anderweitig benutzt.")
                               .arg(QDir::toNativeSeparators(demo))}));
    EXPECT_EQ(aktuell(), QStringLiteral("BE-02"));
    EXPECT_EQ(lernen->ansicht()->textBox(0)->text(), QStringLiteral("Kondensator"));
    EXPECT_EQ(lernen->windowTitle(), QStringLiteral("Aufgabe: 2"));
    // Released, the same click records the answer and moves on.
    anderer->ausfuehrenNativ("COMMIT");
    klick(lernen->navigationsknopf(3));
    EXPECT_EQ(aktuell(), QStringLiteral("BE-10"));
    klick(lernen->navigationsknopf(1));
    EXPECT_TRUE(lernen->sitzung().aktuell().antwortmerker.contains(QStringLiteral("Kondensator")));
}

// The file changes under the running program (another program renames the task table): showing
// the next task fails with a message instead of ending the program, and the task stays.
TEST_F(FormlernenFremd, TabelleVerschwindetWaehrendDesLaufs) {
    Database::oeffnen(demo)->ausfuehrenNativ("ALTER TABLE \"01\" RENAME TO weg");
    klick(lernen->navigationsknopf(3));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QDir::toNativeSeparators(demo)))
        << dialoge.meldungen()[0].toStdString();
    EXPECT_EQ(aktuell(), QStringLiteral("BE-01"));
    EXPECT_FALSE(lernen->navigationsknopf(1)->isEnabled());  // still the first task
}
