// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Urkunde.h"

#include <QLocale>
#include <cmath>

#include "db/Grunddaten.h"
#include "tasks/Bewertung.h"

namespace {
// A box that still says "Unbekannt", or is empty, was not filled in.
bool gegeben(const QString& wert) {
    // Surrounding blanks are trimmed and the comparison ignores case, so "  unbekannt " counts as
    // not given, just like an empty box.
    const QString w = wert.trimmed();
    return !w.isEmpty() && w.compare(QLatin1String("Unbekannt"), Qt::CaseInsensitive) != 0;
}

// First name comes before surname, and only the parts that were given are joined. For example,
// vorname "Anna", name "Unbekannt" and gruppe "7b" give "Anna, Gruppe 7b". When neither name part
// is given, the line starts with "Unbekannt".
QString wer(const Pruefling& p) {
    QStringList name;
    for (const QString& teil : {p.vorname, p.name}) {
        if (gegeben(teil)) {
            name << teil.trimmed();
        }
    }
    QString z = name.isEmpty() ? QStringLiteral("Unbekannt") : name.join(QLatin1Char(' '));
    if (gegeben(p.geboren)) {
        z += QStringLiteral(", geboren am ") + p.geboren.trimmed();
    }
    if (gegeben(p.gruppe)) {
        z += QStringLiteral(", Gruppe ") + p.gruppe.trimmed();
    }
    return z;
}
}  // namespace

std::array<QString, 8> f_urkundenzeilen(const Pruefling& p, const Grunddaten& g, const QDate& heute,
                                        int aufgabenzahl, int pruefungsdauer, int gesamt,
                                        int maximal, int note) {
    const auto n = [](int x) { return QString::number(x); };
    // Only the first four thresholds (grades 1 to 4) are printed. The percentages are taken from
    // the same Grunddaten that scored the run.
    const auto& grenze = g.i_notengrenze;
    return {
        wer(p),
        QStringLiteral("hat am ") + f_kurzdatum(heute) + QStringLiteral(" im Fach "),
        g.s_fach,
        QStringLiteral("eine Prüfung mit ") + n(aufgabenzahl) +
            QStringLiteral(" Aufgaben abgelegt"),
        QStringLiteral("Die Prüfungsdauer betrug ") + n(pruefungsdauer) +
            QStringLiteral(" Minuten"),
        QStringLiteral(" Dabei wurden ") + n(gesamt) + QStringLiteral(" Punkte von ") + n(maximal) +
            QStringLiteral(" möglichen erreicht"),
        QStringLiteral("Dafür wird die Note ") + n(note) + QStringLiteral(" erteilt"),
        QStringLiteral("Noten: ") + n(grenze[0]) + QStringLiteral(" % = 1, ") + n(grenze[1]) +
            QStringLiteral(" % = 2, ") + n(grenze[2]) + QStringLiteral(" % = 3, ") + n(grenze[3]) +
            QStringLiteral(" % = 4, "),
    };
}

QString f_kurzdatum(const QDate& datum) {
    // The locale is fixed instead of taken from the system, so the certificate shows the German
    // short form on any machine.
    return QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::ShortFormat);
}

double f_urkundeX(int zeile, double seitenbreite, double zeilenbreite) {
    if (zeile == 8) {
        return 5.0;
    }
    return (seitenbreite - std::round(zeilenbreite)) / 2.0;
}

double f_urkundeY(int zeile) {
    return zeile == 8 ? 25.0 : 10.0 + zeile;
}
