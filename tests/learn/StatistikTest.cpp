// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/FakeMedienstart.h"
#include "common/Fixture.h"
#include "learn/LernGui.h"
#include "learn/fenster/Formlernen.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Zufall.h"

namespace {

// Drives the learning window's statistics view through push buttons looked up by object name, and
// reads the statistics grid back as text.
class StatistikTest : public LernGui {
protected:
    StatistikTest() : LernGui(9) {}
    // Clicks the button with the given object name among the learning window's children; a failed
    // ASSERT here returns only from this helper, so the test is marked failed but keeps running.
    void klick(const char* name) {
        auto* b = lernen->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Enters the statistics view in two clicks, "Select" before "Statistik"; the test calls it
    // again after answering tasks so the grid shows the new counts.
    void statistik() {
        klick("Command1");  // "Select"
        klick("Command6");  // "Statistik"
    }
    // Returns the first five cells of row i; an absent cell becomes an empty string, so a short
    // row fails the comparison instead of dereferencing null.
    QStringList zeile(int i) const {
        QStringList l;
        for (int s = 0; s < 5; ++s) {
            const QTableWidgetItem* z = lernen->statistik()->item(i, s);
            l << (z != nullptr ? z->text() : QString());
        }
        return l;
    }
};

}  // namespace

TEST_F(StatistikTest, ZeigtAuswertungenUndLoescht) {
    statistik();
    QTableWidget* grid = lernen->statistik();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_FALSE(lernen->baum()->isVisible());
    EXPECT_TRUE(lernen->statistikLoeschenKnopf()->isEnabled());
    QStringList kopf;
    for (int s = 0; s < 5; ++s) {
        kopf << grid->horizontalHeaderItem(s)->text();
    }
    EXPECT_EQ(kopf, QStringList({"Thema", "Gesamt", "Gelöst", "Falsch", "Wissen"}));
    EXPECT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(zeile(0), QStringList({"Gleichstromtechnik", "20", "0", "0", "NULL"}));
    EXPECT_EQ(zeile(2), QStringList({"Bauelemente", "5", "0", "0", "NULL"}));
    EXPECT_EQ(zeile(9), QStringList({"*", "0", "0", "0", "----"}));  // an unused slot
    EXPECT_GE(grid->columnWidth(0), 120);
    EXPECT_EQ(grid->columnWidth(4), 93);

    // BE-01 evaluated without a tick (wrong), BE-02 answered right.
    klick("Command3");  // "Abbruch"
    ASSERT_EQ(lernen->sitzung().aktuell().freieantwort, "BE-01");
    // Evaluating with nothing ticked counts BE-01 as evaluated and wrong; together with the right
    // BE-02 the Bauelemente row goes from 0/0/NULL to Gelöst 2, Falsch 1, Wissen Gering, while
    // Gleichstromtechnik stays unchanged.
    QTest::mouseClick(lernen->auswertungsknopf(), Qt::LeftButton);
    klick("CommandMove3");
    ASSERT_EQ(lernen->sitzung().aktuell().freieantwort, "BE-02");
    QTest::keyClicks(lernen->ansicht()->textBox(0), "Kondensator");
    QTest::mouseClick(lernen->auswertungsknopf(), Qt::LeftButton);
    statistik();
    EXPECT_EQ(zeile(2), QStringList({"Bauelemente", "5", "2", "1", "Gering"}));
    EXPECT_EQ(zeile(0), QStringList({"Gleichstromtechnik", "20", "0", "0", "NULL"}));

    // Asked first; "Nein" keeps everything.
    dialoge.gezeigt.clear();
    // The first press of Command5 gets "Nein" and the counts stay; the second gets "Ja", which
    // resets Bauelemente to 0/0/NULL and disables the button without any further message.
    dialoge.antwortenFrage = {false, true};
    klick("Command5");
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].text,
              "Einträge über falsche oder nicht beantwortete Aufgaben werden gelöscht?");
    EXPECT_EQ(dialoge.gezeigt[0].titel, "Achtung");
    EXPECT_EQ(zeile(2), QStringList({"Bauelemente", "5", "2", "1", "Gering"}));
    EXPECT_TRUE(lernen->statistikLoeschenKnopf()->isEnabled());
    klick("Command5");
    EXPECT_EQ(zeile(2), QStringList({"Bauelemente", "5", "0", "0", "NULL"}));
    EXPECT_FALSE(lernen->statistikLoeschenKnopf()->isEnabled());
    EXPECT_EQ(dialoge.meldungen(), QStringList());

    // The mode buttons hide the grid again.
    klick("Command7");
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(lernen->baum()->isVisible());
}
