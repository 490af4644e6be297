// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Our RTF reader: turns the rich text of question texts and solution documents into a
// QTextDocument. It knows groups, the font and colour tables, bold, italic, underline,
// strike-through, size, colour, font, sub- and superscript, paragraphs and their alignment,
// tabs, the \'hh and \uN escapes, PNG and JPEG pictures, simple tables and the page values
// (paper size and margins); other destinations are skipped.
// Malformed input never crashes or hangs: it is read as far as it makes sense, in one pass
// whose time grows with the length of the text (runs of equally formatted text are inserted
// at once). A text with a run of more than kLangerLauf characters without a blank wraps
// anywhere, so that its layout does not freeze the window.

#include <QString>

#include "editor/Seitenwerte.h"

class QTextCursor;
class QTextDocument;

class RtfLeser {
public:
    static constexpr int kLangerLauf = 1000;

    // True when the text is RTF ("{\rtf" at its start, after blanks).
    static bool istRtf(const QString& text);

    // Fills `dokument` with the text: RTF is read, anything else is shown as plain text.
    // `zoomProzent` scales every font size and picture (100, 150, 200). Returns the page
    // values the RTF carries (0 for those it does not give).
    static Seitenwerte lesen(const QString& text, QTextDocument& dokument, int zoomProzent = 100);

    // Fills `dokument` with plain text, in the standard font.
    static void textLesen(const QString& text, QTextDocument& dokument, int zoomProzent = 100);

    // Inserts RTF (or plain text) at the cursor, with its pictures.
    static void einfuegen(const QString& text, QTextCursor& cursor);
};
