// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Ergebnisdatei.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include "db/Database.h"
#include "db/Fehler.h"
#include "db/JetSql.h"
#include "db/Recordset.h"

namespace {

// The words stored in the "Status" row carry no umlaut, and f_ergebnisstandLesen maps exactly
// these three back to the enum.
QString statusWort(Ergebnisstand::Status s) {
    switch (s) {
        case Ergebnisstand::Status::Abgegeben:
            return QStringLiteral("abgegeben");
        case Ergebnisstand::Status::Abgebrochen:
            return QStringLiteral("abgebrochen");
        case Ergebnisstand::Status::Laeuft:
            break;
    }
    // Laeuft breaks out of the switch and gets its word here.
    return QStringLiteral("laeuft");
}

}  // namespace

// For display only the running state differs from its stored word ("läuft" instead of "laeuft");
// the other two are shown as stored.
QString f_statustext(Ergebnisstand::Status s) {
    return s == Ergebnisstand::Status::Laeuft ? QStringLiteral("läuft") : statusWort(s);
}

// Each field of the state becomes one Name/Wert row of the table; the rows are committed together
// by bestaetigen at the end.
void f_ergebnisstandSchreiben(Database& db, const Ergebnisstand& e) {
    Transaktion t(db);
    // The table is created on the first write only; NOCASE applies to SQL comparisons on both
    // columns.
    if (!db.hatTabelle(kErgebnisTabelle)) {
        db.ausfuehrenNativ(QStringLiteral("CREATE TABLE \"%1\" (Name TEXT COLLATE NOCASE, Wert "
                                          "TEXT COLLATE NOCASE)")
                               .arg(kErgebnisTabelle));
    }
    // Every write empties the table and inserts all rows again, so no row from an earlier write
    // can remain.
    db.ausfuehrenNativ(QStringLiteral("DELETE FROM \"%1\"").arg(kErgebnisTabelle));
    // All values are stored as text: numbers through QString::number, the run kind as "schwer" or
    // "normal", the heartbeat as UTC in ISO form.
    const std::pair<const char*, QString> werte[] = {
        {"Freigabe", e.freigabe},
        {"Version", e.version},
        {"Name", e.pruefling.name},
        {"Vorname", e.pruefling.vorname},
        {"Geboren", e.pruefling.geboren},
        {"Gruppe", e.pruefling.gruppe},
        {"Laufart",
         e.laufart == Fenster::Schwer ? QStringLiteral("schwer") : QStringLiteral("normal")},
        {"Status", statusWort(e.status)},
        {"Sekunden", QString::number(e.sekunden)},
        {"Position", QString::number(e.position)},
        {"Restsekunden", QString::number(e.restsekunden)},
        {"Rechner", e.rechner},
        {"Prozess", QString::number(e.prozess)},
        {"Lebenszeichen", e.lebenszeichen.toUTC().toString(Qt::ISODate)},
    };
    for (const auto& [name, wert] : werte) {
        db.ausfuehrenNativ(QStringLiteral("INSERT INTO \"%1\" (Name, Wert) VALUES (%2, %3)")
                               .arg(kErgebnisTabelle,
                                    JetSql::textLiteral(QString::fromLatin1(name)),
                                    JetSql::textLiteral(wert)));
    }
    t.bestaetigen();
}

// All rows go into a hash first, so their order does not matter; a name that appears twice keeps
// the later row's value, because QHash::insert replaces.
std::optional<Ergebnisstand> f_ergebnisstandLesen(Database& db) {
    if (!db.hatTabelle(kErgebnisTabelle)) {
        return std::nullopt;
    }
    QHash<QString, QString> w;
    auto rs = db.oeffneRecordset(kErgebnisTabelle, Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        w.insert(rs->text(QStringLiteral("Name")), rs->text(QStringLiteral("Wert")));
    }
    // A missing row reads as empty text: the numbers below become 0 through toInt, and the
    // defaults of the choices apply.
    Ergebnisstand e;
    e.freigabe = w.value(QStringLiteral("Freigabe"));
    e.version = w.value(QStringLiteral("Version"));
    e.pruefling = {w.value(QStringLiteral("Name")), w.value(QStringLiteral("Vorname")),
                   w.value(QStringLiteral("Geboren")), w.value(QStringLiteral("Gruppe"))};
    // Only the exact word "schwer" gives the hard run; "normal", an empty value and any other
    // value give Fenster::Pruefung.
    e.laufart = w.value(QStringLiteral("Laufart")) == QLatin1String("schwer") ? Fenster::Schwer
                                                                              : Fenster::Pruefung;
    const QString status = w.value(QStringLiteral("Status"));
    // A status word that is unknown or missing counts as running.
    e.status = status == QLatin1String("abgegeben")     ? Ergebnisstand::Status::Abgegeben
               : status == QLatin1String("abgebrochen") ? Ergebnisstand::Status::Abgebrochen
                                                        : Ergebnisstand::Status::Laeuft;
    e.sekunden = w.value(QStringLiteral("Sekunden")).toInt();
    e.position = w.value(QStringLiteral("Position")).toInt();
    e.restsekunden = w.value(QStringLiteral("Restsekunden")).toInt();
    e.rechner = w.value(QStringLiteral("Rechner"));
    e.prozess = w.value(QStringLiteral("Prozess")).toLongLong();
    // An empty or malformed value gives an invalid QDateTime.
    e.lebenszeichen = QDateTime::fromString(w.value(QStringLiteral("Lebenszeichen")), Qt::ISODate);
    return e;
}

// The trimmed name, first name and group are joined with "_" even when one is empty: name "X",
// first name "Y" and group "7/b" give "X_Y_7_b.erg"; with no group the result is "X_Y_.erg".
QString f_ergebnisdateiname(const Pruefling& p) {
    QStringList teile;
    for (const QString& t : {p.name, p.vorname, p.gruppe}) {
        teile << t.trimmed();
    }
    QString name = teile.join(QLatin1Char('_'));
    // Backslash, slash, colon, * ? " < > | and the control characters 0 to 31 each become "_"; the
    // expression is static, so it is built only once.
    static const QRegularExpression kVerboten(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(kVerboten, QStringLiteral("_"));
    return name + QStringLiteral(".erg");
}

// The first name comes before the name, and the outer trimmed drops the space when one of the two
// is empty: "Y X (7b)", or just "X".
QString f_prueflingText(const Pruefling& p) {
    QString t = (p.vorname.trimmed() + QLatin1Char(' ') + p.name.trimmed()).trimmed();
    if (!p.gruppe.trimmed().isEmpty()) {
        t += QStringLiteral(" (") + p.gruppe.trimmed() + QLatin1Char(')');
    }
    return t;
}
