// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Entry of answers: the key filter and the completion of value boxes, the unit key filter and
// the unit check. The key filter keeps no state of its own: it reads the box's text around
// the cursor, so Backspace, the mouse and pasting never leave a stale memory behind, and one
// window's typing never changes what another window's box takes.

#include <QString>
#include <QStringList>

// A key typed into a value box whose text (its selection already removed) is `text`, with
// the cursor at `cursor`: the character that goes in, or a null QChar when the key is
// cancelled. The last key is the character before the cursor; a comma is refused when the
// number part the cursor is in (real or imaginary part) has one.
QChar f_werttaste(QChar k, const QString& text, qsizetype cursor);
// The box lost the focus: its completed text; `fehler` is set when the text is not in the
// value notation (the box then shows "0").
QString f_wertVervollstaendigen(const QString& text, bool& fehler);

// True when the text is not in the value notation.
bool f_zahlenprufung(const QString& text);
// True when the text is empty or names a unit of the unit groups (see Einheitengruppen::lesen).
bool f_einheitenprufung(const QString& text, const QStringList& s_einheiten);
// The message for a unit the groups do not know, with the units the row accepts: those of
// the group of its expected unit.
QString f_einheitenmeldung(const QString& soll, const QStringList& s_einheiten);
// Whether a unit box takes the key while the unit check is on.
bool f_einheitentaste(QChar k);
