// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>

#include "exam/Ergebnishistorie.h"
#include "exam/PruefungGui.h"
#include "exam/Urkunde.h"
#include "exam/fenster/Notengrafik.h"
#include "exam/fenster/formprufung.h"
#include "formula/fenster/Formrechner.h"
#include "learn/fenster/Formlernen.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {

class formprufungTest : public PruefungGui {
protected:
    // Loads the exam of the six task types and starts a normal run or a review.
    formprufung* starten(const char* knopf = "CommandPrufung") {
        a = compiler();
        datei = pruefungLaden(a);
        dialoge.gezeigt.clear();
        klick(a->knopf(knopf));
        return qobject_cast<formprufung*>(a->laufFenster());
    }
    void weiter() { klick(w->navigationsknopf(3)); }
    void tippen(QLineEdit* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_End);
        for (qsizetype i = box->text().size(); i > 0; --i) {
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        QTest::keyClicks(box, text);
    }
    QString aktuell() { return w->lauf().aktuell().freieantwort; }

    frmselect* a = nullptr;
    QString datei;
    formprufung* w = nullptr;
};

QString ausPdf(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST_F(formprufungTest, NormalerLaufBisZurUrkunde) {
    w = starten();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Gesamt: 7 min 6 Aufgaben.  Noch: 7 min 6 Aufgaben"));
    EXPECT_TRUE(logzeilen().contains("Login Lernen," + datei));
    EXPECT_FALSE(w->navigationsknopf(0)->isEnabled());
    EXPECT_TRUE(w->navigationsknopf(4)->isEnabled());
    EXPECT_FALSE(w->menue("menubeenden")->isEnabled());
    EXPECT_FALSE(w->auswertungsrahmen()->isVisible());
    EXPECT_TRUE(w->uhr()->isActive());
    EXPECT_EQ(w->uhr()->interval(), 60000);

    // P1: the first answer ticked; the tick is in the file at once.
    EXPECT_EQ(aktuell(), QStringLiteral("P1"));
    klick(w->ansicht()->mcBox(0)->viewport());
    EXPECT_TRUE(w->ansicht()->mcMarkiert(0));
    EXPECT_EQ(gelesen(datei, "P1", "mark1").toInt(), 1);
    EXPECT_EQ(w->lauf().i_offeneaufgaben, 5);
    weiter();
    // Leaving the task records its marker, readable through another connection right away.
    EXPECT_EQ(merkerIn(datei, "P1"), QStringLiteral("1;0;0;0;0;"));

    // P2: a short answer.
    EXPECT_EQ(aktuell(), QStringLiteral("P2"));
    QTest::keyClicks(w->ansicht()->textBox(0), "wider stand");
    weiter();
    EXPECT_EQ(merkerIn(datei, "P2"), QStringLiteral("wider stand;;;;;"));
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Gesamt: 7 min 6 Aufgaben.  Noch: 7 min 4 Aufgaben"));

    // P3: 10 V typed as 10000 mV.
    tippen(w->ansicht()->wertBox(0), "10000");
    QTest::keyClicks(w->ansicht()->textBox(0), "mV");
    weiter();
    EXPECT_EQ(merkerIn(datei, "P3"), QStringLiteral("10000;;mV;0;;;0;;;0;;;0;;;"));

    // P4: a free answer; back and forth it stays in its box.
    QTest::keyClicks(w->ansicht()->freieAntwort(), "Meine Antwort");
    weiter();
    klick(w->navigationsknopf(1));
    EXPECT_EQ(w->ansicht()->freieAntwort()->toPlainText(), QStringLiteral("Meine Antwort"));
    weiter();
    weiter();  // P5, the information page

    // P6, the last task: a formula.
    EXPECT_EQ(aktuell(), QStringLiteral("P6"));
    EXPECT_FALSE(w->navigationsknopf(3)->isEnabled());
    EXPECT_TRUE(w->navigationsknopf(0)->isEnabled());
    QTest::keyClicks(w->ansicht()->textBox(0), "U=I*R");

    // Three minutes pass.
    for (int i = 0; i < 3; ++i) {
        w->uhrTick();
    }
    // Only the information page is left: the free answer and the formula count as answered.
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Gesamt: 7 min 6 Aufgaben.  Noch: 4 min 1 Aufgaben"));

    // "Auswertung" asks first; "Nein" leaves the run as it is.
    dialoge.antwortenFrage.push_back(false);
    klick(w->losungsknopf());
    EXPECT_FALSE(w->lauf().ausgewertet());
    ASSERT_EQ(dialoge.gezeigt.back().art, QStringLiteral("frage"));
    EXPECT_EQ(dialoge.gezeigt.back().text, QStringLiteral("Prüfung jetzt beenden und auswerten?"));
    // "Ja": 2 + 2 + 3 + 0 + 0 + 2 = 9 of 3 + 2 + 3 + 4 + 0 + 2 = 14 points, 64 %.
    dialoge.gezeigt.clear();
    dialoge.antwortenFrage.push_back(true);
    klick(w->losungsknopf());
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Sie haben 9 Punkte von 14 möglichen erreicht\nDamit erhalten Sie die "
                           "Gesamtnote 4"}));
    EXPECT_EQ(dialoge.gezeigt.back().titel, QStringLiteral("Elvaris"));
    EXPECT_EQ(merkerIn(datei, "P6"), QStringLiteral("U=I*R;;;;;"));
    EXPECT_EQ(aktuell(), QStringLiteral("P1"));
    EXPECT_TRUE(w->auswertungsrahmen()->isVisible());
    EXPECT_EQ(w->auswertung()->text(),
              QStringLiteral("Sie haben diese Aufgabe nur teilweise gelöst\nund bekamen 2 von 3 "
                             "Punkten\n\nUnd das war Ihre Meinung zu dem Thema:\n\nAntwort 1 "
                             "Richtig\nAntwort 2 Falsch\nAntwort 3 Falsch\n"));
    EXPECT_EQ(w->losungsknopf()->text(), QStringLiteral("Ergebnis drucken"));
    EXPECT_TRUE(w->menue("menubeenden")->isEnabled());
    EXPECT_FALSE(w->uhr()->isActive());
    EXPECT_TRUE(w->ansicht()->wertBox(0)->isReadOnly());
    EXPECT_FALSE(w->ansicht()->mcBox(0)->isEnabled());
    {
        auto db = Database::oeffnen(datei);
        EXPECT_EQ(f_historieLesen(*db), QStringLiteral("xyz64:4_"));
    }

    // After the evaluation: each task with its verdict and its solution.
    weiter();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2"));
    EXPECT_TRUE(w->auswertung()->text().startsWith(
        "Sie haben diese Aufgabe richtig gelöst\nund erhielten 2 Punkte."));
    EXPECT_TRUE(w->auswertung()->text().contains("Thema:\n\nwider stand\n"));
    EXPECT_EQ(w->ansicht()->textBox(0)->text(), QStringLiteral("Widerstand"));
    weiter();
    EXPECT_EQ(w->ansicht()->wertBox(0)->text(), QStringLiteral("10"));
    EXPECT_TRUE(w->auswertung()->text().endsWith("\n10000 mV"));
    // The recorded answers do not change any more.
    tippen(w->ansicht()->textBox(0), "kV");
    klick(w->navigationsknopf(0));
    EXPECT_EQ(merkerIn(datei, "P3"), QStringLiteral("10000;;mV;0;;;0;;;0;;;0;;;"));

    // "Ergebnis drucken": the certificate with its eight lines.
    klick(w->losungsknopf());
    ablegen(druckdatei(), "pruefung-urkunde.pdf");
    const QString text = ausPdf(druckdatei());
    QStringList zeilen;
    for (const QString& z : text.split('\n')) {
        if (!z.trimmed().isEmpty()) {
            zeilen << z.simplified();
        }
    }
    EXPECT_EQ(zeilen,
              QStringList({"Unbekannt", "hat am " + f_kurzdatum(QDate::currentDate()) + " im Fach",
                           "Elektrotechnik (Demo)", "eine Prüfung mit 6 Aufgaben abgelegt",
                           "Die Prüfungsdauer betrug 7 Minuten",
                           "Dabei wurden 9 Punkte von 14 möglichen erreicht",
                           "Dafür wird die Note 4 erteilt",
                           "Noten: 95 % = 1, 85 % = 2, 75 % = 3, 60 % = 4,"}))
        << text.toStdString();

    // "&Beenden": closed, and the compiler shows the grade chart.
    dialoge.gezeigt.clear();
    w->menue("menubeenden")->trigger();
    EXPECT_EQ(a->laufFenster(), nullptr);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_TRUE(a->grafikrahmen()->isVisible());
    ASSERT_EQ(a->grafik()->balken().size(), 1u);
    EXPECT_EQ(a->grafik()->balken()[0].prozent, 64);
    EXPECT_EQ(a->grafik()->notenlabel(1)->text(), QStringLiteral("4"));
    EXPECT_TRUE(logzeilen().contains("Logout Prüfung, Maxmalpunkte: 14Gesamtpunkte: 9"));
}

TEST_F(formprufungTest, ZeitAbgelaufen) {
    w = starten();
    weiter();
    QTest::keyClicks(w->ansicht()->textBox(0), "R");  // P2, not left
    for (int i = 0; i < 6; ++i) {
        w->uhrTick();
    }
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_FALSE(w->lauf().ausgewertet());
    w->uhrTick();  // the seventh minute: time is up, without a question
    // The answer on screen was recorded and scored: 2 of 14 points, 14 %.
    EXPECT_EQ(merkerIn(datei, "P2"), QStringLiteral("R;;;;;"));
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Sie haben 2 Punkte von 14 möglichen erreicht\nDamit erhalten Sie die "
                           "Gesamtnote 6"}));
    EXPECT_TRUE(w->lauf().ausgewertet());
    EXPECT_TRUE(w->menue("menubeenden")->isEnabled());
    w->uhrTick();  // an evaluated exam's clock counts no more
    EXPECT_EQ(dialoge.meldungen().size(), 1);
}

TEST_F(formprufungTest, RechenaufgabeGiltAlsBeantwortet) {
    w = starten();
    weiter();
    weiter();  // P3, the calculation
    QLineEdit* wert = w->ansicht()->wertBox(0);
    const auto offen = [&] {
        weiter();
        klick(w->navigationsknopf(1));
        return w->lauf().i_offeneaufgaben;
    };
    EXPECT_EQ(offen(), 6);  // "0" still in the value box
    tippen(wert, "9,95");
    EXPECT_EQ(offen(), 5);
    tippen(wert, "0");
    EXPECT_EQ(offen(), 6);
}

TEST_F(formprufungTest, NachbereitenZeigtDenLetztenLauf) {
    w = starten();
    // Before the run is evaluated there is nothing to review.
    EXPECT_FALSE(a->knopf("Command4")->isEnabled());
    weiter();
    QTest::keyClicks(w->ansicht()->textBox(0), "R");
    dialoge.antwortenFrage.push_back(true);
    klick(w->losungsknopf());
    w->menue("menubeenden")->trigger();
    const QString p2 = gelesen(datei, "P2", "Antwortmerker").toString();

    // "Prüfung nachbereiten": the markers and ticks of the run stay.
    dialoge.gezeigt.clear();
    klick(a->knopf("Command4"));
    w = qobject_cast<formprufung*>(a->laufFenster());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(gelesen(datei, "P2", "Antwortmerker").toString(), p2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("1"));
    EXPECT_FALSE(w->losungsknopf()->isVisible());
    EXPECT_TRUE(w->menue("menubeenden")->isEnabled());
    EXPECT_TRUE(w->auswertungsrahmen()->isVisible());
    EXPECT_FALSE(w->uhr()->isActive());
    EXPECT_TRUE(w->auswertung()->text().startsWith("Sie haben diese Frage falsch beantwortet"));
    weiter();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2"));
    EXPECT_TRUE(w->auswertung()->text().startsWith("Sie haben diese Aufgabe richtig gelöst"));
    EXPECT_TRUE(w->auswertung()->text().contains("Thema:\n\nR\n"));
    EXPECT_TRUE(w->ansicht()->textBox(0)->isReadOnly());
    // No second history entry from a review.
    w->menue("menubeenden")->trigger();
    auto db = Database::oeffnen(datei);
    EXPECT_EQ(f_historieLesen(*db), QStringLiteral("xyz14:6_"));
}

TEST_F(formprufungTest, PunkteRahmenZoomUndRechner) {
    w = starten();
    weiter();
    weiter();  // P3
    QLineEdit* wert = w->ansicht()->wertBox(0);

    // Zooming keeps what was typed and puts the picture behind the question.
    tippen(wert, "12");
    w->menue("menu200")->trigger();
    EXPECT_EQ(wert->text(), QStringLiteral("12"));
    EXPECT_EQ(w->ansicht()->frage()->width(), 633);

    // "&Rechner": the calculator, the window waits for it.
    w->menue("menurechner")->trigger();
    ASSERT_NE(w->rechner(), nullptr);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(qobject_cast<Formrechner*>(w->rechner())->einsetzbar());
    w->rechner()->close();
    EXPECT_TRUE(w->isEnabled());
    // The right mouse button on a value box of a calculation hands the row to it.
    QTest::mouseClick(wert, Qt::RightButton);
    ASSERT_NE(w->rechner(), nullptr);
    EXPECT_TRUE(qobject_cast<Formrechner*>(w->rechner())->einsetzbar());
    EXPECT_EQ(w->aktiveZeile(), 0);
    w->rechner()->close();

    // Ctrl+A: the weights would name the right answers; not before the evaluation.
    wert->setFocus();
    QTest::keyClick(wert, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(w->punkte()->isVisible());
    dialoge.antwortenFrage.push_back(true);
    klick(w->losungsknopf());
    klick(w->navigationsknopf(0));
    weiter();
    weiter();  // P3 again, evaluated
    // Now it shows and hides the points column, also from inside a box.
    wert->setFocus();
    QTest::keyClick(wert, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(w->punkte()->isVisible());
    EXPECT_EQ(w->punkte()->findChild<QLabel*>("Labelwertung0")->text(), QStringLiteral("1: 3"));
    QTest::keyClick(wert, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(w->punkte()->isVisible());

    // The evaluation frame is dragged by its top left corner to where it is dropped.
    QGroupBox* rahmen = w->auswertungsrahmen();
    const QPoint vorher = rahmen->pos();
    QTest::mousePress(rahmen, Qt::LeftButton, {}, QPoint(150, 150));  // not the corner
    QTest::mouseRelease(rahmen, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(rahmen->pos(), vorher);
    QTest::mousePress(rahmen, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(rahmen, Qt::LeftButton, {}, QPoint(-200, -100));
    EXPECT_EQ(rahmen->pos(), vorher + QPoint(-200, -100));
}

TEST_F(formprufungTest, ProgrammendeHaeltDieAntwortFest) {
    w = starten();
    weiter();
    QTest::keyClicks(w->ansicht()->textBox(0), "R");  // P2, not left
    // A running exam is not closed on its own.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    // The program ends: the answer on screen is kept, the run logged off.
    haupt->close();
    EXPECT_EQ(merkerIn(datei, "P2"), QStringLiteral("R;;;;;"));
    EXPECT_TRUE(logzeilen().contains("Logout Prüfung, Maxmalpunkte: 0Gesamtpunkte: 0"));
}

TEST_F(formprufungTest, JedesAufgabenfensterHatSeineEigenenAnzeigeflags) {
    // The learning window on a formula task ...
    haupt->lernenBefehl();
    Formlernen* lernen = haupt->lernfenster();
    ASSERT_NE(lernen, nullptr);
    lernen->geheZuBezeichnung(QStringLiteral("GS-30"));
    ASSERT_EQ(lernen->sitzung().aktuell().grundtyp, Grundtyp::Formel);
    // ... an exam run on a calculation task, evaluated there ...
    w = starten();
    ASSERT_NE(w, nullptr);
    weiter();
    weiter();
    ASSERT_EQ(w->lauf().aktuell().grundtyp, Grundtyp::Rechnen);
    dialoge.antwortenFrage.push_back(true);
    klick(w->losungsknopf());
    klick(w->navigationsknopf(0));
    weiter();
    weiter();
    ASSERT_EQ(w->lauf().aktuell().grundtyp, Grundtyp::Rechnen);
    EXPECT_TRUE(w->anzeigeflags().bo_matheaufgabe);
    // ... and back to learning: the formula row takes a formula, not only the unit letters.
    haupt->lernenBefehl();
    EXPECT_FALSE(lernen->anzeigeflags().bo_matheaufgabe);
    QLineEdit* zeile = lernen->ansicht()->textBox(0);
    zeile->setFocus();
    QTest::keyClicks(zeile, "P=U*I");
    EXPECT_EQ(zeile->text(), QStringLiteral("P=U*I"));
}

// Another program holds the exam file's write lock longer than the program waits while ">" is
// clicked: a message naming the file, and the task stays with the answer typed into it; once
// the lock is gone the same click records the answer and moves on.
TEST_F(formprufungTest, SperreBeimWeiterBehaeltDieAntwort) {
    w = starten();
    weiter();
    ASSERT_EQ(aktuell(), QStringLiteral("P2"));
    QTest::keyClicks(w->ansicht()->textBox(0), "R");
    auto anderer = Database::oeffnen(datei);
    anderer->ausfuehrenNativ("BEGIN IMMEDIATE");
    dialoge.gezeigt.clear();
    weiter();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QDir::toNativeSeparators(datei)))
        << dialoge.meldungen()[0].toStdString();
    EXPECT_TRUE(dialoge.meldungen()[0].contains("anderweitig benutzt"))
        << dialoge.meldungen()[0].toStdString();
    EXPECT_EQ(aktuell(), QStringLiteral("P2"));
    EXPECT_EQ(w->ansicht()->textBox(0)->text(), QStringLiteral("R"));
    anderer->ausfuehrenNativ("COMMIT");
    weiter();
    EXPECT_EQ(aktuell(), QStringLiteral("P3"));
    EXPECT_EQ(merkerIn(datei, "P2"), QStringLiteral("R;;;;;"));
}
