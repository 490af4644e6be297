// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Aufgabenuhr.h"

#include <algorithm>

void Aufgabenuhr::laden(int zeit) {
    i_restsekunden = zeit > 0 ? zeit : kVorgabe;
}

bool Aufgabenuhr::sekunde(int zeit) {
    if (i_restsekunden == 0) {
        laden(zeit);
    }
    const bool vorbei = i_restsekunden == 1;
    --i_restsekunden;
    return vorbei;
}

QString Aufgabenuhr::text() const {
    // The last minute counts in seconds: "0 min" would say the time is already over.
    const int rest = std::max(0, i_restsekunden);
    return QStringLiteral("Für diese Aufgabe noch: ") +
           (rest < 60 ? QString::number(rest) + QStringLiteral(" s")
                      : QString::number(rest / 60) + QStringLiteral(" min"));
}
