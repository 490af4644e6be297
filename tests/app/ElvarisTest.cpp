// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/Fixture.h"
#include "common/Fremddateien.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Nutzungslog.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "learn/Lernsitzung.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"

namespace {

class ElvarisTest : public ::testing::Test {
protected:
    void SetUp() override {
        demo = demoKopieren(arbeit);
        ASSERT_FALSE(demo.isEmpty());
    }
    std::unique_ptr<elvaris> starten(QList<Laufwerk> laufwerke = {}, bool sound = false) {
        auto w = std::make_unique<elvaris>(
            st, dialoge, zufall,
            elvaris::Umgebung{[laufwerke] { return laufwerke; }, [sound] { return sound; }});
        w->starten(arbeit.path());
        return w;
    }
    QStringList logzeilen() const { return logereignisse(arbeit.path()); }
    bool aktiv(elvaris& w, elvaris::Menue m) { return w.aktion(m)->isEnabled(); }

    QTemporaryDir arbeit;
    QString demo;
    AppState st;
    FakeDialoge dialoge;
    Zufall zufall{3};
};

}  // namespace

TEST_F(ElvarisTest, StartOhneCdUndSoundkarte) {
    auto w = starten();
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Keine CD im Laufwerk", "Leider keine Soundkarte vorhanden"}));
    EXPECT_EQ(dialoge.gezeigt.front().titel, QStringLiteral("Elvaris"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Elvaris"));
    EXPECT_EQ(w->size(), QSize(820, 620));
    EXPECT_EQ(st.grunddaten.s_pfadbilder, arbeit.path() + "/Bilder/");
    EXPECT_TRUE(st.grunddaten.s_cdbilder.isEmpty());
    EXPECT_EQ(st.s_auswahlsql, QStringLiteral("SELECT * FROM 01 ORDER BY webtask"));
    EXPECT_EQ(st.i_rechnerliste, 20);
    ASSERT_NE(st.o_formel, nullptr);
    EXPECT_FALSE(st.o_formel->bo_generalfehler);
    EXPECT_DOUBLE_EQ(st.o_formel->f_Esuchen(1666, 96), 1650);  // E-series filled at start-up
    // The power's own message reaches the user through the program's dialogs.
    dialoge.gezeigt.clear();
    st.o_formel->f_formelAuswertungEinfach("y=(-8)^0.5//x;1;1;1");
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Fehler bei Potenz aufgetreten -8^0.5"}));
    EXPECT_EQ(dialoge.gezeigt.back().titel, QStringLiteral("Elvaris"));
    EXPECT_EQ(w->farbtabelle()[12].s_farbname, QStringLiteral("Kein Ring"));
    EXPECT_TRUE(aktiv(*w, elvaris::Menue::Oeffnen));
    EXPECT_TRUE(aktiv(*w, elvaris::Menue::Beenden));
    for (auto m : {elvaris::Menue::Aktualisieren, elvaris::Menue::Lernen, elvaris::Menue::Pruefung,
                   elvaris::Menue::Einstellungen, elvaris::Menue::Hilfe}) {
        EXPECT_FALSE(aktiv(*w, m));
    }
    // "&Prüfung" is shown from the start and enabled with "&Lernen".
    EXPECT_TRUE(w->aktion(elvaris::Menue::Pruefung)->isVisible());
}

TEST_F(ElvarisTest, DatenCdSetztOrdnerUndTitel) {
    QTemporaryDir cd;
    QFile marke(cd.filePath("ssw.txt"));
    ASSERT_TRUE(marke.open(QIODevice::WriteOnly));
    auto w = starten({Laufwerk{cd.path(), "DATEN", "iso9660", true}}, true);
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(st.grunddaten.s_cdbilder, cd.path() + "/Bilder/");
    EXPECT_NE(w->windowTitle(), QStringLiteral("Elvaris"));
}

TEST_F(ElvarisTest, OeffnenLiestListenUndLegtSicherungAn) {
    auto w = starten();
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei.push_back(std::nullopt);  // cancelled first
    w->oeffnenBefehl();
    EXPECT_TRUE(st.s_datenbank.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(arbeit.filePath("sicherung.sss")));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Datenbank öffnen"));
    EXPECT_EQ(dialoge.gezeigt[0].text, QStringLiteral("*.ssw|Daten (*.ssw)|*.ssw"));

    // The backup is the file as it was before the lists renewed its sort keys.
    const QByteArray demoVorher = inhalt(demo);
    dialoge.antwortenDatei.push_back(demo);
    w->oeffnenBefehl();
    EXPECT_TRUE(w->urteilAbwarten());  // checked and backed up beside the first task
    EXPECT_EQ(st.s_datenbank, demo);
    EXPECT_EQ(dialoge.meldungen(), QStringList());
    EXPECT_EQ(st.listen.stichworte.first(), QStringLiteral("ALLE"));
    EXPECT_EQ(st.grunddaten.s_fach, QStringLiteral("Elektrotechnik (Demo)"));
    EXPECT_NE(st.themen.baum.knoten("0H"), nullptr);
    EXPECT_EQ(inhalt(arbeit.filePath("sicherung.sss")), demoVorher);
    EXPECT_EQ(logzeilen(), QStringList({"Login: " + demo}));

    // A second opening replaces the backup with the current file.
    const QString andere = bauen(arbeit, kleineQuelle(), "klein.ssw");
    const QByteArray andereVorher = inhalt(andere);
    ASSERT_TRUE(w->datenbankOeffnen(andere));
    EXPECT_TRUE(w->urteilAbwarten());
    EXPECT_EQ(inhalt(arbeit.filePath("sicherung.sss")), andereVorher);
    EXPECT_EQ(st.grunddaten.s_fach, QStringLiteral("Elektrotechnik"));
}

TEST_F(ElvarisTest, SchlechteDateienAendernNichts) {
    auto w = starten();
    ASSERT_TRUE(w->datenbankOeffnen(demo));
    ASSERT_TRUE(w->urteilAbwarten());
    const QString sicherung = arbeit.filePath("sicherung.sss");
    const QByteArray guteSicherung = inhalt(sicherung);
    const QStringList stichworte = st.listen.stichworte;
    const QByteArray gut = inhalt(demo);
    ASSERT_GT(gut.size(), 5 * 16384);

    QByteArray beschaedigt = gut;
    for (int i = 0; i < 16384; ++i) {
        beschaedigt[3 * 16384 + i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    QByteArray ohne01;
    {
        const QString p = arbeit.filePath("ohne01.tmp");
        Database::anlegen(p)->ausfuehrenNativ("CREATE TABLE x (a)");
        ohne01 = inhalt(p);
        QFile::remove(p);
    }
    struct Fall {
        const char* name;
        QByteArray daten;  // empty name in `art`: the file is written with these bytes
        const char* art;   // "datei", "fehlt", "ordner", "lesen"
        const char* meldung;
        const char* grund;
    };
    const char* stichwortliste = " Fehler beim Aufstellen der Stichwortlisten\n";
    const Fall faelle[] = {
        {"leer.ssw", QByteArray(), "datei", stichwortliste, "ist leer (0 Byte)."},
        {"halb.ssw", gut.left(5 * 16384), "datei", stichwortliste, "ist unvollständig"},
        {"krumm.ssw", gut.left(100000), "datei", stichwortliste, "ist unvollständig"},
        {"text.ssw", "Das ist nur ein Text.\r\n", "datei", stichwortliste,
         "ist keine Elvaris-Datenbank."},
        {"kaputt.ssw", beschaedigt, "datei", stichwortliste, "ist beschädigt"},
        {"ohne01.ssw", ohne01, "datei", stichwortliste, "Die Tabelle 01 fehlt in der Datenbank"},
        {"fehlt.ssw", QByteArray(), "fehlt", stichwortliste, "wurde nicht gefunden."},
        {"ordner.ssw", QByteArray(), "ordner", stichwortliste, "ist ein Ordner"},
        {"geheim.ssw", gut, "lesen", stichwortliste, "keine Leseberechtigung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString p = arbeit.filePath(f.name);
        const QString art = QString::fromLatin1(f.art);
        if (art == "ordner") {
            ASSERT_TRUE(QDir(arbeit.path()).mkdir(f.name));
        } else if (art != "fehlt") {
            schreiben(p, f.daten);
        }
        if (art == "lesen") {
            if (::geteuid() == 0) {
                continue;  // permissions do not bind the superuser
            }
            QFile::setPermissions(p, QFileDevice::WriteOwner);
        }
        dialoge.gezeigt.clear();
        EXPECT_FALSE(w->datenbankOeffnen(p));
        ASSERT_EQ(dialoge.meldungen().size(), 1);
        const QString m = dialoge.meldungen().first();
        // The procedure's own text, then the file and the reason on the second line.
        EXPECT_TRUE(m.startsWith(QString::fromUtf8(f.meldung))) << m.toStdString();
        EXPECT_TRUE(m.contains(QDir::toNativeSeparators(p))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(f.grund))) << m.toStdString();
        EXPECT_EQ(dialoge.gezeigt.back().titel, QString());
        // Nothing changed: the previous database is open with its lists, the backup is the
        // good copy, the bad file is as it was.
        EXPECT_EQ(st.s_datenbank, demo);
        EXPECT_EQ(st.listen.stichworte, stichworte);
        EXPECT_EQ(w->lernfenster()->datenbank(), demo);
        EXPECT_EQ(inhalt(sicherung), guteSicherung);
        if (art == "datei") {
            EXPECT_EQ(inhalt(p), f.daten);
        }
        EXPECT_EQ(QFileInfo::exists(p), art != "fehlt");
        EXPECT_EQ(QFileInfo(p).isDir(), art == "ordner");
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    EXPECT_EQ(inhalt(demo), gut);
    // No temporary file is left beside the backup.
    EXPECT_EQ(QDir(arbeit.path()).entryList({".sicherung*"}, QDir::Files | QDir::Hidden),
              QStringList());
}

// A database that lacks a table or field the program reads, or whose topic tree it cannot
// read, is refused with its message before the backup is replaced; the program stays on the
// database it had (a missing field used to end the program when the first task was shown).
TEST_F(ElvarisTest, UnvollstaendigeDatenbankWirdAbgewiesen) {
    auto w = starten();
    ASSERT_TRUE(w->datenbankOeffnen(demo));
    ASSERT_TRUE(w->urteilAbwarten());
    const QByteArray sicherung = inhalt(arbeit.filePath("sicherung.sss"));
    for (const Fremddatenbank& f : fremddatenbanken()) {
        SCOPED_TRACE(f.name);
        const QString p = fremddatenbankBauen(arbeit, f);
        const QByteArray vorher = inhalt(p);
        dialoge.gezeigt.clear();
        EXPECT_FALSE(w->datenbankOeffnen(p));
        ASSERT_EQ(dialoge.meldungen().size(), 1);
        const QString m = dialoge.meldungen().first();
        EXPECT_TRUE(m.startsWith(QString::fromUtf8(f.meldung))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(f.grund))) << m.toStdString();
        EXPECT_TRUE(m.contains(QDir::toNativeSeparators(p))) << m.toStdString();
        EXPECT_EQ(st.s_datenbank, demo);
        EXPECT_EQ(w->lernfenster()->datenbank(), demo);
        EXPECT_EQ(inhalt(arbeit.filePath("sicherung.sss")), sicherung);
        EXPECT_EQ(inhalt(p), vorher);
    }
    EXPECT_TRUE(w->lernfenster()->sitzung().hatAufgabe());
}

// Copies left by a crash while the backup or a patch was being written go at the next start
// and at the next opening of that database.
TEST_F(ElvarisTest, ResteAbgestuerzterErsetzungenVerschwinden) {
    const pid_t tot = [] {
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::_exit(0);
        }
        ::waitpid(kind, nullptr, 0);
        return kind;
    }();
    ASSERT_TRUE(QDir(arbeit.path()).mkdir("kurs"));
    const QString kurs = bauen(arbeit, kleineQuelle(), "kurs/klein.ssw");
    const QString sicherungsrest =
        arbeit.filePath(QStringLiteral(".sicherung.sss.neu-%1-0").arg(tot));
    const QString patchrest = arbeit.filePath(QStringLiteral("kurs/.klein.ssw.neu-%1-2").arg(tot));
    for (const QString& r : {sicherungsrest, patchrest}) {
        schreiben(r, QByteArray(1 << 16, 'x'));
    }
    auto w = starten();
    EXPECT_FALSE(QFileInfo::exists(sicherungsrest));
    EXPECT_TRUE(QFileInfo::exists(patchrest));
    ASSERT_TRUE(w->datenbankOeffnen(kurs));
    EXPECT_FALSE(QFileInfo::exists(patchrest));
    ASSERT_TRUE(w->urteilAbwarten());  // the backup being written beside is no leftover
    EXPECT_EQ(QDir(arbeit.path()).entryList({".*neu*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ElvarisTest, SchadenInDerMitteErreichtWederSicherungNochDatei) {
    auto w = starten();
    ASSERT_TRUE(w->datenbankOeffnen(demo));
    ASSERT_TRUE(w->urteilAbwarten());
    const QString sicherung = arbeit.filePath("sicherung.sss");
    const QByteArray guteSicherung = inhalt(sicherung);
    ASSERT_EQ(guteSicherung, inhalt(demo));
    // Copies of the demo damaged in a page of their middle that neither the lists nor the
    // first task read (the index of the selections): found by the check alone. Without answer
    // markers to reset, the first task shows before the verdict; with them, the run start
    // would write, so the verdict is awaited first.
    struct Fall {
        const char* name;
        bool zuRuecksetzen;
    };
    QHash<QString, QByteArray> beschaedigt;
    for (const Fall& f : {Fall{"vorher.ssw", true}, Fall{"nachher.ssw", false}}) {
        SCOPED_TRACE(f.name);
        const QString p = arbeit.filePath(f.name);
        ASSERT_TRUE(QFile::copy(demo, p));
        if (f.zuRuecksetzen) {
            Database::oeffnen(p)->ausfuehrenNativ("UPDATE \"01\" SET mark = 1 WHERE rowid = 3");
        }
        const int seite = wurzelseite(p, "auswahl");
        ASSERT_GT(seite, 1);
        ASSERT_LT(seite, QFileInfo(p).size() / 16384);
        seiteStoeren(p, seite);
        beschaedigt[p] = inhalt(p);
        dialoge.gezeigt.clear();

        if (f.zuRuecksetzen) {
            EXPECT_FALSE(w->datenbankOeffnen(p));
            EXPECT_EQ(st.s_datenbank, demo);  // nothing changed: the demo stays open
            EXPECT_EQ(w->lernfenster()->datenbank(), demo);
        } else {
            ASSERT_TRUE(w->datenbankOeffnen(p));
            ASSERT_NE(w->lernfenster(), nullptr);
            EXPECT_EQ(w->lernfenster()->datenbank(), p);
            EXPECT_TRUE(w->lernfenster()->sitzung().hatAufgabe());
            EXPECT_TRUE(dialoge.meldungen().isEmpty());
            // A change before the verdict waits for it and is refused with its reason.
            try {
                w->lernfenster()->sitzung().alsAusgewertet();
                ADD_FAILURE();
            } catch (const Fehler& e) {
                EXPECT_TRUE(e.text().contains("ist beschädigt")) << e.text().toStdString();
            }
            // The verdict comes by itself and closes the database.
            EXPECT_TRUE(QTest::qWaitFor([&] { return st.datenbankpruefung == nullptr; }, 10000));
            EXPECT_TRUE(st.s_datenbank.isEmpty());
            EXPECT_FALSE(w->aktion(elvaris::Menue::Lernen)->isEnabled());
        }
        ASSERT_FALSE(dialoge.meldungen().isEmpty());
        const QString m = dialoge.meldungen().last();
        EXPECT_TRUE(m.startsWith(" Fehler beim Aufstellen der Stichwortlisten\nDie Datei " +
                                 QDir::toNativeSeparators(p) + " ist beschädigt: "))
            << m.toStdString();
        EXPECT_EQ(dialoge.gezeigt.back().titel, QString());
        EXPECT_EQ(inhalt(p), beschaedigt[p]);
        EXPECT_EQ(inhalt(sicherung), guteSicherung);
    }
    // The end of the program writes nothing into them either, and prepares nothing from them.
    w.reset();
    for (auto it = beschaedigt.cbegin(); it != beschaedigt.cend(); ++it) {
        EXPECT_EQ(inhalt(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(inhalt(sicherung), guteSicherung);
    EXPECT_FALSE(QFileInfo::exists(arbeit.filePath("sicherung.vorrat")));
    EXPECT_EQ(QDir(arbeit.path()).entryList({".sicherung*"}, QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(ElvarisTest, BekannteDateiOhnePruefungMitVorbereiteterSicherung) {
    const QString sicherung = arbeit.filePath("sicherung.sss");
    const QString vorrat = arbeit.filePath("sicherung.vorrat");
    QByteArray beimOeffnen;
    {
        auto w = starten();
        ASSERT_TRUE(w->datenbankOeffnen(demo));
        EXPECT_NE(st.datenbankpruefung, nullptr);  // unknown: checked beside the first task
        ASSERT_TRUE(w->urteilAbwarten());
        beimOeffnen = inhalt(demo);
        EXPECT_EQ(inhalt(sicherung), beimOeffnen);
        w->lernfenster()->sitzung().alsAusgewertet();  // the learner works
    }
    // The clean end reset the run's markers, checked the changed file and prepared the next
    // backup from it; until the next opening the backup stays the file as it was opened.
    EXPECT_FALSE(Lernsitzung::startSchreibt(demo));
    const QByteArray amEnde = inhalt(demo);
    ASSERT_NE(amEnde, beimOeffnen);
    EXPECT_EQ(inhalt(sicherung), beimOeffnen);
    EXPECT_EQ(inhalt(vorrat), amEnde);

    // Found as it was left: no check, and the prepared copy becomes the backup.
    auto w = starten();
    ASSERT_TRUE(w->datenbankOeffnen(demo));
    EXPECT_EQ(st.datenbankpruefung, nullptr);
    EXPECT_EQ(inhalt(sicherung), amEnde);
    EXPECT_FALSE(QFileInfo::exists(vorrat));
    // The backup it replaced is freed at the end, not before the first task.
    const QString alt = arbeit.filePath("sicherung.alt");
    EXPECT_EQ(inhalt(alt), beimOeffnen);
    EXPECT_EQ(w->lernfenster()->datenbank(), demo);
    w.reset();
    EXPECT_FALSE(QFileInfo::exists(alt));
    EXPECT_EQ(inhalt(demo), amEnde);  // nothing to reset, nothing changed: nothing to prepare
    EXPECT_FALSE(QFileInfo::exists(vorrat));

    // Damaged since, with size and time of change put back: known no more, checked, refused.
    seiteStoeren(demo, wurzelseite(demo, "auswahl"));
    const QByteArray beschaedigt = inhalt(demo);
    w = starten();
    dialoge.gezeigt.clear();
    w->datenbankOeffnen(demo);
    EXPECT_FALSE(w->urteilAbwarten());
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().contains("ist beschädigt"));
    EXPECT_EQ(inhalt(sicherung), amEnde);
    EXPECT_EQ(inhalt(demo), beschaedigt);
    w.reset();
    EXPECT_EQ(inhalt(demo), beschaedigt);
    EXPECT_EQ(inhalt(sicherung), amEnde);
    EXPECT_FALSE(QFileInfo::exists(vorrat));
}

TEST_F(ElvarisTest, SicherungNichtAnlegbar) {
    auto w = starten();
    // The backup's place is taken by a folder: the backup fails after the first task showed,
    // and the database closes again with the reason.
    ASSERT_TRUE(QDir(arbeit.path()).mkdir("sicherung.sss"));
    EXPECT_TRUE(w->datenbankOeffnen(demo));
    EXPECT_FALSE(w->urteilAbwarten());
    ASSERT_EQ(dialoge.meldungen().size(), 3);
    EXPECT_TRUE(dialoge.meldungen().last().startsWith(
        "Die Sicherungskopie " + QDir::toNativeSeparators(arbeit.filePath("sicherung.sss")) +
        " kann nicht angelegt werden.\n"))
        << dialoge.meldungen().last().toStdString();
    EXPECT_TRUE(st.s_datenbank.isEmpty());
    EXPECT_FALSE(w->aktion(elvaris::Menue::Lernen)->isEnabled());
}

TEST_F(ElvarisTest, BeendenSchreibtLogoutDasSchliessfeldNicht) {
    {
        auto w = starten();
        w->show();
        w->close();
    }
    EXPECT_TRUE(logzeilen().isEmpty());
    auto w = starten();
    w->show();
    w->beendenBefehl();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(st.o_formel, nullptr);  // released with the main window
    EXPECT_EQ(logzeilen(), QStringList({"Logout total"}));
}

// A course on a read-only share: the learner is offered a copy of their own, learns from it, and
// finds it again, with its progress, whenever they open the original.
TEST_F(ElvarisTest, SchreibgeschuetzteDatenbankWirdEigeneKopie) {
    QTemporaryDir freigabe;
    const QString original = freigabe.filePath("demo.ssw");
    ASSERT_TRUE(QFile::copy(demo, original));
    ASSERT_TRUE(QDir(freigabe.path()).mkdir("Bilder"));
    const QFileDevice::Permissions nurLesen =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(original, nurLesen));
    const QByteArray gut = inhalt(original);
    auto w = starten();
    const QString frage = QStringLiteral(
        "Diese Datenbank ist schreibgeschützt. Eine eigene Kopie im Arbeitsordner anlegen und "
        "damit lernen?");

    // "Nein": nothing is opened, nothing copied.
    dialoge.gezeigt.clear();
    dialoge.antwortenFrage.push_back(false);
    EXPECT_FALSE(w->datenbankOeffnen(original));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, "frage");
    EXPECT_EQ(dialoge.gezeigt[0].text, frage);
    EXPECT_EQ(dialoge.gezeigt[0].titel, "Elvaris");
    EXPECT_TRUE(st.s_datenbank.isEmpty());
    EXPECT_FALSE(w->aktion(elvaris::Menue::Lernen)->isEnabled());

    // "Ja": the copy beside the learner's own demo gets a name of its own and is learned from.
    dialoge.gezeigt.clear();
    dialoge.antwortenFrage.push_back(true);
    ASSERT_TRUE(w->datenbankOeffnen(original));
    const QString kopie = arbeit.filePath("demo (2).ssw");
    EXPECT_EQ(st.s_datenbank, kopie);
    EXPECT_EQ(st.s_datenbankOriginal, original);
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join('|').toStdString();
    EXPECT_TRUE(QFileInfo(kopie).isWritable());
    EXPECT_EQ(inhalt(original), gut);
    EXPECT_EQ(inhalt(demo).size(), gut.size());  // the learner's own demo stays where it was
    EXPECT_TRUE(w->statuszeile()->text().contains("demo (2).ssw (eigene Kopie von " +
                                                  QDir::toNativeSeparators(original) + ")"))
        << w->statuszeile()->text().toStdString();
    // Pictures are looked for beside the original, not beside the copy.
    EXPECT_EQ(st.medienbasis(kopie), original);
    EXPECT_TRUE(w->lernfenster()->bildordner().contains(freigabe.filePath("Bilder") + "/"))
        << w->lernfenster()->bildordner().join('|').toStdString();

    // Progress in the copy; the original opened again (by another start) opens the copy.
    Database::oeffnen(kopie)->ausfuehrenNativ("UPDATE \"01\" SET nutzung = 7");
    dialoge.gezeigt.clear();
    AppState st2;
    elvaris w2(st2, dialoge, zufall,
               elvaris::Umgebung{[] { return QList<Laufwerk>{}; }, [] { return false; }});
    w2.starten(arbeit.path());
    dialoge.gezeigt.clear();
    ASSERT_TRUE(w2.datenbankOeffnen(original));
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(st2.s_datenbank, kopie);
    EXPECT_TRUE(w2.statuszeile()->text().contains("eigene Kopie von"));
    EXPECT_EQ(Database::oeffnen(kopie)
                  ->oeffneRecordset("SELECT MIN(nutzung) AS n FROM 01", Database::Art::Snapshot)
                  ->feld("n")
                  .toInt(),
              7);
    // The copy opened directly still knows its original.
    ASSERT_TRUE(w2.datenbankOeffnen(kopie));
    EXPECT_EQ(st2.s_datenbankOriginal, original);

    // A copy the learner deleted is offered anew; one that cannot be opened is not kept.
    ASSERT_TRUE(QFile::remove(kopie));
    const QString kaputt = freigabe.filePath("kaputt.ssw");
    schreiben(kaputt, "Das ist keine Datenbank.");
    ASSERT_TRUE(QFile::setPermissions(kaputt, nurLesen));
    dialoge.gezeigt.clear();
    dialoge.antwortenFrage.push_back(true);
    EXPECT_FALSE(w2.datenbankOeffnen(kaputt));
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(arbeit.filePath("kaputt.ssw")));
    dialoge.antwortenFrage.push_back(true);
    ASSERT_TRUE(w2.datenbankOeffnen(original));
    EXPECT_EQ(st2.s_datenbank, kopie);
    EXPECT_EQ(Database::oeffnen(kopie)
                  ->oeffneRecordset("SELECT MAX(nutzung) AS n FROM 01", Database::Art::Snapshot)
                  ->feld("n")
                  .toInt(),
              0);  // a fresh copy of the original, without the deleted copy's progress
    QFile::setPermissions(original, nurLesen | QFileDevice::WriteOwner);
    QFile::setPermissions(kaputt, nurLesen | QFileDevice::WriteOwner);
}
