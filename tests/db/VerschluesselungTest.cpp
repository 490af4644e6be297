// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "db/Verschluesselung.h"

// The expected texts are worked out by hand. Keys of the database scrambling,
// Int(Sin(i) * 10) + 25 for the positions 1 to 7: 33, 34, 26, 17, 15, 22, 31. Keys of the
// log scrambling, Int(Sin(i) * 2) + 3 for the positions 1 to 12: 4, 4, 3, 1, 1, 2, 4, 4, 3,
// 1, 1, 1. Int rounds down: Sin(4) * 10 = -7.57 gives -8.
TEST(Verschluesselung, FesteBeispiele) {
    struct Fall {
        QString klar;
        QString verschluesselt;
    };
    const Fall daten[] = {
        // "O" 0x4F ^ 33 = 0x6E, "h" 0x68 ^ 34 = 0x4A, "m" 0x6D ^ 26 = 0x77
        {QStringLiteral("Ohm"), QStringLiteral("nJw")},
        // "µ" 0xB5 ^ 33 = 0x94, which Windows-1252 holds as "”"; "1" 0x31 ^ 17 = 0x20
        {QStringLiteral("µV=1000"), QStringLiteral("\u201Dt' ?&/")},
        // "€" 0x80 ^ 34 = 0xA2 "¢"
        {QStringLiteral("A€"), QStringLiteral("`\u00A2")},
        // "Ž" 0x8E ^ 15 = 0x81, a code the code page leaves undefined: kept as U+0081
        {QStringLiteral("ABCDŽ"), QStringLiteral("``YU\u0081")},
        {QString(), QString()},
    };
    for (const Fall& f : daten) {
        EXPECT_EQ(f_verschluesseln(f.klar), f.verschluesselt) << f.klar.toStdString();
        EXPECT_EQ(f_entschluesseln(f.verschluesselt), f.klar) << f.klar.toStdString();
    }
    // "L" 0x4C ^ 4 = 0x48, "o" 0x6F ^ 4 = 0x6B, "g" 0x67 ^ 3 = 0x64, ..., "l" 0x6C ^ 1 = 0x6D
    EXPECT_EQ(f_logverschluesseln(QStringLiteral("Logout total")), QStringLiteral("Hkdntv$plu`m"));
}

TEST(Verschluesselung, ZweimalGibtDenText) {
    const QString texte[] = {QString(), QStringLiteral("Gleichstromtechnik"),
                             QStringLiteral("Größe µF, 5 € – „Zitat“ ß"),
                             QStringLiteral("V=1;mV=1000;µV=1000000"),
                             QString(QChar(0x81)) + QChar(0x9D) + QChar(0xFF)};
    for (const QString& t : texte) {
        const QString v = f_verschluesseln(t);
        const QString l = f_logverschluesseln(t);
        EXPECT_EQ(f_entschluesseln(v), t) << t.toStdString();
        EXPECT_EQ(f_logverschluesseln(l), t);
        EXPECT_EQ(v.size(), t.size());
    }
}

TEST(Verschluesselung, SchluesselImBereich) {
    // "a" XOR a key below 64 stays below 0x80, so the key can be read off the character.
    const QString lang(1000, QLatin1Char('a'));
    const QString v = f_verschluesseln(lang);
    const QString l = f_logverschluesseln(lang);
    for (int i = 0; i < 1000; ++i) {
        const int kd = v[i].unicode() ^ 'a';
        const int kl = l[i].unicode() ^ 'a';
        ASSERT_TRUE(kd >= 15 && kd <= 34) << "Position " << i + 1 << ": " << kd;
        ASSERT_TRUE(kl >= 1 && kl <= 4) << "Position " << i + 1 << ": " << kl;
    }
}

TEST(Verschluesselung, ZeichenAusserhalbDerCodeseiteWerdenFragezeichen) {
    // Greek mu is no micro sign: stored scrambled as "?" (0x3F ^ 33 = 0x1E), read back as "?".
    const QString v = f_verschluesseln(QStringLiteral("μF"));
    EXPECT_EQ(v, QString(QChar(0x1E)) + QChar(0x64));  // "F" 0x46 ^ 34 = 0x64 "d"
    EXPECT_EQ(f_entschluesseln(v), QStringLiteral("?F"));
}
