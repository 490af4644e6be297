// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The exam room as a school uses it: the teacher releases an exam into a folder, a class takes
// it seat by seat, one candidate's program breaks off and goes on, and the class overview holds
// every candidate's right result.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

#include "exam/Ergebnisdatei.h"
#include "exam/Klassenuebersicht.h"
#include "exam/PruefungGui.h"
#include "exam/Pruefungsdaten.h"
#include "exam/Pruefungsplatz.h"
#include "exam/fenster/FormFreigabe.h"
#include "exam/fenster/FormKlassenuebersicht.h"
#include "exam/fenster/FormPruefungsstart.h"
#include "exam/fenster/Formtrouble.h"
#include "exam/fenster/formprufung.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {

class PruefungsraumTest : public PruefungGui {
protected:
    void SetUp() override {
        PruefungGui::SetUp();
        raum = arbeit.filePath("Raum");
        ASSERT_TRUE(QDir().mkpath(raum));
    }
    // The teacher: "Gleichstromtechnik", ten tasks a version, released into the room.
    Freigabe freigeben(int versionen, bool zeigen) {
        frmselect* c = compiler();
        c->knotenGeklickt(c->knoten("Gleichstromtechnik"));
        c->fragenzahl()->setText("10");
        Freigabeauftrag auftrag;
        auftrag.ordner = raum;
        auftrag.name = "Gleichstrom";
        auftrag.versionen = versionen;
        auftrag.ergebnisZeigen = zeigen;
        dialoge.gezeigt.clear();
        const std::optional<Freigabe> f = c->freigeben(auftrag);
        EXPECT_TRUE(f.has_value()) << dialoge.meldungen().join(" / ").toStdString();
        klick(c->knopf("Command3"));
        return f.value_or(Freigabe{});
    }
    // A candidate at a seat: "Prüfung ablegen", the name typed, "Prüfung beginnen".
    Pruefungsfenster* beginnen(const QString& datei, const QString& name,
                               const QString& gruppe = "E1A", bool schwer = false) {
        if (!haupt->pruefungAblegen(datei)) {
            return nullptr;
        }
        FormPruefungsstart* s = haupt->pruefungsstart();
        EXPECT_NE(s, nullptr);
        s->name()->setText(name);
        s->vorname()->setText("Kim");
        s->gruppe()->setText(gruppe);
        (schwer ? s->schwer() : s->normal())->setChecked(true);
        klick(s->beginnenKnopf());
        return haupt->raumlauf();
    }
    // The first calculation of the run answered: its expected value (right) or 0,001 (wrong).
    void rechnen(Pruefungsfenster* w, const QString& vollstaendig, bool richtig) {
        int n = 0;
        while (w->lauf().aktuell().grundtyp != Grundtyp::Rechnen && n++ < 20) {
            klick(w->navigationsknopf(3));
        }
        const QString bezeichnung = w->lauf().aktuell().freieantwort;
        const Aufgabenzeile z = aufgabe(vollstaendig, bezeichnung);
        for (int i = 0; i < kAntwortzeilen; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (!w->ansicht()->wertBox(i)->isVisible()) {
                continue;
            }
            w->ansicht()->wertBox(i)->setText(richtig
                                                  ? QString::number(z.ergebnis[k]).replace('.', ',')
                                                  : QStringLiteral("0,001"));
            w->ansicht()->textBox(i)->setText(z.antwort[k]);
        }
        klick(w->navigationsknopf(0));  // leaving the task records it
    }
    // A task of the teacher's full copy, with its solutions.
    Aufgabenzeile aufgabe(const QString& vollstaendig, const QString& bezeichnung) {
        auto db = Database::oeffnen(vollstaendig);
        auto rs = db->oeffneRecordset("01", Database::Art::Snapshot);
        EXPECT_TRUE(rs->findFirst("[freieantwort] = '" + bezeichnung + "'"));
        return f_pruefungszeile(*rs, true);
    }
    void abgeben(Pruefungsfenster* w) {
        dialoge.antwortenFrage.push_back(true);
        klick(w->losungsknopf());
        if (haupt->raumlauf() != nullptr && w->menue("menubeenden")->isEnabled()) {
            w->menue("menubeenden")->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The program starts again on the same computer (after a crash).
    void neuStarten() {
        haupt.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        elvaris::Umgebung u{[] { return QList<Laufwerk>{}; }, [] { return true; }, medien};
        u.drucker = &drucker;
        haupt = std::make_unique<elvaris>(st, dialoge, zufall, u);
        haupt->starten(arbeit.path());
        haupt->show();
    }
    Klassenuebersicht uebersicht() {
        Formelcompclass formel;
        return f_klassenuebersicht(raum, arbeit.path(), formel);
    }

    QString raum;
};

}  // namespace

TEST_F(PruefungsraumTest, EineKlasseSchreibtEinePruefung) {
    const Freigabe f = freigeben(2, true);
    ASSERT_EQ(f.dateien, QStringList({raum + "/Gleichstrom_A.psw", raum + "/Gleichstrom_B.psw"}));
    ASSERT_EQ(f.lehrerdateien.size(), 2);
    EXPECT_TRUE(QDir(raum + "/Ergebnisse").exists());
    EXPECT_GT(f.bilder, 0);  // the pictures the tasks show travel with the exam
    const QByteArray freigegebenVorher = [&] {
        QFile d(f.dateien[0]);
        d.open(QIODevice::ReadOnly);
        return d.readAll();
    }();
    // The program needs no task database to take a released exam.
    neuStarten();

    // 25 candidates, one after the other at this seat; the last one takes version B.
    std::map<QString, bool> richtig;
    for (int i = 0; i < 25; ++i) {
        const QString name = QStringLiteral("Schueler%1").arg(i, 2, 10, QLatin1Char('0'));
        const bool b = i == 24;
        Pruefungsfenster* w = beginnen(f.dateien[b ? 1 : 0], name);
        ASSERT_NE(w, nullptr) << name.toStdString() << ": "
                              << dialoge.meldungen().join(" / ").toStdString();
        EXPECT_FALSE(haupt->aktion(elvaris::Menue::Ablegen)->isEnabled());
        richtig[name] = i % 2 == 0;
        rechnen(w, f.lehrerdateien[b ? 1 : 0], richtig[name]);
        if (i == 7) {
            // Two minutes pass, then the computer goes down: nothing is closed or handed in.
            w->uhrTick();
            w->uhrTick();
            neuStarten();
            // The same candidate again: the answers and the time left are those recorded.
            w = beginnen(f.dateien[0], name);
            ASSERT_NE(w, nullptr) << dialoge.meldungen().join(" / ").toStdString();
            ASSERT_TRUE(w->platz()->fortgesetzt);
            EXPECT_EQ(w->lauf().i_restminuten, w->lauf().i_pruefungsdauer - 2);
        }
        abgeben(w);
    }
    // A candidate who handed in cannot start again.
    dialoge.gezeigt.clear();
    EXPECT_EQ(beginnen(f.dateien[0], "Schueler03"), nullptr);
    ASSERT_FALSE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(dialoge.meldungen().last(), QStringLiteral("Kim Schueler03 (E1A) hat diese Prüfung "
                                                         "bereits abgegeben; sie lässt sich nicht "
                                                         "noch einmal beginnen."));
    haupt->pruefungsstart()->close();
    // The released file itself was never written.
    QFile d(f.dateien[0]);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), freigegebenVorher);

    // A file that does not belong here is listed, never counted.
    QFile fremd(raum + "/Ergebnisse/notizen.erg");
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write("keine Datenbank");
    fremd.close();

    const Klassenuebersicht k = uebersicht();
    ASSERT_EQ(k.zeilen.size(), 25u);
    EXPECT_EQ(k.versionen, QStringList({"A", "B"}));
    ASSERT_EQ(k.abgelehnt.size(), 1u);
    EXPECT_EQ(k.abgelehnt[0].datei, QStringLiteral("notizen.erg"));
    for (const Klassenzeile& z : k.zeilen) {
        const QString name = z.pruefling.name;
        EXPECT_EQ(z.status, Ergebnisstand::Status::Abgegeben) << name.toStdString();
        EXPECT_EQ(z.version, name == "Schueler24" ? "B" : "A") << name.toStdString();
        // The right calculation brings its points; nothing else was answered.
        EXPECT_EQ(z.gesamt > 0, richtig.at(name)) << name.toStdString() << " " << z.gesamt;
        EXPECT_EQ(z.beantwortet, 1) << name.toStdString();  // a wrong value is an answer too
        EXPECT_EQ(z.aufgaben, 10);
    }
    const auto s07 = std::find_if(k.zeilen.begin(), k.zeilen.end(), [](const Klassenzeile& z) {
        return z.pruefling.name == "Schueler07";
    });
    ASSERT_NE(s07, k.zeilen.end());
    EXPECT_GE(s07->sekunden, 120);

    const QStringList csv = f_klassenCsv(k).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 26);
    EXPECT_TRUE(
        csv[0].startsWith("Name;Vorname;Gruppe;Version;Status;Beantwortet;Zeit (min);"
                          "Punkte;Maximal;Prozent;Note;"));
    EXPECT_TRUE(csv[1].startsWith("Schueler00;Kim;E1A;A;abgegeben;1;")) << csv[1].toStdString();

    // elvaris-db ergebnisse prints the same class.
    QProcess kommando;
    kommando.start(QStringLiteral(ELVARIS_DB),
                   {"ergebnisse", raum, "--arbeitsordner", arbeit.path()});
    ASSERT_TRUE(kommando.waitForFinished(60000));
    EXPECT_EQ(kommando.exitCode(), 0) << kommando.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(kommando.readAllStandardOutput()), f_klassenText(k));

    // The teacher's "Klassenübersicht" in the compiler shows the same class.
    ASSERT_TRUE(haupt->datenbankOeffnen(demo));
    frmselect* c = compiler();
    ASSERT_NE(c, nullptr);
    dialoge.antwortenDatei = {raum};
    klick(c->knopf("Commandklasse"));
    auto* fenster = c->findChild<FormKlassenuebersicht*>();
    ASSERT_NE(fenster, nullptr) << dialoge.meldungen().join(" / ").toStdString();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->prueflinge()->rowCount(), 25);
    EXPECT_EQ(f_klassenText(*fenster->uebersicht()), f_klassenText(k));
    fenster->close();
    // A folder without a released exam is named, no window opens.
    dialoge.antwortenDatei = {arbeit.path()};
    EXPECT_EQ(c->klassenuebersicht(), nullptr);
    EXPECT_FALSE(dialoge.meldungen().isEmpty());
}

TEST_F(PruefungsraumTest, OhneErgebnisFuerDenPruefling) {
    const Freigabe f = freigeben(1, false);
    ASSERT_EQ(f.dateien, QStringList({raum + "/Gleichstrom.psw"}));
    // The released file holds no solutions; the teacher's copy does.
    {
        auto db = Database::oeffnen(f.dateien[0]);
        EXPECT_FALSE(f_pruefungsdatenLesen(*db)->mitLoesungen);
        auto rs = db->oeffneRecordset("01", Database::Art::Snapshot);
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const Aufgabenzeile z = f_pruefungszeile(*rs, true);
            for (int i = 0; i < kAntwortzeilen; ++i) {
                EXPECT_EQ(z.wertungen[static_cast<std::size_t>(i)], 0);
                EXPECT_TRUE(z.og[static_cast<std::size_t>(i)].isEmpty());
            }
        }
    }
    Pruefungsfenster* w = beginnen(f.dateien[0], "Muster");
    ASSERT_NE(w, nullptr) << dialoge.meldungen().join(" / ").toStdString();
    rechnen(w, f.lehrerdateien[0], true);
    dialoge.gezeigt.clear();
    dialoge.antwortenFrage.push_back(true);
    klick(w->losungsknopf());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Handed in: no points, no grade for the candidate, the window is gone.
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Ihre Prüfung ist abgegeben. Vielen Dank!"}));
    EXPECT_EQ(haupt->raumlauf(), nullptr);
    EXPECT_TRUE(haupt->aktion(elvaris::Menue::Ablegen)->isEnabled());
    // The teacher's overview scores with the full copy.
    const Klassenuebersicht k = uebersicht();
    ASSERT_EQ(k.zeilen.size(), 1u);
    EXPECT_GT(k.zeilen[0].gesamt, 0);
    EXPECT_EQ(k.zeilen[0].status, Ergebnisstand::Status::Abgegeben);
}

TEST_F(PruefungsraumTest, WasNichtSeinDarfWirdGesagt) {
    const Freigabe f = freigeben(1, true);
    const QString ergebnisse = raum + "/Ergebnisse";

    // Another seat writes this name right now.
    Pruefungsplatz anderer = f_platzBeginnen(f.dateien[0], {"Doppelt", "Kim", "", "E1A"},
                                             Fenster::Pruefung, arbeit.filePath("anderer"),
                                             "anderer-pc", 4711, QDateTime::currentDateTimeUtc());
    dialoge.gezeigt.clear();
    EXPECT_EQ(beginnen(f.dateien[0], "Doppelt"), nullptr);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0], QStringLiteral("Unter dem Namen Kim Doppelt (E1A) schreibt "
                                                     "gerade ein anderer Platz (anderer-pc). "
                                                     "Bitte melden Sie sich bei der Lehrkraft."));
    haupt->pruefungsstart()->close();

    // The room's folder goes away mid-run: the answers stay here and go out when it is back.
    Pruefungsfenster* w = beginnen(f.dateien[0], "Netz");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QDir().rename(ergebnisse, raum + "/weg"));
    dialoge.gezeigt.clear();
    klick(w->navigationsknopf(3));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Der Ergebnisordner "))
        << dialoge.meldungen()[0].toStdString();
    klick(w->navigationsknopf(3));
    EXPECT_EQ(dialoge.meldungen().size(), 1);  // said once
    ASSERT_TRUE(QDir().rename(raum + "/weg", ergebnisse));
    klick(w->navigationsknopf(3));
    {
        auto db = Database::oeffnen(ergebnisse + "/Netz_Kim_E1A.erg");
        EXPECT_EQ(f_ergebnisstandLesen(*db)->position, 3);
    }
    abgeben(w);

    // A folder its owner protected is refused, at the start and at the release.
    QFile::setPermissions(ergebnisse, QFile::ReadOwner | QFile::ExeOwner);
    dialoge.gezeigt.clear();
    EXPECT_EQ(beginnen(f.dateien[0], "Spaet"), nullptr);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0], "In den Ordner " + QDir::toNativeSeparators(ergebnisse) +
                                          " kann nicht geschrieben werden (schreibgeschützt).");
    haupt->pruefungsstart()->close();
    QFile::setPermissions(ergebnisse, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(raum, QFile::ReadOwner | QFile::ExeOwner);
    frmselect* c = compiler();
    c->knotenGeklickt(c->knoten("Gleichstromtechnik"));
    Freigabeauftrag auftrag;
    auftrag.ordner = raum;
    auftrag.name = "Zweite";
    dialoge.gezeigt.clear();
    EXPECT_FALSE(c->freigeben(auftrag).has_value());
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("kann nicht geschrieben werden"));
    QFile::setPermissions(raum, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PruefungsraumTest, FreigabedialogUndStart) {
    // The release dialog hands over what the teacher chose.
    FormFreigabe d(dialoge, arbeit.path(), "Gleichstrom");
    dialoge.antwortenDatei = {raum};
    d.ordnerWaehlen();
    d.ergebnisZeigen()->setChecked(false);
    d.schwer()->setChecked(false);
    d.versionen()->setValue(2);
    const Freigabeauftrag a = d.auftrag();
    EXPECT_EQ(a.ordner, raum);
    EXPECT_EQ(a.name, QStringLiteral("Gleichstrom"));
    EXPECT_FALSE(a.ergebnisZeigen);
    EXPECT_FALSE(a.schwerErlaubt);
    EXPECT_EQ(a.versionen, 2);
    d.show();
    bild(&d, "pruefung-freigeben");

    // The candidate picks the name from the class list; only the allowed runs are offered.
    frmselect* c = compiler();
    c->knotenGeklickt(c->knoten("Gleichstromtechnik"));
    Freigabeauftrag nurNormal;
    nurNormal.ordner = raum;
    nurNormal.name = "Gleichstrom";
    nurNormal.schwerErlaubt = false;
    const std::optional<Freigabe> f = c->freigeben(nurNormal);
    ASSERT_TRUE(f.has_value());
    QFile liste(raum + "/klasse.csv");
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write("Name;Vorname;Gruppe\nMustermann;Erika;E1A\nÖzdemir;Ayşe;E1B\n");
    liste.close();
    ASSERT_TRUE(haupt->pruefungAblegen(f->dateien[0]));
    FormPruefungsstart* s = haupt->pruefungsstart();
    ASSERT_EQ(s->klassenliste()->count(), 3);
    s->klassenlisteGewaehlt(2);
    EXPECT_EQ(s->name()->text(), QStringLiteral("Özdemir"));
    EXPECT_EQ(s->vorname()->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(s->gruppe()->text(), QStringLiteral("E1B"));
    EXPECT_FALSE(s->schwer()->isEnabled());
    EXPECT_TRUE(s->normal()->isChecked());
    bild(s, "pruefung-start");
    klick(s->beginnenKnopf());
    ASSERT_NE(haupt->raumlauf(), nullptr);
    EXPECT_TRUE(QFile::exists(raum + "/Ergebnisse/Özdemir_Ayşe_E1B.erg"));
}
