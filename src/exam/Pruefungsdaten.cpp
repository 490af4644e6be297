// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Pruefungsdaten.h"

#include <QVariant>
#include <cmath>

#include "db/Database.h"
#include "db/Fehler.h"
#include "db/JetSql.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "exam/Ergebnishistorie.h"
#include "tasks/Aufgabenzeile.h"

namespace {

// Column names of the Pruefungsdaten table: each row is one named setting, with its value as text.
const QString kName = QStringLiteral("Name");
const QString kWert = QStringLiteral("Wert");

// Gives the stored text for a run state. Neu leaves the switch, so it and any value outside the
// three cases are stored as "neu".
QString standText(Laufstand s) {
    switch (s) {
        case Laufstand::Laeuft:
            return QStringLiteral("laeuft");
        case Laufstand::Ausgewertet:
            return QStringLiteral("ausgewertet");
        case Laufstand::Neu:
            break;
    }
    return QStringLiteral("neu");
}

// Reverses standText. Any other text, including the empty text of a file that never recorded a
// state, reads as Neu.
Laufstand standAus(const QString& t) {
    if (t == QLatin1String("laeuft")) {
        return Laufstand::Laeuft;
    }
    if (t == QLatin1String("ausgewertet")) {
        return Laufstand::Ausgewertet;
    }
    return Laufstand::Neu;
}

// Replaces the setting `name` by deleting its rows and inserting one, so each name keeps at most
// one row. Name is declared COLLATE NOCASE, so writing "fach" would replace "Fach". Both values go
// through JetSql::textLiteral rather than straight into the SQL.
void wertSetzen(Database& db, const QString& name, const QString& wert) {
    db.ausfuehrenNativ(QStringLiteral("DELETE FROM \"%1\" WHERE Name = %2")
                           .arg(kPruefungsdatenTabelle, JetSql::textLiteral(name)));
    db.ausfuehrenNativ(
        QStringLiteral("INSERT INTO \"%1\" (Name, Wert) VALUES (%2, %3)")
            .arg(kPruefungsdatenTabelle, JetSql::textLiteral(name), JetSql::textLiteral(wert)));
}

// The fields whose content would tell the answer.
QStringList loesungsfelder() {
    // These fields are scrambled and unscrambled together. First comes the task's Wertung, then,
    // for each answer row i from 1 to kAntwortzeilen, five fields with suffix i, e.g. "Antwort1",
    // "OG1", "UG1", "Wertung1", "Ergebnis1".
    QStringList f{QStringLiteral("Wertung")};
    for (int i = 1; i <= kAntwortzeilen; ++i) {
        for (const char* n : {"Antwort", "OG", "UG", "Wertung", "Ergebnis"}) {
            f << QString::fromLatin1(n) + QString::number(i);
        }
    }
    return f;
}

QString alsText(const QVariant& v) {
    if (v.isNull()) {
        return {};
    }
    if (v.typeId() == QMetaType::Double) {
        return QString::number(v.toDouble(), 'g', 17);
    }
    return v.toString();
}

}  // namespace

// Only the four scoring fields and the unit list are taken. Everything else keeps its default: not
// scrambled, state Neu, and no release (empty freigabe, all flags true).
Pruefungsdaten Pruefungsdaten::aus(const Grunddaten& g, const QStringList& einheiten) {
    Pruefungsdaten d;
    d.s_fach = g.s_fach;
    d.i_notengrenze = g.i_notengrenze;
    d.b_letztenote = g.b_letztenote;
    d.b_datenbanktyp = g.b_datenbanktyp;
    d.s_einheiten = einheiten;
    return d;
}

// Reverses aus for the four shared fields; every other member of g stays as a default-constructed
// Grunddaten has it.
Grunddaten Pruefungsdaten::grunddaten() const {
    Grunddaten g;
    g.s_fach = s_fach;
    g.i_notengrenze = i_notengrenze;
    g.b_letztenote = b_letztenote;
    g.b_datenbanktyp = b_datenbanktyp;
    return g;
}

void f_pruefungsdatenSchreiben(Database& db, const Pruefungsdaten& d) {
    // All statements run in one transaction that is confirmed only after the last write. An
    // exception from any statement skips bestaetigen.
    Transaktion t(db);
    if (!db.hatTabelle(kPruefungsdatenTabelle)) {
        db.ausfuehrenNativ(QStringLiteral("CREATE TABLE \"%1\" (Name TEXT COLLATE NOCASE, Wert "
                                          "TEXT COLLATE NOCASE)")
                               .arg(kPruefungsdatenTabelle));
    }
    // Emptying the table first drops settings the new data does not write. Example: the release
    // keys of an exam saved earlier as released and now saved for one seat.
    db.ausfuehrenNativ(QStringLiteral("DELETE FROM \"%1\"").arg(kPruefungsdatenTabelle));
    // Thresholds are joined by ';', e.g. {50, 60, 70, 80, 90, 95} becomes "50;60;70;80;90;95".
    // Units are joined by newlines.
    QStringList grenzen;
    for (int g : d.i_notengrenze) {
        grenzen << QString::number(g);
    }
    wertSetzen(db, QStringLiteral("Fach"), d.s_fach);
    wertSetzen(db, QStringLiteral("Notengrenzen"), grenzen.join(QLatin1Char(';')));
    wertSetzen(db, QStringLiteral("LetzteNote"), QString::number(d.b_letztenote));
    wertSetzen(db, QStringLiteral("Datenbanktyp"),
               QString::number(static_cast<int>(d.b_datenbanktyp)));
    wertSetzen(db, QStringLiteral("Einheiten"), d.s_einheiten.join(QLatin1Char('\n')));
    wertSetzen(db, QStringLiteral("Verschluesselt"), d.verschluesselt ? "1" : "0");
    wertSetzen(db, QStringLiteral("Laufstand"), standText(d.stand));
    // Release settings are written only for a released exam. For any other exam,
    // f_pruefungsdatenLesen finds none and falls back to an empty freigabe and true flags.
    if (d.freigegeben()) {
        wertSetzen(db, QStringLiteral("Freigabe"), d.freigabe);
        wertSetzen(db, QStringLiteral("Version"), d.version);
        wertSetzen(db, QStringLiteral("Pruefungsname"), d.name);
        wertSetzen(db, QStringLiteral("ErgebnisZeigen"), d.ergebnisZeigen ? "1" : "0");
        wertSetzen(db, QStringLiteral("MitLoesungen"), d.mitLoesungen ? "1" : "0");
        wertSetzen(db, QStringLiteral("Normal"), d.normalErlaubt ? "1" : "0");
        wertSetzen(db, QStringLiteral("Schwer"), d.schwerErlaubt ? "1" : "0");
    }
    t.bestaetigen();
}

std::optional<Pruefungsdaten> f_pruefungsdatenLesen(Database& db) {
    if (!db.hatTabelle(kPruefungsdatenTabelle)) {
        return std::nullopt;
    }
    // All rows are read into a hash first. If a name occurs twice, the row read last wins; names
    // not present read as empty text below.
    QHash<QString, QString> w;
    auto rs = db.oeffneRecordset(kPruefungsdatenTabelle, Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        w.insert(rs->text(kName), rs->text(kWert));
    }
    Pruefungsdaten d;
    d.s_fach = w.value(QStringLiteral("Fach"));
    // A threshold that is missing or not a number keeps the struct's default. Example: "50;x" sets
    // only the first of the six and leaves the others unchanged.
    const QStringList grenzen = w.value(QStringLiteral("Notengrenzen")).split(QLatin1Char(';'));
    for (std::size_t k = 0; k < d.i_notengrenze.size(); ++k) {
        bool ok = false;
        const int g = grenzen.value(static_cast<qsizetype>(k)).toInt(&ok);
        if (ok) {
            d.i_notengrenze[k] = g;
        }
    }
    d.b_letztenote = w.value(QStringLiteral("LetzteNote")).toInt();
    d.b_datenbanktyp = static_cast<Datenbanktyp>(w.value(QStringLiteral("Datenbanktyp")).toInt());
    const QString einheiten = w.value(QStringLiteral("Einheiten"));
    // Splitting an empty text would give one empty unit, so no stored text means no units.
    d.s_einheiten = einheiten.isEmpty() ? QStringList() : einheiten.split(QLatin1Char('\n'));
    // Only the exact text "1" counts as scrambled, so a file without this setting is read as
    // plain.
    d.verschluesselt = w.value(QStringLiteral("Verschluesselt")) == QLatin1String("1");
    d.stand = standAus(w.value(QStringLiteral("Laufstand")));
    // Unlike Verschluesselt, these flags are true unless stored as "0". A missing setting
    // therefore means shown or allowed, matching the struct's defaults.
    const auto ja = [&](const char* name) { return w.value(QString::fromLatin1(name)) != "0"; };
    d.freigabe = w.value(QStringLiteral("Freigabe"));
    d.version = w.value(QStringLiteral("Version"));
    d.name = w.value(QStringLiteral("Pruefungsname"));
    d.ergebnisZeigen = ja("ErgebnisZeigen");
    d.mitLoesungen = ja("MitLoesungen");
    d.normalErlaubt = ja("Normal");
    d.schwerErlaubt = ja("Schwer");
    return d;
}

void f_laufstandSchreiben(Database& db, Laufstand stand) {
    if (db.hatTabelle(kPruefungsdatenTabelle)) {
        // bestaetigen is reached only after both the delete and the insert in wertSetzen have
        // succeeded.
        Transaktion t(db);
        wertSetzen(db, QStringLiteral("Laufstand"), standText(stand));
        t.bestaetigen();
    }
}

void f_loesungenVerschluesseln(Database& db) {
    // Each row's solution fields are replaced in place by f_verschluesseln of their text form. A
    // table must be scrambled only once, because f_pruefungszeile unscrambles each field a single
    // time.
    const QStringList felder = loesungsfelder();
    auto rs = db.oeffneRecordset(QStringLiteral("01"), Database::Art::Dynaset);
    Transaktion t(db);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        rs->edit();
        for (const QString& f : felder) {
            rs->setFeld(f, f_verschluesseln(alsText(rs->feld(f))));
        }
        rs->update();
    }
    t.bestaetigen();
}

// The row is first read plainly. For a scrambled file, the solution fields are then overwritten
// with their unscrambled texts; an empty or non-numeric Wertung becomes 0.
Aufgabenzeile f_pruefungszeile(const Recordset& rs, bool verschluesselt) {
    Aufgabenzeile z = Aufgabenzeile::lesen(rs);
    if (!verschluesselt) {
        return z;
    }
    const auto klar = [&](const QString& feld) { return f_entschluesseln(rs.text(feld)); };
    z.wertung = klar(QStringLiteral("Wertung")).toInt();
    // The array index is 0-based while the field names are 1-based: i = 0 reads "Antwort1", "OG1"
    // and so on.
    for (int i = 0; i < kAntwortzeilen; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const QString k = QString::number(i + 1);
        z.antwort[n] = klar(QStringLiteral("Antwort") + k);
        z.og[n] = klar(QStringLiteral("OG") + k);
        z.ug[n] = klar(QStringLiteral("UG") + k);
        z.wertungen[n] = klar(QStringLiteral("Wertung") + k).toInt();
        z.ergebnis[n] = klar(QStringLiteral("Ergebnis") + k).toDouble();
    }
    return z;
}

int f_aufgabenzeit(const QVariant& zeit, bool* begrenzt) {
    bool ok = false;
    // A NULL time is treated as missing: it is not flagged but still gets the default. Traced:
    // NULL gives 60 unflagged; "abc" or -5 give 60 flagged; 0 and 0.4 give 60 unflagged; 4000
    // gives 3600 flagged; 90.6 gives 91.
    const double s = zeit.isNull() ? 0.0 : zeit.toDouble(&ok);
    const bool ausserhalb =
        !zeit.isNull() && (!ok || !std::isfinite(s) || s < 0.0 || s > kAufgabenzeitHoechstens);
    if (begrenzt != nullptr) {
        *begrenzt = ausserhalb;
    }
    // A time below half a second would round to 0, so it also takes the default. Non-finite values
    // end here too.
    if (!ok || !std::isfinite(s) || s < 0.5) {
        return kAufgabenzeitVorgabe;
    }
    return static_cast<int>(std::nearbyint(std::min<double>(s, kAufgabenzeitHoechstens)));
}

Pruefungszeit f_pruefungszeit(Database& db) {
    Pruefungszeit z;
    double sekunden = 0.0;
    // Adds up the counted seconds of every row in table 01 and rounds the total once: 60 + 60 + 45
    // = 165 seconds gives 2.75, hence 3 minutes. Each flagged row adds one to begrenzt.
    db.abfragenNativ(QStringLiteral("SELECT Zeit FROM \"01\""),
                     [&](const std::vector<QVariant>& w) {
                         bool begrenzt = false;
                         sekunden += f_aufgabenzeit(w[0], &begrenzt);
                         z.begrenzt += begrenzt ? 1 : 0;
                     });
    z.minuten = static_cast<int>(std::nearbyint(sekunden / 60.0));
    return z;
}

// A count of zero or less gives empty text, meaning there is nothing to show. A count of 1 reads
// "Aufgabe"; more reads "Aufgaben".
QString f_zeitmeldung(int begrenzt) {
    if (begrenzt <= 0) {
        return {};
    }
    return QStringLiteral(
               "Die Zeit von %1 %2 liegt nicht zwischen 0 und %3 Sekunden. Im "
               "Prüfungslauf zählt sie mit höchstens %3 Sekunden, eine Zeit, die keine "
               "Zahl oder negativ ist, mit %4 Sekunden.")
        .arg(begrenzt)
        .arg(begrenzt == 1 ? QStringLiteral("Aufgabe") : QStringLiteral("Aufgaben"))
        .arg(kAufgabenzeitHoechstens)
        .arg(kAufgabenzeitVorgabe);
}

bool f_nachbereitbar(Database& db) {
    // When the table exists, the stored run state alone decides; the history is read only for
    // files without the table.
    if (const std::optional<Pruefungsdaten> d = f_pruefungsdatenLesen(db)) {
        return d->stand == Laufstand::Ausgewertet;
    }
    try {
        // The history counts as having an entry when any text remains after every "xyz" is removed
        // from it.
        return !f_historieLesen(db).remove(QStringLiteral("xyz")).isEmpty();
    } catch (const Fehler&) {
        return false;  // no row for the history: no evaluated run either
    }
}
