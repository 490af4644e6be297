#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/FakeDialoge.h"
#include "tools/Bedienung.h"
#include "tools/Formzweige.h"

using Ersatzschaltung::Bild;
using Ersatzschaltung::Eingabe;

namespace {

class FormzweigeTest : public ::testing::Test {
protected:
    void SetUp() override { f.show(); }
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
    EXPECT_EQ(f.stellenText()->text(), QStringLiteral("1,1"));
    // One decimal at opening: the real part of Y, 0,001, rounds to 0.
    EXPECT_EQ(f.ykart()->text(), QStringLiteral("0+j0,0E+00"));

    hoch(f.stellen(), 2);
    EXPECT_EQ(f.stellenText()->text(), QStringLiteral("1,123"));
    EXPECT_EQ(f.zkart()->text(), QStringLiteral("1000+j0,00E+0"));
    EXPECT_EQ(f.ykart()->text(), QStringLiteral("0,001+j0,00E+0"));
    EXPECT_TRUE(f.zpol()->text().endsWith(QStringLiteral("°")));
    EXPECT_TRUE(f.reihe()->text().startsWith(QStringLiteral("1 kOhm ,")));
    EXPECT_TRUE(f.parallel()->text().startsWith(QStringLiteral("1 kOhm ,")));
    EXPECT_EQ(f.reihebild(), Bild::Widerstand);
    EXPECT_EQ(f.parallelbild(), Bild::Widerstand);
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormzweigeTest, Schaltung12) {
    hoch(f.schaltungswahl(), 11);
    EXPECT_EQ(f.schaltung(), 12);
    EXPECT_EQ(f.findChild<QLabel*>("Labelschaltung")->text(), QStringLiteral("Schaltung: 12"));
    hoch(f.stellen());
    EXPECT_EQ(f.zkart()->text(), QStringLiteral("1000-j159,15"));
    EXPECT_EQ(f.reihe()->text(), QStringLiteral("1 kOhm , 1 µF"));
    EXPECT_EQ(f.reihebild(), Bild::Kondensator);
    EXPECT_EQ(f.parallelbild(), Bild::Kondensator);

    // An inductor instead: circuit 15.
    hoch(f.schaltungswahl(), 3);
    EXPECT_EQ(f.reihebild(), Bild::Spule);
    EXPECT_TRUE(f.reihe()->text().endsWith(QStringLiteral("mH")));
}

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
    EXPECT_EQ(f.schaltung(), 20);  // the up-down stops at 20
}

TEST_F(FormzweigeTest, NullwertLeertDieErgebnisseOhneGradzeichen) {
    tippen(f.eingabe(Eingabe::F), "0");
    enter(f.eingabe(Eingabe::F));
    EXPECT_EQ(ergebnisse(), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(f.reihebild(), Bild::Widerstand);
    EXPECT_EQ(f.parallelbild(), Bild::Widerstand);
    // A zero L2 is accepted.
    tippen(f.eingabe(Eingabe::F), "1");
    tippen(f.eingabe(Eingabe::L2), "0");
    hoch(f.schaltungswahl(), 8);  // circuit 9: L1 + L2
    EXPECT_FALSE(f.zkart()->text().isEmpty());
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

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
    tippen(f.eingabe(Eingabe::R2), "1E3");
    runter(f.einheit(Eingabe::R2));
    EXPECT_EQ(f.einheitText(Eingabe::R2)->text(), QStringLiteral("Ohm"));
    hoch(f.schaltungswahl(), 6);  // circuit 7: R1 + R2 = 1 kOhm + 1000 Ohm
    EXPECT_EQ(f.zkart()->text(), QStringLiteral("2000+j0,0E+00"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormzweigeTest, TastenfilterUndLaenge) {
    tippen(f.eingabe(Eingabe::R1), "-5.5e2+j");
    EXPECT_EQ(f.eingabe(Eingabe::R1)->text(), QStringLiteral("5,5E2"));
    tippen(f.eingabe(Eingabe::C1), "1234567");
    EXPECT_EQ(f.eingabe(Eingabe::C1)->text(), QStringLiteral("123456"));
    hoch(f.einheit(Eingabe::R1), 5);
    EXPECT_EQ(f.einheitText(Eingabe::R1)->text(), QStringLiteral("GOhm"));
}
