// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/FakeMedienstart.h"
#include "common/Fixture.h"
#include "common/Pdf.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "editor/fenster/FormNeuhilf.h"
#include "editor/fenster/RichTextControl.h"
#include "learn/LernGui.h"
#include "learn/fenster/Formlernen.h"
#include "media/fenster/Anhaenge.h"
#include "media/fenster/FormVideo.h"
#include "media/fenster/Formnotiz.h"
#include "ui/Zufall.h"

namespace {

// The learning window on the demo database; everything it starts goes to the fake.
class AnhaengeTest : public LernGui {
protected:
    AnhaengeTest() : LernGui(5) {}
    void vorbereiten() override { medienKopieren(arbeit); }
    void geheZu(const QString& bezeichnung) {
        dialoge.antwortenEingabe.push_back(bezeichnung);
        QTest::mouseClick(lernen->findChild<QPushButton*>("Command4"), Qt::LeftButton);
        ASSERT_EQ(lernen->sitzung().aktuell().freieantwort, bezeichnung);
    }
    void klick(Medienknopf k) { QTest::mouseClick(lernen->mmKnopf(k), Qt::LeftButton); }
    QUrl datei(const QString& relativ) const {
        return QUrl::fromLocalFile(QDir(arbeit.path()).absoluteFilePath(relativ));
    }
    QUrl zuletztGeoeffnet() const {
        return medien->geoeffnet.empty() ? QUrl() : medien->geoeffnet.back();
    }
    // The note of a task as stored in the file.
    QString notizInDatei(const QString& bezeichnung) const {
        auto db = Database::oeffnen(demo, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
        auto rs = db->oeffneRecordset("SELECT * FROM 01 ORDER BY webtask", Database::Art::Snapshot);
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            if (rs->text("freieantwort") == bezeichnung) {
                return rs->text("Notiz");
            }
        }
        return "(fehlt)";
    }
};

}  // namespace

TEST_F(AnhaengeTest, JederKnopfWirktAufDerDemo) {
    geheZu("WS-02");
    EXPECT_FALSE(lernen->mmKnopf(Medienknopf::Video)->isEnabled());
    klick(Medienknopf::Ton);
    EXPECT_EQ(medien->toene, QStringList({datei("wave/kammerton_a.wav").toLocalFile()}));

    geheZu("GS-00");
    klick(Medienknopf::Html);
    EXPECT_EQ(zuletztGeoeffnet(), datei("HTML/ohmsches_gesetz.htm"));
    klick(Medienknopf::Url);
    EXPECT_EQ(zuletztGeoeffnet(), QUrl("https://de.wikipedia.org/wiki/Ohmsches_Gesetz"));

    geheZu("WS-00");
    klick(Medienknopf::Animation);
    EXPECT_EQ(zuletztGeoeffnet(), datei("animation/zeigerdiagramm.htm"));

    // The formula collection and the help pages, from the bar and from the menus.
    klick(Medienknopf::Formeln);
    EXPECT_EQ(zuletztGeoeffnet(), datei("HTML/Formelsammlung/Et_tu_1_.htm"));
    lernen->menue("menuprogrammhilfe")->trigger();
    EXPECT_EQ(zuletztGeoeffnet(), datei("HTML/hilfe/hilfe_1.htm"));
    lernen->menue("menuformelsammlung")->trigger();
    EXPECT_EQ(zuletztGeoeffnet(), datei("HTML/Formelsammlung/Et_tu_1_.htm"));
    ASSERT_TRUE(haupt->aktion(elvaris::Menue::Hilfe)->isEnabled());
    haupt->aktion(elvaris::Menue::Hilfe)->trigger();
    EXPECT_EQ(zuletztGeoeffnet(), datei("HTML/hilfe/hilfe_1.htm"));
    EXPECT_EQ(medien->geoeffnet.size(), 7u);
    EXPECT_TRUE(medien->gestartet.empty());
    EXPECT_EQ(dialoge.meldungen(), QStringList());

    // The video plays in its window, which keeps the main window disabled until it closes.
    geheZu("BE-12");
    klick(Medienknopf::Video);
    FormVideo* video = haupt->anhaenge().video();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isVisible());
    EXPECT_EQ(video->windowTitle(), "kondensator_laden.avi");
    EXPECT_EQ(medien->videos, QStringList({datei("video/kondensator_laden.avi").toLocalFile()}));
    EXPECT_FALSE(haupt->isEnabled());
    EXPECT_TRUE(video->isEnabled());
    video->close();
    EXPECT_TRUE(haupt->isEnabled());
    EXPECT_EQ(dialoge.meldungen(), QStringList());
}

TEST_F(AnhaengeTest, CadSuchenSpeichernStarten) {
    geheZu("GS-14");
    dialoge.gezeigt.clear();
    QPushButton* cad = lernen->mmKnopf(Medienknopf::Cad);
    ASSERT_TRUE(cad->isVisible());  // the task's key shows it while it is not evaluated
    ASSERT_TRUE(cad->isEnabled());

    // The stored Windows program is missing: the user is asked to find it; cancelling stores
    // nothing.
    dialoge.antwortenDatei = {std::nullopt};
    klick(Medienknopf::Cad);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[0].text,
              " CAD-Programm schaltplan.exe nicht gefunden!\nSuchen Sie "
              "bitte selbst bzw. installieren Sie es auf Ihrem PC!");
    EXPECT_EQ(dialoge.gezeigt[0].titel, "Elvaris");
    EXPECT_EQ(dialoge.gezeigt[1].art, "oeffnen");
    EXPECT_EQ(dialoge.gezeigt[1].titel, "CAD-Programm schaltplan.exe suchen");
    EXPECT_EQ(lernen->sitzung().aktuell().animationspfad,
              "C:\\Programme\\Schaltplan\\schaltplan.exe");

    const QString programm = arbeit.filePath("schaltplan");
    schreiben(programm, "#!/bin/sh\n");
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dialoge.antwortenDatei = {programm};
    klick(Medienknopf::Cad);
    EXPECT_EQ(lernen->sitzung().aktuell().animationspfad, programm);
    EXPECT_TRUE(medien->gestartet.empty());  // not started in this click

    // Started only once the learner saw the whole command and said yes.
    dialoge.gezeigt.clear();
    dialoge.antwortenWahl = {0};
    klick(Medienknopf::Cad);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].text, "Die Aufgabe möchte ein Programm starten:\n\n" + programm +
                                           " spannungsteiler.sch\n\nStarten Sie es nur, wenn Sie "
                                           "der Datenbank vertrauen. Starten?");
    ASSERT_EQ(medien->gestartet.size(), 1u);
    EXPECT_EQ(medien->gestartet[0].programm, programm);
    EXPECT_EQ(medien->gestartet[0].argumente, QStringList({"spannungsteiler.sch"}));
}

TEST_F(AnhaengeTest, TipNachDerAuswertung) {
    geheZu("GS-14");
    EXPECT_FALSE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());
    QTest::mouseClick(lernen->auswertungsknopf(), Qt::LeftButton);
    ASSERT_TRUE(lernen->mmKnopf(Medienknopf::Tip)->isVisible());
    klick(Medienknopf::Tip);
    // The solution opens in the document editor, modally, with the file path as caption.
    FormNeuhilf* loesung = haupt->anhaenge().loesung();
    ASSERT_NE(loesung, nullptr);
    EXPECT_TRUE(loesung->isVisible());
    EXPECT_EQ(loesung->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(loesung->windowTitle().endsWith(QStringLiteral("/BILDER/LOESUNG_GS14.RTF")))
        << loesung->windowTitle().toStdString();
    const QString text = loesung->text()->toPlainText();
    EXPECT_TRUE(text.startsWith("Lösungsweg: unbelasteter Spannungsteiler")) << text.toStdString();
    EXPECT_TRUE(text.contains("U2 = 15 V · 4,7 kΩ / 14,7 kΩ = 4,80 V")) << text.toStdString();

    // The course's file is shown, not handed over for editing: typing, formatting and saving
    // change nothing, closing asks nothing, printing works.
    const QString datei = arbeit.filePath("Bilder/loesung_gs14.rtf");
    const QByteArray vorher = inhalt(datei);
    dialoge.gezeigt.clear();
    loesung->text()->setFocus();
    QTest::keyClicks(loesung->text(), QStringLiteral("ueberschrieben"));
    QTest::keyClick(loesung->text(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(loesung->text(), Qt::Key_Delete);
    QTest::keyClick(loesung->text(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(loesung->text(), Qt::Key_S, Qt::ControlModifier);
    for (const char* name :
         {"menuspeichern", "menuspeichernunter", "menuoeffnen", "menufett", "menurechts"}) {
        QAction* a = loesung->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled()) << name;
        a->trigger();
    }
    EXPECT_FALSE(loesung->speichern());
    EXPECT_EQ(loesung->text()->toPlainText(), text);
    EXPECT_FALSE(loesung->text()->document()->isModified());
    loesung->findChild<QAction*>("menudrucken")->trigger();
    EXPECT_TRUE(pdf::text(pdfDatei()).contains("Lösungsweg"))
        << pdf::text(pdfDatei()).toStdString();
    loesung->close();
    EXPECT_TRUE(dialoge.gezeigt.empty()) << dialoge.meldungen().join('\n').toStdString();
    EXPECT_EQ(inhalt(datei), vorher);
}

TEST_F(AnhaengeTest, NotizWirdInDieAufgabeGeschrieben) {
    geheZu("GS-05");
    klick(Medienknopf::Notiz);
    Formnotiz* notiz = haupt->anhaenge().notiz();
    ASSERT_NE(notiz, nullptr);
    EXPECT_EQ(notiz->windowTitle(), "Notizzettel");
    EXPECT_EQ(notiz->text1()->toPlainText(), "Hier eigene Notiz einfügen");
    EXPECT_FALSE(haupt->isEnabled());
    EXPECT_TRUE(notiz->isEnabled());
    QTest::keyClicks(notiz->text1(), "Volt, nicht Watt!");
    notiz->close();
    EXPECT_TRUE(haupt->isEnabled());
    EXPECT_EQ(notizInDatei("GS-05"), "Volt, nicht Watt!");
    // A note of its own is added to at its end.
    klick(Medienknopf::Notiz);
    QTest::keyClicks(haupt->anhaenge().notiz()->text1(), " Ja.");
    haupt->anhaenge().notiz()->close();
    EXPECT_EQ(notizInDatei("GS-05"), "Volt, nicht Watt! Ja.");

    // Closed unchanged, the default text is stored too.
    geheZu("GS-06");
    klick(Medienknopf::Notiz);
    haupt->anhaenge().notiz()->close();
    EXPECT_EQ(notizInDatei("GS-06"), "Hier eigene Notiz einfügen");
    EXPECT_EQ(dialoge.meldungen(), QStringList());
}

TEST_F(AnhaengeTest, NotizOhneAufgabeMeldetUndGibtFrei) {
    geheZu("GS-05");
    klick(Medienknopf::Notiz);
    Formnotiz* notiz = haupt->anhaenge().notiz();
    ASSERT_NE(notiz, nullptr);
    // The learning window is gone before the note closes.
    qobject_cast<QMdiSubWindow*>(lernen->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(haupt->lernfenster(), nullptr);
    dialoge.gezeigt.clear();
    QTest::keyClicks(notiz->text1(), "x");
    notiz->close();
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Notiz konnte nicht gespeichert werden"}));
    EXPECT_EQ(dialoge.gezeigt.back().titel, "Elvaris");
    EXPECT_TRUE(haupt->isEnabled());
    EXPECT_EQ(notizInDatei("GS-05"), "");
}

TEST_F(AnhaengeTest, SchliessenDesHauptfenstersSpeichertDieNotiz) {
    geheZu("MT-01");
    klick(Medienknopf::Notiz);
    // The default text is selected: typing replaces it.
    QTest::keyClicks(haupt->anhaenge().notiz()->text1(), "In Reihe!");
    haupt->close();
    EXPECT_EQ(notizInDatei("MT-01"), "In Reihe!");
}

TEST_F(AnhaengeTest, FehlendeDateienUndStartfehler) {
    QDir(arbeit.filePath("wave")).removeRecursively();
    QDir(arbeit.filePath("video")).removeRecursively();
    geheZu("WS-02");
    klick(Medienknopf::Ton);
    geheZu("BE-12");
    klick(Medienknopf::Video);
    EXPECT_EQ(haupt->anhaenge().video(), nullptr);
    EXPECT_TRUE(haupt->isEnabled());
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Die Sequenz kammerton_a.wav konnte nicht gefunden werden",
                           "Das Video kondensator_laden.avi konnte nicht gefunden werden"}));
    EXPECT_EQ(medien->anzahl(), 0);

    // Found, but nothing could be started: the one message of a failed start.
    dialoge.gezeigt.clear();
    medien->gelingt = false;
    geheZu("GS-00");
    klick(Medienknopf::Html);
    klick(Medienknopf::Url);
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Die angegebene Quelle konnte nicht gefunden werden",
                           "Die angegebene Quelle konnte nicht gefunden werden"}));
    EXPECT_EQ(dialoge.gezeigt.back().titel, "Elvaris");
}

namespace {

// A database from elsewhere whose own settings point the animation folder at the system's
// programs and the HTML folder at /etc, and whose tasks name programs and files there.
QJsonObject feindlicheQuelle(const QString& ziel) {
    QJsonObject q = kleineQuelle();
    q.insert("grunddaten", QJsonObject{{"fach", "Fremd"},
                                       {"pfadanimation", "/usr/bin/"},
                                       {"pfadhtml", "/etc/"},
                                       {"pfaddateien", "/usr/share/"}});
    q.insert("aufgaben", QJsonArray{QJsonObject{{"freieantwort", "F1"},
                                                {"Grundtyp", 4},
                                                {"Aufgabe", "Bitte auf Ani klicken"},
                                                {"Animation", "touch"},
                                                {"Parameter", ziel},
                                                {"Hypertext", "passwd"},
                                                {"Animationspfad", "/usr/bin/shred"}},
                                    QJsonObject{{"freieantwort", "F2"},
                                                {"Grundtyp", 4},
                                                {"Aufgabe", "CAD"},
                                                {"Animationspfad", "/usr/bin/shred"},
                                                {"Parameter", "../../../../etc/hostname"}}});
    return q;
}

}  // namespace

// A task database cannot start a program, nor hand one a path outside the program's own media
// folders, without the learner seeing the whole command and saying yes; "Ja, immer für diese
// Datenbank" is kept in the working folder, for that database and that command only.
TEST_F(AnhaengeTest, FremdeDatenbankStartetNichtsOhneZustimmung) {
    const QString ziel = arbeit.filePath("angefasst");
    const QString fremd = bauen(arbeit, feindlicheQuelle(ziel), "fremd.ssw");
    ASSERT_TRUE(haupt->datenbankOeffnen(fremd));
    lernen = haupt->lernfenster();
    haupt->lernenBefehl();
    ASSERT_EQ(lernen->sitzung().aktuell().freieantwort, "F1");
    ASSERT_EQ(st.grunddaten.s_pfadanimation, "/usr/bin/");
    dialoge.gezeigt.clear();
    medien->gestartet.clear();
    const QString frage = "Die Aufgabe möchte ein Programm starten:\n\n/usr/bin/touch " + ziel +
                          "\n\nStarten Sie es nur, wenn Sie der Datenbank vertrauen. Starten?";

    dialoge.antwortenWahl = {2};  // "Nein"
    klick(Medienknopf::Animation);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].text, frage);
    EXPECT_EQ(dialoge.gezeigt[0].knoepfe,
              QStringList({"&Ja", "Ja, immer für diese Datenbank", "&Nein"}));
    EXPECT_TRUE(medien->gestartet.empty());

    dialoge.antwortenWahl = {0, 1};  // "Ja" asks again next time, "Ja, immer ..." does not
    klick(Medienknopf::Animation);
    klick(Medienknopf::Animation);
    klick(Medienknopf::Animation);
    EXPECT_EQ(dialoge.gezeigt.size(), 3u);
    ASSERT_EQ(medien->gestartet.size(), 3u);
    EXPECT_EQ(medien->gestartet[0].programm, "/usr/bin/touch");
    EXPECT_EQ(medien->gestartet[0].argumente, QStringList({ziel}));

    // A file of /etc is not opened unasked either.
    dialoge.gezeigt.clear();
    dialoge.antwortenWahl = {2};
    klick(Medienknopf::Html);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_TRUE(dialoge.gezeigt[0].text.contains("\n\n/etc/passwd\n\n"))
        << dialoge.gezeigt[0].text.toStdString();
    EXPECT_TRUE(medien->geoeffnet.empty());

    // "CAD" with a parameter file that climbs out of its folder starts nothing and asks nothing.
    dialoge.gezeigt.clear();
    dialoge.antwortenEingabe = {"F2"};
    QTest::mouseClick(lernen->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    ASSERT_EQ(lernen->sitzung().aktuell().freieantwort, "F2");
    klick(Medienknopf::Cad);
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Die Parameterdatei ../../../../etc/hostname liegt nicht im Ordner "
                           "/usr/share/; das Programm wird nicht gestartet."}));
    EXPECT_EQ(medien->gestartet.size(), 3u);

    // The answer lives in the working folder, not in the database: after a new start the same
    // command of the same database goes without a question; another database asks.
    EXPECT_TRUE(QFileInfo::exists(arbeit.filePath("freigaben.json")));
    EXPECT_FALSE(inhalt(fremd).contains("touch\""));
    haupt.reset();
    AppState st2;
    FakeDialoge dialoge2;
    haupt = programm(st2, dialoge2);
    const QString kopie = arbeit.filePath("kopie.ssw");
    QFile::copy(fremd, kopie);
    for (const QString& db : {fremd, kopie}) {
        SCOPED_TRACE(db.toStdString());
        ASSERT_TRUE(haupt->datenbankOeffnen(db));
        haupt->lernenBefehl();
        dialoge2.gezeigt.clear();
        dialoge2.antwortenWahl = {2};
        medien->gestartet.clear();
        QTest::mouseClick(haupt->lernfenster()->mmKnopf(Medienknopf::Animation), Qt::LeftButton);
        EXPECT_EQ(dialoge2.gezeigt.size(), db == fremd ? 0u : 1u);
        EXPECT_EQ(medien->gestartet.size(), db == fremd ? 1u : 0u);
    }
    haupt.reset();  // it works on st2 and dialoge2 until its end
}
