// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/Fixture.h"
#include "exam/Pruefungsfixture.h"
#include "exam/Raumfixture.h"
#include "exam/fenster/FormPruefungsstart.h"
#include "exam/fenster/Pruefungsfenster.h"
#include "exam/fenster/frmselect.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"

namespace {

// The program as the file manager starts it: a file named on its command line, no database
// opened before.
class StartdateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        demo = demoKopieren(arbeit);
        ASSERT_FALSE(demo.isEmpty());
        haupt = std::make_unique<elvaris>(
            st, dialoge, zufall,
            elvaris::Umgebung{[] { return QList<Laufwerk>{}; }, [] { return true; }});
        haupt->starten(arbeit.path());
        haupt->show();
        QApplication::setActiveWindow(haupt.get());
        dialoge.gezeigt.clear();
    }
    QWidget* aktivesFenster() const {
        QMdiSubWindow* s = haupt->mdi()->activeSubWindow();
        return s != nullptr && s->isVisible() ? s->widget() : nullptr;
    }

    QTemporaryDir arbeit;
    QString demo;
    AppState st;
    FakeDialoge dialoge;
    Zufall zufall{4};
    std::unique_ptr<elvaris> haupt;
};

}  // namespace

TEST_F(StartdateiTest, DatenbankZeigtGleichDieErsteAufgabe) {
    haupt->startdateiOeffnen(demo);
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(st.s_datenbank, demo);
    Formlernen* lernen = haupt->lernfenster();
    ASSERT_NE(lernen, nullptr);
    EXPECT_EQ(aktivesFenster(), lernen);
    EXPECT_TRUE(lernen->isVisible());
    ASSERT_TRUE(lernen->sitzung().hatAufgabe());
    EXPECT_EQ(lernen->sitzung().zeile(), 0);
    EXPECT_EQ(lernen->sitzung().aktuell().freieantwort, QStringLiteral("BE-01"));  // by webtask
}

TEST_F(StartdateiTest, PruefungOeffnetImPruefungsgenerator) {
    const QString pruefung = bauen(arbeit, pruefungsquelle(), "sechs.psw");
    haupt->startdateiOeffnen(pruefung);
    frmselect* a = haupt->pruefungsauswahl();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(aktivesFenster(), a);
    // Loaded as "Prüfung laden" loads it: the runs can start at once.
    EXPECT_EQ(st.pruefung.s_pruefungsdatei, pruefung);
    EXPECT_TRUE(a->pruefungslabel()->text().contains(pruefung));
    EXPECT_TRUE(a->knopf("CommandPrufung")->isEnabled());
    EXPECT_TRUE(a->knopf("CommandTrouble")->isEnabled());
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join('|').toStdString();
    // Nothing to compile from before a task database is open; once one is, it can.
    EXPECT_TRUE(st.s_datenbank.isEmpty());
    EXPECT_FALSE(a->knopf("Command5")->isEnabled());
    ASSERT_TRUE(haupt->datenbankOeffnen(demo));
    EXPECT_TRUE(a->knopf("Command5")->isEnabled());
    EXPECT_NE(a->knoten("Alle Themen"), nullptr);
    EXPECT_EQ(st.pruefung.s_pruefungsdatei, pruefung);

    // A file that is no exam is reported as "Prüfung laden" reports it.
    const QString kaputt = arbeit.filePath("kaputt.psw");
    schreiben(kaputt, "kein SQLite");
    dialoge.gezeigt.clear();
    haupt->startdateiOeffnen(kaputt);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().startsWith("Fehler beim Laden der Prüfung"));
    EXPECT_EQ(st.pruefung.s_pruefungsdatei, pruefung);
}

TEST_F(StartdateiTest, FreigegebenePruefungGehtZumPrueflingsstart) {
    // An exam released for an exam room is the candidate's, not the compiler's: the
    // candidate's start opens on it, and no exam is loaded for compiling.
    Pruefungsraum raum(8, 4, 2);
    ASSERT_EQ(raum.freigabe.dateien.size(), 2);
    const QString datei = raum.freigabe.dateien.at(1);
    haupt->startdateiOeffnen(datei);
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join('|').toStdString();
    FormPruefungsstart* s = haupt->pruefungsstart();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->beginnenKnopf()->isEnabled());
    EXPECT_TRUE(st.pruefung.s_pruefungsdatei.isEmpty());
    EXPECT_TRUE(haupt->pruefungsauswahl() == nullptr || !haupt->pruefungsauswahl()->isVisible());

    // The candidate starts it as after "Prüfung ablegen…": the run is on that version.
    s->name()->setText("Berg");
    s->vorname()->setText("Kim");
    s->gruppe()->setText("E1A");
    s->normal()->setChecked(true);
    s->beginnenKlick();
    ASSERT_NE(haupt->raumlauf(), nullptr) << dialoge.meldungen().join('|').toStdString();
    EXPECT_EQ(haupt->raumlauf()->lauf().i_aufgabenzahl, 4);
}

TEST_F(StartdateiTest, PatchFragtNachDerDatenbank) {
    QJsonObject q = f_datenbankAuslesen(demo);
    QJsonArray aufgaben;
    for (int i = 0; i < 3; ++i) {
        aufgaben.append(q.value("aufgaben").toArray().at(i));
    }
    q.insert("aufgaben", aufgaben);
    const QString patch = bauen(arbeit, q, "ausgabe2.ptc");
    const QByteArray vorher = inhalt(demo);

    // "Abbrechen": nothing is opened, nothing changes.
    dialoge.antwortenDatei.push_back(std::nullopt);
    EXPECT_FALSE(haupt->patchAnbieten(patch));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, "oeffnen");
    EXPECT_EQ(dialoge.gezeigt[0].titel, "Welche Datenbank mit ausgabe2.ptc aktualisieren?");
    EXPECT_EQ(dialoge.gezeigt[0].text, "*.ssw|Daten (*.ssw)|*.ssw");
    EXPECT_TRUE(st.s_datenbank.isEmpty());
    EXPECT_EQ(inhalt(demo), vorher);
    EXPECT_FALSE(haupt->aktion(elvaris::Menue::Lernen)->isEnabled());

    // The learner names the demo: it is opened, updated and shown with its new tasks.
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei.push_back(demo);
    haupt->startdateiOeffnen(patch);
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Daten wurden aktualisiert"}));
    EXPECT_EQ(st.s_datenbank, demo);
    Formlernen* lernen = haupt->lernfenster();
    ASSERT_NE(lernen, nullptr);
    EXPECT_EQ(aktivesFenster(), lernen);
    EXPECT_EQ(lernen->sitzung().anzahl(), 3);

    // With a database open, that one is offered first.
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei.push_back(std::nullopt);
    EXPECT_FALSE(haupt->patchAnbieten(patch));
    EXPECT_EQ(dialoge.gezeigt[0].text, "demo.ssw|Daten (*.ssw)|*.ssw");
}

TEST_F(StartdateiTest, NeuereDemoNachFrage) {
    // The package's data: the demo the learner's copy came from, then a newer one.
    QTemporaryDir paket;
    const QString geteilt = paket.filePath("demo.ssw");
    ASSERT_TRUE(QFile::copy(demo, geteilt));
    EXPECT_FALSE(haupt->demoAnbieten(paket.path()));  // first start: noted, nothing asked
    EXPECT_TRUE(dialoge.gezeigt.empty());
    const QByteArray lernstand = "mein Lernstand";
    schreiben(demo, lernstand);

    const auto neuereDemo = [&](const QByteArray& text, int tage) {
        QFile::remove(geteilt);
        schreiben(geteilt, text);
        QFile f(geteilt);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTimeUtc().addDays(tage),
                      QFileDevice::FileModificationTime);
    };
    // "Nein": the learner keeps their copy, and is not asked about that demo again.
    neuereDemo("Demo 2", 1);
    dialoge.antwortenFrage.push_back(false);
    EXPECT_FALSE(haupt->demoAnbieten(paket.path()));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    const QString alt =
        QStringLiteral("demo-bis-%1.ssw").arg(QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(dialoge.gezeigt[0].text,
              "Mit dieser Programmversion ist eine neuere Demo-Datenbank gekommen. Die neue Demo "
              "übernehmen?\n\nIhre bisherige Demo mit Ihrem Lernstand bleibt als " +
                  alt + " im Arbeitsordner erhalten.");
    EXPECT_EQ(inhalt(demo), lernstand);
    EXPECT_FALSE(haupt->demoAnbieten(paket.path()));
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);

    // "Ja" to the next one: the new demo in place, the old copy beside it.
    neuereDemo("Demo 3", 2);
    dialoge.antwortenFrage.push_back(true);
    EXPECT_TRUE(haupt->demoAnbieten(paket.path()));
    EXPECT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(inhalt(demo), "Demo 3");
    EXPECT_EQ(inhalt(arbeit.filePath(alt)), lernstand);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}
