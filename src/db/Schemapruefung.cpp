// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Schemapruefung.h"

#include <QVariant>
#include <vector>

#include <QDir>
#include <QSet>

#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Schema.h"

namespace {

// The fields of the auxiliary tables the program reads; the task table's are Schema's list.
struct Tabelle {
    QString name;
    QStringList felder;
};

std::vector<Tabelle> gelesen() {
    QStringList aufgaben;
    for (const Schema::Feld& f : Schema::aufgabenfelder()) {
        aufgaben << f.name;
    }
    return {{Schema::kAufgaben, aufgaben},
            {Schema::kThemen,
             {Schema::kThemaI, Schema::kThemaJ, Schema::kThemaK, Schema::kHauptname,
              Schema::kTeilname, Schema::kUntername}},
            {Schema::kEinheiten, {Schema::kEinheitenfeld}},
            {Schema::kGrunddaten, {Schema::kGrunddatenfeld}},
            {Schema::kZugang, {Schema::kZugangsfeld}}};
}

// The columns of a table in lower case; empty when there is no such table.
QSet<QString> spalten(Database& db, const QString& tabelle) {
    QSet<QString> s;
    QString name = tabelle;
    name.replace(QLatin1Char('\''), QStringLiteral("''"));
    db.abfragenNativ(
        QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(name),
        [&s](const std::vector<QVariant>& werte) { s.insert(werte.at(0).toString().toLower()); });
    return s;
}

}  // namespace

QStringList f_schemamaengel(Database& db) {
    const QString datei = QDir::toNativeSeparators(db.pfad());
    QStringList maengel;
    for (const Tabelle& t : gelesen()) {
        // A view of that name is no table the program could write into.
        if (!db.hatTabelle(t.name)) {
            maengel
                << QStringLiteral("Die Tabelle %1 fehlt in der Datenbank %2.").arg(t.name, datei);
            continue;
        }
        const QSet<QString> da = spalten(db, t.name);
        QStringList fehlen;
        for (const QString& f : t.felder) {
            if (!da.contains(f.toLower())) {
                fehlen << f;
            }
        }
        if (fehlen.size() == 1) {
            maengel << QStringLiteral("Das Feld %1 fehlt in der Tabelle %2 der Datenbank %3.")
                           .arg(fehlen.first(), t.name, datei);
        } else if (!fehlen.isEmpty()) {
            maengel << QStringLiteral("Die Felder %1 fehlen in der Tabelle %2 der Datenbank %3.")
                           .arg(fehlen.join(QStringLiteral(", ")), t.name, datei);
        }
    }
    return maengel;
}

void f_schemaPruefen(Database& db) {
    if (const QStringList m = f_schemamaengel(db); !m.isEmpty()) {
        throw Fehler(m.join(QLatin1Char('\n')));
    }
}
