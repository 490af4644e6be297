// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Klassenuebersicht.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <map>

#include "db/Database.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "exam/Ergebnishistorie.h"
#include "exam/Freigabe.h"
#include "exam/Pruefungsdaten.h"
#include "exam/Pruefungsplatz.h"
#include "tasks/Bewertung.h"

namespace {

QString nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

// A task is known by what every copy of it keeps: designation, type, place in the learning
// order and question. Not by its random key ID1, which every version draws anew, so that a task
// two versions share is one column. A task that occurs twice in one exam is told apart by its
// count (`gesehen` counts per exam file).
QString schluessel(const Recordset& rs, QHash<QString, int>& gesehen) {
    // The key joins designation, type and learning-order place with the question's hash in
    // hexadecimal, so the question text itself never enters the key. Two tasks that agree in all
    // four share this base and differ only by the count appended below.
    const QString k = rs.text(QStringLiteral("freieantwort")) + QLatin1Char('|') +
                      rs.text(QStringLiteral("Grundtyp")) + QLatin1Char('|') +
                      rs.text(QStringLiteral("webtask")) + QLatin1Char('|') +
                      QString::number(qHash(rs.text(QStringLiteral("Aufgabe"))), 16);
    // `gesehen[k]++` yields the count before raising it, so the first copy gets "#0" and the
    // second "#1". Both vollLesen and the result loop start an empty `gesehen` per file and read
    // rows in webtask order, so a task's key is the same in the full exam and in a candidate's
    // file.
    return k + QLatin1Char('#') + QString::number(gesehen[k]++);
}

// One released version read from its full file. `reihenfolge` holds each key once, and `aufgaben`
// and `namen` are keyed by the same strings.
struct Vollpruefung {
    Pruefungsdaten daten;
    int minuten = 0;
    QStringList reihenfolge;                 // keys in the run's order
    QHash<QString, Aufgabenzeile> aufgaben;  // key -> task with its solutions
    QHash<QString, QString> namen;           // key -> designation
};

// Throws Fehler naming the path when the file carries no exam data. Otherwise it reads every task
// row once, with the same order and key function that the result files are later read with.
Vollpruefung vollLesen(const QString& pfad) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    Vollpruefung v;
    const std::optional<Pruefungsdaten> d = f_pruefungsdatenLesen(*db);
    if (!d) {
        throw Fehler(
            QStringLiteral("Die Datei %1 ist keine freigegebene Prüfung.").arg(nativ(pfad)));
    }
    v.daten = *d;
    v.minuten = f_pruefungsminuten(*db);
    auto rs = db->oeffneRecordset(QStringLiteral("SELECT * FROM 01 ORDER BY webtask"),
                                  Database::Art::Snapshot);
    QHash<QString, int> gesehen;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString k = schluessel(*rs, gesehen);
        v.reihenfolge << k;
        // The version's `verschluesselt` flag goes with each row, so the row is read the way that
        // file stored its solutions.
        v.aufgaben.insert(k, f_pruefungszeile(*rs, v.daten.verschluesselt));
        v.namen.insert(k, rs->text(QStringLiteral("freieantwort")));
    }
    return v;
}

// German numbers, e.g. 7.5 becomes "7,5", which does not clash with the CSV's semicolons.
QString dezimal(double x, int stellen) {
    return QLocale(QLocale::German, QLocale::Germany).toString(x, 'f', stellen);
}

}  // namespace

// There are two passes. The released .psw files fix the release, the versions and the task
// columns. Then every file in the results folder is scored against its version. `n` is fixed
// before the second pass, so every candidate's `punkte` has one slot per column.
Klassenuebersicht f_klassenuebersicht(const QString& raum, const QString& s_startpfad,
                                      Formelcompclass& o_formel) {
    Klassenuebersicht k;
    if (!QFileInfo(raum).isDir()) {
        throw Fehler(QStringLiteral("Der Ordner %1 ist nicht vorhanden.").arg(nativ(raum)));
    }
    // The released versions in the folder, by version letter.
    std::map<QString, Vollpruefung> versionen;
    QString freigabe;
    for (const QFileInfo& f :
         QDir(raum).entryInfoList({QStringLiteral("*.psw")}, QDir::Files, QDir::Name)) {
        Pruefungsdaten d;
        try {
            d = f_freigabeLesen(f.absoluteFilePath());
        } catch (const Fehler&) {
            // f_freigabeLesen throws Fehler for a .psw that is not a release; such a file is
            // passed over without a reason being listed.
            continue;  // an exam of one seat or something else: not part of the room
        }
        // Files are visited in name order, so the release of the first accepted file fixes
        // `freigabe`. Releases found later are skipped silently.
        if (!freigabe.isEmpty() && d.freigabe != freigabe) {
            continue;  // one release per room; the first one found counts
        }
        freigabe = d.freigabe;
        k.name = d.name;
        // A release with solutions is its own full exam. Without them, the full exam is the file
        // of the same name in the teacher's folder for that release.
        const QString voll =
            d.mitLoesungen ? f.absoluteFilePath()
                           : QDir(f_lehrerordner(s_startpfad, d.freigabe)).filePath(f.fileName());
        if (!QFileInfo::exists(voll)) {
            throw Fehler(QStringLiteral("Für %1 fehlt die vollständige Prüfung %2 (sie liegt im "
                                        "Arbeitsordner der Lehrkraft, die sie freigegeben hat).")
                             .arg(nativ(f.absoluteFilePath()), nativ(voll)));
        }
        // Two files with the same version letter: the later name in the listing replaces the
        // earlier one.
        versionen[d.version] = vollLesen(voll);
    }
    if (versionen.empty()) {
        throw Fehler(
            QStringLiteral("Im Ordner %1 liegt keine freigegebene Prüfung.").arg(nativ(raum)));
    }
    // The columns: the tasks of every version, version A's first.
    QHash<QString, int> spalte;
    // std::map visits versions in ascending order ("" before "A" before "B"), which is why version
    // A's tasks take the first columns. A task already placed by an earlier version keeps its
    // column, and its maximum comes from that earlier version.
    for (const auto& [version, v] : versionen) {
        k.versionen << version;
        k.daten.push_back(v.daten);
        k.minuten.push_back(v.minuten);
        for (const QString& key : v.reihenfolge) {
            if (!spalte.contains(key)) {
                spalte.insert(key, static_cast<int>(k.aufgaben.size()));
                k.aufgaben << v.namen.value(key);
                k.maxima.push_back(f_aufgabenmaximum(v.aufgaben.value(key), Fenster::Pruefung));
            }
        }
    }
    const std::size_t n = static_cast<std::size_t>(k.aufgaben.size());
    k.geloest.assign(n, 0);
    k.bearbeitet.assign(n, 0);

    const QString ergebnisse = f_ergebnisordner(raum);
    for (const QFileInfo& f : QDir(ergebnisse).entryInfoList(QDir::Files, QDir::Name)) {
        if (f.fileName().startsWith(QLatin1Char('.'))) {
            continue;  // a copy on its way in
        }
        // Captures `f` by reference, so each entry names the file being read at the time.
        const auto ablehnen = [&](const QString& grund) {
            k.abgelehnt.push_back({f.fileName(), grund});
        };
        try {
            auto db = Database::oeffnen(f.absoluteFilePath(), Database::Zugriff::Gemeinsam,
                                        Database::Modus::NurLesen);
            const std::optional<Ergebnisstand> e = f_ergebnisstandLesen(*db);
            if (!e) {
                ablehnen(QStringLiteral("keine Ergebnisdatei von Elvaris"));
                continue;
            }
            // A file of another release, or of a version this room lacks, is rejected before any
            // counter is touched.
            if (e->freigabe != freigabe || versionen.count(e->version) == 0) {
                ablehnen(QStringLiteral("gehört zu einer anderen Prüfung"));
                continue;
            }
            const Vollpruefung& v = versionen.at(e->version);
            Klassenzeile z;
            z.datei = f.fileName();
            z.pruefling = e->pruefling;
            z.version = e->version;
            z.laufart = e->laufart;
            z.status = e->status;
            z.sekunden = e->sekunden;
            z.lebenszeichen = e->lebenszeichen;
            // -1 marks tasks outside this candidate's version. Every filled slot is at least 0,
            // because the points are clamped below.
            z.punkte.assign(n, -1);
            auto rs = db->oeffneRecordset(QStringLiteral("SELECT * FROM 01 ORDER BY webtask"),
                                          Database::Art::Snapshot);
            // Keys within one file are unique through their count suffix. So an equal row count,
            // together with every key being found, means the file holds exactly the version's
            // tasks.
            bool passt = rs->recordCount() == v.reihenfolge.size();
            QHash<QString, int> gesehen;
            for (rs->moveFirst(); passt && !rs->eof(); rs->moveNext()) {
                const QString key = schluessel(*rs, gesehen);
                if (!v.aufgaben.contains(key)) {
                    passt = false;
                    break;
                }
                // The candidate's answers with the full task's solutions.
                Aufgabenzeile a = v.aufgaben.value(key);
                const Aufgabenzeile eigen = Aufgabenzeile::lesen(*rs);
                a.marks = eigen.marks;
                a.mark = eigen.mark;
                a.antwortmerker = eigen.antwortmerker;
                // This maximum follows the candidate's `laufart` and feeds `maximal`. The column
                // maxima were taken for Fenster::Pruefung.
                const int maximum = f_aufgabenmaximum(a, z.laufart);
                // A negative result from f_punkte counts as 0.
                const int punkte =
                    std::max(0, f_punkte(a, f_zeilenPruefung(a, f_entschluesseln(a.antwortmerker)),
                                         v.daten.s_einheiten, o_formel));
                const auto s = static_cast<std::size_t>(spalte.value(key));
                z.punkte[s] = punkte;
                z.gesamt += punkte;
                z.maximal += maximum;
                ++z.aufgaben;
                z.beantwortet += a.mark ? 1 : 0;
                ++k.bearbeitet[s];
                // Full points means punkte ≥ maximum. With maximum 4, 4 points count as solved. A
                // task whose maximum is 0 never counts.
                if (maximum > 0 && punkte >= maximum) {
                    ++k.geloest[s];
                }
            }
            // The counters were raised row by row. Each slot this file filled (value ≥ 0) is taken
            // back the same way, so a rejected file leaves `bearbeitet` and `geloest` as before.
            if (!passt) {
                // What this file added to the columns is taken back.
                for (std::size_t s = 0; s < n; ++s) {
                    if (z.punkte[s] >= 0) {
                        --k.bearbeitet[s];
                        if (k.maxima[s] > 0 && z.punkte[s] >= k.maxima[s]) {
                            --k.geloest[s];
                        }
                    }
                }
                ablehnen(QStringLiteral("passt nicht zu den Aufgaben der Prüfung"));
                continue;
            }
            // Percent and grade are computed only for accepted files, from the summed points of
            // the candidate's version.
            z.prozent = f_prozent(z.gesamt, z.maximal);
            z.note = f_note(z.gesamt, z.maximal, v.daten.grunddaten());
            k.zeilen.push_back(std::move(z));
        } catch (const Fehler& fehler) {
            // Any Fehler from opening or reading the file is listed with its text as the reason.
            ablehnen(QStringLiteral("beschädigt oder keine Datenbank (%1)").arg(fehler.text()));
        }
    }
    // As a class list is sorted: "Özdemir" after "Meier", "de Vries" beside "Dietz".
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Because the sort is stable, rows equal in version, name, first name and group keep the
    // folder's file-name order.
    std::stable_sort(
        k.zeilen.begin(), k.zeilen.end(), [&](const Klassenzeile& a, const Klassenzeile& b) {
            if (a.version != b.version) {
                // Versions compare by plain QString order, not by the collator.
                return a.version < b.version;
            }
            // Name, first name and group are compared in turn; the first difference decides.
            for (const auto& [x, y] : {std::pair{&a.pruefling.name, &b.pruefling.name},
                                       std::pair{&a.pruefling.vorname, &b.pruefling.vorname},
                                       std::pair{&a.pruefling.gruppe, &b.pruefling.gruppe}}) {
                if (const int r = c.compare(*x, *y); r != 0) {
                    return r < 0;
                }
            }
            return false;
        });
    return k;
}

QString f_klassenCsv(const Klassenuebersicht& k) {
    // Applied to free text only (names, group, task designations), not to the computed values.
    const auto feld = [](QString t) {
        // A name typed as "=HYPERLINK(...)" must stay a name in a spreadsheet, not a formula.
        if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.front())) {
            t.prepend(QLatin1Char('\''));
        }
        if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) ||
            t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
            // Quotes are doubled inside a quoted field, e.g. Sa"m becomes "Sa""m".
            t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                QLatin1Char('"');
        }
        return t;
    };
    QStringList kopf = {"Name",       "Vorname", "Gruppe",  "Version", "Status", "Beantwortet",
                        "Zeit (min)", "Punkte",  "Maximal", "Prozent", "Note"};
    for (const QString& a : k.aufgaben) {
        kopf << feld(a);
    }
    QString csv = kopf.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (const Klassenzeile& z : k.zeilen) {
        QStringList w = {feld(z.pruefling.name),        feld(z.pruefling.vorname),
                         feld(z.pruefling.gruppe),      z.version,
                         f_statustext(z.status),        QString::number(z.beantwortet),
                         dezimal(z.sekunden / 60.0, 1), QString::number(z.gesamt),
                         QString::number(z.maximal),    QString::number(z.prozent),
                         QString::number(z.note)};
        for (int p : z.punkte) {
            // An empty cell for a task outside the candidate's version.
            w << (p < 0 ? QString() : QString::number(p));
        }
        csv += w.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return csv;
}

void f_klassenCsvSchreiben(const Klassenuebersicht& k, const QString& datei) {
    // With the byte order mark a spreadsheet opened by double click reads the umlauts as UTF-8.
    const QByteArray inhalt = QByteArray("\xEF\xBB\xBF") + f_klassenCsv(k).toUtf8();
    f_dateiErsetzen(datei, [&](const QString& temp) {
        QFile f(temp);
        // A failed open, a short write or a failed flush throws Fehler naming the target, not the
        // temporary file.
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush()) {
            throw Fehler(
                QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(nativ(datei)));
        }
    });
}

QString f_klassenText(const Klassenuebersicht& k) {
    QString t = QStringLiteral("Prüfung: %1\n").arg(k.name);
    for (const Klassenzeile& z : k.zeilen) {
        // The three-string arg fills %1 to %3 at once. Each later arg replaces the lowest
        // remaining marker, %4 through %10, in turn. The version appears in brackets only when it
        // is not empty.
        t += QStringLiteral(
                 "%1%2\t%3\t%4 von %5 Aufgaben beantwortet\t%6 min\t%7 von %8 Punkten\t"
                 "%9 %\tNote %10\n")
                 .arg(f_prueflingText(z.pruefling),
                      z.version.isEmpty() ? QString()
                                          : QStringLiteral(" [") + z.version + QLatin1Char(']'),
                      f_statustext(z.status))
                 .arg(z.beantwortet)
                 .arg(z.aufgaben)
                 .arg(dezimal(z.sekunden / 60.0, 1))
                 .arg(z.gesamt)
                 .arg(z.maximal)
                 .arg(z.prozent)
                 .arg(z.note);
    }
    t += QStringLiteral("Gelöst je Aufgabe:\n");
    // `geloest` and `bearbeitet` were sized from `aufgaben`, so `i` indexes all three alike.
    for (qsizetype i = 0; i < k.aufgaben.size(); ++i) {
        const auto s = static_cast<std::size_t>(i);
        t += QStringLiteral("%1\t%2 von %3\n")
                 .arg(k.aufgaben[i])
                 .arg(k.geloest[s])
                 .arg(k.bearbeitet[s]);
    }
    for (const Abgelehnt& a : k.abgelehnt) {
        t += QStringLiteral("Nicht gezählt: %1 (%2)\n").arg(a.datei, a.grund);
    }
    return t;
}
