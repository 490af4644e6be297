// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "tools/Bedienung.h"
#include "tools/fenster/Form2.h"

namespace {

// Ring values as the up-downs count them; the names match the field texts, e.g. value 1 shows
// "Braun = 1", and 12 shows "Kein Ring".
constexpr int kSchwarz = 0, kBraun = 1, kRot = 2, kGruen = 5, kViolett = 7, kSilber = 10,
              kGold = 11, kKeinRing = 12;

class Form2Test : public ::testing::Test {
protected:
    void SetUp() override { f.show(); }
    // Labels 6, 8 and 9 hold the value and the upper and lower tolerance lines.
    QStringList texte() const {
        return {f.ziffer(6)->text(), f.ziffer(8)->text(), f.ziffer(9)->text()};
    }
    // Steps ring k with its arrows until it shows `wert`.
    void stellen(int k, int wert) {
        // The 30-step cap ends the loop when a ring skips or clamps short of wert; the ASSERT then
        // reports ring k.
        for (int i = 0; i < 30 && f.ring(k)->value() != wert; ++i) {
            f.ring(k)->value() < wert ? hoch(f.ring(k)) : runter(f.ring(k));
        }
        ASSERT_EQ(f.ring(k)->value(), wert) << k;
    }

    Werkzeugumgebung u;
    // Declared before f, so the colour table exists when Form2 is constructed with it.
    Farbtabelle farben = f_farbtabelle();
    Form2 f{farben, u.rueckgabe()};
};

}  // namespace

TEST_F(Form2Test, Oeffnungszustand) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Widerstands-Farbcode"));
    // Rings 0 and 1 are brown digits, ring 2 a brown multiplier and ring 4 at 20 %: 11·10^1 = 110
    // Ohm, 110·1,2 = 132 and 110·0,8 = 88.
    EXPECT_EQ(f.ziffer(7)->text(), QStringLiteral("Nennwert: 110 Ohm"));
    EXPECT_EQ(texte(),
              QStringList({"110 Ohm", "Obere Toleranz: 132 Ohm", "Untere Toleranz: 88 Ohm"}));
    EXPECT_EQ(f.ziffer(0)->text() + f.ziffer(1)->text() + f.ziffer(4)->text() + f.ziffer(3)->text(),
              QStringLiteral("11*101"));
    // With no ring 3 there are only two digits, so the third digit label stays hidden.
    EXPECT_TRUE(f.ziffer(2)->isHidden());
    EXPECT_EQ(f.ringfeld(0)->text(), QStringLiteral("Braun = 1"));
    EXPECT_EQ(f.ringfeld(3)->text(), QStringLiteral("Kein Ring"));
    EXPECT_EQ(f.ringfeld(4)->text(), QStringLiteral("20 %"));
}

TEST_F(Form2Test, Beispiele) {
    struct Fall {
        std::array<int, 5> ringe;
        const char* wert;
        const char* oben;
        const char* unten;
    };
    // Worked cases: 10·10^2 = 1 kOhm at 5 % gives 1,05 and 0,95; 47·10^-1 = 4,7 Ohm at 20 %; with
    // ring 3 set, ring 2 is a third digit and ring 3 the multiplier, 100·10^1 = 1 kOhm at 1 %;
    // 10·10^-2 = 0,1 Ohm; 999·10^9 = 999 GOhm, and 20 % above is 1198,8.
    const Fall faelle[] = {
        {{kBraun, kSchwarz, kRot, kKeinRing, kGold}, "1 kOhm", "1,05 kOhm", "0,95 kOhm"},
        {{4, kViolett, kGold, kKeinRing, kKeinRing}, "4,7 Ohm", "5,64 Ohm", "3,76 Ohm"},
        {{kBraun, kSchwarz, kSchwarz, kBraun, kBraun}, "1 kOhm", "1,01 kOhm", "0,99 kOhm"},
        {{kBraun, kSchwarz, kSilber, kKeinRing, kKeinRing}, "0,1 Ohm", "0,12 Ohm", "0,08 Ohm"},
        {{9, 9, 9, 9, kKeinRing}, "999 GOhm", "1198,8 GOhm", "799,2 GOhm"},
    };
    for (const Fall& fall : faelle) {
        // Ring 3 goes first because it decides whether ring 2 is a multiplier or a digit, and a
        // digit ring 2 cannot reach silver: case 4 needs silver right after case 3 left ring 3 at
        // brown.
        for (int k : {3, 0, 1, 2, 4}) {
            stellen(k, fall.ringe[static_cast<std::size_t>(k)]);
        }
        EXPECT_EQ(texte(), QStringList({QString::fromUtf8(fall.wert),
                                        QStringLiteral("Obere Toleranz: ") + fall.oben,
                                        QStringLiteral("Untere Toleranz: ") + fall.unten}))
            << fall.wert;
    }
    // The last case sets ring 3, so the third digit label is shown and holds 9.
    EXPECT_FALSE(f.ziffer(2)->isHidden());
    EXPECT_EQ(f.ziffer(2)->text(), QStringLiteral("9"));
}

TEST_F(Form2Test, GrenzenUndSpruenge) {
    runter(f.ring(0));  // ring 1 can't be black
    EXPECT_EQ(f.ring(0)->value(), kBraun);

    // The tolerance ring skips the colours without a tolerance.
    stellen(4, kRot);
    // Up from red skips to green, value 5, which reads 0,5 %; down from green returns straight to
    // red.
    hoch(f.ring(4));
    EXPECT_EQ(f.ring(4)->value(), kGruen);
    EXPECT_EQ(f.ringfeld(4)->text(), QStringLiteral("0,5 %"));
    runter(f.ring(4));
    EXPECT_EQ(f.ring(4)->value(), kRot);
    stellen(4, kViolett);
    // Up from violet lands on silver, value 10.
    hoch(f.ring(4));
    EXPECT_EQ(f.ring(4)->value(), kSilber);
    runter(f.ring(4));
    EXPECT_EQ(f.ring(4)->value(), kViolett);
    stellen(4, kBraun);
    runter(f.ring(4));  // black can't be chosen
    EXPECT_EQ(f.ring(4)->value(), kBraun);

    // With ring 4 set, ring 3 is a digit: silver becomes black, gold white.
    stellen(3, kBraun);
    stellen(2, 9);
    // As a digit, ring 2 wraps from 9 to black instead of going on to silver.
    hoch(f.ring(2));
    EXPECT_EQ(f.ring(2)->value(), kSchwarz);
    EXPECT_EQ(f.ringfeld(2)->text(), QStringLiteral("Schwarz = 0"));
    // Without ring 4, ring 3 is the multiplier again.
    hoch(f.ring(3), 11);
    EXPECT_EQ(f.ringfeld(3)->text(), QStringLiteral("Kein Ring"));
    EXPECT_TRUE(f.ziffer(2)->isHidden());
    // Ring 2 is the multiplier again, and gold gives the exponent -1: 11·10^-1 = 1,1 Ohm.
    stellen(2, kGold);
    EXPECT_EQ(f.ziffer(3)->text(), QStringLiteral("-1"));
    EXPECT_EQ(f.ziffer(6)->text(), QStringLiteral("1,1 Ohm"));
}

TEST_F(Form2Test, DieRingeMitFokusIstMarkiert) {
    // The pixels in the highlight colour.
    const auto hervorgehoben = [this](const QImage& bild) {
        // Counts only exact matches with the palette's highlight colour, so an unfocused ring must
        // show none of it.
        const QColor farbe = f.palette().color(QPalette::Highlight);
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                n += bild.pixelColor(x, y) == farbe ? 1 : 0;
            }
        }
        return n;
    };
    // Tab and key clicks need an active window; the ASSERT stops the test if it never becomes
    // active.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Tab moves through the five rings; the one with the focus is framed, and the arrow keys
    // step it and no other.
    f.ring(0)->setFocus();
    for (int k = 0; k < 5; ++k) {
        if (k > 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), f.ring(k)) << k;
        const QImage markiert = f.ring(k)->grab().toImage();
        // The next ring, wrapping from 4 to 0, is grabbed as the unfocused comparison.
        const QImage andere = f.ring((k + 1) % 5)->grab().toImage();
        EXPECT_GT(hervorgehoben(markiert), 0) << k;
        EXPECT_EQ(hervorgehoben(andere), 0) << k;

        std::array<int, 5> vorher{};
        for (int i = 0; i < 5; ++i) {
            vorher[static_cast<std::size_t>(i)] = f.ring(i)->value();
        }
        // Ring 0 starts at brown and cannot go down to black, so it is stepped up; the others are
        // stepped down so each must change.
        QTest::keyClick(f.ring(k), k == 0 ? Qt::Key_Up : Qt::Key_Down);
        for (int i = 0; i < 5; ++i) {
            if (i == k) {
                EXPECT_NE(f.ring(i)->value(), vorher[static_cast<std::size_t>(i)]) << k;
            } else {
                EXPECT_EQ(f.ring(i)->value(), vorher[static_cast<std::size_t>(i)]) << k;
            }
        }
    }
}
