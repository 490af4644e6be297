#include "exam/Urkunde.h"

#include <QLocale>
#include <cmath>

#include "db/Grunddaten.h"
#include "tasks/Bewertung.h"

namespace {
QString oder(const QString& wert, const char* sonst) {
    return wert.isEmpty() ? QString::fromUtf8(sonst) : wert;
}
}  // namespace

std::array<QString, 8> f_urkundenzeilen(const Grunddaten& g, const QDate& heute, int aufgabenzahl,
                                        int pruefungsdauer, int gesamt, int maximal) {
    const auto n = [](int x) { return QString::number(x); };
    const auto& grenze = g.i_notengrenze;
    return {
        oder(g.s_anrede, "Frau/Herr") + QLatin1Char(' ') + oder(g.s_vorname, "***") +
            QLatin1Char(' ') + oder(g.s_name, "Unbekannt"),
        QStringLiteral("hat am ") + f_kurzdatum(heute) + QStringLiteral(" im Fach "),
        g.s_fach,
        QStringLiteral("eine Prüfung mit ") + n(aufgabenzahl) +
            QStringLiteral(" Aufgaben abgelegt"),
        QStringLiteral("Die Prüfungsdauer betrug ") + n(pruefungsdauer) +
            QStringLiteral(" Minuten"),
        QStringLiteral(" Dabei hat er ") + n(gesamt) + QStringLiteral(" Punkte von ") + n(maximal) +
            QStringLiteral(" möglichen erreicht"),
        QStringLiteral("Er erhält dafür die Note ") + n(f_note(gesamt, maximal, g)),
        QStringLiteral("Noten: ") + n(grenze[0]) + QStringLiteral(" % = 1, ") + n(grenze[1]) +
            QStringLiteral(" % = 2, ") + n(grenze[2]) + QStringLiteral(" % = 3, ") + n(grenze[3]) +
            QStringLiteral(" % = 4, "),
    };
}

QString f_kurzdatum(const QDate& datum) {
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
