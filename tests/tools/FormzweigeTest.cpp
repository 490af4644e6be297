// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/FakeDialoge.h"
#include "tools/Bedienung.h"
#include "tools/fenster/Formzweige.h"

using Ersatzschaltung::Bild;
using Ersatzschaltung::Eingabe;

namespace {

// Fixture that gives every test its own Werkzeugumgebung, FakeDialoge and Formzweige window. The
// members are declared in this order so that u and dialoge are built before f, whose initializer
// uses both.
class FormzweigeTest : public ::testing::Test {
protected:
    // The window is shown before each test so that visibility checks, such as isVisible after an
    // invalid input, see a live widget.
    void SetUp() override { f.show(); }
    // Returns the six result texts in a fixed order: Z cartesian, Z polar, Y cartesian, Y polar,
    // series, parallel. Tests compare the whole list, so any changed or cleared field is caught.
    QStringList ergebnisse() const {
        return {f.zkart()->text(), f.zpol()->text(),  f.ykart()->text(),
                f.ypol()->text(),  f.reihe()->text(), f.parallel()->text()};
    }

    Werkzeugumgebung u;
    FakeDialoge dialoge;
    Formzweige f{u.o_formel, dialoge, u.rueckgabe()};
};

}  // namespace

TEST_F(FormzweigeTest, OeffnungUndSchaltung1) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Äquivalente Schaltungen"));
    EXPECT_EQ(f.findChild<QLabel*>("Labelschaltung")->text(), QStringLiteral("Schaltung: 1"));
    EXPECT_FALSE(f.schaltbild()->pixmap().isNull());
    EXPECT_EQ(f.einheitText(Eingabe::R2)->text(), QStringLiteral("kOhm"));
    EXPECT_EQ(f.einheitText(Eingabe::C1)->text(), QStringLiteral("µF"));
    EXPECT_EQ(f.einheitText(Eingabe::L2)->text(), QStringLiteral("mH"));
    EXPECT_EQ(f.einheitText(Eingabe::F)->text(), QStringLiteral("kHz"));
    // The sample text shows how many decimals are set. At opening it is one, so "1,1".
    EXPECT_EQ(f.stellenText()->text(), QStringLiteral("1,1"));
    // One decimal at opening: Y = 0,001 S keeps its digit with the prefix.
    EXPECT_EQ(f.ykart()->text(), QStringLiteral("1 mS"));

    // Two steps up take the decimals from one to three, so the sample reads "1,123". The defaults
    // still show whole numbers because trailing zeros are dropped.
    hoch(f.stellen(), 2);
    EXPECT_EQ(f.stellenText()->text(), QStringLiteral("1,123"));
    EXPECT_EQ(f.zkart()->text(), QStringLiteral("1 kOhm"));
    EXPECT_EQ(f.ykart()->text(), QStringLiteral("1 mS"));
    EXPECT_EQ(f.zpol()->text(), QStringLiteral("1 kOhm ej0°"));
    EXPECT_EQ(f.reihe()->text(), QStringLiteral("1 kOhm"));
    EXPECT_EQ(f.parallel()->text(), QStringLiteral("1 kOhm"));
    EXPECT_EQ(f.reihebild(), Bild::Widerstand);
    EXPECT_EQ(f.parallelbild(), Bild::Widerstand);
    // Valid default values must compute without any dialog.
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormzweigeTest, Schaltung12) {
    // Eleven steps up from circuit 1 land on circuit 12.
    hoch(f.schaltungswahl(), 11);
    EXPECT_EQ(f.schaltung(), 12);
    EXPECT_EQ(f.findChild<QLabel*>("Labelschaltung")->text(), QStringLiteral("Schaltung: 12"));
    hoch(f.stellen());
    // One step up on the decimals gives two. The reactance 1/(2π·1 kHz·1 µF) = 159,155 Ohm rounds
    // to 159,15 and carries a negative sign.
    EXPECT_EQ(f.zkart()->text(), QStringLiteral("1 kOhm - j159,15 Ohm"));
    EXPECT_EQ(f.reihe()->text(), QStringLiteral("1 kOhm , 1 µF"));
    EXPECT_EQ(f.reihebild(), Bild::Kondensator);
    EXPECT_EQ(f.parallelbild(), Bild::Kondensator);

    // An inductor instead: circuit 15.
    hoch(f.schaltungswahl(), 3);
    EXPECT_EQ(f.reihebild(), Bild::Spule);
    EXPECT_TRUE(f.reihe()->text().endsWith(QStringLiteral("mH")));
}

// Steps through circuits 1 to 20 one at a time. Each drawing is compared against all earlier ones,
// so no two circuits may share a picture.
TEST_F(FormzweigeTest, JedeSchaltungHatIhrBild) {
    QList<QImage> bilder;
    for (int n = 1; n <= 20; ++n) {
        ASSERT_EQ(f.schaltung(), n);
        ASSERT_FALSE(f.schaltbild()->pixmap().isNull()) << n;
        const QImage b = f.schaltbild()->pixmap().toImage();
        EXPECT_FALSE(bilder.contains(b)) << n;  // a drawing of its own
        bilder << b;
        hoch(f.schaltungswahl());
    }
    // The last loop pass tries to step past 20, and the selection stays at 20.
    EXPECT_EQ(f.schaltung(), 20);  // the up-down stops at 20
}

TEST_F(FormzweigeTest, NullwertLeertDieErgebnisseOhneGradzeichen) {
    // Two steps from circuit 1 reach circuit 3. There a zero f must clear all six results, reset
    // both pictures to Widerstand and show exactly one message naming the circuit and f.
    hoch(f.schaltungswahl(), 2);  // circuit 3: C1 alone needs f
    tippen(f.eingabe(Eingabe::F), "0");
    enter(f.eingabe(Eingabe::F));
    EXPECT_EQ(ergebnisse(), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(f.reihebild(), Bild::Widerstand);
    EXPECT_EQ(f.parallelbild(), Bild::Widerstand);
    EXPECT_EQ(dialoge.meldungen(), QStringList({"In Schaltung 3 darf f nicht 0 sein."}));
    // A zero L2 is accepted in series with L1.
    dialoge.gezeigt.clear();
    // f is set back to a nonzero text before the switch to circuit 9 (3 + 6), so only the zero L2
    // is under test there.
    tippen(f.eingabe(Eingabe::F), "1");
    hoch(f.schaltungswahl(), 6);  // circuit 9: L1 + L2
    tippen(f.eingabe(Eingabe::L2), "0");
    enter(f.eingabe(Eingabe::L2));
    EXPECT_FALSE(f.zkart()->text().isEmpty());
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

// For each malformed R2 text, including the empty one, pressing compute must show exactly one
// "Ungültige Eingabe" dialog titled "Elvaris". The earlier results must stay unchanged and the
// window must stay open.
TEST_F(FormzweigeTest, UngueltigeEingabeLaesstDieErgebnisse) {
    const QStringList vorher = ergebnisse();
    for (const char* falsch : {"1E", ",", "1,,5", ""}) {
        dialoge.gezeigt.clear();
        tippen(f.eingabe(Eingabe::R2), QString::fromLatin1(falsch));
        klick(f.rechnenKnopf());
        ASSERT_EQ(dialoge.gezeigt.size(), 1u) << falsch;
        EXPECT_EQ(dialoge.gezeigt[0].text, QStringLiteral("Ungültige Eingabe"));
        EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Elvaris"));
        EXPECT_EQ(ergebnisse(), vorher) << falsch;
        EXPECT_TRUE(f.isVisible());
    }
    // The next calculation starts afresh.
    dialoge.gezeigt.clear();
    // "1E3" with the unit stepped down from kOhm to Ohm means 1000 Ohm. Switching to circuit 7
    // recalculates without a button click, and the result 1 kOhm + 1000 Ohm reads "2 kOhm".
    tippen(f.eingabe(Eingabe::R2), "1E3");
    runter(f.einheit(Eingabe::R2));
    EXPECT_EQ(f.einheitText(Eingabe::R2)->text(), QStringLiteral("Ohm"));
    hoch(f.schaltungswahl(), 6);  // circuit 7: R1 + R2 = 1 kOhm + 1000 Ohm
    EXPECT_EQ(f.zkart()->text(), QStringLiteral("2 kOhm"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormzweigeTest, TastenfilterUndLaenge) {
    // The key filter drops "-", "+" and "j", turns "." into "," and "e" into "E", leaving "5,5E2".
    tippen(f.eingabe(Eingabe::R1), "-5.5e2+j");
    EXPECT_EQ(f.eingabe(Eingabe::R1)->text(), QStringLiteral("5,5E2"));
    // Input is cut off after six characters.
    tippen(f.eingabe(Eingabe::C1), "1234567");
    EXPECT_EQ(f.eingabe(Eingabe::C1)->text(), QStringLiteral("123456"));
    hoch(f.einheit(Eingabe::R1), 5);
    EXPECT_EQ(f.einheitText(Eingabe::R1)->text(), QStringLiteral("GOhm"));
}

TEST_F(FormzweigeTest, JederWertMitVorsatzUndStellen) {
    // One case per row. einheit is a signed number of unit steps from the unit at opening, stellen
    // is the target number of decimals, and the last four fields are the expected Z, Y, series and
    // parallel texts.
    struct Fall {
        int schaltung;
        Eingabe eingabe;
        const char* wert;
        int einheit;  // steps from the unit at opening
        int stellen;
        const char* z;
        const char* y;
        const char* reihe;
        const char* parallel;
    };
    const Fall faelle[] = {
        {2, Eingabe::L1, "2,2", 0, 1, "j13,8 Ohm", "-j72,3 mS", "0 Ohm , 2,2 mH",
         "100 GOhm , 2,2 mH"},
        {2, Eingabe::L1, "15", 0, 2, "j94,25 Ohm", "-j10,61 mS", "0 Ohm , 15 mH",
         "100 GOhm , 15 mH"},
        {3, Eingabe::C1, "4,7", 1, 1, "-j33,9 mOhm", "j29,5 S", "0 Ohm , 4,7 mF",
         "100 GOhm , 4,7 mF"},
        {12, Eingabe::C1, "4,7", -1, 2, "1 kOhm - j33,86 kOhm", "871,32 nS + j29,51 µS",
         "1 kOhm , 4,7 nF", "1,15 MOhm , 4,7 nF"},
        {1, Eingabe::R1, "4,7", 1, 2, "4,7 MOhm", "212,77 nS", "4,7 MOhm", "4,7 MOhm"},
        {13, Eingabe::R1, "1", 0, 3, "24,705 Ohm - j155,223 Ohm", "1 mS + j6,283 mS",
         "24,705 Ohm , 1,025 µF", "1 kOhm , 1 µF"},
    };
    for (const Fall& fall : faelle) {
        // A fresh window per case, so the circuit, unit and decimals start from their opening
        // values.
        Formzweige z{u.o_formel, dialoge, u.rueckgabe()};
        z.show();
        hoch(z.schaltungswahl(), fall.schaltung - 1);
        tippen(z.eingabe(fall.eingabe), QString::fromUtf8(fall.wert));
        // Only one of the two calls gets a positive count, so a negative einheit moves the unit
        // down and a positive one moves it up.
        hoch(z.einheit(fall.eingabe), std::max(0, fall.einheit));
        runter(z.einheit(fall.eingabe), std::max(0, -fall.einheit));
        // The decimals start at one, so stellen − 1 steps up or 1 − stellen steps down reach the
        // target.
        hoch(z.stellen(), fall.stellen - 1);
        runter(z.stellen(), 1 - fall.stellen);
        klick(z.rechnenKnopf());
        EXPECT_EQ(QStringList({z.zkart()->text(), z.ykart()->text(), z.reihe()->text(),
                               z.parallel()->text()}),
                  QStringList({QString::fromUtf8(fall.z), QString::fromUtf8(fall.y),
                               QString::fromUtf8(fall.reihe), QString::fromUtf8(fall.parallel)}))
            << fall.schaltung << " " << fall.wert;
    }
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormzweigeTest, NurGenutzteTeileMuessenUngleichNullSein) {
    // An empty meldung means the circuit must still compute with the listed inputs at zero.
    // Otherwise exactly that message must appear and every result must be empty.
    struct Fall {
        int schaltung;
        std::vector<Eingabe> null;
        const char* meldung;  // empty: computed
    };
    const Fall faelle[] = {
        {1, {Eingabe::C1, Eingabe::C2, Eingabe::L1, Eingabe::F}, ""},
        {12, {Eingabe::C2, Eingabe::L1, Eingabe::L2}, ""},
        {3, {Eingabe::R1, Eingabe::L1}, ""},
        {7, {Eingabe::R2}, ""},  // in series a zero R2 drops out
        {9, {Eingabe::L2}, ""},
        {1, {Eingabe::R1}, "In Schaltung 1 darf R1 nicht 0 sein."},
        {4, {Eingabe::C2}, "In Schaltung 4 darf C2 nicht 0 sein."},
        {6, {Eingabe::R2}, "In Schaltung 6 darf R2 nicht 0 sein."},
        {8, {Eingabe::L2}, "In Schaltung 8 darf L2 nicht 0 sein."},
        {10, {Eingabe::L1}, "In Schaltung 10 darf L1 nicht 0 sein."},
        {15, {Eingabe::F}, "In Schaltung 15 darf f nicht 0 sein."},
        {20,
         {Eingabe::R1, Eingabe::C1, Eingabe::F},
         "In Schaltung 20 dürfen R1, C1 und f nicht 0 sein."},
    };
    for (const Fall& fall : faelle) {
        Formzweige z{u.o_formel, dialoge, u.rueckgabe()};
        z.show();
        hoch(z.schaltungswahl(), fall.schaltung - 1);
        for (Eingabe e : fall.null) {
            tippen(z.eingabe(e), "0");
        }
        // Dialogs from earlier cases are cleared so that meldungen sees only this click.
        dialoge.gezeigt.clear();
        klick(z.rechnenKnopf());
        // The six texts are joined, so the string is empty only if every field is empty.
        const QString alle = z.zkart()->text() + z.zpol()->text() + z.ykart()->text() +
                             z.ypol()->text() + z.reihe()->text() + z.parallel()->text();
        if (*fall.meldung == '\0') {
            EXPECT_TRUE(dialoge.gezeigt.empty()) << fall.schaltung;
            EXPECT_FALSE(z.zkart()->text().isEmpty()) << fall.schaltung;
            EXPECT_FALSE(z.parallel()->text().isEmpty()) << fall.schaltung;
        } else {
            EXPECT_EQ(dialoge.meldungen(), QStringList({QString::fromUtf8(fall.meldung)}));
            EXPECT_EQ(alle, QString()) << fall.schaltung;
        }
    }
}
