// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/FakeDialoge.h"
#include "formula/Formelcompclass.h"
#include "formula/fenster/Formrechner.h"

namespace {

QPushButton* knopf(QWidget& w, const QString& text) {
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace

TEST(Formrechner, FunktionsnamenSindKeineVariablen) {
    // Every function the engine knows, written as the user writes it: only x and R1 are asked.
    Formelcompclass o_formel;
    FakeDialoge dialoge;
    Formrechner rechner(o_formel, dialoge, 20, false, nullptr);  // 20 rows, as the program has
    rechner.show();
    QTest::keyClick(rechner.formel(), Qt::Key_A, Qt::ControlModifier);  // replaces "y=x"
    QTest::keyClicks(rechner.formel(), "y=arctan(x)*R1+NUk(4;2)");
    QPushButton* neu = knopf(rechner, QStringLiteral("Variablen neu bestimmen"));
    ASSERT_NE(neu, nullptr);
    QTest::mouseClick(neu, Qt::LeftButton);
    ASSERT_EQ(rechner.variablenzahl(), 2);
    EXPECT_EQ(rechner.variable(0)->text(), QStringLiteral("R1 = "));
    EXPECT_EQ(rechner.variable(1)->text(), QStringLiteral("x = "));
    for (int i = 0; i < 2; ++i) {
        rechner.wert(i)->clear();
        QTest::keyClicks(rechner.wert(i), "2");
        QTest::keyClick(rechner.wert(i), Qt::Key_Return);
    }
    // 2 * arctan(2) + 6
    EXPECT_EQ(rechner.ergebnis()->text(), QStringLiteral("8,214 "));  // no unit after the blank
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(" / ").toStdString();
}

TEST(Formrechner, NamenMitFunktionenUndVorzeichen) {
    // Names with a lower-case "e" or a function inside are asked for whole, and a leading
    // minus reads as the answer evaluation reads it.
    struct Fall {
        const char* formel;
        std::vector<const char*> namen;  // longest first
        const char* wert;                // typed into every row
        const char* ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"P/W=Uges*Imax", {"Uges = ", "Imax = "}, "3", "9 W"},
        {"R=Rreihe+Ees", {"Rreihe = ", "Ees = "}, "2", "4 "},
        {"y=-x^2", {"x = "}, "3", "-9 "},
        {"y=2*-x^2", {"x = "}, "3", "-18 "},
    };
    for (const Fall& f : faelle) {
        Formelcompclass o_formel;
        FakeDialoge dialoge;
        Formrechner rechner(o_formel, dialoge, 20, false, nullptr);
        rechner.show();
        QTest::keyClick(rechner.formel(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rechner.formel(), f.formel);
        QTest::mouseClick(knopf(rechner, QStringLiteral("Variablen neu bestimmen")),
                          Qt::LeftButton);
        ASSERT_EQ(rechner.variablenzahl(), static_cast<int>(f.namen.size())) << f.formel;
        for (std::size_t i = 0; i < f.namen.size(); ++i) {
            EXPECT_EQ(rechner.variable(static_cast<int>(i))->text(), QString::fromUtf8(f.namen[i]))
                << f.formel;
            rechner.wert(static_cast<int>(i))->setText(QString::fromUtf8(f.wert));
        }
        QTest::keyClick(rechner.wert(0), Qt::Key_Return);
        EXPECT_EQ(rechner.ergebnis()->text(), QString::fromUtf8(f.ergebnis)) << f.formel;
        EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(" / ").toStdString();
    }
}
