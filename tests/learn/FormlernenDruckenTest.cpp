// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/FakeDrucker.h"
#include "common/Fixture.h"
#include "common/Pdf.h"
#include "editor/fenster/FormNeuhilf.h"
#include "editor/fenster/RichTextControl.h"
#include "learn/LernGui.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"

namespace {

// The learning window on the demo database, printing into a PDF.
class FormlernenDruckenTest : public LernGui {
protected:
    FormlernenDruckenTest() : LernGui(3) {}
    QAction* menue(const char* name) const { return lernen->menue(QString::fromLatin1(name)); }
    void geheZu(const char* bezeichnung) {
        lernen->geheZuBezeichnung(QString::fromLatin1(bezeichnung));
        ASSERT_EQ(lernen->sitzung().aktuell().freieantwort, QString::fromLatin1(bezeichnung));
    }
};

}  // namespace

TEST_F(FormlernenDruckenTest, MenueIstFreigegeben) {
    const std::pair<const char*, const char*> eintraege[] = {
        {"menudruckeinstellungen", "&Druckeinstellungen.."},
        {"menuaktbilddrucken", "&aktuelles Bild drucken"},
        {"menudrucken100", "Aufgabe drucken &100%"},
        {"menudrucken150", "Aufgabe drucken 1&50%"},
        {"menudrucken200", "Aufgabe drucken &200%"},
        {"menuaufgabeundBilddrucken", "Aufgabe und &Bild zusammenstellen"}};
    for (const auto& [name, text] : eintraege) {
        ASSERT_NE(menue(name), nullptr) << name;
        EXPECT_EQ(menue(name)->text(), QString::fromUtf8(text));
        EXPECT_TRUE(menue(name)->isEnabled()) << name;  // BE-01 has a picture
    }
    // "&aktuelles Bild drucken" follows the picture buttons.
    geheZu("BE-02");
    EXPECT_FALSE(menue("menuaktbilddrucken")->isEnabled());
    EXPECT_TRUE(menue("menudrucken100")->isEnabled());
    geheZu("GS-00");
    EXPECT_TRUE(menue("menuaktbilddrucken")->isEnabled());

    menue("menudruckeinstellungen")->trigger();
    EXPECT_EQ(drucker.gefragt, QStringList{"einrichten"});
}

TEST_F(FormlernenDruckenTest, AktuellesBildMitUeberschrift) {
    menue("menuaktbilddrucken")->trigger();
    EXPECT_TRUE(drucker.gefragt.isEmpty());  // no dialog of its own
    EXPECT_EQ(pdf::seiten(pdfDatei()), 1);
    EXPECT_EQ(pdf::bilder(pdfDatei()), 1);
    const auto woerter = pdf::woerter(pdfDatei());
    const auto aufgabe = pdf::finde(woerter, QStringLiteral("Aufgabe:"));
    ASSERT_TRUE(aufgabe) << pdf::text(pdfDatei()).toStdString();
    ASSERT_TRUE(pdf::finde(woerter, QStringLiteral("BE-01")));
    EXPECT_NEAR(aufgabe->xMin, 5 / 2.54 * 72, 2);  // 5 cm
    EXPECT_NEAR(aufgabe->yMin, 2 / 2.54 * 72, 6);  // 2 cm, to the top of the letters
    EXPECT_NEAR(aufgabe->yMax - aufgabe->yMin, 18, 6);

    // Without a picture the heading is printed alone.
    geheZu("BE-02");
    QFile::remove(pdfDatei());
    lernen->aktuellesBildDrucken();
    EXPECT_EQ(pdf::bilder(pdfDatei()), 0);
    EXPECT_EQ(pdf::text(pdfDatei()), QStringLiteral("Aufgabe: BE-02"));
}

TEST_F(FormlernenDruckenTest, AufgabentextInDreiGroessen) {
    geheZu("GS-00");
    std::vector<double> hoehen;
    for (const char* eintrag : {"menudrucken100", "menudrucken150", "menudrucken200"}) {
        QFile::remove(pdfDatei());
        menue(eintrag)->trigger();
        const QString t = pdf::text(pdfDatei());
        EXPECT_TRUE(t.contains("Das Ohmsche Gesetz")) << eintrag << ": " << t.toStdString();
        const auto w = pdf::finde(pdf::woerter(pdfDatei()), QStringLiteral("Das"));
        ASSERT_TRUE(w);
        hoehen.push_back(w->yMax - w->yMin);
        EXPECT_NEAR(w->xMin, 15, 1.5) << eintrag;  // the 300 twips print margin
    }
    EXPECT_NEAR(hoehen[1] / hoehen[0], 1.5, 0.1);
    EXPECT_NEAR(hoehen[2] / hoehen[0], 2.0, 0.1);
    EXPECT_EQ(drucker.gefragt, (QStringList{"druckdialog 1", "druckdialog 1", "druckdialog 1"}));
    // The job carries the caption of the learning window.
    EXPECT_TRUE(pdf::ausfuehren("pdfinfo", {pdfDatei()}).contains(lernen->windowTitle()));
    // The window's own zoom does not change the print.
    lernen->zoom(200);
    QFile::remove(pdfDatei());
    menue("menudrucken100")->trigger();
    const auto w = pdf::finde(pdf::woerter(pdfDatei()), QStringLiteral("Das"));
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->yMax - w->yMin, hoehen[0], 0.5);
}

TEST_F(FormlernenDruckenTest, AufgabeUndBildZusammenstellen) {
    geheZu("GS-00");
    lernen->setEnabled(false);  // as while a modal window of it was open
    menue("menuaufgabeundBilddrucken")->trigger();
    FormNeuhilf* dok = lernen->dokumentfenster();
    ASSERT_NE(dok, nullptr);
    EXPECT_TRUE(dok->isVisible());
    EXPECT_FALSE(dok->isModal());
    EXPECT_EQ(dok->windowTitle(), QStringLiteral("Hilfe-Editor"));
    QTextDocument* d = dok->text()->document();
    EXPECT_TRUE(d->toPlainText().startsWith("Das Ohmsche Gesetz"))
        << d->toPlainText().toStdString();
    EXPECT_TRUE(d->toPlainText().endsWith(QChar(0xFFFC)));  // the picture below the text
    EXPECT_EQ(dok->text()->seite().breite, 11500);
    EXPECT_TRUE(dialoge.gezeigt.empty());

    // Printed from the editor: question and picture on paper.
    dok->drucken();
    EXPECT_TRUE(pdf::text(pdfDatei()).contains("Das Ohmsche Gesetz"));
    EXPECT_EQ(pdf::bilder(pdfDatei()), 1);

    // A task without picture 1 adds its question alone to the same document.
    geheZu("BE-02");
    menue("menuaufgabeundBilddrucken")->trigger();
    EXPECT_EQ(lernen->dokumentfenster(), dok);
    EXPECT_TRUE(d->toPlainText().endsWith("elektrischen Feld?")) << d->toPlainText().toStdString();

    // Closing the editor enables the learning window again; the next composition starts a
    // new document.
    dok->close();
    EXPECT_TRUE(lernen->isEnabled());
    EXPECT_EQ(lernen->dokumentfenster(), nullptr);
}

TEST_F(FormlernenDruckenTest, GeaenderteZusammenstellungFragtBeimSchliessen) {
    geheZu("BE-02");
    menue("menuaufgabeundBilddrucken")->trigger();
    FormNeuhilf* dok = lernen->dokumentfenster();
    ASSERT_NE(dok, nullptr);
    QTest::keyClicks(dok->text(), QStringLiteral(" Name:"));
    // Kept open ("Ja", and the save dialog cancelled; or "Abbrechen"): the learning window
    // stays too.
    dialoge.antwortenWahl = {0, 2};
    dialoge.antwortenDatei = {std::nullopt};
    lernen->close();
    lernen->close();
    EXPECT_TRUE(lernen->isVisible());
    EXPECT_TRUE(dok->isVisible());
    // "Nein": both close.
    dialoge.antwortenWahl = {1};
    lernen->close();
    EXPECT_FALSE(lernen->isVisible());
    EXPECT_EQ(dialoge.gezeigt.front().text,
              QStringLiteral("Das Dokument wurde geändert.\nÄnderungen speichern?"));
}

// Another database, a patch or the end of the program: what was typed into a composition is
// never lost without a question that can be answered "Abbrechen".
TEST_F(FormlernenDruckenTest, ZusammenstellungGehtNieOhneFrageVerloren) {
    const QString andere = bauen(arbeit, kleineQuelle(), "andere.ssw");
    const QString patch = bauen(arbeit, kleineQuelle(), "neu.ptc");
    geheZu("BE-02");
    menue("menuaufgabeundBilddrucken")->trigger();
    const QByteArray demoVorher = inhalt(demo);
    QPointer<FormNeuhilf> dok = lernen->dokumentfenster();
    ASSERT_NE(dok, nullptr);
    QTest::keyClicks(dok->text(), QStringLiteral(" Name: Erika"));
    const QString getippt = dok->text()->toPlainText();
    const auto bleibt = [&] {
        ASSERT_FALSE(dok.isNull());
        EXPECT_TRUE(dok->isVisible());
        EXPECT_EQ(dok->text()->toPlainText(), getippt);
        EXPECT_EQ(haupt->lernfenster(), lernen);
        EXPECT_EQ(st.s_datenbank, demo);
        EXPECT_EQ(inhalt(demo), demoVorher);
    };
    // "Ja" with the save dialog cancelled, then "Abbrechen": each time nothing happens.
    for (const int antwort : {0, 2}) {
        SCOPED_TRACE(antwort);
        dialoge.gezeigt.clear();
        dialoge.antwortenWahl = {antwort, antwort};
        dialoge.antwortenDatei = {std::nullopt, std::nullopt};
        EXPECT_FALSE(haupt->datenbankOeffnen(andere));
        bleibt();
        EXPECT_FALSE(haupt->patchEinspielen(patch));
        bleibt();
        EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join('\n').toStdString();
    }
    dialoge.antwortenWahl = {2};
    EXPECT_FALSE(haupt->close());
    bleibt();
    // Hidden, the learning window still asks.
    haupt->lernfenster()->parentWidget()->hide();
    dialoge.antwortenWahl = {2};
    EXPECT_FALSE(haupt->datenbankOeffnen(andere));
    bleibt();
    // "Nein" lets it go: the other database opens.
    dialoge.antwortenWahl = {1};
    EXPECT_TRUE(haupt->datenbankOeffnen(andere));
    EXPECT_TRUE(dok.isNull() || !dok->isVisible());
    EXPECT_EQ(st.s_datenbank, andere);
}

TEST_F(FormlernenDruckenTest, BildNurAufDerCd) {
    QDir(arbeit.path()).mkdir("leer");
    st.grunddaten.s_pfadbilder = arbeit.filePath("leer") + '/';
    st.grunddaten.s_cdbilder = arbeit.filePath("Bilder") + '/';
    geheZu("GS-00");
    menue("menuaufgabeundBilddrucken")->trigger();
    ASSERT_NE(lernen->dokumentfenster(), nullptr);
    EXPECT_TRUE(lernen->dokumentfenster()->text()->toPlainText().endsWith(QChar(0xFFFC)));
    EXPECT_TRUE(dialoge.gezeigt.empty());
    // Found nowhere: the question alone, no message.
    lernen->dokumentfenster()->close();
    st.grunddaten.s_cdbilder = arbeit.filePath("leer") + '/';
    menue("menuaufgabeundBilddrucken")->trigger();
    EXPECT_FALSE(lernen->dokumentfenster()->text()->toPlainText().contains(QChar(0xFFFC)));
    EXPECT_TRUE(dialoge.gezeigt.empty());
}
