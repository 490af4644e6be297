// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "tools/Werkzeugtasten.h"

using namespace Werkzeugtasten;

TEST(Werkzeugtasten, Filter) {
    struct Fall {
        const char* name;
        std::function<QChar(QChar)> filter;
        const char* ein;
        const char* aus;  // the character each key becomes; "_" drops it
    };
    // Each input character goes through the filter on its own. In "Netzwerk", '.' becomes ',', 'e'
    // becomes 'E', and 'i', 'I' and 'J' become 'j'; 'a' and space are dropped.
    const Fall faelle[] = {
        {"Netzwerk", gauss, "09+-,Ej.eiIJa ", "09+-,Ej,Ejjj__"},
        {"Zweitor", komplex, "09+-,Ej.eiIJ°a/", "09+-,Ej,Ejjj°__"},
        {"E-Reihe", ereihe, "09,.+-Ee ", "09,,_____"},
        {"Zweige", zweige, "09,.Ee+-j ", "09,,EE____"},
    };
    for (const Fall& f : faelle) {
        const QString ein = QString::fromUtf8(f.ein);
        const QString aus = QString::fromUtf8(f.aus);
        // Input and expected text are compared position by position, so they must have the same
        // length. '°' is a single QChar, so the Zweitor row still lines up.
        ASSERT_EQ(ein.size(), aus.size()) << f.name;
        for (qsizetype i = 0; i < ein.size(); ++i) {
            const QChar c = f.filter(ein[i]);
            // A null QChar means the filter rejected the key; it is shown as '_' so it can be
            // compared with the expected string.
            EXPECT_EQ(c.isNull() ? QChar('_') : c, aus[i]) << f.name << " " << i;
        }
    }
}
