// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/FakeDialoge.h"
#include "common/FakeDrucker.h"
#include "editor/fenster/FormNeuhilf.h"
#include "editor/fenster/RichTextControl.h"
#include "editor/fenster/frmPageDlg.h"

namespace {

using Feld = frmPageDlg::Feld;

// Each test starts with a fresh RichTextControl on its default page and a dialog already shown on
// it; tests that need other start values rebuild the dialog with neu.
class frmPageDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<frmPageDlg>(tx);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    // The values go into tx before the dialog is built because the dialog shows what tx holds when
    // it is constructed; replacing the unique_ptr destroys the previous dialog.
    void neu(const Seitenwerte& s) {
        tx.setSeite(s);
        dialog = std::make_unique<frmPageDlg>(tx);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    // Replaces the text of a box by typing.
    void eintippen(Feld f, const QString& text) {
        QLineEdit* box = dialog->feld(f);
        box->setFocus();
        // Selecting all and then pressing Backspace empties the box first, so an empty text leaves
        // the box blank and a shorter text leaves no old digits behind.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // A click on the round indicator of a stylesheet option.
    void klickOption(int i) {
        QAbstractButton* b = dialog->stiloptionen()->button(i);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    }
    QString text(Feld f) const { return dialog->feld(f)->text(); }

    // tx is declared before dialog, so it is destroyed after the dialog that was built on it.
    RichTextControl tx;
    std::unique_ptr<frmPageDlg> dialog;
};

}  // namespace

TEST_F(frmPageDlgTest, OeffnenZeigtWerteInZentimetern) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Page Setup"));
    EXPECT_EQ(dialog->papier()->count(), 6);
    EXPECT_EQ(dialog->papier()->itemText(5), QStringLiteral("User Defined"));
    EXPECT_EQ(dialog->papier()->currentText(), QStringLiteral("A4"));
    // The default page is shown in centimetres with two decimals and a comma as the separator.
    EXPECT_EQ(text(Feld::Breite), QStringLiteral("21,00"));
    EXPECT_EQ(text(Feld::Hoehe), QStringLiteral("29,69"));
    EXPECT_EQ(text(Feld::Links), QStringLiteral("2,00"));
    for (Feld f : {Feld::Breite, Feld::Hoehe, Feld::Links, Feld::Oben, Feld::Rechts, Feld::Unten}) {
        EXPECT_EQ(dialog->einheit(f)->text(), QStringLiteral("cm"));
    }
    EXPECT_TRUE(dialog->ok()->isEnabled());
    EXPECT_TRUE(dialog->ok()->isDefault());
    // Letter with a height 9 twips short is still Letter.
    neu({12240, 15831, 1440, 1440, 1440, 1440});
    EXPECT_EQ(dialog->papier()->currentText(), QStringLiteral("Letter"));
    // 10000 by 15000 twips matches no listed format.
    neu({10000, 15000, 1440, 1440, 1440, 1440});
    EXPECT_EQ(dialog->papier()->currentText(), QStringLiteral("User Defined"));
}

TEST_F(frmPageDlgTest, OkNurBeiGueltigenWerten) {
    struct Fall {
        Feld feld;
        const char* text;
        bool ok;
    };
    // The cases run in order on the same dialog, and each typed value stays in its box. Later
    // cases are therefore judged with the earlier values in place. Worked number: 28,9 cm is about
    // 16384 twips, and twice that is 32768, above 32766; 28,89 cm gives about 16379, and twice
    // that is 32757.
    const Fall faelle[] = {
        {Feld::Links, "0", false},     {Feld::Links, "", false},      {Feld::Links, "abc", false},
        {Feld::Links, "2,5", true},    {Feld::Rechts, "21,5", false}, {Feld::Rechts, "1.5", true},
        {Feld::Oben, "-1", false},     {Feld::Oben, "1", true},       {Feld::Breite, "28,89", true},
        {Feld::Breite, "28,9", false},  // twice > 32766
        {Feld::Breite, "21", true},    {Feld::Hoehe, "57,8", false},  {Feld::Hoehe, "29,7", true},
    };
    for (const Fall& f : faelle) {
        eintippen(f.feld, QString::fromLatin1(f.text));
        // Streaming the text into the expectation names the failing case.
        EXPECT_EQ(dialog->ok()->isEnabled(), f.ok) << f.text;
    }
}

TEST_F(frmPageDlgTest, PapierformatUndFelderFolgenEinander) {
    // Choosing A5 from the list writes its size.
    dialog->papier()->setFocus();
    // With the list on A4, Down moves one entry to A5.
    QTest::keyClick(dialog->papier(), Qt::Key_Down);
    EXPECT_EQ(dialog->papier()->currentText(), QStringLiteral("A5"));
    EXPECT_EQ(text(Feld::Breite), QStringLiteral("14,85"));
    EXPECT_EQ(text(Feld::Hoehe), QStringLiteral("21,00"));
    // Typing the size of Letter and leaving the box selects Letter.
    eintippen(Feld::Breite, "21,59");
    eintippen(Feld::Hoehe, "27,94");
    // Leaving the height box by Tab, after both sizes are typed, is the point where the matching
    // format is checked.
    QTest::keyClick(dialog->feld(Feld::Hoehe), Qt::Key_Tab);
    EXPECT_EQ(dialog->papier()->currentText(), QStringLiteral("Letter"));
    // 20 cm wide with 27,94 cm high fits no format.
    eintippen(Feld::Breite, "20");
    QTest::keyClick(dialog->feld(Feld::Breite), Qt::Key_Tab);
    EXPECT_EQ(dialog->papier()->currentText(), QStringLiteral("User Defined"));
}

TEST_F(frmPageDlgTest, StilvorlageDateiNurBeiDateioptionen) {
    EXPECT_EQ(dialog->stiloptionen()->button(0)->text(), QStringLiteral("No stylesheet"));
    EXPECT_EQ(dialog->stiloptionen()->button(2)->text(),
              QStringLiteral("Save stylesheet in seperate file"));
    EXPECT_EQ(dialog->stiloptionen()->button(3)->text(),
              QStringLiteral("Save but do not overwirte existing file"));
    // The final 1 returns from a file option to one without a file, checking that the box is
    // disabled again.
    for (int i : {0, 1, 2, 3, 1}) {
        klickOption(i);
        // ASSERT stops at a click that missed its option, because the enabled checks below would
        // then test the wrong option.
        ASSERT_EQ(dialog->stiloptionen()->checkedId(), i);
        // Only options 2 and 3 enable the file box and its label.
        EXPECT_EQ(dialog->stilDatei()->isEnabled(), i >= 2) << i;
        EXPECT_EQ(dialog->stilDateiLabel()->isEnabled(), i >= 2) << i;
    }
}

TEST_F(frmPageDlgTest, OkSchreibtZurueckAbbrechenNicht) {
    eintippen(Feld::Links, "3");
    klickOption(3);
    QTest::keyClicks(dialog->stilDatei(), "stil.css");
    QTest::mouseClick(dialog->abbrechen(), Qt::LeftButton);
    // After Cancel, tx keeps its standard page and embedded stylesheet, even though values were
    // typed.
    EXPECT_EQ(tx.seite(), Seitenwerte::standard());
    EXPECT_EQ(tx.stilvorlage(), RichTextControl::Stilvorlage::Eingebettet);

    // A new dialog is needed because the first one was closed by Cancel.
    neu(tx.seite());
    eintippen(Feld::Links, "3");
    eintippen(Feld::Unten, "1,5");
    klickOption(3);
    QTest::keyClicks(dialog->stilDatei(), "stil.css");
    QTest::mouseClick(dialog->ok(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The boxes are read back as they stand: 21,00 cm are 11907 twips, 1,5 cm 850.
    EXPECT_EQ(tx.seite(), (Seitenwerte{11907, 16834, 1701, 1134, 1134, 850}));
    // Option 3 is stored as NichtUeberschreiben, together with the typed file name.
    EXPECT_EQ(tx.stilvorlage(), RichTextControl::Stilvorlage::NichtUeberschreiben);
    EXPECT_EQ(tx.stilvorlageDatei(), QStringLiteral("stil.css"));
}

// Through the editor's menu, modally: the values typed reach the document.
TEST(frmPageDlgMenue, SeiteEinrichtenImEditor) {
    FakeDialoge dialoge;
    FakeDrucker drucker(QStringLiteral("/dev/null"));
    FormNeuhilf fenster(dialoge, drucker);
    fenster.show();
    // trigger opens the dialog modally and blocks in its event loop. The zero timer fires inside
    // that loop, once the dialog is the active modal widget, and the OK click ends the loop so
    // trigger returns.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmPageDlg*>(QApplication::activeModalWidget());
        // ASSERT_NE here only returns from the lambda, not from the test.
        ASSERT_NE(d, nullptr);
        QLineEdit* oben = d->feld(frmPageDlg::Feld::Oben);
        // selectAll makes the typed 4 replace the old top margin.
        oben->selectAll();
        QTest::keyClicks(oben, "4");
        QTest::mouseClick(d->ok(), Qt::LeftButton);
    });
    fenster.findChild<QAction*>("menuseiteeinrichten")->trigger();
    // 4 cm is read back as 2268 twips, which is 567 per centimetre.
    EXPECT_EQ(fenster.text()->seite().oben, 2268);
}
