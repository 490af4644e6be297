// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Ergebnishistorie.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Verschluesselung.h"

namespace {
const QString kKopf = QStringLiteral("xyz");
constexpr int kRest = 39;  // characters of the previous history that stay
constexpr int kBalken = 5;
constexpr int kGrundlinie = 107;

// Opens Schema::kZugang in the given mode and moves to its first row; a table without rows throws
// Fehler naming the file, so no caller reads past the end.
std::unique_ptr<Recordset> ersteZeile(Database& db, Database::Art art) {
    auto rs = db.oeffneRecordset(Schema::kZugang, art);
    rs->moveFirst();
    if (rs->eof()) {
        throw Fehler(
            QStringLiteral("Die Tabelle stru-4-1 der Prüfung %1 hat keine Zeile.").arg(db.pfad()));
    }
    return rs;
}

// An empty field is returned as empty without ever being passed to f_entschluesseln.
QString klartext(const Recordset& rs) {
    const QString h = rs.text(Schema::kHistorienfeld);
    return h.isEmpty() ? QString() : f_entschluesseln(h);
}
}  // namespace

// A Snapshot is enough for reading; writing needs the Dynaset that f_historieEintragen opens.
QString f_historieLesen(Database& db) {
    return klartext(*ersteZeile(db, Database::Art::Snapshot));
}

// Reads, extends and writes back the same first row; the new text is scrambled again with
// f_verschluesseln before it is stored.
void f_historieEintragen(Database& db, int prozent, int note) {
    auto rs = ersteZeile(db, Database::Art::Dynaset);
    const QString neu = f_historieNeu(klartext(*rs), prozent, note);
    rs->edit();
    rs->setFeld(Schema::kHistorienfeld, f_verschluesseln(neu));
    rs->update();
}

QString f_historieNeu(const QString& alt, int prozent, int note) {
    // The head is removed before the cut, so the 39 characters count entries only. Example:
    // "xyz72:3_85:2_" with 90 % and grade 1 gives "xyz90:1_72:3_85:2_".
    QString h = alt.startsWith(kKopf) ? alt : QString();
    h.remove(kKopf);
    return kKopf + QString::number(prozent) + QLatin1Char(':') + QString::number(note) +
           QLatin1Char('_') + h.left(kRest);
}

// Example: 7 of 9 points gives 700 / 9 = 77.7…, which is floored to 77.
int f_prozent(int gesamt, int maximal) {
    if (maximal == 0) {
        return 0;
    }
    return static_cast<int>(
        std::floor(static_cast<double>(gesamt) * 100.0 / static_cast<double>(maximal)));
}

std::vector<Notenbalken> f_notenbalken(const QString& historie) {
    QString h = historie;
    h.remove(kKopf);
    // After the head is removed, "72:3_85:2_" splits into "72:3", "85:2" and "".
    QStringList eintraege = h.split(QLatin1Char('_'));
    eintraege.removeLast();  // the piece after the last "_": empty or cut off
    if (eintraege.isEmpty()) {
        throw Fehler(QStringLiteral("Die Prüfung hat noch keine Ergebnisse."));
    }
    std::vector<Notenbalken> balken;
    // Only the first kBalken entries are checked and turned into bars; older entries are never
    // looked at.
    for (qsizetype i = 0; i < std::min<qsizetype>(kBalken, eintraege.size()); ++i) {
        const QStringList teile = eintraege[i].split(QLatin1Char(':'));
        bool ok = false;
        const int p = teile.value(0).toInt(&ok);
        if (teile.size() != 2 || !ok) {
            throw Fehler(
                QStringLiteral("Der Eintrag %1 der Ergebnisse ist fehlerhaft.").arg(eintraege[i]));
        }
        Notenbalken b;
        b.prozent = p;
        b.note = teile[1];
        // The stored percentage stays as it is, but the bar is clamped to 0–100: 72 gives height
        // 72 and top 107 - 72 = 35.
        b.hoehe = std::clamp(p, 0, 100);
        b.oben = kGrundlinie - b.hoehe;
        balken.push_back(b);
    }
    return balken;
}
