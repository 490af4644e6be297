// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Pruefungsauswahl.h"

#include <cmath>

#include "db/Fehler.h"

namespace {
// The line break of the Label4 texts below.
const QChar kUmbruch(13);
const QString kWurzel = QStringLiteral("root");

// A name starting with "*" marks an unused area.
bool frei(const QString& name) {
    return !name.startsWith(QLatin1Char('*'));
}

// The type, level and difficulty part; `stufenBindung` joins the second and the fourth level
// term (the record source and the copy write "OR Stufe " there, the time sum " OR Stufe ").
QString filterteil(const Pruefungsfilter& f, const QString& stufenBindung) {
    // An unticked box still writes its term, with "=99" (or "=9" for difficulty) in place of its
    // value, so the brackets keep their shape whatever is ticked. Box 3+k stands for level k+1;
    // e.g. ticking box 4 gives "=2".
    const auto& h = f.haken;
    const QString nie = QStringLiteral("=99");
    const QString t0 = h[0] ? QStringLiteral("=0") : nie;
    const QString t1 = h[1] ? QStringLiteral("=1") : nie;
    // Ticking "Mathe" also admits Grundtyp 5.
    const QString t2 = h[2] ? QStringLiteral("=2 OR Grundtyp = 5") : nie;
    std::array<QString, 4> s;
    for (std::size_t k = 0; k < 4; ++k) {
        s[k] = h[3 + k] ? QLatin1Char('=') + QString::number(k + 1) : nie;
    }
    std::array<QString, 3> d;
    for (std::size_t k = 0; k < 3; ++k) {
        // Boxes 7 to 9 give difficulties 0, 1 and 2.
        d[k] = h[7 + k] ? QLatin1Char('=') + QString::number(k) : QStringLiteral("=9");
    }
    return QStringLiteral(" (Grundtyp  ") + t0 + QStringLiteral(" OR Grundtyp  ") + t1 +
           QStringLiteral(" OR Grundtyp  ") + t2 + QStringLiteral(" ) AND ( Stufe ") + s[0] +
           stufenBindung + s[1] + QStringLiteral(" OR Stufe ") + s[2] + stufenBindung + s[3] +
           QStringLiteral(" ) AND (Schwierigkeit ") + d[0] + QStringLiteral(" OR Schwierigkeit ") +
           d[1] + QStringLiteral("OR Schwierigkeit ") + d[2] + QStringLiteral(" )");
}

// The topic clause. All topic terms stand inside one bracket, so that the type, level and
// difficulty terms after it hold for every chosen topic.
QString themenklausel(const Themenbaum& baum) {
    const Themenknoten* wurzel = baum.knoten(kWurzel);
    // A chosen root (picture 2) takes every Gebiet1 ≥ 0, and the single nodes are not looked at.
    if (wurzel != nullptr && wurzel->bild == 2) {
        return QStringLiteral(" where (Gebiet1 >=0 ") + QStringLiteral(") AND  ");
    }
    // The nodes in the order they were added (ascending slots), not as the tree shows them.
    QString c = QStringLiteral(" where (Gebiet1 > 99 ");
    for (int n = 0; n < baum.anzahl(); ++n) {
        const Themenknoten& k = baum.an(n);
        if (k.bild != 2 || k.schluessel == kWurzel) {
            continue;
        }
        const QString& s = k.schluessel;
        // A main area's key "iH" gives Gebiet1 = i. A sub area's key "ijT" gives both, e.g. "37T"
        // gives (Gebiet1 = 3 AND Gebiet2 = 7). Other key lengths add nothing.
        if (s.size() == 2) {
            c += QStringLiteral(" OR Gebiet1 = ") + s[0];
        } else if (s.size() == 3) {
            c += QStringLiteral(" OR (Gebiet1 = ") + s[0] + QStringLiteral(" AND Gebiet2 = ") +
                 s[1] + QLatin1Char(')');
        }
    }
    return c + QStringLiteral(") AND  ");
}

}  // namespace

const std::array<const char*, Pruefungsfilter::kAnzahl> Pruefungsfilter::kTexte = {
    "Multiple Choice", "Kurzantwort", "Mathe",  "Stufe 1", "Stufe 2",
    "Stufe 3",         "Stufe 4",     "Leicht", "Mittel",  "Schwer"};

// Main areas get keys "0H" to "9H"; sub area j of area i gets "ijT" beneath "iH". Unused names are
// left out.
Themenbaum f_selectgebiet(const std::array<QString, 10>& s_hauptgebiet,
                          const std::array<std::array<QString, 10>, 10>& s_teilgebiet) {
    Themenbaum baum;
    baum.wurzelHinzufuegen(kWurzel, QStringLiteral("Alle Themen"));
    for (std::size_t i = 0; i < 10; ++i) {
        const QString h = QString::number(i) + QLatin1Char('H');
        if (frei(s_hauptgebiet[i])) {
            // Main areas start with picture 0 and sub areas with picture 1, so no area starts
            // chosen.
            baum.nachWurzelEinfuegen(h, s_hauptgebiet[i], 0);
        }
        for (std::size_t j = 0; j < 10; ++j) {
            if (frei(s_teilgebiet[i][j])) {
                // A used sub area below an unused main area has no parent: an error.
                baum.kindHinzufuegen(h, QString::number(i) + QString::number(j) + QLatin1Char('T'),
                                     s_teilgebiet[i][j], 1);
            }
        }
    }
    return baum;
}

bool f_knotenWaehlen(Themenbaum& baum, const QString& schluessel, bool aufgeklappt) {
    Themenknoten* k = baum.knoten(schluessel);
    if (k == nullptr) {
        return false;
    }
    // The toggle runs 2 → 1, and any other picture → 2.
    k->bild = k->bild == 2 ? 1 : 2;
    if (aufgeklappt && schluessel.endsWith(QLatin1Char('H'))) {
        const QChar erstes = schluessel[0];
        for (const Themenknoten* n : baum.inReihenfolge()) {
            // Keys starting with the main area's digit are the main area itself and its sub areas.
            // The root's key starts with a letter, so it is never matched.
            if (n->schluessel.startsWith(erstes)) {
                baum.knoten(n->schluessel)->bild = k->bild;
            }
        }
    }
    return true;
}

Pruefungsanweisungen f_pruefungsanweisungen(const Themenbaum& baum, const Pruefungsfilter& filter,
                                            const QString& s_startpfad) {
    const QString c = themenklausel(baum);
    // The record source and the copy share this part. Only the time sum is built with " OR Stufe
    // ", and only the record source is ordered by ID1.
    const QString teil = filterteil(filter, QStringLiteral("OR Stufe "));
    Pruefungsanweisungen a;
    a.satzquelle = QStringLiteral("SELECT * FROM 01 ") + c + teil + QStringLiteral(" ORDER BY ID1");
    a.zeitsumme = QStringLiteral("SELECT SUM(Zeit) AS gezeit from 01") + c +
                  filterteil(filter, QStringLiteral(" OR Stufe "));
    a.kopie = QStringLiteral("SELECT * INTO ") + s_startpfad +
              QStringLiteral("\\prufung.01 FROM 01") + c + teil;
    return a;
}

int f_minuten(double sekunden) {
    // A time beyond reason (1E300 in a task) must not overflow the conversion.
    constexpr double kHoechstens = 32767.0;
    // nearbyint under the default rounding mode sends halves to the even neighbour: 90 s gives 2
    // and 150 s gives 2.
    const double m = std::nearbyint(sekunden / 60.0);
    // NaN and infinity fail isfinite and, like anything above 32767, give 32767. Negative values
    // give 0.
    if (!std::isfinite(m) || m > kHoechstens) {
        return static_cast<int>(kHoechstens);
    }
    return m < 0.0 ? 0 : static_cast<int>(m);
}

Fragenzahl f_fragenzahl(const QString& eingabe, std::optional<int> i_aufgabenzahl) {
    Fragenzahl f;
    // toInt gives 0 for text that is not a number.
    f.wert = eingabe.toInt();
    // The cap of 100 comes before the task count. E.g. "150" with 40 tasks gives 100 and then 40,
    // with both messages in that order.
    if (f.wert > 100) {
        f.wert = 100;
        f.meldungen << QStringLiteral("Maximal 100 Aufgaben, Vorgabe korrigiert!");
    }
    if (i_aufgabenzahl && f.wert > *i_aufgabenzahl) {
        f.wert = *i_aufgabenzahl;
        f.meldungen << QStringLiteral(
            "Gewünschte Anzahl von Aufgaben nicht vorhanden, Vorgabe korrigiert!");
    }
    return f;
}

QString f_pruefungstext(const QString& pfad, int anzahl, int minuten) {
    return QStringLiteral("Aktuelle Prüfung:") + kUmbruch + pfad + QLatin1Char(' ') + kUmbruch +
           QString::number(anzahl) + QStringLiteral(" Aufgaben   ") + kUmbruch +
           QString::number(minuten) + QStringLiteral(" Minuten");
}

QString f_auswahltext(const QString& pfad, int anzahl, int minuten) {
    return pfad + QLatin1Char(' ') + QString::number(anzahl) + QStringLiteral(" Aufgaben   ") +
           QString::number(minuten) + QStringLiteral(" Minuten");
}
