// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/Aufgabenzeile.h"

#include "db/Recordset.h"

namespace {
// Whatever toLongLong makes of the field, cut to int; a null field or a text that is no number
// reads 0, so a damaged number field gives 0 rather than failing.
int zahl(const Recordset& rs, const QString& feld) {
    return static_cast<int>(rs.feld(feld).toLongLong());
}

// An empty field reads 0; a text that is no number is told apart.
bool lesbar(const Recordset& rs, const QString& feld) {
    // A null field never reaches the conversion and stays readable; only a present value that
    // toLongLong cannot convert clears ok.
    const QVariant v = rs.feld(feld);
    bool ok = true;
    if (!v.isNull()) {
        v.toLongLong(&ok);
    }
    return ok;
}
}  // namespace

Aufgabenzeile Aufgabenzeile::lesen(const Recordset& rs) {
    Aufgabenzeile z;
    // The stored number is cast unchecked, so a code outside the named ones stays in the row as it
    // is; f_punkte and the database check deal with such codes.
    z.grundtyp = static_cast<Grundtyp>(zahl(rs, QStringLiteral("Grundtyp")));
    z.punkttyp = static_cast<Punkttyp>(zahl(rs, QStringLiteral("Punkttyp")));
    z.wertung = zahl(rs, QStringLiteral("Wertung"));
    z.aufgabe = rs.text(QStringLiteral("Aufgabe"));
    z.freieantwort = rs.text(QStringLiteral("freieantwort"));
    for (int i = 0; i < kAntwortzeilen; ++i) {
        // Field names count from 1: index 0 reads Antwort1, Wertung1, Ergebnis1, OG1, UG1 and
        // mark1.
        const QString n = QString::number(i + 1);
        z.antwort[i] = rs.text(QStringLiteral("Antwort") + n);
        z.wertungen[i] = zahl(rs, QStringLiteral("Wertung") + n);
        z.ergebnis[i] = rs.feld(QStringLiteral("Ergebnis") + n).toDouble();
        z.og[i] = rs.text(QStringLiteral("OG") + n);
        z.ug[i] = rs.text(QStringLiteral("UG") + n);
        z.marks[i] = zahl(rs, QStringLiteral("mark") + n);
    }
    // Any nonzero number counts as marked.
    z.mark = rs.feld(QStringLiteral("mark")).toLongLong() != 0;
    z.antwortmerker = rs.text(QStringLiteral("Antwortmerker"));
    z.zeit = zahl(rs, QStringLiteral("Zeit"));
    const char* namen[3] = {"Bild1", "Bild2", "Pausenbild"};
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::fromLatin1(namen[k]);
        z.bild[k] = rs.text(n);
        // The size fields are the picture field's name with w or h appended, for example Bild2w
        // and Bild2h, or Pausenbildw for the third.
        z.bildBreite[k] = zahl(rs, n + QLatin1Char('w'));
        z.bildHoehe[k] = zahl(rs, n + QLatin1Char('h'));
        z.bildGroesseLesbar[k] =
            lesbar(rs, n + QLatin1Char('w')) && lesbar(rs, n + QLatin1Char('h'));
    }
    z.wave = rs.text(QStringLiteral("Wave"));
    z.avi = rs.text(QStringLiteral("Avi"));
    z.hypertext = rs.text(QStringLiteral("Hypertext"));
    z.hypertextpfad = rs.text(QStringLiteral("Hypertextpfad"));
    z.animation = rs.text(QStringLiteral("Animation"));
    z.animationspfad = rs.text(QStringLiteral("Animationspfad"));
    z.loesung = rs.text(QStringLiteral("Loesung"));
    z.parameter = rs.text(QStringLiteral("Parameter"));
    z.notiz = rs.text(QStringLiteral("Notiz"));
    z.schluessel = rs.text(QStringLiteral("Schluessel"));
    return z;
}
