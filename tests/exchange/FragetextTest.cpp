// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Fragetext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "exchange/Rtftext.h"

namespace {

// One HTML import case: the input, the format name passed to the import, the plain text the RTF
// must yield, and the string rtfFormate must return for that RTF.
struct Fall {
    const char* html;
    const char* format;
    const char* text;
    const char* formate;  // nullptr: not checked
};

// gtest labels each parameterised case by its format name alone, so the four "html" cases share
// one label in the output.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.format;
}

class FragetextHtml : public ::testing::TestWithParam<Fall> {};

// Each case must give RTF that RtfLeser accepts and the expected plain text; the formatting is
// compared only when the case supplies it.
TEST_P(FragetextHtml, WirdUnserText) {
    const Fall& f = GetParam();
    const Fragetext::Import im = Fragetext::ausHtml(QString::fromUtf8(f.html), f.format);
    EXPECT_TRUE(RtfLeser::istRtf(im.rtf));
    EXPECT_EQ(rtfKlartext(im.rtf), QString::fromUtf8(f.text));
    if (f.formate != nullptr) {
        EXPECT_EQ(rtfFormate(im.rtf), QString::fromUtf8(f.formate));
    }
}

// The "plain_text" case keeps tags and special characters literally, while the "markdown" case
// drops its emphasis markers from the text and keeps them as formatting.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FragetextHtml,
    ::testing::Values(
        Fall{"<p>a <b>b</b> <i>c</i> <u>d</u> R<sub>1</sub> x<sup>2</sup></p>", "html",
             "a b c d R1 x2", "..f.k.u..t..h"},
        Fall{"<p>&Omega; &auml;&szlig; &lt;U&gt; &amp; &#8364;&nbsp;5</p>", "html",
             "Ω äß <U> & € 5", nullptr},
        Fall{"<p>eins</p><p><br></p><p>zwei<br>drei</p>", "html", "eins\n\nzwei\ndrei", nullptr},
        Fall{"<ul><li>A</li><li>B</li></ul><ol><li>C</li></ol>", "html", "• A\n• B\n1. C", nullptr},
        Fall{"a < b & <b>nicht fett</b>", "plain_text", "a < b & <b>nicht fett</b>", nullptr},
        Fall{"Zeile 1\nZeile 2", "moodle_auto_format", "Zeile 1\nZeile 2", nullptr},
        Fall{"**fett** und *schräg*", "markdown", "fett und schräg", "ffff.....kkkkkk"}));

TEST(Fragetext, BilderKommenAusDemTextMitIhrerGroesse) {
    // The first image has a plugin-file source with an explicit size; the second is an inline data
    // URI with no size.
    const Fragetext::Import im = Fragetext::ausHtml(
        "<p>Vor<img src=\"@@PLUGINFILE@@/a.png\" width=\"40\" height=\"30\">nach</p>"
        "<p><img src=\"data:image/png;base64,AAAA\"></p>",
        "html");
    // Images leave no trace in the text; they are collected in document order in bilder.
    EXPECT_EQ(rtfKlartext(im.rtf), "Vornach");
    ASSERT_EQ(im.bilder.size(), 2u);
    EXPECT_EQ(im.bilder[0].quelle, "@@PLUGINFILE@@/a.png");
    EXPECT_EQ(im.bilder[0].breite, 40);
    EXPECT_EQ(im.bilder[0].hoehe, 30);
    // An image without width or height attributes gets a width of 0.
    EXPECT_EQ(im.bilder[1].breite, 0);
}

// A picture named by a path of this machine is never read into the text.
TEST(Fragetext, LiestKeineBildateiDesRechners) {
    // The image is a real, readable file, so the only way the test can pass is that the import
    // does not embed it: no pngblip appears in the RTF.
    QTemporaryDir dir;
    const QString pfad = dir.filePath("geheim.png");
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(pfad));
    const Fragetext::Import im =
        Fragetext::ausHtml(QStringLiteral("<p>x<img src=\"%1\"></p>").arg(pfad), "html");
    EXPECT_FALSE(im.rtf.contains("pngblip"));
    EXPECT_EQ(rtfKlartext(im.rtf), "x");
}

TEST(Fragetext, HtmlUndZurueckBehaeltTextUndFormat) {
    const QString rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Der {\\b Strom} I{\\sub 1} in {\\i mA}: "
        "10{\\super 3} \\u937? <&>\\par\\par zweite Zeile\\line dritte}";
    const Fragetext::Export ex = Fragetext::nachHtml(rtf, "t");
    // The export must escape the literal <&> before it is read back.
    EXPECT_TRUE(ex.html.contains("&lt;&amp;&gt;")) << ex.html.toStdString();
    const Fragetext::Import im = Fragetext::ausHtml(ex.html, "html");
    // A round trip through HTML must keep both the plain text and the formatting of the original
    // RTF.
    EXPECT_EQ(rtfKlartext(im.rtf), rtfKlartext(rtf));
    EXPECT_EQ(rtfFormate(im.rtf), rtfFormate(rtf));
}

TEST(Fragetext, KlartextUndHtmlVonText) {
    // klartext decodes entities, and htmlVonText escapes text so that klartext gives back the same
    // characters and newlines.
    EXPECT_EQ(Fragetext::klartext("<p>Ohm (&Omega;)</p>", "html"), "Ohm (Ω)");
    EXPECT_EQ(Fragetext::klartext(Fragetext::htmlVonText("a < b\nc & d"), "html"), "a < b\nc & d");
}

}  // namespace
