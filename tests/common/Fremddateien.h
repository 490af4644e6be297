// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Task databases from elsewhere that the program must refuse or report: a good small database
// with one thing taken away or set to what the program cannot read. Opening, the patch update
// and `elvaris-db check` are tested on the same cases.

#include <QTemporaryDir>
#include <vector>

#include "common/Fixture.h"

struct Fremddatenbank {
    const char* name;
    const char* sql;      // applied to a copy of the small database
    const char* meldung;  // the procedure's own text of the opening's message
    const char* grund;    // the reason, in the opening's message and in the check's findings
};

inline const std::vector<Fremddatenbank>& fremddatenbanken() {
    static const std::vector<Fremddatenbank> faelle = {
        {"ohneAufgabe.ssw", "ALTER TABLE \"01\" DROP COLUMN Aufgabe",
         " Fehler beim Aufstellen der Stichwortlisten\n",
         "Das Feld Aufgabe fehlt in der Tabelle 01"},
        {"ohneFelder.ssw",
         "ALTER TABLE \"01\" DROP COLUMN Loesung; ALTER TABLE \"01\" DROP COLUMN Schluessel",
         " Fehler beim Aufstellen der Stichwortlisten\n",
         "Die Felder Loesung, Schluessel fehlen in der Tabelle 01"},
        {"ohneGrunddaten.ssw", "DROP TABLE \"stru-01\"",
         " Fehler beim Aufstellen der Stichwortlisten\n", "Die Tabelle stru-01 fehlt"},
        {"ohneZugang.ssw", "DROP TABLE \"Stru-4-1\"",
         " Fehler beim Aufstellen der Stichwortlisten\n", "Die Tabelle Stru-4-1 fehlt"},
        {"ohneThemen.ssw", "DROP TABLE \"stru1-02\"",
         " Fehler beim Aufstellen der Stichwortlisten\n", "Die Tabelle stru1-02 fehlt"},
        {"themenindex.ssw", "UPDATE \"stru1-02\" SET \"&12-8%\" = 99",
         "Fehler beim Ermitteln der Themengebiete\n", "Ungültiger Themenindex 99"},
    };
    return faelle;
}

// The small database with `sql` applied, as `name` in `dir`.
inline QString fremddatenbankBauen(const QTemporaryDir& dir, const Fremddatenbank& f) {
    const QString p = bauen(dir, kleineQuelle(), QString::fromLatin1(f.name));
    Database::oeffnen(p)->ausfuehrenNativ(QString::fromLatin1(f.sql));
    return p;
}
