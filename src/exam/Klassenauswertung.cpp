// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Klassenauswertung.h"

#include <QLocale>
#include <algorithm>

#include "exam/Ergebnishistorie.h"
#include "exam/Klassenuebersicht.h"
#include "exam/Urkunde.h"

namespace {

// German number format: 2.5 with one digit gives "2,5".
QString zahl(double x, int stellen) {
    return QLocale(QLocale::German, QLocale::Germany).toString(x, 'f', stellen);
}

QString vonText(int a, int b) {
    return QStringLiteral("%1 von %2").arg(a).arg(b);
}

// Example: 1 gives "1 Prüfling" and 3 gives "3 Prüflinge"; the words are read as UTF-8 because
// they contain umlauts.
QString mehrzahl(int n, const char* eins, const char* viele) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? eins : viele);
}

}  // namespace

// One row per candidate, in the order of k.zeilen, matching the ten column heads.
Klassentabelle f_prueflingstabelle(const Klassenuebersicht& k) {
    Klassentabelle t;
    t.kopf = {QStringLiteral("Name"),    QStringLiteral("Vorname"), QStringLiteral("Gruppe"),
              QStringLiteral("Version"), QStringLiteral("Status"),  QStringLiteral("beantwortet"),
              QStringLiteral("Zeit"),    QStringLiteral("Punkte"),  QStringLiteral("Prozent"),
              QStringLiteral("Note")};
    for (const Klassenzeile& z : k.zeilen) {
        // The time is shown in minutes with one decimal: 150 seconds give "2,5 min".
        t.zeilen.push_back({z.pruefling.name, z.pruefling.vorname, z.pruefling.gruppe, z.version,
                            f_statustext(z.status), vonText(z.beantwortet, z.aufgaben),
                            zahl(z.sekunden / 60.0, 1) + QStringLiteral(" min"),
                            vonText(z.gesamt, z.maximal), QString::number(z.prozent) + " %",
                            QString::number(z.note)});
    }
    return t;
}

// A task counts as too hard only when someone worked on it and it carries points; the share is
// geloest of bearbeitet, so 1 of 5 gives 20, which is compared with kZuSchwerProzent. The
// bearbeitet check keeps f_prozent's zero case out.
bool f_zuSchwer(const Klassenuebersicht& k, std::size_t i) {
    return i < k.bearbeitet.size() && k.bearbeitet[i] > 0 && k.maxima[i] > 0 &&
           f_prozent(k.geloest[i], k.bearbeitet[i]) < kZuSchwerProzent;
}

// Expects bearbeitet, maxima and geloest to be indexed like aufgaben; a task nobody worked on
// shows "–" instead of a share.
Klassentabelle f_aufgabentabelle(const Klassenuebersicht& k) {
    Klassentabelle t;
    t.kopf = {QStringLiteral("Aufgabe"), QStringLiteral("Punkte"), QStringLiteral("gelöst"),
              QStringLiteral("Anteil"), QStringLiteral("Hinweis")};
    for (qsizetype a = 0; a < k.aufgaben.size(); ++a) {
        const auto i = static_cast<std::size_t>(a);
        const int von = k.bearbeitet[i];
        t.zeilen.push_back(
            {k.aufgaben[a], QString::number(k.maxima[i]), vonText(k.geloest[i], von),
             von > 0 ? QString::number(f_prozent(k.geloest[i], von)) + QStringLiteral(" %")
                     : QStringLiteral("–"),
             f_zuSchwer(k, i) ? QStringLiteral("zu schwer") : QString()});
    }
    return t;
}

Klassentabelle f_abgelehntTabelle(const Klassenuebersicht& k) {
    Klassentabelle t;
    t.kopf = {QStringLiteral("Datei"), QStringLiteral("nicht gezählt, weil")};
    for (const Abgelehnt& a : k.abgelehnt) {
        t.zeilen.push_back({a.datei, a.grund});
    }
    return t;
}

// Only submitted runs count toward the grade distribution and the means; running and aborted runs
// are only counted.
Klassenstatistik f_klassenstatistik(const Klassenuebersicht& k) {
    Klassenstatistik s;
    double prozente = 0;
    double noten = 0;
    for (const Klassenzeile& z : k.zeilen) {
        switch (z.status) {
            case Ergebnisstand::Status::Laeuft:
                ++s.laufen;
                break;
            case Ergebnisstand::Status::Abgebrochen:
                ++s.abgebrochen;
                break;
            case Ergebnisstand::Status::Abgegeben:
                ++s.abgegeben;
                // operator[] first creates the grade's entry at 0 when the grade is new.
                ++s.notenspiegel[z.note];
                prozente += z.prozent;
                noten += z.note;
                break;
        }
    }
    // Without any submission the means keep their defaults rather than dividing by zero.
    if (s.abgegeben > 0) {
        s.prozentMittel = prozente / s.abgegeben;
        s.noteMittel = noten / s.abgegeben;
    }
    return s;
}

QStringList f_klassenzusammenfassung(const Klassenuebersicht& k) {
    const Klassenstatistik s = f_klassenstatistik(k);
    QStringList l;
    QString pruefung = QStringLiteral("Prüfung: ") + k.name;
    // The version letters are listed only for a release with more than one version.
    if (k.versionen.size() > 1) {
        pruefung += QStringLiteral(" (Versionen ") + k.versionen.join(QStringLiteral(", ")) +
                    QLatin1Char(')');
    }
    l << pruefung;
    l << mehrzahl(static_cast<int>(k.zeilen.size()), "Prüfling", "Prüflinge") +
             QStringLiteral(": %1 abgegeben, %2, %3 abgebrochen")
                 .arg(s.abgegeben)
                 .arg(mehrzahl(s.laufen, "läuft", "laufen"))
                 .arg(s.abgebrochen);
    // Here notenspiegel has at least one entry, because every submitted run added its grade, so
    // rbegin points to the worst grade given.
    if (s.abgegeben > 0) {
        l << QStringLiteral("Abgegeben: im Mittel %1 %, Note %2")
                 .arg(zahl(s.prozentMittel, 1), zahl(s.noteMittel, 1));
        // Every grade from 1 to the worst one the exam gives, so the gaps show too.
        int schlechteste = s.notenspiegel.rbegin()->first;
        // Example: grades {2: 3, 4: 1} with a worst grade of 5 give "Note 1: 0, Note 2: 3, Note 3:
        // 0, Note 4: 1, Note 5: 0".
        for (const Pruefungsdaten& d : k.daten) {
            schlechteste = std::max(schlechteste, d.b_letztenote);
        }
        QStringList spiegel;
        for (int note = 1; note <= schlechteste; ++note) {
            const auto it = s.notenspiegel.find(note);
            spiegel << QStringLiteral("Note %1: %2")
                           .arg(note)
                           .arg(it == s.notenspiegel.end() ? 0 : it->second);
        }
        // Grade 0 lies outside the loop, which starts at 1, so it is put first as "ohne Note".
        if (const auto it = s.notenspiegel.find(0); it != s.notenspiegel.end()) {
            spiegel.prepend(QStringLiteral("ohne Note: %1").arg(it->second));
        }
        l << QStringLiteral("Notenspiegel: ") + spiegel.join(QStringLiteral(", "));
    }
    QStringList schwer;
    for (qsizetype a = 0; a < k.aufgaben.size(); ++a) {
        if (f_zuSchwer(k, static_cast<std::size_t>(a))) {
            schwer << k.aufgaben[a];
        }
    }
    if (!schwer.isEmpty()) {
        l << QStringLiteral("Zu schwer (weniger als %1 % gelöst): ").arg(kZuSchwerProzent) +
                 schwer.join(QStringLiteral(", "));
    }
    if (!k.abgelehnt.empty()) {
        l << mehrzahl(static_cast<int>(k.abgelehnt.size()), "Datei", "Dateien") +
                 QStringLiteral(" nicht gezählt");
    }
    return l;
}

// One certificate for each submitted run whose version is found in k.versionen; the version's
// position picks its exam data and minutes.
std::vector<std::array<QString, 8>> f_klassenurkunden(const Klassenuebersicht& k,
                                                      const QDate& heute) {
    std::vector<std::array<QString, 8>> urkunden;
    for (const Klassenzeile& z : k.zeilen) {
        const qsizetype v = k.versionen.indexOf(z.version);
        if (z.status != Ergebnisstand::Status::Abgegeben || v < 0) {
            continue;
        }
        const auto i = static_cast<std::size_t>(v);
        // The certificate's day is the day of the last write in local time, or heute when no valid
        // time was written.
        const QDate tag = z.lebenszeichen.isValid() ? z.lebenszeichen.toLocalTime().date() : heute;
        urkunden.push_back(f_urkundenzeilen(z.pruefling, k.daten[i].grunddaten(), tag, z.aufgaben,
                                            k.minuten[i], z.gesamt, z.maximal, z.note));
    }
    return urkunden;
}
