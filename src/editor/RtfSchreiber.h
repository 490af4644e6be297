// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Our RTF writer: a QTextDocument as RTF that RtfLeser reads back with the same text and
// formatting (font, size, bold, italic, underline, strike-through, colour, sub- and
// superscript, alignment, tabs and line breaks, tables, PNG pictures) and the page values.
// The output is 7-bit text: Windows-1252 characters as \'hh, all others as \uN.
// Needs no window (QtGui only), so that tools without widgets can link it.

#include <QString>

#include "editor/Seitenwerte.h"

class QTextDocument;

class RtfSchreiber {
public:
    // `seite`: page values to store in the document; those of 0 are left out.
    static QString schreiben(const QTextDocument& dok, const Seitenwerte& seite = {});
};
