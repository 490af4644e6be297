// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

#include "db/Database.h"
#include "exam/PruefungGui.h"
#include "exam/Pruefungsauswahl.h"
#include "exam/Pruefungsdatei.h"
#include "exam/Pruefungsdaten.h"
#include "exam/fenster/Formtrouble.h"
#include "exam/fenster/formprufung.h"
#include "media/fenster/Anhaenge.h"
#include "media/fenster/FormVideo.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {

using K = Medienknopf;

// What a task of the exam enables (also "Tip", which stays hidden there), what its key hides
// while the exam runs, and what a click on each of its attachments starts.
struct Schritt {
    const char* aufgabe;
    std::vector<K> aktiv;
    std::vector<K> verborgen;
    std::vector<std::pair<K, const char*>> klicks;
};

// The demo's tasks with attachments, in the exam's order (webtask). The CAD program of GS-14
// is a Windows path that does not exist here; its search has a test of its own.
const std::vector<Schritt> kSchritte = {
    {"BE-12", {K::Video}, {}, {{K::Video, "Video video/kondensator_laden.avi"}}},
    {"GS-00",
     {K::Bild1, K::Html, K::Url},
     {K::Bild1},
     {{K::Html, "Öffnen HTML/ohmsches_gesetz.htm"},
      {K::Url, "Öffnen https://de.wikipedia.org/wiki/Ohmsches_Gesetz"}}},
    {"GS-14", {K::Bild1, K::Cad, K::Tip}, {}, {}},
    {"WS-00", {K::Animation}, {}, {{K::Animation, "Öffnen animation/zeigerdiagramm.htm"}}},
    {"WS-02", {K::Ton}, {}, {{K::Ton, "Ton wave/kammerton_a.wav"}}},
};

class PruefungsanhaengeTest : public PruefungGui {
protected:
    void SetUp() override {
        PruefungGui::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        medienKopieren(arbeit);
        datei = anhangspruefung();
        a = compiler();
        dialoge.antwortenDatei.push_back(datei);
        klick(a->knopf("Command2"));  // "Prüfung laden"
        dialoge.gezeigt.clear();
    }

    // An exam file of the demo's tasks with attachments, made as the compiler makes one. The
    // key of GS-00 hides "Bild 1" until the exam is evaluated (the demo's keys hide nothing).
    QString anhangspruefung() {
        QStringList bedingung;
        for (const Schritt& s : kSchritte) {
            bedingung << QStringLiteral("freieantwort = '%1'").arg(s.aufgabe);
        }
        Pruefungsanweisungen anweisungen;
        anweisungen.kopie = QStringLiteral("SELECT * INTO ") + arbeit.path() +
                            QStringLiteral("\\prufung.01 FROM 01 WHERE ") +
                            bedingung.join(QStringLiteral(" OR "));
        auto db = Database::oeffnen(demo);
        const QString ziel = arbeit.filePath("anhaenge.psw");
        f_pruefungAblegen(
            f_pruefungZusammenstellen(*db, arbeit.path(), anweisungen, 100, Pruefungsdaten{}),
            ziel);
        Database::oeffnen(ziel)->ausfuehren(
            "UPDATE 01 SET Schluessel = '100000000' WHERE freieantwort = 'GS-00'");
        return ziel;
    }

    Pruefungsfenster* starten(const char* knopf) {
        klick(a->knopf(knopf));
        w = a->laufFenster();
        return w;
    }
    QString aktuell() const { return w->lauf().aktuell().freieantwort; }
    using PruefungGui::klick;
    void klick(K k) { klick(w->mmKnopf(k)); }
    // ">": the next task in either run.
    void weiter() { PruefungGui::klick(w->navigationsknopf(3)); }

    // What was started, in order, with paths relative to the working folder.
    QStringList gestartet() const {
        const QDir ordner(arbeit.path());
        QStringList l;
        for (const QUrl& u : medien->geoeffnet) {
            l << "Öffnen " +
                     (u.isLocalFile() ? ordner.relativeFilePath(u.toLocalFile()) : u.toString());
        }
        for (const QString& t : medien->toene) {
            l << "Ton " + ordner.relativeFilePath(t);
        }
        for (const QString& v : medien->videos) {
            l << "Video " + ordner.relativeFilePath(v);
        }
        for (const auto& p : medien->gestartet) {
            l << "Programm " + p.programm + " " + p.argumente.join(' ');
        }
        return l;
    }

    // The bar of the task on screen: enabled as its fields say; shown are the buttons up to
    // "URL" but "Tip", "Notiz" and those `verborgen`; there is no "Formeln".
    void leistePruefen(const std::vector<K>& aktiv, const std::vector<K>& verborgen) {
        SCOPED_TRACE(aktuell().toStdString());
        EXPECT_EQ(w->mmKnopf(K::Formeln), nullptr);
        EXPECT_EQ(w->findChild<QPushButton*>("Commandmultimedia11"), nullptr);
        for (int i = 0; i <= static_cast<int>(K::Url); ++i) {
            const auto k = static_cast<K>(i);
            QPushButton* b = w->mmKnopf(k);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(),
                      QString::fromLatin1(kMultimediaTitel[static_cast<std::size_t>(i)]));
            const bool sichtbar =
                k != K::Tip && k != K::Notiz &&
                std::find(verborgen.begin(), verborgen.end(), k) == verborgen.end();
            EXPECT_EQ(b->isVisible(), sichtbar) << b->text().toStdString();
            if (k != K::Notiz) {
                EXPECT_EQ(b->isEnabled(), std::find(aktiv.begin(), aktiv.end(), k) != aktiv.end())
                    << b->text().toStdString();
            }
        }
    }

    // Through every task of the run with ">": the bar, then each attachment clicked. The
    // video's window closes again before the next click.
    void jedenKnopfKlicken() {
        for (std::size_t n = 0; n < kSchritte.size(); ++n) {
            const Schritt& s = kSchritte[n];
            ASSERT_EQ(aktuell(), QString::fromLatin1(s.aufgabe));
            // The keys show "CAD" while the task is to be answered.
            leistePruefen(s.aktiv, s.verborgen);
            // A picture button shows its picture again in the size that fits, after a click on
            // the picture had switched it to its stored size; it starts nothing.
            for (K k : {K::Bild1, K::Bild2, K::Bild3}) {
                if (w->mmKnopf(k)->isEnabled() && w->mmKnopf(k)->isVisible()) {
                    QFrame* rahmen = w->ansicht()->bildRahmen();
                    const QSize passend = rahmen->size();
                    QTest::mouseClick(w->ansicht()->bildLabel(), Qt::LeftButton);
                    ASSERT_NE(rahmen->size(), passend);
                    medien->vergessen();
                    klick(k);
                    EXPECT_EQ(rahmen->size(), passend);
                    EXPECT_FALSE(w->ansicht()->bildLabel()->pixmap().isNull());
                    EXPECT_EQ(medien->anzahl(), 0);
                }
            }
            for (const auto& [knopf, erwartet] : s.klicks) {
                medien->vergessen();
                klick(knopf);
                EXPECT_EQ(gestartet(), QStringList({QString::fromUtf8(erwartet)}));
                if (FormVideo* video = haupt->anhaenge().video()) {
                    EXPECT_EQ(video->windowTitle(), "kondensator_laden.avi");
                    EXPECT_FALSE(haupt->isEnabled());
                    video->close();
                    EXPECT_TRUE(haupt->isEnabled());
                }
            }
            if (n + 1 < kSchritte.size()) {
                weiter();
            }
        }
        EXPECT_EQ(dialoge.meldungen(), QStringList());
    }

    // From the first task with ">" through an evaluated exam or a review: every bar.
    void evaluiertDurchgehen(const std::vector<K>& verborgen) {
        for (const Schritt& s : kSchritte) {
            ASSERT_EQ(aktuell(), QString::fromLatin1(s.aufgabe));
            leistePruefen(s.aktiv, verborgen);
            weiter();
        }
    }

    frmselect* a = nullptr;
    QString datei;
    Pruefungsfenster* w = nullptr;
};

}  // namespace

TEST_F(PruefungsanhaengeTest, NormalerLaufAuswertungUndNachbereitung) {
    ASSERT_NE(starten("CommandPrufung"), nullptr);
    ASSERT_EQ(w->lauf().i_aufgabenzahl, 5);
    jedenKnopfKlicken();

    // After the evaluation the buttons the keys hid are shown, "CAD" too.
    dialoge.antwortenFrage.push_back(true);
    klick(w->losungsknopf());
    ASSERT_TRUE(w->lauf().ausgewertet());
    bild(haupt.get(), "pruefung-anhaenge");
    evaluiertDurchgehen({});

    // A review opens with "CAD" hidden, for the database types in use; keys hide nothing.
    w->menue("menubeenden")->trigger();
    ASSERT_NE(starten("Command4"), nullptr);
    evaluiertDurchgehen({K::Cad});
    // A file that is missing says so with the program's title, and nothing starts.
    QDir(arbeit.filePath("wave")).removeRecursively();
    medien->vergessen();
    dialoge.gezeigt.clear();
    klick(K::Ton);
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Die Sequenz kammerton_a.wav konnte nicht gefunden werden"}));
    EXPECT_EQ(dialoge.gezeigt.back().titel, "Elvaris");
    EXPECT_EQ(medien->anzahl(), 0);
}

TEST_F(PruefungsanhaengeTest, SchwererLaufBisZurAuswertung) {
    ASSERT_NE(starten("CommandTrouble"), nullptr);
    jedenKnopfKlicken();
    dialoge.antwortenFrage.push_back(true);
    weiter();  // ">" on the last task ends the run
    ASSERT_TRUE(w->lauf().ausgewertet());
    evaluiertDurchgehen({});
    // After the evaluation the attachments can still be opened.
    klick(w->navigationsknopf(0));
    medien->vergessen();
    klick(K::Video);
    EXPECT_EQ(gestartet(), QStringList({"Video video/kondensator_laden.avi"}));
    ASSERT_NE(haupt->anhaenge().video(), nullptr);
    haupt->anhaenge().video()->close();
}

// The stored CAD program is missing: the user is asked for it, and the choice goes into the
// exam file's task, also when the hard run's clock moved on while the dialog was open.
TEST_F(PruefungsanhaengeTest, CadProgrammInDerPruefungsdatei) {
    ASSERT_NE(starten("CommandTrouble"), nullptr);
    weiter();
    weiter();
    ASSERT_EQ(aktuell(), "GS-14");
    bild(haupt.get(), "pruefung-schwer-anhaenge");

    dialoge.antwortenDatei = {std::nullopt};
    klick(K::Cad);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].text,
              " CAD-Programm schaltplan.exe nicht gefunden!\nSuchen Sie bitte selbst bzw. "
              "installieren Sie es auf Ihrem PC!");
    EXPECT_EQ(dialoge.gezeigt[0].titel, "Elvaris");
    EXPECT_EQ(dialoge.gezeigt[1].art, "oeffnen");
    EXPECT_EQ(dialoge.gezeigt[1].titel, "CAD-Programm schaltplan.exe suchen");
    const QString gespeichert = "C:\\Programme\\Schaltplan\\schaltplan.exe";
    EXPECT_EQ(gelesen(datei, "GS-14", "Animationspfad").toString(), gespeichert);

    // The task's 180 seconds run out while the user searches.
    const QString programm = arbeit.filePath("schaltplan");
    schreiben(programm, "#!/bin/sh\n");
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dialoge.antwortenDatei = {programm};
    dialoge.waehrendDateidialog = [this] {
        for (int i = 0; i < 180; ++i) {
            w->uhrTick();
        }
    };
    klick(K::Cad);
    dialoge.waehrendDateidialog = nullptr;
    EXPECT_EQ(aktuell(), "WS-00");  // the task on screen stays current
    EXPECT_EQ(gelesen(datei, "GS-14", "Animationspfad").toString(), programm);
    EXPECT_EQ(gelesen(datei, "WS-00", "Animationspfad").toString(), "");
    EXPECT_TRUE(medien->gestartet.empty());  // not started in this click
    // The task database the exam was made from keeps its own path.
    EXPECT_EQ(gelesen(demo, "GS-14", "Animationspfad").toString(), gespeichert);

    // After the run the program found is started with its parameter file.
    dialoge.antwortenFrage.push_back(true);
    weiter();
    weiter();
    ASSERT_TRUE(w->lauf().ausgewertet());
    weiter();
    weiter();
    ASSERT_EQ(aktuell(), "GS-14");
    dialoge.antwortenWahl = {0};
    klick(K::Cad);
    EXPECT_EQ(gestartet(), QStringList({"Programm " + programm + " spannungsteiler.sch"}));
}
