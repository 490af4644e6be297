// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/FakeDialoge.h"
#include "tools/Bedienung.h"
#include "tools/fenster/Form4.h"

namespace {

class Form4Test : public ::testing::Test {
protected:
    void SetUp() override { f.show(); }
    QStringList nennwerte() const {
        QStringList l;
        for (int i = 0; i < 5; ++i) {
            l << f.nennwert(i)->text();
        }
        return l;
    }
    // Background colour, role Window, of ring k in row i.
    QColor farbe(int i, int k) const { return f.ring(i, k)->palette().color(QPalette::Window); }
    // Types wert and presses the fill button, as a user would.
    void fuellen(const QString& wert) {
        tippen(f.sollwert(), wert);
        klick(f.fuellenKnopf());
    }

    Werkzeugumgebung u;
    FakeDialoge dialoge;
    Farbtabelle farben = f_farbtabelle();
    Form4 f{u.o_formel, farben, dialoge, u.rueckgabe()};
};

}  // namespace

TEST_F(Form4Test, StartwertTabelleUndRinge) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("E-Reihen"));
    EXPECT_EQ(f.sollwert()->text(), QStringLiteral("1,666"));
    // Each row holds its series' closest value to 1,666 kOhm; row 0 deviates by 1,5 - 1,666 =
    // -0,166 kOhm, and -0,166/1,666 = -9,964 %, so the percentage is relative to the wanted value.
    EXPECT_EQ(nennwerte(),
              QStringList({"1,5 kOhm", "1,8 kOhm", "1,6 kOhm", "1,69 kOhm", "1,65 kOhm"}));
    EXPECT_EQ(f.abweichung(0)->text(), QStringLiteral("-0,166 kOhm"));
    EXPECT_EQ(f.prozent(0)->text(), QStringLiteral("-9,964"));
    // E6 1,5 kOhm: brown, green, red; E48 1,69 kOhm: brown, blue, white, brown.
    EXPECT_EQ(farbe(0, 0), QColor(0x80, 0x40, 0x00));
    EXPECT_EQ(farbe(0, 1), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(farbe(0, 2), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(farbe(3, 2), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(farbe(3, 3), QColor(0x80, 0x40, 0x00));
    EXPECT_EQ(f.ring(0, 2)->toolTip(), QStringLiteral("Rot = 2"));
}

TEST_F(Form4Test, EinheitWirdNormalisiert) {
    struct Fall {
        const char* wert;
        const char* einheit;
        const char* danach;
        const char* e6;
    };
    // Each case starts in the unit the case before left.
    const Fall faelle[] = {
        {"5000", "MOhm", "5", "4,7 MOhm"},    {"0,5", "kOhm", "500", "470 kOhm"},
        {"0,5", "Ohm", "500", "470 Ohm"},     {"1", "Ohm", "1", "1 Ohm"},
        {"1850", "kOhm", "1,85", "1,5 kOhm"},  // a tie between 1,5 and 2,2 goes down
        {"1", "Ohm", "1000", "1000 Ohm"},      // exactly 1 steps down, and not up again
        {"9800", "kOhm", "9,8", "10 kOhm"},
    };
    // Worked: 5000 kOhm turns into 5 MOhm, 0,5 MOhm into 500 kOhm, 0,5 kOhm into 500 Ohm, 1850 Ohm
    // into 1,85 kOhm and 9800 Ohm into 9,8 kOhm; 1,85 lies 0,35 from both 1,5 and 2,2, the tie in
    // the comment.
    for (const Fall& fall : faelle) {
        fuellen(QString::fromUtf8(fall.wert));
        EXPECT_EQ(f.einheitText()->text(), QString::fromUtf8(fall.einheit)) << fall.wert;
        EXPECT_EQ(f.sollwert()->text(), QString::fromUtf8(fall.danach)) << fall.wert;
        EXPECT_EQ(f.nennwert(0)->text(), QString::fromUtf8(fall.e6)) << fall.wert;
    }
    EXPECT_TRUE(dialoge.gezeigt.empty());
    // The E12 row also takes 9,8 kOhm to 10 kOhm.
    EXPECT_EQ(f.nennwert(1)->text(), QStringLiteral("10 kOhm"));
}

TEST_F(Form4Test, EinheitWechseltUndFuellt) {
    // One unit step up rescales the table with it: 1,5 kOhm becomes 1,5 MOhm.
    hoch(f.einheit());
    EXPECT_EQ(f.einheitText()->text(), QStringLiteral("MOhm"));
    EXPECT_EQ(f.nennwert(0)->text(), QStringLiteral("1,5 MOhm"));
    hoch(f.einheit(), 2);  // stops at GOhm
    EXPECT_EQ(f.einheitText()->text(), QStringLiteral("GOhm"));
    fuellen("10");
    // 10 GOhm is accepted; 10,01 in the next test is not.
    EXPECT_EQ(f.nennwert(4)->text(), QStringLiteral("10 GOhm"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(Form4Test, AbgewieseneWerteLassenDieTabelle) {
    const QStringList vorher = nennwerte();
    struct Fall {
        const char* wert;
        int einheitSchritte;  // from kOhm
        const char* meldung;
    };
    const Fall faelle[] = {
        {"", 0, "Ungültige Eingabe"},     {",", 0, "Ungültige Eingabe"},
        {"1,,5", 0, "Ungültige Eingabe"}, {"10,01", 2, "Wert zu groß"},
        {"0,5", -1, "Wert zu klein"},     {"0", 0, "Wert zu klein"},
    };
    // Empty text, a lone comma and a double comma are no number; two steps up, stopping at GOhm,
    // make 10,01 too large; one step down to Ohm makes 0,5 too small, as is 0 in kOhm. Each leaves
    // table, unit and window as they were.
    for (const Fall& fall : faelle) {
        dialoge.gezeigt.clear();
        hoch(f.einheit(), std::max(0, fall.einheitSchritte));
        runter(f.einheit(), std::max(0, -fall.einheitSchritte));
        // The second clear drops any message the unit steps caused, so the count is the fill's
        // alone.
        dialoge.gezeigt.clear();
        const QString einheit = f.einheitText()->text();
        const QStringList tabelle = nennwerte();
        fuellen(QString::fromUtf8(fall.wert));
        ASSERT_EQ(dialoge.gezeigt.size(), 1u) << fall.wert;
        EXPECT_EQ(dialoge.gezeigt[0].text, QString::fromUtf8(fall.meldung));
        EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Elvaris"));
        EXPECT_EQ(nennwerte(), tabelle) << fall.wert;
        EXPECT_EQ(f.einheitText()->text(), einheit);
        EXPECT_TRUE(f.isVisible());
        // Back to 1,666 kOhm for the next case.
        tippen(f.sollwert(), "1,666");
        // Steps the unit back to up-down value 3, where every case starts.
        while (f.einheit()->value() != 3) {
            f.einheit()->value() > 3 ? runter(f.einheit()) : hoch(f.einheit());
        }
    }
    EXPECT_EQ(nennwerte(), vorher);
}

TEST_F(Form4Test, TastenfilterUndLaenge) {
    // After the comma at most three decimals are kept, so 12,34567 stops at 12,345.
    tippen(f.sollwert(), "12.34567");
    EXPECT_EQ(f.sollwert()->text(), QStringLiteral("12,345"));
    // Letters, signs, "e" and spaces are dropped, leaving the digits 1 and 5.
    tippen(f.sollwert(), "a1-+e5 ");
    EXPECT_EQ(f.sollwert()->text(), QStringLiteral("15"));
}

TEST_F(Form4Test, InfoZeigenUndWegklicken) {
    EXPECT_FALSE(f.info()->isVisible());
    menue(&f, "meninfo");
    EXPECT_TRUE(f.info()->isVisible());
    EXPECT_TRUE(f.info()->text().contains(QStringLiteral("10^(n/m)")));
    // A click on the shown info hides it; two menu entries in a row show and hide it again.
    QTest::mouseClick(f.info(), Qt::LeftButton);
    EXPECT_FALSE(f.info()->isVisible());
    menue(&f, "meninfo");
    menue(&f, "meninfo");
    EXPECT_FALSE(f.info()->isVisible());
}

TEST_F(Form4Test, ProzentAusDenGenauenWerten) {
    // The percentages come from the exact deviation, not from the one rounded for display:
    // 1,2345 kOhm against 1 kOhm is -18,996 %, not -0,234 / 1,2345 = -18,955 %.
    struct Fall {
        const char* wert;
        int reihe;
        const char* abweichung;
        const char* prozent;
    };
    const Fall faelle[] = {
        {"1,2345", 0, "-0,234 kOhm", "-18,996"}, {"1,2345", 1, "-0,034 kOhm", "-2,795"},
        {"3,1416", 0, "0,158 kOhm", "5,042"},    {"3,1416", 2, "-0,142 kOhm", "-4,507"},
        {"1,666", 0, "-0,166 kOhm", "-9,964"},   {"2,2", 2, "0 kOhm", "0"},
    };
    // Worked: 3,1416 against 3,3 is +0,1584 kOhm and 0,1584/3,1416 = 5,042 %; against 3,0 in row 2
    // it is -0,1416/3,1416 = -4,507 %.
    for (const Fall& fall : faelle) {
        fuellen(QString::fromUtf8(fall.wert));
        EXPECT_EQ(f.abweichung(fall.reihe)->text(), QString::fromUtf8(fall.abweichung))
            << fall.wert << " " << fall.reihe;
        EXPECT_EQ(f.prozent(fall.reihe)->text(), QString::fromUtf8(fall.prozent))
            << fall.wert << " " << fall.reihe;
    }
    // Enter fills the table as the button does.
    tippen(f.sollwert(), "2,2");
    enter(f.sollwert());
    EXPECT_EQ(f.nennwert(0)->text(), QStringLiteral("2,2 kOhm"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}
