// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QLabel>

#include "common/FakeDialoge.h"
#include "tools/Bedienung.h"
#include "tools/fenster/Form3.h"

namespace {

class Form3Test : public ::testing::Test {
protected:
    void SetUp() override { f.show(); }
    // Dereferences findChild's result, so name must be an existing QLabel of f.
    QString label(const QString& name) const { return f.findChild<QLabel*>(name)->text(); }
    void eingeben(const QStringList& werte) {
        for (int i = 0; i < 4; ++i) {
            tippen(f.eingabe(i), werte[i]);
        }
    }
    QStringList ausgaben() const {
        QStringList l;
        for (int i = 0; i < 4; ++i) {
            l << f.ausgabe(i)->text();
        }
        return l;
    }
    // Positions 0..5 of one side: quantity label and index.
    QStringList gleichung(const QString& groesse, const QString& index) const {
        QStringList l;
        for (int p = 0; p < 6; ++p) {
            // Each item joins the quantity label and its index label with "|", e.g. "U   /V  =|1".
            l << label(groesse + QString::number(p)) + "|" + label(index + QString::number(p));
        }
        return l;
    }

    Werkzeugumgebung u;
    FakeDialoge dialoge;
    Form3 f{u.o_formel, dialoge, u.rueckgabe()};
};

const QStringList kZ = {"U   /V  =|1", "I     /A +|1", "I     /A|2",
                        "U   /V  =|2", "I     /A +|1", "I     /A|2"};
const QStringList kY = {"I     /A  =|1", "U   /V  +|1", "U   /V|2",
                        "I     /A  =|2", "U   /V  +|1", "U   /V|2"};

}  // namespace

TEST_F(Form3Test, ZnachYMitGleichungenUndStellen) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Zweitorparameter"));
    EXPECT_EQ(ausgaben(), QStringList({"100", "100", "100", "100"}));
    EXPECT_EQ(label("Labelma0"), QStringLiteral("Z"));
    EXPECT_EQ(gleichung("LabelUIl", "LabelIL"), kZ);
    EXPECT_EQ(gleichung("LabelUIR", "LabelIR"), kZ);

    // Z = [[2, 1], [1, 2]] has determinant 3, so its inverse Y is [[2/3, -1/3], [-1/3, 2/3]]; only
    // the output side's equations switch to Y.
    eingeben({"2", "1", "1", "2"});
    hoch(f.satz(1));
    EXPECT_EQ(label("Labelma1"), QStringLiteral("Y"));
    EXPECT_EQ(ausgaben(), QStringList({"0,667", "-0,333", "-0,333", "0,667"}));
    EXPECT_EQ(gleichung("LabelUIR", "LabelIR"), kY);
    EXPECT_EQ(gleichung("LabelUIl", "LabelIL"), kZ);

    menue(&f, "menu2");
    // The output rounds to two decimals, 0,667 becoming 0,67.
    EXPECT_EQ(ausgaben(), QStringList({"0,67", "-0,33", "-0,33", "0,67"}));
    menue(&f, "menu0");  // no decimals: -0,333 does not read 0
    EXPECT_EQ(ausgaben(), QStringList({"7E-01", "-3E-01", "-3E-01", "7E-01"}));

    // The A and H sets' equations.
    hoch(f.satz(1));
    EXPECT_EQ(gleichung("LabelUIR", "LabelIR"),
              QStringList({"U   /V  =|1", "U   /V  +|2", "I     /A|2", "I     /A  =|1",
                           "U   /V  +|2", "I     /A|2"}));
    // Three steps up from Z reach H on the input side.
    hoch(f.satz(0), 3);
    EXPECT_EQ(label("Labelma0"), QStringLiteral("H"));
    EXPECT_EQ(gleichung("LabelUIl", "LabelIL"),
              QStringList({"U   /V  =|1", "I     /A +|1", "U   /V|2", "I     /A  =|2",
                           "I     /A +|1", "U   /V|2"}));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(Form3Test, ZnachAundZurueck) {
    // Z = [[4, 2], [1, 3]] has determinant 4·3 - 2·1 = 10; with Z21 = 1 the A entries are 4, 10, 1
    // and 3 in size, signed as the expected values show, and converting back yields Z.
    eingeben({"4", "2", "1", "3"});
    hoch(f.satz(1), 2);
    EXPECT_EQ(label("Labelma1"), QStringLiteral("A"));
    EXPECT_EQ(ausgaben(), QStringList({"4", "-10", "1", "-3"}));
    eingeben(ausgaben());
    hoch(f.satz(0), 2);  // input A, output A: repeated
    EXPECT_EQ(ausgaben(), QStringList({"4", "-10", "1", "-3"}));
    runter(f.satz(1), 2);  // output Z
    EXPECT_EQ(ausgaben(), QStringList({"4", "2", "1", "3"}));
}

TEST_F(Form3Test, TastenUndEnter) {
    // Keys are filtered: "i", "I" and "J" become "j", "." becomes ",", "e" becomes "E", and other
    // letters such as "x" are dropped.
    tippen(f.eingabe(0), "3+i4");
    EXPECT_EQ(f.eingabe(0)->text(), QStringLiteral("3+j4"));
    tippen(f.eingabe(1), "2.5e1I");
    EXPECT_EQ(f.eingabe(1)->text(), QStringLiteral("2,5E1j"));
    tippen(f.eingabe(1), "1-J2x");
    EXPECT_EQ(f.eingabe(1)->text(), QStringLiteral("1-j2"));
    enter(f.eingabe(0));  // Z to Z: the input, rounded
    // Entries 2 and 3 were not typed, so their outputs stay at 100.
    EXPECT_EQ(ausgaben(), QStringList({"3+j4", "1-j2", "100", "100"}));
}

TEST_F(Form3Test, DivisionDurchNullMeldetUndLaesstDieAusgabe) {
    // With Z21 = 0 the determinant is still 1·3 - 2·0 = 3, so Y works while A, which divides by
    // Z21, fails.
    eingeben({"1", "2", "0", "3"});
    hoch(f.satz(1));  // Y: fine
    const QStringList y = ausgaben();
    hoch(f.satz(1));  // A needs 1 / Z21
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].text,
              QStringLiteral("Fehler bei der komplexen Division aufgetreten"));
    EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Elvaris"));
    // The failed conversion keeps the Y numbers although the label already reads A.
    EXPECT_EQ(ausgaben(), y);
    EXPECT_EQ(label("Labelma1"), QStringLiteral("A"));
    // The next conversion starts afresh.
    tippen(f.eingabe(2), "1");
    enter(f.eingabe(2));
    EXPECT_EQ(ausgaben(), QStringList({"1", "-1", "1", "-3"}));
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);
}
