// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <functional>

#include "common/Rtfbeispiel.h"
#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"

using rtfbeispiel::beschreibung;
using rtfbeispiel::loesung;

// Reads the fixture into erst, writes it out, reads that RTF into zweit and compares: the page
// values must come back equal, the per-fragment descriptions must match (the RTF is printed if
// not), and a second write must give the same RTF byte for byte.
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
    // Each entry is a piece of the joined description of erst; an entry that is absent means the
    // fixture lost that feature on the first read, which the round trip above could not notice.
    for (const char* teil :
         {"Mitte [Lösung zu GS-10|18pt|b", "links [Gegeben: ", "[U|12pt|i", "[R|12pt|u",
          "[alt|12pt|s", "[rot|12pt||#ff0000", "[grün|12pt||#008000|0|Times New Roman]",
          "[R|12pt||auto|2", "[2|12pt||auto|1", "rechts [rechts", "Block [Blocksatz",
          "Zelle 0/0 von 2x2 [Größe|12pt|b", "Zelle 0/1 von 2x2 [zweiter Absatz",
          "Mitte Zelle 1/1 von 2x2 [470", "[Bild 60x40, 12x8 Pixel, #0080ff]"}) {
        EXPECT_TRUE(alles.contains(QString::fromUtf8(teil))) << teil << "\n" << alles.toStdString();
    }
    EXPECT_TRUE(erst.toPlainText().contains(QString::fromUtf8("470 Ω, alt")));
    // toRawText is needed here because toPlainText turns the U+2028 line separator into a newline.
    EXPECT_TRUE(erst.toRawText().contains(QString::fromUtf8("mA\u2028zweite")));
    // Braces, a backslash and euro signs come through as literal text, not as RTF syntax.
    EXPECT_TRUE(erst.toPlainText().contains(QString::fromUtf8("{}\\ € €")));
}

TEST(RtfSchreiber, SiebenBitMitEscapes) {
    QTextDocument d;
    d.setPlainText(QString::fromUtf8("äß€ Ω 😀 {a}\\b\t\u00A0"));
    const QString rtf = RtfSchreiber::schreiben(d);
    for (const QChar c : rtf) {
        // ASSERT stops at the first non-ASCII character, so the RTF is printed only once.
        ASSERT_LT(c.unicode(), 128) << rtf.toStdString();
    }
    EXPECT_TRUE(rtf.contains(
        "\\'e4\\'df\\'80 \\u937\\'3f \\u-10179\\'3f\\u-8704\\'3f \\{a\\}\\\\b\\tab \\~"))
        << rtf.toStdString();
    QTextDocument zurueck;
    RtfLeser::lesen(rtf, zurueck);
    EXPECT_EQ(zurueck.toPlainText(), d.toPlainText());
}

// Without page values no \paperw is written; with them, each field that is 0 is left out, so
// height 0 gives no \paperh while 11500 and 300 are written.
TEST(RtfSchreiber, SeitenwerteNurWennGegeben) {
    QTextDocument d;
    d.setPlainText("x");
    EXPECT_FALSE(RtfSchreiber::schreiben(d).contains("\\paperw"));
    const QString rtf = RtfSchreiber::schreiben(d, {11500, 0, 300, 0, 0, 0});
    EXPECT_TRUE(rtf.contains("\\paperw11500"));
    EXPECT_TRUE(rtf.contains("\\margl300"));
    EXPECT_FALSE(rtf.contains("\\paperh"));
}

// "\n\nmitte\n\n" has five blocks, four of them empty; an empty document still has one block, and
// both counts must come back unchanged.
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

namespace {

// Walks only the top level of the root frame: a table becomes one line with rows, columns and
// border, a block its text, so cell contents show only through the table line.
QStringList gliederung(const QTextDocument& d) {
    QStringList l;
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            l << QStringLiteral("[Tabelle %1x%2 Rand %3]")
                     .arg(t->rows())
                     .arg(t->columns())
                     .arg(t->format().border());
        } else if (it.currentBlock().isValid()) {
            l << it.currentBlock().text();
        }
    }
    return l;
}

// Inserts a 1x2 table with border 1 at c, fills the first cell, then moves c out of the last cell
// to the block after the table, so the caller's next insert lands behind the table.
QTextTable* tabelle(QTextCursor& c, const QString& text) {
    QTextTableFormat f;
    f.setBorder(1);
    QTextTable* t = c.insertTable(1, 2, f);
    t->cellAt(0, 0).firstCursorPosition().insertText(text);
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    return t;
}

}  // namespace

// Other programs end a paragraph only with \par: the paragraph before a table gets one (or
// LibreOffice and pandoc put it into the first cell). Borders are written; read back, the
// document has the same paragraphs, with no empty one added before a table.
TEST(RtfSchreiber, TabellenWieAndereProgrammeSieLesen) {
    struct Fall {
        const char* name;
        std::function<void(QTextCursor&)> bauen;
    };
    const Fall faelle[] = {
        {"Absatz, Tabelle, Absatz",
         [](QTextCursor& c) {
             c.insertText("Vor");
             tabelle(c, "A1");
             c.insertText("Nach");
         }},
        {"Tabelle am Anfang",
         [](QTextCursor& c) {
             tabelle(c, "A1");
             c.insertText("Nach");
         }},
        {"leerer Absatz am Ende einer Zelle",
         [](QTextCursor& c) {
             // The extra insertBlock leaves cell 0/0 ending in an empty paragraph, which must not
             // be lost or moved out of the cell.
             QTextTable* t = tabelle(c, "b");
             QTextCursor z = t->cellAt(0, 0).lastCursorPosition();
             z.insertBlock();
             c.insertText("Nach");
         }},
        {"zwei Tabellen und ein leerer Absatz",
         [](QTextCursor& c) {
             // The insertBlock adds an empty paragraph before the first table; the second table is
             // inserted at the block that follows the first.
             c.insertText("Vor");
             c.insertBlock();
             tabelle(c, "A1");
             tabelle(c, "B1");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTextDocument d;
        QTextCursor c(&d);
        f.bauen(c);
        const QString rtf = RtfSchreiber::schreiben(d);
        QTextDocument zurueck;
        RtfLeser::lesen(rtf, zurueck);
        // Both the top-level outline and the raw text, separators included, must match what was
        // built.
        EXPECT_EQ(gliederung(zurueck), gliederung(d)) << rtf.toStdString();
        EXPECT_EQ(zurueck.toRawText(), d.toRawText());
        // Every \trowd that opens a table follows a \par, unless the document starts with it.
        for (qsizetype i = rtf.indexOf("\\trowd"); i >= 0; i = rtf.indexOf("\\trowd", i + 1)) {
            // trimmed drops the line breaks the writer puts between control words, so only the
            // last token before \trowd is checked.
            const QString davor = rtf.left(i).trimmed();
            EXPECT_TRUE(davor.endsWith("\\par") || davor.endsWith("\\row") ||
                        davor.endsWith("\\uc1"))
                << rtf.toStdString();
        }
        // The border width 1 set in tabelle must appear on all four sides of each cell as
        // \brdrs\brdrw15.
        EXPECT_TRUE(
            rtf.contains("\\clbrdrt\\brdrs\\brdrw15\\clbrdrl\\brdrs\\brdrw15\\clbrdrb"
                         "\\brdrs\\brdrw15\\clbrdrr\\brdrs\\brdrw15\\cellx"));
    }
}
