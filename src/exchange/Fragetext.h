// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Question texts between Moodle's HTML and our rich text. Kept: paragraphs and line breaks,
// bold, italic, underline, sub- and superscript, HTML entities; lists become text with their
// bullets or numbers; TeX formulas become rich text where they can. Pictures are taken out of
// the text: the import puts them beside the question (Bild1..3). HTML never loads anything: no
// picture, style sheet or other resource is read from a path or address it names.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class Fragetext {
public:
    struct Bildverweis {
        QString quelle;  // the src of the <img>
        int breite = 0;  // its width and height attributes, 0 when not given
        int hoehe = 0;
    };
    struct Import {
        QString rtf;
        std::vector<Bildverweis> bilder;  // in text order
        QStringList tex;                  // TeX commands left as written
    };
    // `format` as Moodle names it: "html" (also "moodle_auto_format"), "plain_text",
    // "markdown".
    static Import ausHtml(const QString& text, const QString& format);

    struct Textbild {
        QString name;
        QByteArray png;
    };
    struct Export {
        QString html;
        std::vector<Textbild> bilder;  // pictures inside the rich text, as PNG
    };
    // Our rich text (or plain text) as HTML; pictures in the text refer to @@PLUGINFILE@@.
    // `bildname` names the n-th picture of the text.
    static Export nachHtml(const QString& rtf, const QString& bildname);

    // The plain text of HTML, for answer texts and model answers. TeX commands left as written
    // are added to `tex` when given.
    static QString klartext(const QString& html, const QString& format, QStringList* tex = nullptr);
    // Plain text as HTML paragraphs (entities escaped, line breaks kept).
    static QString htmlVonText(const QString& text);
};
