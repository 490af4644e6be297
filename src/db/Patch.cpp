// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Patch.h"

#include <QDir>

#include "db/Database.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Schemapruefung.h"

namespace {

// The values of the basic data written into the patch, one row each.
constexpr int kGrunddatenwerte = 31;

// A patch must be a whole task database whose basic-data table can take the learner's values.
void pruefen(const QString& patchdatei, const QString& kopie) {
    const auto keine = [&](const QString& grund) {
        return Fehler(QStringLiteral("Die Datei %1 ist keine Aufgabendatenbank: %2")
                          .arg(QDir::toNativeSeparators(patchdatei), grund));
    };
    std::unique_ptr<Database> db;
    try {
        db = Database::oeffnen(kopie, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    } catch (const Fehler& f) {
        throw keine(f.text());
    }
    if (const QStringList schaden = db->integritaet(Database::Pruefung::Schnell);
        !schaden.isEmpty()) {
        throw keine(QStringLiteral("sie ist beschädigt (%1).").arg(schaden.first()));
    }
    if (const QStringList maengel = f_schemamaengel(*db); !maengel.isEmpty()) {
        throw Fehler(QStringLiteral("Die Datei %1 ist keine Aufgabendatenbank:\n")
                         .arg(QDir::toNativeSeparators(patchdatei)) +
                     maengel.join(QLatin1Char('\n')));
    }
    auto grunddaten = db->oeffneRecordset(Schema::kGrunddaten, Database::Art::Snapshot);
    if (grunddaten->recordCount() < kGrunddatenwerte) {
        throw keine(QStringLiteral("die Tabelle %1 hat nur %2 von %3 Zeilen.")
                        .arg(Schema::kGrunddaten)
                        .arg(grunddaten->recordCount())
                        .arg(kGrunddatenwerte));
    }
}

}  // namespace

Datenbankinhalt f_patch(const QString& patchdatei, const QString& datenbank,
                        const Grunddaten& grunddaten, const std::function<void()>& vorDemErsetzen) {
    if (!Database::istDatenbankdatei(datenbank)) {
        throw Fehler(QStringLiteral("Die Datenbank %1 ist nicht mehr vorhanden oder beschädigt.")
                         .arg(QDir::toNativeSeparators(datenbank)));
    }
    Datenbankinhalt inhalt;
    f_dateiErsetzen(datenbank, [&](const QString& kopie) {
        f_kopieren(patchdatei, kopie);
        try {
            pruefen(patchdatei, kopie);
            f_grunddatenschreiben(kopie, grunddaten);
            // Read as an opening reads; a patch that cannot be opened never replaces anything.
            inhalt = f_datenbankinhalt(kopie, grunddaten);
        } catch (const Fehler& f) {
            // The reasons name the copy; the user knows the patch.
            throw Fehler(QString(f.text()).replace(QDir::toNativeSeparators(kopie),
                                                   QDir::toNativeSeparators(patchdatei)));
        }
        if (vorDemErsetzen) {
            vorDemErsetzen();
        }
    });
    return inhalt;
}
