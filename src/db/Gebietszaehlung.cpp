// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Gebietszaehlung.h"

#include "db/Database.h"

namespace {

// Each count comes with the number of its tasks that have a question text.
const char* const kAbfrage =
    "SELECT Gebiet1, COUNT(*), TOTAL(Aufgabe <> ''),"
    " TOTAL(nutzung > 0), TOTAL(nutzung > 0 AND Aufgabe <> ''),"
    " TOTAL(unrichtig > 0), TOTAL(unrichtig > 0 AND Aufgabe <> '')"
    " FROM \"01\" WHERE Gebiet1 BETWEEN 0 AND 9 AND Gebiet1 = CAST(Gebiet1 AS INTEGER)"
    " GROUP BY CAST(Gebiet1 AS INTEGER)";

int zahl(const QVariant& v) {
    return static_cast<int>(v.toLongLong());
}

// All rows of the count, or none when none of them has a question.
int gezaehlt(const std::vector<QVariant>& w, std::size_t alle, std::size_t mitFrage) {
    return zahl(w[mitFrage]) > 0 ? zahl(w[alle]) : 0;
}

}  // namespace

std::array<Gebietszaehlung, 10> f_gebietszaehlung(Database& db) {
    std::array<Gebietszaehlung, 10> z{};
    db.abfragenNativ(QString::fromLatin1(kAbfrage), [&](const std::vector<QVariant>& w) {
        const int i = zahl(w[0]);
        if (i < 0 || i > 9) {
            return;
        }
        Gebietszaehlung& g = z[static_cast<std::size_t>(i)];
        g.gesamt = gezaehlt(w, 1, 2);
        g.geloest = gezaehlt(w, 3, 4);
        g.falsch = gezaehlt(w, 5, 6);
    });
    return z;
}
