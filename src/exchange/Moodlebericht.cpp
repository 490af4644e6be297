// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Moodlebericht.h"

void Moodlebericht::uebernommen(const QString& art) {
    ++m_uebernommen[art];
}

// Besides being counted under its type, the skip is recorded as a warning with "; übergangen."
// appended, so every skipped question also appears among the warnings.
void Moodlebericht::uebergangen(const QString& art, const QString& frage, const QString& grund) {
    ++m_uebergangen[art];
    hinweis(frage, grund + QStringLiteral("; übergangen."));
}

void Moodlebericht::hinweis(const QString& frage, const QString& text) {
    m_hinweise << QStringLiteral("„%1“: %2").arg(frage, text);
}

// The sum over all types.
int Moodlebericht::anzahlUebernommen() const {
    int n = 0;
    for (const int a : m_uebernommen) {
        n += a;
    }
    return n;
}

int Moodlebericht::anzahlUebergangen() const {
    int n = 0;
    for (const int a : m_uebergangen) {
        n += a;
    }
    return n;
}

// QMap iterates in key order, so the types are listed sorted by `art`. The "Hinweise:" section
// appears only when there is at least one warning.
QString Moodlebericht::text(const QString& kopf) const {
    QString t = kopf + QLatin1Char('\n');
    t += QStringLiteral("Übernommen: %1\n").arg(anzahlUebernommen());
    for (auto it = m_uebernommen.begin(); it != m_uebernommen.end(); ++it) {
        t += QStringLiteral("  %1: %2\n").arg(it.key()).arg(it.value());
    }
    t += QStringLiteral("Übergangen: %1\n").arg(anzahlUebergangen());
    for (auto it = m_uebergangen.begin(); it != m_uebergangen.end(); ++it) {
        t += QStringLiteral("  %1: %2\n").arg(it.key()).arg(it.value());
    }
    if (!m_hinweise.isEmpty()) {
        t += QStringLiteral("Hinweise:\n");
        for (const QString& h : m_hinweise) {
            t += QStringLiteral("  ") + h + QLatin1Char('\n');
        }
    }
    return t;
}
