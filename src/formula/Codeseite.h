// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The Windows-1252 code page, the single-byte character set of the program's stored texts:
// scrambling and the usage log work on its codes, and the formula engine compares them. The
// one table of the program. What a character outside the code page becomes is each user's
// decision: "?" where a text is stored, as Windows writes it; an unknown name where a formula
// is checked.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

// The code of a character, or nothing when the code page has no such character. The five
// codes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same value, so that every byte survives a round trip.
std::optional<unsigned char> f_ansicode(QChar c);
// The character of a code.
QChar f_ansizeichen(unsigned char code);

// Text to bytes and back; a character outside the code page is written as "?".
QByteArray f_nachAnsi(const QString& text);
QString f_ausAnsi(const QByteArray& bytes);
