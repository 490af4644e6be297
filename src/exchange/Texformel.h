// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// TeX formulas in Moodle texts ($…$, $$…$$, \(…\), \[…\]) as rich text: fractions as a/b,
// sub- and superscripts, Greek letters and the common operators and relations. A formula with
// anything else stays as written, and its unknown commands are named.

#include <QString>
#include <QStringList>

class Texformel {
public:
    // HTML with every formula that can be turned into rich text replaced by HTML. Formulas that
    // stay as written add their unknown commands (with backslash) to `unbekannt`, once each.
    static QString inHtml(const QString& html, QStringList& unbekannt);
    // One formula without its delimiters as HTML. False (and `unbekannt` filled) when it holds
    // a command outside the known set.
    static bool formel(const QString& tex, QString& html, QStringList& unbekannt);
};
