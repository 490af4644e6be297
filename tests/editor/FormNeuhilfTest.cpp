// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "common/FakeDialoge.h"
#include "common/FakeDrucker.h"
#include "common/Fixture.h"
#include "common/Pdf.h"
#include "common/Rtfbeispiel.h"
#include "editor/RtfLeser.h"
#include "editor/fenster/FormNeuhilf.h"
#include "editor/fenster/RichTextControl.h"
#include "editor/fenster/frmPrintPreview.h"

using rtfbeispiel::beschreibung;

namespace {

// Typing text with characters beyond ASCII, as a keyboard with umlauts sends them.
void tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &los);
    }
}

class FormNeuhilfTest : public ::testing::Test {
protected:
    void SetUp() override {
        loesung = dir.filePath("GS-10 Lösung.rtf");
        schreiben(loesung, rtfbeispiel::loesung().toLatin1());
        fenster = std::make_unique<FormNeuhilf>(dialoge, drucker);
        fenster->show();
    }
    QAction* menue(const char* name) const {
        return fenster->findChild<QAction*>(QString::fromLatin1(name));
    }
    RichTextControl* text() const { return fenster->text(); }
    QString pdfDatei() const { return dir.filePath("druck.pdf"); }

    QTemporaryDir dir;
    QString loesung;
    FakeDialoge dialoge;
    FakeDrucker drucker{dir.filePath("druck.pdf")};
    std::unique_ptr<FormNeuhilf> fenster;
};

}  // namespace

// Done when a solution opens, is edited, saved and reopened with the same text and format.
TEST_F(FormNeuhilfTest, LoesungOeffnenBearbeitenSpeichernWiederOeffnen) {
    ASSERT_TRUE(fenster->f_dateioffnen(loesung, FormNeuhilf::Dateiformat::Rtf));
    EXPECT_EQ(fenster->windowTitle(), QDir::toNativeSeparators(loesung).toUpper());
    // The margins stored in the file replace the window's.
    EXPECT_EQ(text()->seite(), (Seitenwerte{11906, 16837, 1000, 800, 900, 700}));

    // Type at the end of the bold heading, then make the new word italic and not bold.
    text()->setFocus();
    QTest::keyClick(text(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(text(), Qt::Key_End);
    QTest::keyClicks(text(), QStringLiteral(" neu"));
    QTest::keyClick(text(), Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    menue("menukursiv")->trigger();
    menue("menufett")->trigger();
    QTest::keyClick(text(), Qt::Key_End);
    QTest::keyClick(text(), Qt::Key_Return);
    tippen(text(), QStringLiteral("Zeile mit äöü €"));
    menue("menurechts")->trigger();
    EXPECT_TRUE(text()->document()->isModified());
    const QStringList bearbeitet = beschreibung(*text()->document());
    ASSERT_TRUE(
        bearbeitet.join('\n').contains(QStringLiteral("GS-10 |18pt|b|auto|0|Arial] [neu|18pt|i|")))
        << bearbeitet.join('\n').toStdString();

    // A file only its owner may read stays so after the save.
    const auto nurEigentuemer = QFile::ReadOwner | QFile::WriteOwner;
    QFile::setPermissions(loesung, nurEigentuemer);
    menue("menuspeichern")->trigger();
    EXPECT_TRUE(dialoge.gezeigt.empty()) << dialoge.meldungen().join('\n').toStdString();
    EXPECT_FALSE(text()->document()->isModified());
    EXPECT_TRUE(inhalt(loesung).contains("neu"));
    EXPECT_EQ(QFile::permissions(loesung) & 0x7077, nurEigentuemer);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no leftovers

    FakeDialoge d2;
    FormNeuhilf wieder(d2, drucker);
    ASSERT_TRUE(wieder.f_dateioffnen(loesung, FormNeuhilf::Dateiformat::Rtf));
    EXPECT_EQ(beschreibung(*wieder.text()->document()), bearbeitet);
    EXPECT_EQ(wieder.text()->seite(), text()->seite());
}

TEST_F(FormNeuhilfTest, OhneGespeicherteRaenderBleibenDieAktuellen) {
    Seitenwerte eigene{12240, 15840, 700, 700, 700, 700};
    text()->setSeite(eigene);
    const QString ohne = dir.filePath("ohne.rtf");
    schreiben(ohne, "{\\rtf1\\margl2000 Nur der linke Rand}");
    ASSERT_TRUE(fenster->f_dateioffnen(ohne, FormNeuhilf::Dateiformat::Rtf));
    eigene.links = 2000;
    EXPECT_EQ(text()->seite(), eigene);
}

// A document with a word of 200 000 letters opens and breaks anywhere (laid out by word it
// froze the window).
TEST_F(FormNeuhilfTest, LangesWortOeffnet) {
    const QString pfad = dir.filePath("lang.rtf");
    schreiben(pfad, "{\\rtf1\\paperw12240 " + QByteArray(200000, 'x') + "}");
    ASSERT_TRUE(fenster->f_dateioffnen(pfad, FormNeuhilf::Dateiformat::Rtf));
    QApplication::processEvents();
    EXPECT_EQ(text()->document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
    EXPECT_GT(text()->document()->begin().layout()->lineCount(), 100);
    EXPECT_GT(text()->seitenzahl(), 1);
}

// A solution file that holds plain text (UTF-8 or Windows) is shown as that text.
TEST_F(FormNeuhilfTest, TextdateiAlsLoesung) {
    const QString utf8 = dir.filePath("utf8.rtf");
    schreiben(utf8, QString::fromUtf8("Lösung: {U} = 12 V\n").toUtf8());
    ASSERT_TRUE(fenster->f_dateioffnen(utf8, FormNeuhilf::Dateiformat::Rtf));
    EXPECT_EQ(text()->toPlainText(), QString::fromUtf8("Lösung: {U} = 12 V\n"));
    const QString ansi = dir.filePath("ansi.txt");
    schreiben(ansi,
              "Gr\xf6\xdf"
              "e");
    ASSERT_TRUE(fenster->f_dateioffnen(ansi, FormNeuhilf::Dateiformat::Text));
    EXPECT_EQ(text()->toPlainText(), QString::fromUtf8("Größe"));
}

TEST_F(FormNeuhilfTest, UnlesbareDateiMeldetUndBehaeltDasDokument) {
    ASSERT_TRUE(fenster->f_dateioffnen(loesung, FormNeuhilf::Dateiformat::Rtf));
    const QString vorher = text()->toPlainText();
    for (const QString& pfad : {dir.filePath("fehlt.rtf"), dir.path()}) {
        dialoge.gezeigt.clear();
        EXPECT_FALSE(fenster->f_dateioffnen(pfad, FormNeuhilf::Dateiformat::Rtf));
        ASSERT_EQ(dialoge.meldungen().size(), 1);
        EXPECT_TRUE(dialoge.meldungen()[0].startsWith(
            "Die Datei " + QDir::toNativeSeparators(pfad) + " kann nicht geöffnet werden.\n"));
        EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Elvaris"));
        EXPECT_EQ(text()->toPlainText(), vorher);
        EXPECT_EQ(fenster->datei(), loesung);
    }
}

// A file that cannot be written: a German message, the window stays open with its document
// unchanged, and the file on disk is untouched.
TEST_F(FormNeuhilfTest, SpeichernScheitertOhneVerlust) {
    ASSERT_TRUE(fenster->f_dateioffnen(loesung, FormNeuhilf::Dateiformat::Rtf));
    const QByteArray original = inhalt(loesung);
    tippen(text(), QStringLiteral("Änderung "));
    const QString geaendert = text()->toPlainText();
    QDir(dir.path()).mkdir("ordner.rtf");
    schreiben(dir.filePath("datei"), "keine Ordner");
    const QString faelle[] = {dir.filePath("gibtsnicht/neu.rtf"), dir.filePath("ordner.rtf"),
                              dir.filePath("datei/neu.rtf")};
    for (const QString& ziel : faelle) {
        dialoge.gezeigt.clear();
        dialoge.antwortenDatei.push_back(ziel);
        EXPECT_FALSE(fenster->speichernUnter());
        const QStringList m = dialoge.meldungen();
        ASSERT_EQ(m.size(), 1) << ziel.toStdString();
        EXPECT_TRUE(m[0].startsWith("Das Dokument kann nicht gespeichert werden.\nDie Datei " +
                                    QDir::toNativeSeparators(ziel) + " kann nicht "))
            << m[0].toStdString();
        EXPECT_TRUE(fenster->isVisible());
        EXPECT_EQ(text()->toPlainText(), geaendert);
        EXPECT_TRUE(text()->document()->isModified());
        EXPECT_EQ(fenster->datei(), loesung);
    }
    EXPECT_EQ(inhalt(loesung), original);
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner.rtf")).isDir());

    // Saved under a new name the document is whole there; a name without ending gets ".rtf".
    dialoge.gezeigt.clear();
    dialoge.antwortenDatei.push_back(dir.filePath("kopie"));
    EXPECT_TRUE(fenster->speichernUnter());
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(fenster->datei(), dir.filePath("kopie.rtf"));
    QTextDocument kopie;
    RtfLeser::lesen(QString::fromLatin1(inhalt(dir.filePath("kopie.rtf"))), kopie);
    EXPECT_EQ(kopie.toPlainText(), geaendert);
}

TEST_F(FormNeuhilfTest, SchliessenFragtNachAenderungen) {
    ASSERT_TRUE(fenster->f_dateioffnen(loesung, FormNeuhilf::Dateiformat::Rtf));
    QSignalSpy geschlossen(fenster.get(), &FormNeuhilf::geschlossen);
    QTest::keyClicks(text(), QStringLiteral("x"));
    // "Abbrechen": the window stays with its document.
    dialoge.antwortenWahl = {2};
    menue("menubeenden")->trigger();
    EXPECT_TRUE(fenster->isVisible());
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, QStringLiteral("wahl"));
    EXPECT_TRUE(dialoge.gezeigt[0].text.endsWith(" wurde geändert.\nÄnderungen speichern?"));
    EXPECT_EQ(dialoge.gezeigt[0].knoepfe, QStringList({"&Ja", "&Nein", "Abbrechen"}));
    // "Ja", but saving fails: the window stays.
    QFile::remove(loesung);
    QDir(dir.path()).mkdir(QFileInfo(loesung).fileName());
    dialoge.gezeigt.clear();
    dialoge.antwortenWahl = {0};
    menue("menubeenden")->trigger();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(geschlossen.count(), 0);
    ASSERT_EQ(dialoge.gezeigt.size(), 2u);
    EXPECT_EQ(dialoge.gezeigt[1].art, QStringLiteral("meldung"));
    EXPECT_TRUE(text()->document()->isModified());
    // "Nein": closed without saving.
    dialoge.antwortenWahl = {1};
    menue("menubeenden")->trigger();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(geschlossen.count(), 1);
    // Unchanged documents close without a question.
    FormNeuhilf leer(dialoge, drucker);
    leer.show();
    dialoge.gezeigt.clear();
    leer.close();
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(FormNeuhilfTest, StatuszeileZeigtSeiteZeileSpalte) {
    EXPECT_EQ(fenster->seiteLabel()->text(), QStringLiteral("Seite 1 von 1"));
    EXPECT_EQ(fenster->zeileLabel()->text(), QStringLiteral("Zeile 1"));
    EXPECT_EQ(fenster->spalteLabel()->text(), QStringLiteral("Spalte 1"));
    for (const char* zeile : {"eins", "zwei", "drei"}) {
        if (zeile[0] != 'e') {
            QTest::keyClick(text(), Qt::Key_Return);
        }
        QTest::keyClicks(text(), QString::fromLatin1(zeile));
    }
    fenster->statusZeigen();  // the timer's tick
    EXPECT_EQ(fenster->zeileLabel()->text(), QStringLiteral("Zeile 3"));
    EXPECT_EQ(fenster->spalteLabel()->text(), QStringLiteral("Spalte 5"));
    // A wrapped line counts as a line of its own.
    QTest::keyClick(text(), Qt::Key_Return);
    QTest::keyClicks(text(), QString("Wort ").repeated(60));
    fenster->statusZeigen();
    EXPECT_GT(fenster->zeileLabel()->text().mid(6).toInt(), 5);
    // Enough lines for a second page.
    for (int i = 0; i < 120; ++i) {
        QTest::keyClick(text(), Qt::Key_Return);
    }
    QTest::keyClicks(text(), QStringLiteral("unten"));
    fenster->statusZeigen();
    EXPECT_EQ(fenster->seiteLabel()->text(), QStringLiteral("Seite 2 von 2"));
    EXPECT_EQ(fenster->spalteLabel()->text(), QStringLiteral("Spalte 6"));
    QTest::keyClick(text(), Qt::Key_Home, Qt::ControlModifier);
    fenster->statusZeigen();
    EXPECT_EQ(fenster->seiteLabel()->text(), QStringLiteral("Seite 1 von 2"));
    EXPECT_EQ(fenster->zeileLabel()->text(), QStringLiteral("Zeile 1"));
}

TEST_F(FormNeuhilfTest, DruckenAufPdf) {
    ASSERT_TRUE(fenster->f_dateioffnen(loesung, FormNeuhilf::Dateiformat::Rtf));
    menue("menudrucken")->trigger();
    EXPECT_EQ(drucker.gefragt, QStringList{"druckdialog 1"});
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(pdf::seiten(pdfDatei()), 1);
    const QSizeF papier = pdf::seitengroesse(pdfDatei());
    EXPECT_NEAR(papier.width(), 11906 / 20.0, 1);
    EXPECT_NEAR(papier.height(), 16837 / 20.0, 1);
    const QString t = pdf::text(pdfDatei());
    EXPECT_TRUE(t.contains(QString::fromUtf8("Lösung zu GS-10"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("zweiter Absatz")));
    // The document prints with its own margins (1000 twips, 50 pt) and keeps them.
    EXPECT_EQ(text()->seite(), (Seitenwerte{11906, 16837, 1000, 800, 900, 700}));
    const auto woerter = pdf::woerter(pdfDatei());
    const auto gegeben = pdf::finde(woerter, QStringLiteral("Gegeben:"));
    ASSERT_TRUE(gegeben);
    EXPECT_NEAR(gegeben->xMin, 50, 1.5);
    EXPECT_EQ(pdf::bilder(pdfDatei()), 1);

    // Cancelling the dialog prints nothing and says nothing.
    QFile::remove(pdfDatei());
    drucker.antworten.push_back(std::nullopt);
    menue("menudrucken")->trigger();
    EXPECT_FALSE(QFile::exists(pdfDatei()));
    EXPECT_TRUE(dialoge.gezeigt.empty());

    // A printer that cannot start is reported.
    drucker.printer().setOutputFileName(dir.filePath("fehlt/druck.pdf"));
    menue("menudrucken")->trigger();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Der Drucker kann nicht angesprochen werden: "));
}

// One document, one printout: "&Drucken" of the editor and "&Print" of the preview put the same
// words at the same places on the same pages, also after the page setup changed the margins.
TEST_F(FormNeuhilfTest, EditorUndVorschauDruckenGleich) {
    ASSERT_TRUE(fenster->f_dateioffnen(loesung, FormNeuhilf::Dateiformat::Rtf));
    Seitenwerte s = text()->seite();
    s.links = 2000;
    text()->setSeite(s);
    const auto lage = [](const QString& datei) {
        QStringList l;
        for (const pdf::Wort& w : pdf::woerter(datei)) {
            l << QStringLiteral("%1@%2,%3").arg(w.text).arg(qRound(w.xMin)).arg(qRound(w.yMin));
        }
        return l;
    };
    menue("menudrucken")->trigger();
    const QStringList editor = lage(pdfDatei());
    const int seiten = pdf::seiten(pdfDatei());
    QFile::remove(pdfDatei());
    {
        frmPrintPreview vorschau(*text(), fenster->windowTitle(), drucker, dialoge, fenster.get());
        vorschau.drucken();
    }
    EXPECT_EQ(pdf::seiten(pdfDatei()), seiten);
    EXPECT_EQ(lage(pdfDatei()), editor);
    ASSERT_FALSE(editor.isEmpty());
    EXPECT_TRUE(editor.join(' ').contains("Gegeben:@100,")) << editor.join(' ').toStdString();
    EXPECT_EQ(text()->seite().links, 2000);
    EXPECT_EQ(text()->zoom(), 100);
}

TEST_F(FormNeuhilfTest, DruckbereichUndKopien) {
    QTest::keyClicks(text(), QStringLiteral("Seite eins"));
    for (int i = 0; i < 120; ++i) {
        QTest::keyClick(text(), Qt::Key_Return);
    }
    QTest::keyClicks(text(), QStringLiteral("Seite zwei"));
    drucker.antworten.push_back(Druckauswahl{2, 2, 3});
    fenster->drucken();
    EXPECT_EQ(drucker.gefragt, QStringList{"druckdialog 2"});
    EXPECT_EQ(pdf::seiten(pdfDatei()), 3);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(pdf::text(pdfDatei(), s), QStringLiteral("Seite zwei"));
    }
}

TEST_F(FormNeuhilfTest, ZusammenstellungMitBild) {
    // What the learning window puts on the clipboard: the question text as RTF.
    auto* daten = new QMimeData();
    daten->setData("text/rtf", "{\\rtf1 Frage mit {\\b fett}}");
    QGuiApplication::clipboard()->setMimeData(daten);
    QImage gross(800, 200, QImage::Format_RGB32);  // 12000 twips: wider than the text
    gross.fill(Qt::blue);
    const QString bildpfad = dir.filePath("bild.png");
    gross.save(bildpfad);

    fenster->bo_zusammenstellen = true;
    fenster->f_Aufgabedrucken(bildpfad);
    EXPECT_FALSE(fenster->bo_zusammenstellen);
    QTextDocument* d = text()->document();
    EXPECT_EQ(d->toPlainText(), QStringLiteral("Frage mit fett\n") + QChar(0xFFFC));
    const QStringList b = beschreibung(*d);
    EXPECT_TRUE(b.join('\n').contains("[fett|12pt|b")) << b.join('\n').toStdString();
    // Below the text, shrunk to 10000 twips only because it is wider.
    EXPECT_TRUE(b.last().contains("[Bild 666.667x166.667, 800x200 Pixel"))
        << b.last().toStdString();
    EXPECT_EQ(text()->seite().breite, 11500);
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_FALSE(d->isModified());

    // Printed, the page holds the question and the picture.
    fenster->drucken();
    EXPECT_TRUE(pdf::text(pdfDatei()).contains("Frage mit fett"));
    EXPECT_EQ(pdf::bilder(pdfDatei()), 1);
    EXPECT_NEAR(pdf::seitengroesse(pdfDatei()).width(), 575, 1);
}

TEST_F(FormNeuhilfTest, ZusammenstellungOhneOderMitFehlendemBild) {
    QGuiApplication::clipboard()->setText(QStringLiteral("Nur Text"));
    fenster->bo_zusammenstellen = true;
    fenster->f_Aufgabedrucken(QString());
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("Nur Text"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
    // Without the flag nothing is pasted; a picture that cannot be read is reported.
    fenster->f_Aufgabedrucken(dir.filePath("fehlt.png"));
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("Nur Text"));
    EXPECT_EQ(dialoge.meldungen(),
              QStringList{"Das Bild " + QDir::toNativeSeparators(dir.filePath("fehlt.png")) +
                          " kann nicht geladen werden."});
}
