// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "app/AppState.h"
#include "app/fenster/Formeinstellung.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/FakeMedienstart.h"
#include "common/Fixture.h"
#include "db/Database.h"
#include "learn/LernGui.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"
#include "ui/fenster/UpDown.h"

namespace {

// The fixture builds update files from the demo and drives the Aktualisieren menu entry through
// the fake dialogs.
class AktualisierenTest : public LernGui {
protected:
    AktualisierenTest() : LernGui(6) {}
    // The next edition of the demo: its first ten tasks, one of them solved before, and
    // other basic data of the publisher.
    QString patchBauen() {
        // The whole demo is read as JSON and only its first ten tasks are kept. The one whose
        // answer is GS-00 gets nutzung 2, so the patch carries a counter of its own.
        QJsonObject q = f_datenbankAuslesen(demo);
        QJsonArray aufgaben;
        for (int i = 0; i < 10; ++i) {
            QJsonObject a = q.value("aufgaben").toArray().at(i).toObject();
            if (a.value("freieantwort") == "GS-00") {
                a.insert("nutzung", 2);
            }
            aufgaben.append(a);
        }
        q.insert("aufgaben", aufgaben);
        // The patch's basic data differ in subject, grade limits and name, so the test can see
        // which of them the update keeps.
        q.insert("grunddaten", QJsonObject{{"fach", "Ausgabe 2"},
                                           {"notengrenze", QJsonArray{1, 2, 3, 4, 5, 6}},
                                           {"name", "Verlag"}});
        return bauen(arbeit, q, "ausgabe2.ptc");
    }
    // The file answer is queued before the trigger, since the action asks the fake file dialog for
    // the patch.
    void aktualisieren(const QString& patch) {
        dialoge.antwortenDatei.push_back(patch);
        haupt->aktion(elvaris::Menue::Aktualisieren)->trigger();
    }
};

}  // namespace

TEST_F(AktualisierenTest, BehaeltEinstellungenUndErsetztAufgaben) {
    ASSERT_TRUE(haupt->aktion(elvaris::Menue::Aktualisieren)->isEnabled());
    const QString patch = patchBauen();
    const QByteArray vorher = inhalt(demo);

    // Cancelled: nothing changes.
    dialoge.antwortenDatei.push_back(std::nullopt);
    haupt->aktion(elvaris::Menue::Aktualisieren)->trigger();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].titel, "Datenbank öffnen");
    EXPECT_EQ(dialoge.gezeigt[0].text, "patch.ptc|Daten (*.ptc)|*.ptc");
    EXPECT_EQ(inhalt(demo), vorher);

    // The learner's settings.
    dialoge.antwortenEingabe.push_back("tolk");
    haupt->aktion(elvaris::Menue::Einstellungen)->trigger();
    Formeinstellung* f = haupt->einstellungen();
    ASSERT_NE(f, nullptr);
    // One step down on the first up-down and a name typed into the second person field change the
    // learner's settings, which the update must keep.
    QTest::mouseClick(f->aufab(0)->runter(), Qt::LeftButton);
    QTest::keyClicks(f->person(1), "Muster");
    QTest::mouseClick(f->speichernKnopf(), Qt::LeftButton);
    // The learning window is open, so the update has to refresh it as well.
    haupt->lernenBefehl();
    dialoge.gezeigt.clear();

    aktualisieren(patch);
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Daten wurden aktualisiert"}));
    EXPECT_EQ(dialoge.gezeigt.back().titel, "Elvaris");
    EXPECT_EQ(st.s_datenbank, demo);
    // Grade limit, name and subject stay the learner's and the demo's, not the patch's 1, Verlag
    // and Ausgabe 2.
    EXPECT_EQ(st.grunddaten.i_notengrenze[0], 94);
    EXPECT_EQ(st.grunddaten.s_name, "Muster");
    EXPECT_EQ(st.grunddaten.s_fach, "Elektrotechnik (Demo)");
    // The learning window works on the new tasks, shown as before.
    Formlernen* lernen = haupt->lernfenster();
    ASSERT_NE(lernen, nullptr);
    EXPECT_TRUE(lernen->isVisible());
    EXPECT_EQ(st.i_aufgabenzahl, 10);
    // The patch's first task is now the current one.
    EXPECT_EQ(lernen->sitzung().aktuell().freieantwort, "BE-01");
    // The statistics start from the patch's counters.
    QTest::mouseClick(lernen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTest::mouseClick(lernen->findChild<QPushButton*>("Command6"), Qt::LeftButton);
    EXPECT_EQ(lernen->statistik()->item(0, 2)->text(), "1");

    // Another start: the new tasks with the learner's settings.
    haupt.reset();
    AppState st2;
    FakeDialoge dialoge2;
    auto neu = programm(st2, dialoge2);
    ASSERT_TRUE(neu->datenbankOeffnen(demo));
    EXPECT_EQ(st2.grunddaten.i_notengrenze[0], 94);
    EXPECT_EQ(st2.grunddaten.s_name, "Muster");
    neu->lernenBefehl();
    EXPECT_EQ(st2.i_aufgabenzahl, 10);
}

TEST_F(AktualisierenTest, FehlgeschlagenerPatchLaesstDieDatenbank) {
    const QByteArray vorher = inhalt(demo);
    const QString text = arbeit.filePath("kaputt.ptc");
    // The three bad patches are a text file, a patch without table "01", and a patch whose table
    // "01" lacks the column Aufgabe.
    schreiben(text, "Das ist keine Datenbank.\n");
    const QString ohne01 = arbeit.filePath("ohne01.ptc");
    QFile::copy(patchBauen(), ohne01);
    Database::oeffnen(ohne01)->ausfuehrenNativ("DROP TABLE \"01\"");
    // Without the question field the program ended when it showed the first task.
    const QString ohneAufgabe = arbeit.filePath("ohneAufgabe.ptc");
    QFile::copy(patchBauen(), ohneAufgabe);
    Database::oeffnen(ohneAufgabe)->ausfuehrenNativ("ALTER TABLE \"01\" DROP COLUMN Aufgabe");

    for (const QString& patch : {text, ohne01, ohneAufgabe}) {
        SCOPED_TRACE(patch.toStdString());
        dialoge.gezeigt.clear();
        aktualisieren(patch);
        ASSERT_EQ(dialoge.meldungen().size(), 1);
        const QString m = dialoge.meldungen().first();
        // The message names the file with native separators and may go on after this prefix.
        EXPECT_TRUE(m.startsWith("Die Datenbank wurde nicht aktualisiert.\nDie Datei " +
                                 QDir::toNativeSeparators(patch) + " ist keine Aufgabendatenbank"))
            << m.toStdString();
        EXPECT_EQ(inhalt(demo), vorher);
        // The demo's 36 tasks are still loaded after every failed attempt.
        EXPECT_EQ(st.i_aufgabenzahl, 36);
    }
    // The learning window goes on with the database as it was.
    Formlernen* lernen = haupt->lernfenster();
    // Moving on in the learning window still reaches the old demo's next task.
    QTest::mouseClick(lernen->navigationsknopf(3), Qt::LeftButton);
    EXPECT_EQ(lernen->sitzung().aktuell().freieantwort, "BE-02");
}
