// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The gaps of a Moodle cloze question ("multianswer"): each "{2:NUMERICAL:=4.5:0.1#gut~%50%4}"
// in the question text is one gap with its weight, its type and its answers. The text keeps a
// mark in place of each gap.

#include <QString>
#include <vector>

class Lueckentext {
public:
    enum class Art { Zahl, Kurz, KurzGrossKlein, Auswahl };
    struct Antwort {
        double bruchteil = 0;  // share of 1
        QString text;          // numerical: the value
        QString toleranz;      // numerical: the tolerance, empty for none
        QString feedback;
    };
    struct Luecke {
        int gewicht = 1;
        Art art = Art::Zahl;
        QString typ;  // as written, e.g. "NUMERICAL", "MC"
        std::vector<Antwort> antworten;
        QString danach;  // the plain text that follows the gap up to the next gap or tag
    };

    // The gaps of an HTML text; `text` gets "[Lücke n]" in place of gap n (from 1).
    static std::vector<Luecke> lesen(const QString& html, QString& text);
    // The mark that stands in the text for gap n.
    static QString marke(int n);
};
