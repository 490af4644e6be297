// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Readable Qt values in test failure messages (gtest would print them byte by byte). Included
// into every test file by the build.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        *os << (i > 0 ? ", " : "") << '"' << l[i].toStdString() << '"';
    }
    *os << '}';
}

inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << b.size() << " Byte";
    if (b.size() <= 80) {
        *os << " \"" << b.toStdString() << '"';
    }
}
