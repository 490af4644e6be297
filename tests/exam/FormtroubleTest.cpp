// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <QGroupBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTextEdit>

#include "exam/Ergebnishistorie.h"
#include "exam/PruefungGui.h"
#include "exam/fenster/Formtrouble.h"
#include "exam/fenster/Notengrafik.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {

class FormtroubleTest : public PruefungGui {
protected:
    Formtrouble* starten() {
        a = compiler();
        datei = pruefungLaden(a);
        dialoge.gezeigt.clear();
        klick(a->knopf("CommandTrouble"));
        return qobject_cast<Formtrouble*>(a->laufFenster());
    }
    // Lets n seconds pass; the label text after each second is kept.
    QStringList sekunden(int n) {
        QStringList texte;
        for (int i = 0; i < n; ++i) {
            w->uhrTick();
            texte << w->restzeit()->text();
        }
        return texte;
    }
    QString aktuell() { return w->lauf().aktuell().freieantwort; }

    frmselect* a = nullptr;
    QString datei;
    Formtrouble* w = nullptr;
};

}  // namespace

TEST_F(FormtroubleTest, SchwererLaufBisZumEnde) {
    w = starten();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gesamt: 7 min 6 Aufgaben. Noch 7 min 6 Aufgaben"));
    EXPECT_TRUE(logzeilen().contains("Login Trouble," + datei));
    EXPECT_EQ(w->uhr()->interval(), 1000);
    EXPECT_TRUE(w->uhr()->isActive());
    // Forward only: ">" is the one navigation button; no evaluation button, no "&Beenden".
    EXPECT_TRUE(w->navigationsknopf(3)->isVisible());
    for (int k : {0, 1, 4}) {
        EXPECT_FALSE(w->navigationsknopf(k)->isVisible()) << k;
    }
    EXPECT_FALSE(w->losungsknopf()->isVisible());
    EXPECT_FALSE(w->menue("menubeenden")->isEnabled());
    EXPECT_EQ(w->restzeit()->text(), QStringLiteral("Für diese Aufgabe noch: 1 min"));

    // P1, 90 seconds: the right answers ticked, then the time runs out.
    klick(w->ansicht()->mcBox(0)->viewport());
    klick(w->ansicht()->mcBox(2)->viewport());
    const QStringList texte = sekunden(89);
    EXPECT_EQ(texte.count("Für diese Aufgabe noch: 1 min"), 30);
    // The last minute counts in seconds.
    EXPECT_EQ(texte.last(), QStringLiteral("Für diese Aufgabe noch: 1 s"));
    EXPECT_EQ(aktuell(), QStringLiteral("P1"));
    bild(haupt.get(), "pruefung-schwer");
    sekunden(1);
    EXPECT_EQ(aktuell(), QStringLiteral("P2"));
    EXPECT_EQ(merkerIn(datei, "P1"), QStringLiteral("1;0;1;0;0;"));
    EXPECT_EQ(gelesen(datei, "P1", "mark").toInt(), 1);
    // A minute of the plan is spent, one task is done.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gesamt: 7 min 6 Aufgaben. Noch 6 min 5 Aufgaben"));

    // P2: answered and left with ">" at once; moving by hand spends no minute.
    QTest::keyClicks(w->ansicht()->textBox(0), "R");
    klick(w->navigationsknopf(3));
    EXPECT_EQ(aktuell(), QStringLiteral("P3"));
    EXPECT_EQ(merkerIn(datei, "P2"), QStringLiteral("R;;;;;"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gesamt: 7 min 6 Aufgaben. Noch 6 min 4 Aufgaben"));
    EXPECT_EQ(w->restzeit()->text(), QStringLiteral("Für diese Aufgabe noch: 2 min"));
    klick(w->navigationsknopf(3));  // P3 left unanswered
    klick(w->navigationsknopf(3));  // P4 as well

    // P5 has no time of its own: it gets 60 seconds, and the label never goes below 0.
    EXPECT_EQ(aktuell(), QStringLiteral("P5"));
    const QStringList p5 = sekunden(59);
    EXPECT_EQ(aktuell(), QStringLiteral("P5"));
    EXPECT_EQ(p5.last(), QStringLiteral("Für diese Aufgabe noch: 1 s"));
    sekunden(1);
    EXPECT_EQ(aktuell(), QStringLiteral("P6"));

    // P6, the last task: its time runs out with a formula typed; the run ends and is scored.
    QTest::keyClicks(w->ansicht()->textBox(0), "U=R*I");
    sekunden(59);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    sekunden(1);
    EXPECT_EQ(merkerIn(datei, "P6"), QStringLiteral("U=R*I;;;;;"));
    // 3 + 2 + 0 + 0 + 0 + 2 = 7 of 14 points, 50 %.
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Sie haben 7 Punkte von 14 möglichen erreicht\nDamit erhalten Sie die "
                           "Gesamtnote 6"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7 14 6"));
    EXPECT_FALSE(w->uhr()->isActive());
    EXPECT_FALSE(w->restzeit()->isVisible());
    for (int k : {0, 1, 3, 4}) {
        EXPECT_TRUE(w->navigationsknopf(k)->isVisible()) << k;
    }
    EXPECT_TRUE(w->losungsknopf()->isVisible());
    EXPECT_EQ(w->losungsknopf()->text(), QStringLiteral("Ergebnis drucken"));
    EXPECT_TRUE(w->menue("menubeenden")->isEnabled());
    EXPECT_TRUE(w->auswertungsrahmen()->isVisible());
    EXPECT_EQ(aktuell(), QStringLiteral("P1"));
    EXPECT_TRUE(w->auswertung()->text().startsWith("Sie haben diese Aufgabe richtig gelöst"));
    // The evaluated run is looked through with all four buttons.
    klick(w->navigationsknopf(4));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("6"));
    EXPECT_TRUE(w->auswertung()->text().startsWith("Sie haben diese Aufgabe richtig gelöst"));
    klick(w->navigationsknopf(1));
    EXPECT_EQ(aktuell(), QStringLiteral("P5"));
    {
        auto db = Database::oeffnen(datei);
        EXPECT_EQ(f_historieLesen(*db), QStringLiteral("xyz50:6_"));
    }
    bild(haupt.get(), "pruefung-schwer-ausgewertet");
    // The certificate goes to the program's printer, as every printout does.
    klick(w->losungsknopf());
    EXPECT_TRUE(inhalt(druckdatei()).startsWith("%PDF"));
    // Without any printer it is offered as a PDF file; the printer's settings stay.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        drucker.printer().setOutputFileName(QString());
        drucker.printer().setPageSize(QPageSize(QPageSize::Letter));
        dialoge.gezeigt.clear();
        dialoge.antwortenDatei = {arbeit.filePath("urkunde.pdf")};
        klick(w->losungsknopf());
        ASSERT_EQ(dialoge.gezeigt.size(), 1u);
        EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Urkunde speichern"));
        EXPECT_TRUE(inhalt(arbeit.filePath("urkunde.pdf")).startsWith("%PDF"));
        EXPECT_TRUE(drucker.printer().outputFileName().isEmpty());
        EXPECT_EQ(drucker.printer().pageLayout().pageSize().id(), QPageSize::Letter);
    }
    w->menue("menubeenden")->trigger();
    EXPECT_EQ(a->laufFenster(), nullptr);
    EXPECT_EQ(a->grafik()->balken().size(), 1u);
}

TEST_F(FormtroubleTest, WeiterAufDerLetztenAufgabeBeendetDenLauf) {
    w = starten();
    for (int i = 0; i < 5; ++i) {
        klick(w->navigationsknopf(3));
    }
    EXPECT_EQ(aktuell(), QStringLiteral("P6"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gesamt: 7 min 6 Aufgaben. Noch 7 min 1 Aufgaben"));
    QTest::keyClicks(w->ansicht()->textBox(0), "U=I*R");
    // ">" on the last task asks first; "Nein" goes on with the clock running.
    dialoge.antwortenFrage.push_back(false);
    klick(w->navigationsknopf(3));
    EXPECT_FALSE(w->lauf().ausgewertet());
    EXPECT_TRUE(w->uhr()->isActive());
    EXPECT_EQ(aktuell(), QStringLiteral("P6"));
    dialoge.antwortenFrage.push_back(true);
    klick(w->navigationsknopf(3));
    EXPECT_TRUE(w->lauf().ausgewertet());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2 14 6"));
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    // A second run of the same exam starts afresh and adds its own result.
    w->menue("menubeenden")->trigger();
    dialoge.gezeigt.clear();
    klick(a->knopf("CommandTrouble"));
    w = qobject_cast<Formtrouble*>(a->laufFenster());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(merkerIn(datei, "P6"), QStringLiteral(";;;;;;;;;;;;;;;"));
    dialoge.antwortenFrage.push_back(true);
    for (int i = 0; i < 6; ++i) {
        klick(w->navigationsknopf(3));
    }
    auto db = Database::oeffnen(datei);
    EXPECT_EQ(f_historieLesen(*db), QStringLiteral("xyz0:6_14:6_"));
}
