// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include "editor/Dokumentbild.h"
#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"
#include "formula/Codeseite.h"

namespace {

// The char format at the first occurrence of `text`.
QTextCharFormat formatVon(QTextDocument& d, const QString& text) {
    QTextCursor c = d.find(text);
    EXPECT_FALSE(c.isNull()) << text.toStdString();
    QTextCursor an(&d);
    an.setPosition(c.selectionStart() + 1);
    return an.charFormat();
}

QByteArray pngDaten(int w, int h) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return png;
}

std::vector<QTextImageFormat> bilderVon(const QTextDocument& d) {
    std::vector<QTextImageFormat> bilder;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                bilder.push_back(it.fragment().charFormat().toImageFormat());
            }
        }
    }
    return bilder;
}

QTextTable* ersteTabelle(QTextDocument& d) {
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        if (auto* t = QTextCursor(b).currentTable()) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace

TEST(RtfLeser, FormateUndEscapes) {
    QTextDocument d;
    RtfLeser::lesen(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\*\\generator Irgendwas;}{\\info{\\title Titel}}\\f0\\fs24 "
        "Normal {\\b fett} {\\i kursiv} {\\ul unter}\\ulnone  {\\cf1 rot} {\\fs48 gross} "
        "X{\\sub C} m{\\super 2}\\par\n"
        "Gr\\'fc\\'dfe \\u8364? \\uc2\\u937 xx Ende\\tab T\\par\n"
        "{\\pard\\qc zentriert\\par}\n"
        "\\{ \\} \\\\}",
        d);
    const QString text = d.toPlainText();
    EXPECT_TRUE(text.startsWith("Normal fett kursiv unter rot gross XC m2\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Grüße € Ω Ende\tT"))) << text.toStdString();
    EXPECT_FALSE(text.contains("Titel"));
    EXPECT_FALSE(text.contains("Irgendwas"));
    EXPECT_TRUE(text.contains("{ } \\"));
    EXPECT_EQ(formatVon(d, "fett").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatVon(d, "kursiv").fontItalic());
    EXPECT_TRUE(formatVon(d, "unter").fontUnderline());
    EXPECT_FALSE(formatVon(d, "rot").fontUnderline());
    EXPECT_EQ(formatVon(d, "rot").foreground().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(formatVon(d, "gross").fontPointSize(), 24.0);
    EXPECT_DOUBLE_EQ(formatVon(d, "Normal").fontPointSize(), 12.0);
    EXPECT_EQ(formatVon(d, "C").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(d.find("zentriert").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);

    // Zoom scales every size.
    QTextDocument z;
    RtfLeser::lesen("{\\rtf1 {\\fs48 gross} klein}", z, 200);
    EXPECT_DOUBLE_EQ(formatVon(z, "gross").fontPointSize(), 48.0);
    EXPECT_DOUBLE_EQ(formatVon(z, "klein").fontPointSize(), 24.0);
}

TEST(RtfLeser, BildUndTabelle) {
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    QTextDocument d;
    RtfLeser::lesen("{\\rtf1 Vor {\\pict\\pngblip\\picwgoal600\\pichgoal450 " +
                        QString::fromLatin1(png.toHex()) +
                        "} nach\\par"
                        "\\trowd\\cellx1000\\cellx2000\\intbl A1\\cell B1\\cell\\row"
                        "\\trowd\\cellx1000\\cellx2000\\intbl A2\\cell B2\\cell\\row\\pard Danach}",
                    d);
    int bilder = 0;
    QTextTable* tabelle = nullptr;
    for (QTextBlock b = d.begin(); b != d.end(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                ++bilder;
                EXPECT_DOUBLE_EQ(f.toImageFormat().width(), 40.0);  // 600 twips
            }
        }
        if (auto* t = qobject_cast<QTextTable*>(QTextCursor(b).currentTable())) {
            tabelle = t;
        }
    }
    EXPECT_EQ(bilder, 1);
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->rows(), 2);
    EXPECT_EQ(tabelle->columns(), 2);
    EXPECT_EQ(tabelle->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("B2"));
    EXPECT_TRUE(d.toPlainText().contains("Danach"));
}

// Damaged input is read as far as it makes sense: the text around the damage is kept, and
// every case returns (in one pass: the deep and the long inputs would hang otherwise).
TEST(RtfLeser, KaputteEingabenBehaltenIhrenText) {
    struct Fall {
        QString rtf;
        QString text;
    };
    const Fall faelle[] = {
        {"{\\rtf1 offen {\\b ohne Ende", "offen ohne Ende"},
        {"{\\rtf1 }}}}}} zu viele", " zu viele"},
        {"{\\rtf1 \\'zz \\'4 \\u \\u-1 \\ucx \\fs99999999999999 \\", "zz 99 "},
        {"{\\rtf1 \\u0 \\'00 \\u65535 x y}", "  y"},  // NUL and U+FFFF are dropped
        // Pictures that cannot be shown stand as placeholders.
        {"{\\rtf1 vor{\\pict\\pngblip 89504e47zz}{\\pict\\jpegblip 1}nach}",
         QStringLiteral("vor\uFFFC\uFFFCnach")},
        {"{\\rtf1 " + QString(5000, '{') + "tief" + QString(5000, '}') + " flach}", "tief flach"},
        {"{\\rtf1 " + QString(20000, '\\') + "}", QString(10000, '\\')},
        {QString("{\\rtf1 \\") + QString(100, 'a') + "123456789012345 Text}",
         QString(68, 'a') + "123456789012345 Text"},
        {"{\\rtf1 A\\bin5 xxxxxB}", "AB"},
        {"{\\rtf1 A\\bin999999 xx}", "A"},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial}} {\\colortbl\\red999;}\\cf99\\f77 Text}", " Text"},
        {"{\\rtf1 \\cell\\row Text}", "Text"},  // cells outside a table are ignored
        {"{\\rtf1 \\trowd\\cellx-5\\cellx-10\\intbl a\\cell b\\cell c\\cell\\row\\pard ende}",
         "\na\nbc\nende"},  // a third cell in a row of two joins the last
        {"Kein {RTF} \\b hier", "Kein {RTF} \\b hier"},  // plain text stays plain
        {QString("Zeile\r\nzwei\rdrei") + QChar(0) + QChar(7) + "\tvier",
         "Zeile\nzwei\ndrei\tvier"},
    };
    for (const Fall& f : faelle) {
        QTextDocument d;
        RtfLeser::lesen(f.rtf, d);
        EXPECT_EQ(d.toPlainText(), f.text) << f.rtf.left(60).toStdString();
    }
}

TEST(RtfLeser, SeitenwerteUndSchriften) {
    QTextDocument d;
    const Seitenwerte s = RtfLeser::lesen(
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
        "\\paperw12240\\paperh15840\\margl720\\margt1440 Standard {\\f0 Serife}}",
        d);
    EXPECT_EQ(s, (Seitenwerte{12240, 15840, 720, 1440, 0, 0}));
    EXPECT_EQ(formatVon(d, "Standard").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(formatVon(d, "Serife").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(RtfLeser::lesen("{\\rtf1 ohne}", d), Seitenwerte{});
}

TEST(RtfLeser, GleichFormatierterTextIstEinLauf) {
    QTextDocument d;
    RtfLeser::lesen("{\\rtf1 ein{ Lauf}{\\b  fett}{\\b\\i  kursiv}\\par zwei}", d);
    std::vector<std::pair<QString, bool>> laeufe;
    for (auto it = d.begin().begin(); !it.atEnd(); ++it) {
        laeufe.emplace_back(it.fragment().text(),
                            it.fragment().charFormat().fontWeight() == QFont::Bold);
    }
    EXPECT_EQ(laeufe, (std::vector<std::pair<QString, bool>>{
                          {"ein Lauf", false}, {" fett", true}, {" kursiv", true}}));
    EXPECT_TRUE(formatVon(d, "kursiv").fontItalic());
    EXPECT_FALSE(formatVon(d, "fett").fontItalic());
}

// Qt lays out one long word in quadratic time: a text of 1 MB without blanks froze the
// window for minutes. Such a text wraps anywhere; ordinary text keeps word wrapping.
TEST(RtfLeser, LangesWortBrichtUeberall) {
    const QString wort(200000, QLatin1Char('x'));
    for (const QString& text : {"{\\rtf1 " + wort + "}", wort}) {
        QTextDocument d;
        RtfLeser::lesen(text, d);
        EXPECT_EQ(d.defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
        d.setTextWidth(390);
        d.documentLayout()->documentSize();
        EXPECT_GT(d.begin().layout()->lineCount(), 100);
    }
    QTextDocument normal;
    RtfLeser::lesen("{\\rtf1 " + QString(RtfLeser::kLangerLauf, 'x') + " kurz}", normal);
    EXPECT_EQ(normal.defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    RtfLeser::lesen("Kurzer Text", normal);
    EXPECT_EQ(normal.defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The same in a text box as the question box shows it: the box keeps the document's wrapping.
TEST(RtfLeser, LangesWortImTextfeld) {
    QTextEdit feld;
    feld.setReadOnly(true);
    feld.resize(390, 300);
    RtfLeser::lesen("{\\rtf1 " + QString(200000, QLatin1Char('x')) + "}", *feld.document());
    feld.show();
    QApplication::processEvents();
    EXPECT_EQ(feld.document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
    EXPECT_GT(feld.document()->begin().layout()->lineCount(), 100);
}

TEST(RtfLeser, WordBilderUndSkalierung) {
    const QString hex = QString::fromLatin1(pngDaten(8, 4).toHex());
    QTextDocument d;
    // Word wraps its PNG in \shppict and repeats it as a metafile in \nonshppict.
    RtfLeser::lesen(
        "{\\rtf1 {\\*\\shppict{\\pict\\pngblip\\picwgoal600\\pichgoal300\\picscalex50 " + hex +
            "}}{\\nonshppict{\\pict\\wmetafile8 0100}}}",
        d);
    const auto bilder = bilderVon(d);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_DOUBLE_EQ(bilder[0].width(), 20.0);  // 600 twips at 50 %
    EXPECT_DOUBLE_EQ(bilder[0].height(), 20.0);
    // The same picture in two documents has the same name: text moves without collisions.
    QTextDocument e;
    RtfLeser::lesen("{\\rtf1 {\\pict\\pngblip " + hex + "}}", e);
    EXPECT_EQ(bilderVon(e).at(0).name(), bilder[0].name());
    EXPECT_FALSE(e.resource(QTextDocument::ImageResource, QUrl(bilder[0].name())).isNull());
}

TEST(RtfLeser, TabelleMitBreitenUndFormaten) {
    QTextDocument d;
    RtfLeser::lesen(
        "{\\rtf1 Vor\\par\\trowd\\cellx1500\\cellx4500"
        "\\pard\\intbl {\\b fett}\\cell\\pard\\intbl\\qr eins\\par zwei\\cell\\row"
        "\\trowd\\cellx1500\\cellx4500\\cellx6000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
        "\\pard Nach}",
        d);
    QTextTable* t = ersteTabelle(d);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 3);  // the wider second row adds a column
    const auto breiten = t->format().columnWidthConstraints();
    ASSERT_GE(breiten.size(), 2);
    EXPECT_DOUBLE_EQ(breiten[0].rawValue(), 100.0);
    EXPECT_DOUBLE_EQ(breiten[1].rawValue(), 200.0);
    EXPECT_EQ(formatVon(d, "fett").fontWeight(), QFont::Bold);
    const QTextTableCell zelle = t->cellAt(0, 1);
    EXPECT_EQ(zelle.firstCursorPosition().block().text(), QStringLiteral("eins"));
    EXPECT_EQ(zelle.lastCursorPosition().block().text(), QStringLiteral("zwei"));
    EXPECT_EQ(
        zelle.firstCursorPosition().block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
    EXPECT_EQ(t->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("c"));
    EXPECT_TRUE(d.toPlainText().startsWith("Vor\n"));
    EXPECT_TRUE(d.toPlainText().endsWith("\nNach"));
}

TEST(RtfLeser, EinfuegenAnDerSchreibmarke) {
    QTextDocument d;
    d.setPlainText("AnfangEnde");
    QTextCursor c(&d);
    c.setPosition(6);
    RtfLeser::einfuegen(
        "{\\rtf1 {\\b Mitte}{\\pict\\pngblip " + QString::fromLatin1(pngDaten(3, 3).toHex()) + "}}",
        c);
    EXPECT_EQ(d.toPlainText(), QStringLiteral("AnfangMitte") + QChar(0xFFFC) + "Ende");
    EXPECT_EQ(formatVon(d, "Mitte").fontWeight(), QFont::Bold);
    const auto bilder = bilderVon(d);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_FALSE(d.resource(QTextDocument::ImageResource, QUrl(bilder[0].name())).isNull());
}

namespace {

QString rtfDatei(const char* name) {
    QFile f(QStringLiteral(ELVARIS_RTF_DATEN "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f_ausAnsi(f.readAll());
}

// The paragraphs and tables of the top level, in order: a paragraph's text, or "[Tabelle RxS]".
QStringList gliederung(const QTextDocument& d) {
    QStringList l;
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            l << QStringLiteral("[Tabelle %1x%2]").arg(t->rows()).arg(t->columns());
        } else if (it.currentBlock().isValid()) {
            l << it.currentBlock().text();
        }
    }
    return l;
}

}  // namespace

// The fallback of a \uN is skipped wherever the \uN stands: inside a skipped group (bookmarks,
// fields, as LibreOffice writes them around headings) it must not eat a letter after the group.
TEST(RtfLeser, UnicodeErsatzZaehltNurInSeinerGruppe) {
    struct Fall {
        const char* rtf;
        const char* text;
    };
    const Fall faelle[] = {
        {"{\\rtf1 {\\*\\bkmkstart \\u252\\'fc}Zweitens}", "Zweitens"},
        {"{\\rtf1 {\\*\\bkmkstart \\u220\\'dcberschrift}{\\*\\bkmkend \\u220\\'dcberschrift}"
         "\\u220\\'dcberschrift}",
         "Überschrift"},
        {"{\\rtf1 \\u252\\'fcber \\u8364?}", "über €"},
        {"{\\rtf1 \\uc2\\u252\\'c3\\'bc x}", "ü x"},
        {"{\\rtf1 \\uc0\\u937 Ohm}", "ΩOhm"},
        {"{\\rtf1 {\\u8364}x}", "€x"},
        {"{\\rtf1 {\\fonttbl{\\f0 Ar\\u252\\'fcl;}}Text}", "Text"},
    };
    for (const Fall& f : faelle) {
        QTextDocument d;
        RtfLeser::lesen(QString::fromUtf8(f.rtf), d);
        EXPECT_EQ(d.toPlainText(), QString::fromUtf8(f.text)) << f.rtf;
    }
}

// Files as LibreOffice and pandoc write them: headings with bookmarks, tables, non-ASCII as \uN
// with a fallback. Text, formats and tables come through, and a table follows its paragraph
// without an empty one between. pandoc ends each cell with "\par\cell", which LibreOffice too
// reads as the text and an empty paragraph after it.
TEST(RtfLeser, DateienAndererProgramme) {
    QTextDocument lo;
    RtfLeser::lesen(rtfDatei("libreoffice.rtf"), lo);
    EXPECT_EQ(gliederung(lo),
              QStringList({"Überschrift", "Erstens fett und kursiv, Ärger über Öl € Łukasz.",
                           "[Tabelle 2x2]", "Zweitens", ""}));
    EXPECT_EQ(formatVon(lo, "berschrift").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatVon(lo, "kursiv").fontItalic(), true);
    QTextTable* t = ersteTabelle(lo);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("B2 Ω"));

    QTextDocument pandoc;
    RtfLeser::lesen(rtfDatei("pandoc.rtf"), pandoc);
    EXPECT_EQ(gliederung(pandoc),
              QStringList({"Überschrift", "Text mit fett, kursiv, Ärger € Łukasz Ω.",
                           "[Tabelle 3x2]", "", "Zweitens", ""}));
    t = ersteTabelle(pandoc);
    ASSERT_NE(t, nullptr);
    for (int r = 0; r < t->rows(); ++r) {
        for (int s = 0; s < t->columns(); ++s) {
            EXPECT_EQ(t->cellAt(r, s).lastCursorPosition().block().text(), QString());
        }
    }
    EXPECT_EQ(t->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Größe"));
    EXPECT_EQ(t->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("470 Ω"));
    EXPECT_EQ(formatVon(pandoc, "fett").fontWeight(), QFont::Bold);
}

// Windows bitmaps (DIB) are shown; a metafile Qt cannot draw stands as a placeholder that says
// so, and the document written again carries the metafile as it was.
TEST(RtfLeser, DibUndPlatzhalterFuerMetafiles) {
    const QString rtf = rtfDatei("bilder-dib-wmf.rtf");
    QTextDocument d;
    RtfLeser::lesen(rtf, d);
    const auto bilder = bilderVon(d);
    ASSERT_EQ(bilder.size(), 3u);
    const QImage dib = Dokumentbild::bild(d, bilder[0].name());
    ASSERT_EQ(dib.size(), QSize(3, 2));
    EXPECT_EQ(dib.pixelColor(0, 0), QColor(Qt::red));  // rows are stored bottom up
    EXPECT_EQ(dib.pixelColor(2, 1), QColor(Qt::green));
    EXPECT_DOUBLE_EQ(bilder[0].width(), 30.0);
    const QImage palette = Dokumentbild::bild(d, bilder[1].name());
    ASSERT_EQ(palette.size(), QSize(2, 2));
    EXPECT_EQ(palette.pixelColor(0, 1), QColor(Qt::blue));
    EXPECT_EQ(palette.pixelColor(1, 1), QColor(Qt::white));

    EXPECT_DOUBLE_EQ(bilder[2].width(), 100.0);  // its goal size, 1500 x 750 twips
    EXPECT_DOUBLE_EQ(bilder[2].height(), 50.0);
    const QString wmf = bilder[2].stringProperty(Dokumentbild::kOriginalRtf);
    EXPECT_EQ(wmf,
              "{\\pict\\wmetafile8\\picw2000\\pich1000\\picwgoal1500\\pichgoal750\n"
              "0100090000036e0000000000050000000b0200000000\n}");
    EXPECT_FALSE(Dokumentbild::bild(d, bilder[2].name()).isNull());
    EXPECT_TRUE(bilder[0].stringProperty(Dokumentbild::kOriginalRtf).isEmpty());

    const QString geschrieben = RtfSchreiber::schreiben(d);
    EXPECT_TRUE(geschrieben.contains(wmf));
    EXPECT_EQ(geschrieben.count("\\pngblip"), 2);
    QTextDocument wieder;
    RtfLeser::lesen(geschrieben, wieder);
    EXPECT_EQ(wieder.toPlainText(), d.toPlainText());
    EXPECT_EQ(bilderVon(wieder).at(2).stringProperty(Dokumentbild::kOriginalRtf), wmf);
}

// A damaged file's picture sizes (goal sizes of millions of twips, scaled up tenfold) end at
// the largest picture Word makes, keeping the picture's proportions; the layout of such a
// document used to run for minutes.
TEST(RtfLeser, RiesigeBildgroessenWerdenBegrenzt) {
    struct Fall {
        const char* name;
        const char* woerter;
        double breite;
        double hoehe;
    };
    const Fall faelle[] = {
        {"gewoehnlich", "\\picwgoal1500\\pichgoal750", 100.0, 50.0},
        {"riesig hoch", "\\picwgoal1500\\pichgoal75001000", 1500.0 / 15, 31680.0 / 15},
        {"zehnfach", "\\picwgoal31680\\pichgoal15840\\picscalex1000\\picscaley1000", 31680.0 / 15,
         15840.0 / 15},
        {"breit vergroessert", "\\picwgoal31680\\pichgoal3168\\picscalex200", 31680.0 / 15,
         3168.0 / 15 / 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTextDocument d;
        RtfLeser::lesen(QStringLiteral("{\\rtf1 Vor {\\pict\\wmetafile8%1 0100090000036e00}"
                                       " Nach\\par}")
                            .arg(QLatin1String(f.woerter)),
                        d);
        const auto bilder = bilderVon(d);
        ASSERT_EQ(bilder.size(), 1u);
        EXPECT_NEAR(bilder[0].width(), f.breite, 0.01);
        EXPECT_NEAR(bilder[0].height(), f.hoehe, 0.01);
        d.setTextWidth(390);
        EXPECT_GT(d.documentLayout()->documentSize().height(), 0.0);
    }
}

// A picture's format and size words count only in its own group: a \pngblip that a damaged file
// puts into a colour table inside the picture makes no picture, so writing and reading again
// gives the same document.
TEST(RtfLeser, BildwoerterNurInDerBildgruppe) {
    struct Fall {
        const char* rtf;
        std::size_t bilder;
    };
    const Fall faelle[] = {
        {"{\\rtf1 {\\pict\\picwgoal300\\pichgoal300{\\colortbl;\\pngblip;}0ea255a2ac} Ende\\par}",
         0},
        {"{\\rtf1 {\\pict\\wmetafile8\\picwgoal300\\pichgoal300 0100} Ende\\par}", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rtf);
        QTextDocument d;
        RtfLeser::lesen(QString::fromLatin1(f.rtf), d);
        EXPECT_EQ(bilderVon(d).size(), f.bilder);
        QTextDocument wieder;
        RtfLeser::lesen(RtfSchreiber::schreiben(d), wieder);
        EXPECT_EQ(wieder.toRawText(), d.toRawText());
        EXPECT_EQ(bilderVon(wieder).size(), f.bilder);
    }
}
