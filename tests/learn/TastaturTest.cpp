// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "exam/fenster/frmselect.h"
#include "learn/LernGui.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {

// The learning window worked with the keyboard alone.
class TastaturTest : public LernGuiT<> {
protected:
    TastaturTest() : LernGuiT(2) {}

    // The menu that Alt and `taste` opened (closed again), and whose menu bar it belongs to.
    std::pair<QString, QMenuBar*> altTaste(QWidget* fokus, Qt::Key taste) {
        fokus->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), taste, Qt::AltModifier);
        QApplication::processEvents();
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (m == nullptr) {
            return {};
        }
        m->close();
        QApplication::processEvents();
        return {m->title(), qobject_cast<QMenuBar*>(m->parentWidget())};
    }
};

}  // namespace

TEST_F(TastaturTest, MenuesDesLernfenstersAufAltTasten) {
    QApplication::setActiveWindow(haupt.get());
    QWidget* frage = lernen->ansicht()->frage();
    // "&Datei" of the learning window wins over the main window's while it has the focus.
    const std::pair<Qt::Key, const char*> faelle[] = {
        {Qt::Key_D, "&Datei"}, {Qt::Key_T, "&Tools"}, {Qt::Key_A, "&Ansicht"}};
    for (const auto& [taste, menue] : faelle) {
        const auto [titel, leiste] = altTaste(frage, taste);
        EXPECT_EQ(titel, QString::fromUtf8(menue));
        EXPECT_EQ(leiste, lernen->menuBar()) << menue;
    }
    // Elsewhere the main window's menus answer.
    haupt->pruefungBefehl();
    frmselect* a = haupt->pruefungsauswahl();
    ASSERT_NE(a, nullptr);
    const auto [titel, leiste] = altTaste(a->baum(), Qt::Key_D);
    EXPECT_EQ(titel, "&Datei");
    EXPECT_EQ(leiste, haupt->menuBar());
}

TEST_F(TastaturTest, ThemenbaumMitLeertaste) {
    klick(lernen->findChild<QPushButton*>("Command1"));  // "Select"
    QTreeWidget* baum = lernen->baum();
    baum->setFocus();
    baum->setCurrentItem(knoten("Alle Themen"));
    QTest::keyClick(baum, Qt::Key_Space);
    EXPECT_EQ(st.themen.baum.knoten("root")->bild, 2);
    QTest::keyClick(baum, Qt::Key_Space);
    EXPECT_EQ(st.themen.baum.knoten("root")->bild, 1);

    // The exam compiler's tree too: the root chosen, there is something to save.
    haupt->pruefungBefehl();
    frmselect* a = haupt->pruefungsauswahl();
    ASSERT_NE(a, nullptr);
    a->baum()->setFocus();
    a->baum()->setCurrentItem(a->knoten("Alle Themen"));
    ASSERT_FALSE(a->knopf("Command1")->isEnabled());
    QTest::keyClick(a->baum(), Qt::Key_Space);
    EXPECT_TRUE(a->knopf("Command1")->isEnabled());
}

TEST_F(TastaturTest, MultipleChoiceMitTabUndLeertaste) {
    lernen->geheZuBezeichnung("GS-01");
    ASSERT_EQ(aktuell(), "GS-01");
    Aufgabenansicht* v = lernen->ansicht();
    QApplication::setActiveWindow(haupt.get());
    // Tab leads from the question into the answers.
    v->frage()->setFocus();
    QWidget* box = nullptr;
    for (int n = 0; n < 10 && box == nullptr && QApplication::focusWidget() != nullptr; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (int i = 0; i < kAntwortzeilen; ++i) {
            if (QApplication::focusWidget() == v->mcBox(i)) {
                box = v->mcBox(i);
            }
        }
    }
    ASSERT_NE(box, nullptr) << "keine Antwort mit Tab erreichbar";
    int i = 0;
    while (v->mcBox(i) != box) {
        ++i;
    }
    // A plain frame marks the box with the focus.
    EXPECT_EQ(v->mcBox(i)->lineWidth(), 2);
    EXPECT_EQ(v->mcBox(i)->frameShape(), QFrame::Box);
    EXPECT_FALSE(v->mcMarkiert(i));
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(v->mcMarkiert(i));
    EXPECT_EQ(lernen->sitzung().aktuell().marks[static_cast<std::size_t>(i)], 1);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(v->mcMarkiert(i));
    EXPECT_EQ(lernen->sitzung().aktuell().marks[static_cast<std::size_t>(i)], 0);
    // The next answer is one Tab further.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_EQ(v->mcBox(i)->lineWidth(), 1);
    const QString bilder = qEnvironmentVariable("ELVARIS_BILDER");
    if (!bilder.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        lernen->grab().save(bilder + "/lernen-tastatur.png");
    }
}
