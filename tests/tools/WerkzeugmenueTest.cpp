// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/Fixture.h"
#include "learn/LernGui.h"
#include "learn/fenster/Formlernen.h"
#include "tools/Bedienung.h"
#include "tools/fenster/Formgauss.h"
#include "ui/Zufall.h"

namespace {

class WerkzeugmenueTest : public LernGui {
protected:
    // The fixture is built with the argument 5 and supplies the learning window `lernen`, the
    // recorded dialogs `dialoge` and the helpers `menue`, `tippen` and `klick` used below.
    WerkzeugmenueTest() : LernGui(5) {}
};

}  // namespace

TEST_F(WerkzeugmenueTest, JederEintragOeffnetSeinWerkzeugUndGibtZurueck) {
    // Each row pairs a menu action's object name with the class name and window title of the tool
    // that action must open.
    const std::tuple<const char*, const char*, const char*> eintraege[] = {
        {"menusterndreieck", "Form1", "Stern-Dreieck-Umwandlung"},
        {"menufarbcode", "Form2", "Widerstands-Farbcode"},
        {"menuereihen", "Form4", "E-Reihen"},
        {"menuzweitore", "Form3", "Zweitorparameter"},
        {"menunetzwerke", "Formgauss", "Maschenstromanalyse"},
        {"menuaquischal", "Formzweige", "Äquivalente Schaltungen"},
    };
    for (const auto& [menu, klasse, titel] : eintraege) {
        QAction* a = lernen->menue(QString::fromLatin1(menu));
        ASSERT_NE(a, nullptr) << menu;
        EXPECT_TRUE(a->isEnabled()) << menu;
        a->trigger();
        QWidget* w = lernen->werkzeug();
        ASSERT_NE(w, nullptr) << menu;
        EXPECT_STREQ(w->metaObject()->className(), klasse);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(titel));
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isEnabled()) << menu;  // the learner can work in it
        // While a tool is open the learning window stays disabled, so the tool acts modally;
        // closing the tool must enable the learning window again.
        EXPECT_FALSE(lernen->isEnabled()) << menu;
        w->close();
        EXPECT_TRUE(lernen->isEnabled()) << menu;
        // Closing only schedules the tool for deletion. Delivering the deferred deletes destroys
        // it, so `werkzeug()` is null before the next row opens another tool.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(lernen->werkzeug(), nullptr) << menu;
    }
    // None of the six tools may have raised a dialog through the fake dialog recorder.
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(WerkzeugmenueTest, NetzwerkeAusDemLernfensterRechnen) {
    menue(lernen, "menunetzwerke");
    auto* g = qobject_cast<Formgauss*>(lernen->werkzeug());
    ASSERT_NE(g, nullptr);
    // The matrix [[2,-1],[-1,2]] with source (1,0) solves to 2/3 and 1/3. The fields show these
    // times 1000, with a decimal comma and three decimals: 666,667 and 333,333.
    tippen(g->matrixfeld(0, 0), "2");
    tippen(g->matrixfeld(0, 1), "-1");
    tippen(g->matrixfeld(1, 0), "-1");
    tippen(g->matrixfeld(1, 1), "2");
    tippen(g->quellfeld(0), "1");
    klick(g->findChild<QPushButton*>("Command1"));
    EXPECT_EQ(g->loesungsfeld(0)->text(), QStringLiteral("666,667"));
    EXPECT_EQ(g->loesungsfeld(1)->text(), QStringLiteral("333,333"));
    // "&Beenden" hands back: the learning window works again, its task is untouched.
    const QString aufgabe = lernen->sitzung().aktuell().freieantwort;
    menue(g, "menubeenden");
    EXPECT_TRUE(lernen->isEnabled());
    EXPECT_EQ(lernen->sitzung().aktuell().freieantwort, aufgabe);
}
