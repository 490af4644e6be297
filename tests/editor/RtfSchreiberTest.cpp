#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"

namespace {

QString pngHex(int w, int h) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(QColor(0, 128, 255));
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return QString::fromLatin1(png.toHex());
}

// A solution document with everything the writer must keep.
QString loesung() {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times "
           "New "
           "Roman;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
           "\\paperw11906\\paperh16837\\margl1000\\margr900\\margt800\\margb700\\f0\\fs24 "
           "{\\pard\\qc{\\b\\fs36 L\\'f6sung zu GS-10}\\par}"
           "Gegeben: {\\i U} = 12 V, {\\ul R} = 470 \\u937?, {\\strike alt} {\\cf1 rot} "
           "{\\cf2\\f1 gr\\'fcn}\\par"
           "I{\\sub R} = U / R\\tab = 25,5 mA\\line zweite Zeile m{\\super 2} \\{\\}\\\\ "
           "\\u8364? \\'80\\par"
           "{\\pard\\qr rechts\\par}{\\pard\\qj Blocksatz mit einem etwas l\\'e4ngeren Satz.\\par}"
           "\\pard\\trowd\\cellx2000\\cellx5000"
           "\\pard\\intbl{\\b Gr\\'f6\\'dfe}\\cell\\pard\\intbl Wert\\par zweiter Absatz\\cell\\row"
           "\\trowd\\cellx2000\\cellx5000\\pard\\intbl R\\cell\\pard\\intbl\\qc 470\\cell\\row"
           "\\pard Bild: {\\pict\\pngblip\\picwgoal900\\pichgoal600 " +
           pngHex(12, 8) + "} Ende}";
}

QString ausrichtung(const QTextBlock& b) {
    switch (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            return QStringLiteral("Mitte");
        case Qt::AlignRight:
            return QStringLiteral("rechts");
        case Qt::AlignJustify:
            return QStringLiteral("Block");
        default:
            return QStringLiteral("links");
    }
}

// Everything a reader of the document sees, block by block: table cells, alignment, runs
// with their formats, pictures with their size and pixels.
QStringList beschreibung(const QTextDocument& d) {
    QStringList l;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        QString zeile = ausrichtung(b);
        if (QTextTable* t = QTextCursor(b).currentTable()) {
            const QTextTableCell z = t->cellAt(b.position());
            zeile += QStringLiteral(" Zelle %1/%2 von %3x%4")
                         .arg(z.row())
                         .arg(z.column())
                         .arg(t->rows())
                         .arg(t->columns());
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat i = f.toImageFormat();
                const QImage bild =
                    d.resource(QTextDocument::ImageResource, QUrl(i.name())).value<QImage>();
                zeile += QStringLiteral(" [Bild %1x%2, %3x%4 Pixel, %5]")
                             .arg(i.width())
                             .arg(i.height())
                             .arg(bild.width())
                             .arg(bild.height())
                             .arg(bild.pixelColor(1, 1).name());
                continue;
            }
            zeile += QStringLiteral(" [%1|%2pt|%3%4%5%6|%7|%8|%9]")
                         .arg(it.fragment().text())
                         .arg(f.fontPointSize())
                         .arg(f.fontWeight() == QFont::Bold ? "b" : "")
                         .arg(f.fontItalic() ? "i" : "")
                         .arg(f.fontUnderline() ? "u" : "")
                         .arg(f.fontStrikeOut() ? "s" : "")
                         .arg(f.foreground().style() == Qt::NoBrush ? QString("auto")
                                                                    : f.foreground().color().name())
                         .arg(f.verticalAlignment())
                         .arg(f.fontFamilies().toStringList().join(","));
        }
        l << zeile;
    }
    return l;
}

}  // namespace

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
