// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "formula/Codeseite.h"

#include <array>

namespace {

// Unicode code points of 0x80..0x9F; the undefined codes keep their own value.
constexpr std::array<char16_t, 32> kHoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// Characters up to 0x7F and from 0xA0 to 0xFF keep their value as their code. Only the 32 table
// entries give codes from 0x80 to 0x9F, so for example U+20AC gives 0x80.
std::optional<unsigned char> f_ansicode(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<unsigned char>(u);
    }
    for (std::size_t k = 0; k < kHoch.size(); ++k) {
        if (kHoch[k] == u) {
            return static_cast<unsigned char>(0x80 + k);
        }
    }
    return std::nullopt;
}

// For codes 0x80..0x9F this reverses the table lookup; every other code is its own character.
QChar f_ansizeichen(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F) {
        return QChar(kHoch[code - 0x80]);
    }
    return QChar(static_cast<char16_t>(code));
}

QByteArray f_nachAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        bytes.append(static_cast<char>(f_ansicode(c).value_or('?')));
    }
    return bytes;
}

QString f_ausAnsi(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        // The cast to unsigned char keeps bytes from 0x80 upward from turning negative before the
        // lookup.
        text.append(f_ansizeichen(static_cast<unsigned char>(b)));
    }
    return text;
}
