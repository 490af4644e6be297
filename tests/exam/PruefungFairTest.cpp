// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// A fair exam at one seat: the result is the run's own and survives what happens after it, the
// candidate reaches nothing that shows solutions, and files that are broken or protected say so.

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>
#include <QTreeWidget>

#include "db/Schema.h"
#include "exam/Ergebnishistorie.h"
#include "exam/PruefungGui.h"
#include "exam/Pruefungsdatei.h"
#include "exam/Pruefungsdaten.h"
#include "exam/fenster/Formtrouble.h"
#include "exam/fenster/formprufung.h"
#include "learn/fenster/Formlernen.h"
#include "tasks/fenster/Aufgabenansicht.h"

namespace {

class PruefungFairTest : public PruefungGui {
protected:
    // The lines of the certificate printed into the PDF.
    QStringList urkunde() {
        QProcess p;
        p.start("pdftotext", {"-layout", druckdatei(), "-"});
        p.waitForFinished(30000);
        QStringList zeilen;
        for (const QString& z : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
            if (!z.trimmed().isEmpty()) {
                zeilen << z.simplified();
            }
        }
        return zeilen;
    }
    // An exam of the six task types with its own changes, loaded and run normally.
    formprufung* laufen(const QJsonObject& quelle) {
        a = compiler();
        datei = bauen(arbeit, quelle, "eigen.psw");
        dialoge.antwortenDatei.push_back(datei);
        klick(a->knopf("Command2"));
        klick(a->knopf("CommandPrufung"));
        return qobject_cast<formprufung*>(a->laufFenster());
    }
    void auswerten(formprufung* w) {
        dialoge.antwortenFrage.push_back(true);
        klick(w->losungsknopf());
    }
    // The Gleichstromtechnik part of the demo, compiled and saved as the teacher does.
    QString gleichstromSpeichern() {
        frmselect* c = compiler();
        QTreeWidgetItem* gs = c->knoten("Gleichstromtechnik");
        gs->setExpanded(true);
        c->knotenGeklickt(gs);
        const QString pfad = arbeit.filePath("gleichstrom.psw");
        dialoge.antwortenDatei = {pfad};
        klick(c->knopf("Command1"));
        klick(c->knopf("Command3"));
        return pfad;
    }

    frmselect* a = nullptr;
    QString datei;
};

}  // namespace

TEST_F(PruefungFairTest, DasErgebnisIstDasDesLaufs) {
    const QString pfad = gleichstromSpeichern();
    // Another database is open when the exam runs: other units, thresholds and subject.
    QJsonObject klein = kleineQuelle();
    klein.insert("einheiten", QJsonArray{"V=1;mV=1000"});
    ASSERT_TRUE(haupt->datenbankOeffnen(bauen(arbeit, klein, "klein.ssw")));
    a = compiler();
    dialoge.antwortenDatei = {pfad};
    klick(a->knopf("Command2"));
    klick(a->knopf("CommandPrufung"));
    auto* w = qobject_cast<formprufung*>(a->laufFenster());
    ASSERT_NE(w, nullptr);
    // The exam's own units: "kOhm" is known although the open database has no such group.
    while (w->lauf().aktuell().freieantwort != QStringLiteral("GS-11")) {
        klick(w->navigationsknopf(3));
    }
    QLineEdit* wert = w->ansicht()->wertBox(0);
    QLineEdit* einheit = w->ansicht()->textBox(0);
    wert->setText(QStringLiteral("0,92"));
    einheit->setFocus();
    QTest::keyClicks(einheit, "kOhm");
    wert->setFocus();
    dialoge.gezeigt.clear();
    auswerten(w);
    ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.meldungen().join(" / ").toStdString();
    const QString meldung = dialoge.meldungen()[0];
    const QString note = meldung.section(QLatin1Char(' '), -1);
    EXPECT_TRUE(meldung.startsWith("Sie haben 3 Punkte von ")) << meldung.toStdString();

    // After the run another database is opened; the certificate still prints the run's own.
    ASSERT_TRUE(haupt->datenbankOeffnen(demo));
    klick(w->losungsknopf());
    const QStringList z = urkunde();
    EXPECT_TRUE(z.contains("Elektrotechnik (Demo)")) << z.join(" / ").toStdString();
    EXPECT_TRUE(z.contains("Dafür wird die Note " + note + " erteilt"))
        << note.toStdString() << ": " << z.join(" / ").toStdString();
    EXPECT_TRUE(z.contains("Noten: 95 % = 1, 85 % = 2, 75 % = 3, 60 % = 4,"));
}

TEST_F(PruefungFairTest, DieLoesungenStehenNichtLesbarInDerDatei) {
    const QString pfad = gleichstromSpeichern();
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    // GS-11's bounds and GS-05's accepted answer are in the demo in plain text.
    auto db = Database::oeffnen(pfad);
    auto rs = db->oeffneRecordset("01", Database::Art::Snapshot);
    ASSERT_TRUE(rs->findFirst("[freieantwort] = 'GS-11'"));
    EXPECT_NE(rs->text("OG1"), QStringLiteral("925"));
    const Aufgabenzeile z = f_pruefungszeile(*rs, true);
    EXPECT_EQ(z.og[0], QStringLiteral("925"));
    EXPECT_EQ(z.wertungen[0], 3);
    EXPECT_DOUBLE_EQ(z.ergebnis[0], 920);
    // The accepted answers of the short-answer tasks are nowhere in plain text.
    for (const char* antwort : {"Ohm;Georg Simon Ohm", "Leitwert;elektrischer Leitwert"}) {
        EXPECT_FALSE(inhalt.contains(antwort)) << antwort;
        EXPECT_FALSE(inhalt.contains(QString::fromLatin1(antwort).toUtf8())) << antwort;
    }
    const auto daten = f_pruefungsdatenLesen(*db);
    ASSERT_TRUE(daten.has_value());
    EXPECT_TRUE(daten->verschluesselt);
    EXPECT_EQ(daten->s_fach, QStringLiteral("Elektrotechnik (Demo)"));
    EXPECT_TRUE(daten->s_einheiten.join(' ').contains("kOhm=0,001"));
}

TEST_F(PruefungFairTest, EinFehlerBeimEintragenVerliertDasErgebnisNicht) {
    formprufung* w = laufen(pruefungsquelle());
    ASSERT_NE(w, nullptr);
    klick(w->ansicht()->mcBox(0)->viewport());
    klick(w->ansicht()->mcBox(2)->viewport());  // P1: 3 of 3
    // The row the history goes into is gone meanwhile.
    Database::oeffnen(datei)->ausfuehrenNativ("DELETE FROM \"stru-4-1\"");
    dialoge.gezeigt.clear();
    auswerten(w);
    const QStringList m = dialoge.meldungen();
    ASSERT_EQ(m.size(), 2) << m.join(" / ").toStdString();
    EXPECT_EQ(m[0], QStringLiteral("Sie haben 3 Punkte von 14 möglichen erreicht\nDamit "
                                   "erhalten Sie die Gesamtnote 6"));
    EXPECT_TRUE(m[1].startsWith("Das Ergebnis konnte nicht in die Prüfungsdatei "))
        << m[1].toStdString();
    EXPECT_TRUE(w->lauf().ausgewertet());
    EXPECT_TRUE(w->auswertungsrahmen()->isVisible());
    EXPECT_EQ(w->losungsknopf()->text(), QStringLiteral("Ergebnis drucken"));
    EXPECT_TRUE(w->menue("menubeenden")->isEnabled());
    klick(w->losungsknopf());
    EXPECT_TRUE(urkunde().contains("Dabei wurden 3 Punkte von 14 möglichen erreicht"));
}

TEST_F(PruefungFairTest, FalscheHakenKostenHoechstensDieAufgabe) {
    QJsonObject q = pruefungsquelle();
    QJsonArray aufgaben = q.value("aufgaben").toArray();
    QJsonObject p1 = aufgaben[0].toObject();
    p1.insert("Wertung2", -9);
    aufgaben[0] = p1;
    q.insert("aufgaben", aufgaben);
    formprufung* w = laufen(q);
    ASSERT_NE(w, nullptr);
    klick(w->ansicht()->mcBox(1)->viewport());  // the wrong answer, weight -9
    dialoge.gezeigt.clear();
    auswerten(w);
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({"Sie haben 0 Punkte von 14 möglichen erreicht\nDamit erhalten Sie die "
                           "Gesamtnote 6"}));
    EXPECT_EQ(f_historieLesen(*Database::oeffnen(datei)), QStringLiteral("xyz0:6_"));
    klick(w->losungsknopf());
    EXPECT_TRUE(urkunde().contains("Dafür wird die Note 6 erteilt"));
}

TEST_F(PruefungFairTest, WaehrendDesLaufsBleibtAllesAndereZu) {
    haupt->lernenBefehl();
    ASSERT_TRUE(haupt->lernfenster()->isVisible());
    formprufung* w = laufen(pruefungsquelle());
    ASSERT_NE(w, nullptr);
    using M = elvaris::Menue;
    for (M m : {M::Oeffnen, M::Aktualisieren, M::Pruefung, M::Lernen, M::Einstellungen}) {
        EXPECT_FALSE(haupt->aktion(m)->isEnabled()) << static_cast<int>(m);
    }
    // The learning window with the database's solutions steps aside, the compiler waits.
    EXPECT_FALSE(haupt->lernfenster()->isVisible());
    haupt->lernenBefehl();
    EXPECT_FALSE(haupt->lernfenster()->isVisible());
    EXPECT_FALSE(a->knopf("Command2")->isEnabled());
    auswerten(w);
    for (M m : {M::Oeffnen, M::Aktualisieren, M::Pruefung, M::Lernen, M::Einstellungen}) {
        EXPECT_TRUE(haupt->aktion(m)->isEnabled()) << static_cast<int>(m);
    }
    EXPECT_TRUE(haupt->lernfenster()->isVisible());
    EXPECT_TRUE(a->knopf("Command2")->isEnabled());
    EXPECT_TRUE(a->knopf("Command4")->isEnabled());  // now there is a run to review
}

TEST_F(PruefungFairTest, VorlageUndZielWerdenGeprueft) {
    // A damaged template is reported under its own name.
    const QString vorlage = arbeit.filePath("exec.dll");
    {
        QFile f(vorlage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    frmselect* c = compiler();
    c->knotenGeklickt(c->knoten("Alle Themen"));
    dialoge.gezeigt.clear();
    klick(c->knopf("Command1"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("exec.dll"))
        << dialoge.meldungen()[0].toStdString();
    EXPECT_FALSE(dialoge.meldungen()[0].contains("prufung.mdb"));

    // A template without the row for the history is refused when saving.
    QFile::remove(vorlage);
    f_pruefungsvorlage(arbeit.path());
    Database::oeffnen(vorlage)->ausfuehrenNativ("DELETE FROM \"stru-4-1\"");
    dialoge.gezeigt.clear();
    klick(c->knopf("Command1"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("keine Ergebniszeile"))
        << dialoge.meldungen()[0].toStdString();

    // A write-protected exam file stays as it is.
    QFile::remove(vorlage);
    const QString geschuetzt = bauen(arbeit, pruefungsquelle(), "geschuetzt.psw");
    QFile::setPermissions(geschuetzt, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile vorher(geschuetzt);
    ASSERT_TRUE(vorher.open(QIODevice::ReadOnly));
    const QByteArray inhalt = vorher.readAll();
    vorher.close();
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei = {geschuetzt};
    klick(c->knopf("Command1"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("geschuetzt.psw ist schreibgeschützt"))
        << dialoge.meldungen()[0].toStdString();
    QFile nachher(geschuetzt);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), inhalt);
}

TEST_F(PruefungFairTest, EineUnsinnigeZeitWirdBegrenzt) {
    QJsonObject q = pruefungsquelle();
    const QString pfad = bauen(arbeit, q, "zeit.psw");
    Database::oeffnen(pfad)->ausfuehrenNativ(
        "UPDATE \"01\" SET Zeit = 1E300 WHERE freieantwort = 'P1'");
    a = compiler();
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei = {pfad};
    klick(a->knopf("Command2"));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(
        dialoge.meldungen()[0].startsWith("Die Zeit von 1 Aufgabe liegt nicht zwischen 0 "
                                          "und 3600 Sekunden."))
        << dialoge.meldungen()[0].toStdString();
    klick(a->knopf("CommandTrouble"));
    auto* w = qobject_cast<Formtrouble*>(a->laufFenster());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->restzeit()->text(), QStringLiteral("Für diese Aufgabe noch: 60 min"));
    // An hour for P1 and the rest of the plan: 60 + 0,5 + 2 + 1 + 1 + 1 minutes.
    EXPECT_EQ(w->lauf().i_pruefungsdauer, 66);
}
