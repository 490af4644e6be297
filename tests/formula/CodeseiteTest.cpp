// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "formula/Codeseite.h"

TEST(Codeseite, ZeichenUndCodes) {
    struct Fall {
        char16_t zeichen;
        int code;  // -1: not in the code page
    };
    const Fall faelle[] = {
        {u'A', 0x41},   {0x00B5, 0xB5},  // µ, the micro sign of the unit names
        {0x20AC, 0x80}, {0x201E, 0x84},  // € and „ lie where Latin-1 has control characters
        {0x0178, 0x9F}, {0x00FF, 0xFF}, {0x0081, 0x81},  // undefined code: kept as itself
        {0x0080, -1},   {0x03BC, -1},                    // Greek mu is not the micro sign
        {0x03C0, -1},   {0x2126, -1},                    // π, Ω
    };
    for (const Fall& f : faelle) {
        const std::optional<unsigned char> code = f_ansicode(QChar(f.zeichen));
        EXPECT_EQ(code.has_value(), f.code >= 0) << int(f.zeichen);
        if (f.code >= 0) {
            EXPECT_EQ(code.value(), f.code) << int(f.zeichen);
            EXPECT_EQ(f_ansizeichen(static_cast<unsigned char>(f.code)), QChar(f.zeichen));
        }
    }
    // Every byte survives the way through a character and back.
    for (int c = 0; c < 256; ++c) {
        ASSERT_EQ(f_ansicode(f_ansizeichen(static_cast<unsigned char>(c))), c);
    }
}

TEST(Codeseite, TextAlsBytes) {
    const QString text = QStringLiteral("Größe 5 € – µF");
    const QByteArray bytes = f_nachAnsi(text);
    EXPECT_EQ(bytes, QByteArray("Gr\xF6\xDF"
                                "e 5 \x80 \x96 \xB5"
                                "F"));
    EXPECT_EQ(f_ausAnsi(bytes), text);
    // What the code page does not hold is written as "?".
    EXPECT_EQ(f_nachAnsi(QStringLiteral("2πΩ")), QByteArray("2??"));
}
