// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "learn/Lernstatistik.h"

#include "db/Database.h"
#include "db/Gebietszaehlung.h"

QString f_wissen(int gesamt, int geloest, int falsch) {
    // A total below 1 returns the placeholder before the division below could divide by zero.
    if (gesamt < 1) {
        return QStringLiteral("----");
    }
    // Wrong answers count against solved ones: for gesamt 20, geloest 12, falsch 2, x = (12 - 2) *
    // 100 / 20 = 50, which the x <= 50 test turns into "Mäßig". Each bound is inclusive, and a
    // negative x falls into the first band.
    const double x = (static_cast<double>(geloest) - static_cast<double>(falsch)) * 100.0 /
                     static_cast<double>(gesamt);
    if (x <= 10) {
        return QStringLiteral("NULL");
    }
    if (x <= 30) {
        return QStringLiteral("Gering");
    }
    if (x <= 50) {
        return QStringLiteral("Mäßig");
    }
    if (x <= 70) {
        return QStringLiteral("Beriedigend");
    }
    if (x <= 80) {
        return QStringLiteral("Gut");
    }
    if (x <= 90) {
        return QStringLiteral("Sehr gut");
    }
    return QStringLiteral("Ausgezeichnet");
}

std::array<Statistikzeile, 10> f_statistik(Database& db,
                                           const std::array<QString, 10>& s_hauptgebiet) {
    // Row i pairs area name i with count i from f_gebietszaehlung, so both arrays have to list the
    // main areas in the same order; each row's rating comes from that row's own counts.
    const std::array<Gebietszaehlung, 10> z = f_gebietszaehlung(db);
    std::array<Statistikzeile, 10> zeilen;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        zeilen[i] = {s_hauptgebiet[i], z[i].gesamt, z[i].geloest, z[i].falsch,
                     f_wissen(z[i].gesamt, z[i].geloest, z[i].falsch)};
    }
    return zeilen;
}

void f_statistikLoeschen(Database& db) {
    db.ausfuehren(kStatistikLoeschenSql);
}
