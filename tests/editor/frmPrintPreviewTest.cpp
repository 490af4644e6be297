// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "common/FakeDialoge.h"
#include "common/FakeDrucker.h"
#include "common/Pdf.h"
#include "editor/fenster/FormNeuhilf.h"
#include "editor/fenster/RichTextControl.h"
#include "editor/fenster/Vorschauseite.h"
#include "editor/fenster/frmPrintPreview.h"

namespace {

// dir is declared before drucker, so it exists when drucker takes a file path inside it. vorschau
// is declared last, so it is destroyed first, while tx, drucker and dialoge, on which it was
// built, still exist.
class frmPrintPreviewTest : public ::testing::Test {
protected:
    // A document of `seiten` pages, each beginning with "Seite n".
    void dokument(int seiten) {
        // Every block after the first gets PageBreak_AlwaysBefore so it starts its own page; three
        // pages need two such blocks.
        QTextCursor c(tx.document());
        for (int s = 1; s <= seiten; ++s) {
            if (s > 1) {
                QTextBlockFormat umbruch;
                umbruch.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                c.insertBlock(umbruch);
            }
            c.insertText(QStringLiteral("Seite %1").arg(s));
        }
        // The preview is built only after the text is complete. The fixed 820 by 760 size keeps
        // the fit-to-window layout the same on every run.
        vorschau =
            std::make_unique<frmPrintPreview>(tx, QStringLiteral("Auftrag"), drucker, dialoge);
        vorschau->resize(820, 760);
        vorschau->show();
    }
    QPushButton* knopf(const char* name) const {
        // Buttons are looked up by object name, as used in klick and knoepfe.
        return vorschau->knopf(QString::fromLatin1(name));
    }
    void klick(const char* name) { QTest::mouseClick(knopf(name), Qt::LeftButton); }
    // Which buttons are enabled: Next, Previous, Two Pages, Zoom In, Zoom Out.
    std::vector<bool> knoepfe() const {
        std::vector<bool> k;
        for (const char* n : {"cmdNext", "cmdPrevious", "cmdTwoPages", "cmdZoomIn", "cmdZoomOut"}) {
            k.push_back(knopf(n)->isEnabled());
        }
        return k;
    }
    // Whether the page picture shows painted text (dark pixels on white paper).
    static bool bemalt(QWidget* seite) {
        // A 2-pixel border is skipped so the page's edge does not count. Any pixel darker than
        // gray 100 out of 255 counts as painted text.
        const QImage bild = seite->grab().toImage();
        for (int y = 2; y < bild.height() - 2; ++y) {
            for (int x = 2; x < bild.width() - 2; ++x) {
                if (qGray(bild.pixel(x, y)) < 100) {
                    return true;
                }
            }
        }
        return false;
    }

    QTemporaryDir dir;
    FakeDialoge dialoge;
    FakeDrucker drucker{dir.filePath("vorschau.pdf")};
    RichTextControl tx;
    std::unique_ptr<frmPrintPreview> vorschau;
};

}  // namespace

TEST_F(frmPrintPreviewTest, EineSeite) {
    dokument(1);
    EXPECT_EQ(vorschau->windowTitle(), QStringLiteral("Print Preview"));
    EXPECT_EQ(vorschau->seitenLabel()->text(), QStringLiteral("Page 1 of 1"));
    // With one page, only Zoom In is enabled.
    EXPECT_EQ(knoepfe(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_TRUE(vorschau->ersteSeite()->isVisible());
    EXPECT_FALSE(vorschau->zweiteSeite()->isVisible());
    EXPECT_FALSE(vorschau->hBalken()->isVisible());
    EXPECT_TRUE(bemalt(vorschau->ersteSeite()));
}

TEST_F(frmPrintPreviewTest, BlaetternZweiSeitenUndDreiZoomstufen) {
    dokument(3);
    // With three pages and page 1 current, Next and Two Pages are on and Previous is off.
    EXPECT_EQ(knoepfe(), (std::vector<bool>{true, false, true, true, false}));
    klick("cmdNext");
    EXPECT_EQ(vorschau->seitenLabel()->text(), QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(knoepfe(), (std::vector<bool>{true, true, true, true, false}));

    // Two pages side by side, both painted, at fit.
    const QSize eine = vorschau->ersteSeite()->size();
    klick("cmdTwoPages");
    EXPECT_EQ(knopf("cmdTwoPages")->text(), QStringLiteral("One Page"));
    ASSERT_TRUE(vorschau->zweiteSeite()->isVisible());
    EXPECT_EQ(vorschau->zweiteSeite()->seite(), 3);
    // Fitting two pages into the same area shrinks each one below its single-page width, and the
    // first page ends left of where the second starts.
    EXPECT_LT(vorschau->ersteSeite()->width(), eine.width());
    EXPECT_LT(vorschau->ersteSeite()->geometry().right(), vorschau->zweiteSeite()->x());
    EXPECT_TRUE(bemalt(vorschau->zweiteSeite()));

    // 75 % and 100 %: one page, larger each time, with scroll bars.
    klick("cmdZoomIn");
    EXPECT_FALSE(vorschau->zweiteSeite()->isVisible());
    EXPECT_TRUE(vorschau->vBalken()->isVisible());
    // Zooming in leaves the two-page view and disables its button.
    EXPECT_EQ(knoepfe(), (std::vector<bool>{true, true, false, true, true}));
    const int breite75 = vorschau->ersteSeite()->width();
    // Pixels are twips divided by 15 (1440 twips per inch at 96 pixels per inch). 11906 twips
    // gives about 595 pixels at 75 % and 793 at 100 %.
    EXPECT_NEAR(breite75, 11906 * 0.75 / 15, 1);
    klick("cmdZoomIn");
    EXPECT_NEAR(vorschau->ersteSeite()->width(), 11906 / 15, 1);
    // At 100 % Zoom In is disabled, so 100 % is the largest step.
    EXPECT_EQ(knoepfe(), (std::vector<bool>{true, true, false, false, true}));
    EXPECT_TRUE(bemalt(vorschau->ersteSeite()));
    // The scroll bar moves the page.
    const int oben = vorschau->ersteSeite()->y();
    vorschau->vBalken()->setValue(100);
    // Scrolling by 100 moves the page up by exactly 100 pixels.
    EXPECT_EQ(vorschau->ersteSeite()->y(), oben - 100);
    klick("cmdZoomOut");
    // Two steps out go from 100 % through 75 % back to fit, where the two-page setting chosen
    // earlier returns.
    klick("cmdZoomOut");
    EXPECT_FALSE(vorschau->vBalken()->isVisible());
    EXPECT_TRUE(vorschau->zweiteSeite()->isVisible());  // back at fit with two pages
    klick("cmdTwoPages");
    EXPECT_EQ(knopf("cmdTwoPages")->text(), QStringLiteral("Two Pages"));
    EXPECT_FALSE(vorschau->zweiteSeite()->isVisible());
}

TEST_F(frmPrintPreviewTest, KlickAufDieSeite) {
    dokument(3);
    klick("cmdTwoPages");
    // A click on the second page shows it as the current page, zoomed in.
    QTest::mouseClick(vorschau->zweiteSeite(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // Page numbers count from 1; with page 1 current, the second picture showed page 2.
    EXPECT_EQ(vorschau->plan().seite(), 2);
    EXPECT_EQ(vorschau->plan().zoom(), Vorschauplan::Zoom::Prozent75);
    // On the first page: in, and with Shift out again.
    QWidget* seite = vorschau->ersteSeite();
    // y 600 lies well down the page, so zooming from 75 % to 100 % has to scroll to keep that
    // point in view.
    QTest::mouseClick(seite, Qt::LeftButton, Qt::NoModifier, QPoint(seite->width() / 2, 600));
    EXPECT_EQ(vorschau->plan().zoom(), Vorschauplan::Zoom::Prozent100);
    EXPECT_GT(vorschau->vBalken()->value(), 0);  // scrolled to keep the point in view
    QTest::mouseClick(seite, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
    EXPECT_EQ(vorschau->plan().zoom(), Vorschauplan::Zoom::Prozent75);
}

TEST_F(frmPrintPreviewTest, DruckenAusDerVorschau) {
    dokument(3);
    // This queued answer is returned by the fake printer's dialog and selects pages 2 to 3, as the
    // two-page PDF starting with "Seite 2" then shows.
    drucker.antworten.push_back(Druckauswahl{2, 3, 1});
    klick("cmdPrint");
    // The fake records that its dialog was asked, with the document's page count of 3.
    EXPECT_EQ(drucker.gefragt, QStringList{"druckdialog 3"});
    EXPECT_EQ(pdf::seiten(dir.filePath("vorschau.pdf")), 2);
    EXPECT_EQ(pdf::text(dir.filePath("vorschau.pdf"), 1), QStringLiteral("Seite 2"));
    // Cancelled: nothing.
    drucker.antworten.push_back(std::nullopt);
    // The old file is removed first, so its absence proves the cancelled job wrote nothing.
    QFile::remove(dir.filePath("vorschau.pdf"));
    klick("cmdPrint");
    EXPECT_FALSE(QFile::exists(dir.filePath("vorschau.pdf")));
    // Cancelling is silent: no message is shown.
    EXPECT_TRUE(dialoge.gezeigt.empty());
    klick("cmdClose");
    EXPECT_FALSE(vorschau->isVisible());
    // Closing the preview leaves the editor's zoom at 100.
    EXPECT_EQ(tx.zoom(), 100);
}

// Opened from the editor's menu, modally.
TEST(frmPrintPreviewMenue, VorschauImEditor) {
    FakeDialoge dialoge;
    FakeDrucker drucker(QStringLiteral("/dev/null"));
    FormNeuhilf fenster(dialoge, drucker);
    fenster.show();
    QString label;
    // label is captured by reference and read before Close, because trigger returns only after the
    // modal preview has closed.
    QTimer::singleShot(0, [&label] {
        auto* v = qobject_cast<frmPrintPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(v, nullptr);
        label = v->seitenLabel()->text();
        QTest::mouseClick(v->knopf("cmdClose"), Qt::LeftButton);
    });
    fenster.findChild<QAction*>("menuvorschau")->trigger();
    // The editor's empty document is one page.
    EXPECT_EQ(label, QStringLiteral("Page 1 of 1"));
}
