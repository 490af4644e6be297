// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/FakeDialoge.h"
#include "tools/Bedienung.h"
#include "tools/fenster/Form1.h"

namespace {

// Fixture that shows a Form1 before each test; u and dialoge are declared before f, so both exist
// when f's initializer takes u.o_formel, dialoge and u.rueckgabe().
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override { f.show(); }
    // Types z[0], z[1] and z[2] into star entries 0 to 2 in order, so z needs at least three
    // items; dreieck does the same for the triangle entries.
    void stern(const QStringList& z) {
        for (int i = 0; i < 3; ++i) {
            tippen(f.sternEingabe(i), z[i]);
        }
    }
    void dreieck(const QStringList& z) {
        for (int i = 0; i < 3; ++i) {
            tippen(f.dreieckEingabe(i), z[i]);
        }
    }
    QStringList dreieckErgebnis() const {
        return {f.dreieckErgebnis(0)->text(), f.dreieckErgebnis(1)->text(),
                f.dreieckErgebnis(2)->text()};
    }
    QStringList sternErgebnis() const {
        return {f.sternErgebnis(0)->text(), f.sternErgebnis(1)->text(), f.sternErgebnis(2)->text()};
    }

    Werkzeugumgebung u;
    FakeDialoge dialoge;
    Form1 f{u.o_formel, dialoge, u.rueckgabe()};
};

}  // namespace

TEST_F(Form1Test, BeideRichtungen) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stern-Dreieck-Umwandlung"));
    EXPECT_EQ(dreieckErgebnis(), QStringList({"300", "300", "300"}));
    EXPECT_EQ(sternErgebnis(), QStringList({"33,333", "33,333", "33,333"}));

    // Star 10, 20, 30 gives the sum of products 10·20 + 20·30 + 30·10 = 1100, divided by the
    // opposite star value: 1100/30 = 36,667, 1100/10 = 110 and 1100/20 = 55.
    stern({"10", "20", "30"});
    klick(f.sternKnopf());
    EXPECT_EQ(dreieckErgebnis(), QStringList({"36,667", "110", "55"}));
    // Feeding the triangle results back and pressing Enter in an entry, not the button, must
    // return the star values exactly as typed.
    dreieck(dreieckErgebnis());
    enter(f.dreieckEingabe(2));
    EXPECT_EQ(sternErgebnis(), QStringList({"10", "20", "30"}));

    // A decimals entry recomputes both directions from the entries.
    menue(&f, "menu1");
    // Only the display drops to one decimal, so 36,667 reads 36,7 while the star side still comes
    // out as 10, 20, 30.
    EXPECT_EQ(dreieckErgebnis(), QStringList({"36,7", "110", "55"}));
    EXPECT_EQ(sternErgebnis(), QStringList({"10", "20", "30"}));

    stern({"10+j10", "10+i10", "10j10"});
    enter(f.sternEingabe(0));
    // Equal star impedances Z give 3Z in every triangle branch: 3·(10+j10) = 30+j30.
    EXPECT_EQ(dreieckErgebnis(), QStringList({"30+j30", "30+j30", "30+j30"}));
    dreieck({"30-j30", "30-j30", "30-j30"});
    klick(f.dreieckKnopf());
    // The other way each star branch is Z/3: (30-j30)/3 = 10-j10.
    EXPECT_EQ(sternErgebnis(), QStringList({"10-j10", "10-j10", "10-j10"}));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(Form1Test, FehlerLassenDieErgebnisse) {
    // A zero star value makes the triangle division fail, the triangle 1, -1, 0 sums to zero so
    // the star division fails, and "1E" is no complex number; each failure shows one message.
    stern({"0", "20", "30"});
    klick(f.sternKnopf());
    dreieck({"1", "-1", "0"});
    klick(f.dreieckKnopf());
    stern({"1E", "20", "30"});
    enter(f.sternEingabe(0));
    ASSERT_EQ(dialoge.gezeigt.size(), 3u);
    EXPECT_EQ(dialoge.gezeigt[0].text,
              QStringLiteral("Fehler bei der komplexen Division aufgetreten"));
    EXPECT_EQ(dialoge.gezeigt[1].text,
              QStringLiteral("Fehler bei der komplexen Division aufgetreten"));
    EXPECT_EQ(dialoge.gezeigt[2].text, QStringLiteral("Fehler in komplexer Zahl"));
    for (const auto& g : dialoge.gezeigt) {
        EXPECT_EQ(g.titel, QStringLiteral("Elvaris"));
    }
    // None of the three failures changes the results, which keep their opening values.
    EXPECT_EQ(dreieckErgebnis(), QStringList({"300", "300", "300"}));
    EXPECT_EQ(sternErgebnis(), QStringList({"33,333", "33,333", "33,333"}));
    // Typing is filtered: "." becomes ",", "e" becomes "E", "i" becomes "j" and "x" is dropped.
    tippen(f.sternEingabe(0), "1.5e1ix");
    EXPECT_EQ(f.sternEingabe(0)->text(), QStringLiteral("1,5E1j"));
}
