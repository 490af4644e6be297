// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// TeX in Moodle texts becomes rich text where it is common; anything else stays as written and
// its commands are named.
#include "exchange/Texformel.h"

#include <gtest/gtest.h>

#include "exchange/Fragetext.h"
#include "exchange/Rtftext.h"

namespace {

struct Fall {
    const char* html;
    const char* text;
    const char* formate;    // nullptr: not checked
    const char* unbekannt;  // commands left as written, joined by ","
};

TEST(Texformel, WirdRichText) {
    const Fall faelle[] = {
        {"<p>$U = R \\cdot I$</p>", "U = R · I", nullptr, ""},
        {"<p>\\(\\frac{U}{R}\\) und \\(\\frac{U_1+U_2}{R_{ges}}\\)</p>", "U/R und (U1+U2)/Rges",
         "..........t..t...ttt", ""},
        {"<p>$$x^2 + 10^{-3}$$</p>", "x2 + 10−3", ".h.....hh", ""},
        {"<p>\\[\\alpha\\,\\beta\\,\\Omega\\,\\mu\\,\\Delta\\varphi\\]</p>", "α β Ω μ Δφ", nullptr,
         ""},
        {"<p>$\\sqrt{2}$, $\\sqrt{R_1 R_2}$, $\\sqrt[3]{8}$</p>", "√2, √(R1 R2), 3√8", nullptr, ""},
        {"<p>$\\pm 5\\,\\%$ $a \\le b \\ge c$ $2 \\times 3$ $30^\\circ$</p>",
         "± 5 % a ≤ b ≥ c 2 × 3 30°", nullptr, ""},
        {"<p>$P = 5\\,\\text{W}$, $\\mathrm{d}t$, $\\underline{U}$</p>", "P = 5 W, dt, U",
         ".............u", ""},
        {"<p>$a &lt; b$ &amp; \\(\\left( a \\right)\\)</p>", "a < b & ( a )", nullptr, ""},
        // Dollars that are no formula, and an escaped one.
        {"<p>Kosten: 5 $ und 10 $, Preis \\$5</p>", "Kosten: 5 $ und 10 $, Preis $5", nullptr, ""},
        // Unknown commands: the formula stays as written and is named.
        {"<p>$\\oint \\vec{E}\\,d\\vec{s}$ und $\\begin{pmatrix}1\\end{pmatrix}$</p>",
         "$\\oint \\vec{E}\\,d\\vec{s}$ und $\\begin{pmatrix}1\\end{pmatrix}$", nullptr,
         "\\oint,\\begin"},
        {"Plain $I_{max}$", "Plain Imax", ".......ttt", ""},
    };
    for (const Fall& f : faelle) {
        const Fragetext::Import im =
            Fragetext::ausHtml(QString::fromUtf8(f.html),
                               QString::fromUtf8(f.html).startsWith("<") ? "html" : "plain_text");
        EXPECT_EQ(rtfKlartext(im.rtf), QString::fromUtf8(f.text)) << f.html;
        if (f.formate != nullptr) {
            EXPECT_EQ(rtfFormate(im.rtf), QString::fromUtf8(f.formate)) << f.html;
        }
        EXPECT_EQ(im.tex.join(','), QString::fromUtf8(f.unbekannt)) << f.html;
    }
}

}  // namespace
