// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "learn/Auswahl.h"

#include <algorithm>

#include "db/JetSql.h"
#include "db/Themenbaum.h"

// Level 0 is written as "A", and any other level as its number, so 3 gives "3".
QString f_stufentext(int wert) {
    return wert == 0 ? QStringLiteral("A") : QString::number(wert);
}

// The statement is built from three parts: a topic or keyword part, one group of six Grundtyp
// terms, and the level and difficulty terms. An unchecked type box contributes "=99" in place of
// its term, so the group always has six members.
QString f_auswahlsql(const Themenbaum& baum, const Auswahlfilter& filter,
                     const Auswahlmodus& modus) {
    const auto& h = filter.haken;
    const QString nie = QStringLiteral("=99");
    const QString t0 = h[0] ? QStringLiteral(">=0") : nie;
    const QString t1 = h[1] ? QStringLiteral("=0") : nie;
    // One box covers two basic types. Its text completes the first "Grundtyp" and adds a second
    // comparison.
    const QString t2 = h[2] ? QStringLiteral("=2 OR Grundtyp = 5") : nie;
    const QString t3 = h[3] ? QStringLiteral("=1") : nie;
    const QString t4 = h[4] ? QStringLiteral("=3") : nie;
    const QString t5 = h[5] ? QStringLiteral("=4") : nie;
    // Level or difficulty 0 gives ">=0", so any value passes. Any other value must match exactly.
    const auto stufe = [](int w) {
        return w == 0 ? QStringLiteral(">=0") : QStringLiteral("= ") + QString::number(w);
    };

    QString c;
    if (modus.bo_modusstichwort) {
        if (!modus.s_stichwort) {
            // Keyword mode without a keyword leaves only the type, level and difficulty terms.
            c = QStringLiteral(" where ");
        } else {
            // The keyword is quoted as a text literal, so an apostrophe in it selects its
            // tasks instead of breaking the statement.
            const QString k = JetSql::textLiteral(*modus.s_stichwort);
            c = QStringLiteral(" Where (Stichwort1 = ") + k + QStringLiteral(" OR Stichwort2 = ") +
                k + QStringLiteral(" OR Stichwort3 = ") + k + QStringLiteral(" OR Stichwort4 = ") +
                k + QStringLiteral(") AND ");
        }
    } else {
        const Themenknoten* wurzel = baum.knoten(QStringLiteral("root"));
        QString w;
        QString begriffe;
        const auto gewaehlt = baum.inReihenfolge();
        const bool keinKnoten = std::none_of(gewaehlt.begin(), gewaehlt.end(),
                                             [](const Themenknoten* k) { return k->bild == 2; });
        // The root chosen, or nothing chosen at all: every topic.
        if ((wurzel != nullptr && wurzel->bild == 2) || keinKnoten) {
            w = QStringLiteral(" where Gebiet1 >=0 ");
        } else {
            // "Gebiet1 > 99" opens the OR chain for the chosen nodes. A key of 2, 3 or 4
            // characters compares its first 1, 2 or 3 characters with Gebiet1 to Gebiet3, so "341"
            // gives Gebiet1 = 3 AND Gebiet2 = 4. Keys of other lengths add no term.
            w = QStringLiteral(" where Gebiet1 > 99 ");
            for (const Themenknoten* k : baum.inReihenfolge()) {
                if (k->bild != 2 || k->schluessel == QLatin1String("root")) {
                    continue;
                }
                const QString& s = k->schluessel;
                if (s.size() == 2) {
                    begriffe += QStringLiteral(" OR Gebiet1 = ") + s[0];
                } else if (s.size() == 3) {
                    begriffe += QStringLiteral(" OR (Gebiet1 = ") + s[0] +
                                QStringLiteral(" AND Gebiet2 = ") + s[1] + QLatin1Char(')');
                } else if (s.size() == 4) {
                    begriffe += QStringLiteral(" OR (Gebiet1 = ") + s[0] +
                                QStringLiteral(" AND Gebiet2 = ") + s[1] +
                                QStringLiteral(" AND Gebiet3 = ") + s[2] + QLatin1Char(')');
                }
            }
        }
        // The topic terms are one group, so the type and level terms hold for every topic.
        if (!begriffe.isEmpty()) {
            // mid(7) drops the seven characters " where ", giving " where (Gebiet1 > 99  OR
            // Gebiet1 = 3)".
            w = QStringLiteral(" where (") + w.mid(7) + begriffe + QLatin1Char(')');
        }
        c = w + QStringLiteral(" AND  ");
    }

    const QString anweisung =
        QStringLiteral("SELECT * FROM 01 ") + c + QStringLiteral(" (Grundtyp  ") + t0 +
        QStringLiteral(" OR Grundtyp  ") + t1 + QStringLiteral(" OR Grundtyp  ") + t2 +
        QStringLiteral(" OR Grundtyp  ") + t3 + QStringLiteral(" OR Grundtyp  ") + t4 +
        QStringLiteral(" OR Grundtyp  ") + t5 + QStringLiteral(" ) AND Stufe ") +
        stufe(filter.stufe) + QStringLiteral(" AND Schwierigkeit ") + stufe(filter.schwierigkeit);
    // Tour mode appends a keyword test on Stichwort4, with "ALLE" when no keyword is set, and
    // ignores boxes 6 and 7.
    if (modus.bo_modustour) {
        return anweisung + QStringLiteral(" Where Stichwort4 = ") +
               JetSql::textLiteral(modus.s_stichwort.value_or(QStringLiteral("ALLE"))) +
               QStringLiteral(" ") + QStringLiteral(" ORDER BY webtask");
    }
    // "Nicht beantwortete" and "Falsch beantwortete" restrict by the usage counters.
    QString zusatz;
    if (h[6]) {
        zusatz += QStringLiteral(" AND nutzung = 0");
    }
    if (h[7]) {
        zusatz += QStringLiteral(" AND unrichtig > 0");
    }
    return anweisung + zusatz + QStringLiteral(" ORDER BY webtask");
}
