#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include "common/Rtfbeispiel.h"
#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"

using rtfbeispiel::beschreibung;
using rtfbeispiel::loesung;

TEST(RtfSchreiber, RundreiseBehaeltTextUndFormat) {
    QTextDocument erst;
    const Seitenwerte seite = RtfLeser::lesen(loesung(), erst);
    const QString rtf = RtfSchreiber::schreiben(erst, seite);
    QTextDocument zweit;
    EXPECT_EQ(RtfLeser::lesen(rtf, zweit), seite);
    const QStringList a = beschreibung(erst);
    EXPECT_EQ(beschreibung(zweit), a) << rtf.toStdString();
    // Written again, the document does not drift.
    EXPECT_EQ(RtfSchreiber::schreiben(zweit, seite), rtf);

    // The fixture reaches what it is meant to: check a few of the described facts.
    const QString alles = a.join('\n');
    for (const char* teil :
         {"Mitte [Lösung zu GS-10|18pt|b", "links [Gegeben: ", "[U|12pt|i", "[R|12pt|u",
          "[alt|12pt|s", "[rot|12pt||#ff0000", "[grün|12pt||#008000|0|Times New Roman]",
          "[R|12pt||auto|2", "[2|12pt||auto|1", "rechts [rechts", "Block [Blocksatz",
          "Zelle 0/0 von 2x2 [Größe|12pt|b", "Zelle 0/1 von 2x2 [zweiter Absatz",
          "Mitte Zelle 1/1 von 2x2 [470", "[Bild 60x40, 12x8 Pixel, #0080ff]"}) {
        EXPECT_TRUE(alles.contains(QString::fromUtf8(teil))) << teil << "\n" << alles.toStdString();
    }
    EXPECT_TRUE(erst.toPlainText().contains(QString::fromUtf8("470 Ω, alt")));
    EXPECT_TRUE(erst.toRawText().contains(QString::fromUtf8("mA\u2028zweite")));
    EXPECT_TRUE(erst.toPlainText().contains(QString::fromUtf8("{}\\ € €")));
}

TEST(RtfSchreiber, SiebenBitMitEscapes) {
    QTextDocument d;
    d.setPlainText(QString::fromUtf8("äß€ Ω 😀 {a}\\b\t\u00A0"));
    const QString rtf = RtfSchreiber::schreiben(d);
    for (const QChar c : rtf) {
        ASSERT_LT(c.unicode(), 128) << rtf.toStdString();
    }
    EXPECT_TRUE(rtf.contains("\\'e4\\'df\\'80 \\u937? \\u-10179?\\u-8704? \\{a\\}\\\\b\\tab \\~"))
        << rtf.toStdString();
    QTextDocument zurueck;
    RtfLeser::lesen(rtf, zurueck);
    EXPECT_EQ(zurueck.toPlainText(), d.toPlainText());
}

TEST(RtfSchreiber, SeitenwerteNurWennGegeben) {
    QTextDocument d;
    d.setPlainText("x");
    EXPECT_FALSE(RtfSchreiber::schreiben(d).contains("\\paperw"));
    const QString rtf = RtfSchreiber::schreiben(d, {11500, 0, 300, 0, 0, 0});
    EXPECT_TRUE(rtf.contains("\\paperw11500"));
    EXPECT_TRUE(rtf.contains("\\margl300"));
    EXPECT_FALSE(rtf.contains("\\paperh"));
}

TEST(RtfSchreiber, LeeresDokumentUndLeereAbsaetze) {
    for (const QString& text : {QString(), QString("\n\nmitte\n\n")}) {
        QTextDocument d;
        d.setPlainText(text);
        QTextDocument zurueck;
        RtfLeser::lesen(RtfSchreiber::schreiben(d), zurueck);
        EXPECT_EQ(zurueck.toPlainText(), text);
        EXPECT_EQ(zurueck.blockCount(), d.blockCount());
    }
}
