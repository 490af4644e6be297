// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "app/AppState.h"

#include "db/Fehler.h"
#include "ui/Dialoge.h"

// The file's media folders follow s_datenbankOriginal, which this leaves as it was; the caller
// sets it for a learner's copy.
void AppState::uebernehmen(const QString& pfad, Datenbankinhalt&& inhalt) {
    // Another database starts with every task; a selection of the previous one means nothing.
    if (s_datenbank != pfad) {
        s_auswahlsql = kStandardauswahl;
    }
    s_datenbank = pfad;
    grunddaten = std::move(inhalt.grunddaten);
    themen = std::move(inhalt.themen);
    listen = std::move(inhalt.listen);
    // The previous file's check says nothing about this one, so schreibbar() answers true until
    // the caller sets a new check.
    datenbankpruefung.reset();
}

void AppState::schliessen(const Grunddaten& ohneDatenbank) {
    s_datenbank.clear();
    // Cleared together with s_datenbank so that medienbasis() maps no path to the closed
    // database's original.
    s_datenbankOriginal.clear();
    grunddaten = ohneDatenbank;
    themen = {};
    listen = {};
}

bool AppState::schreibbar() const {
    return !datenbankpruefung || datenbankpruefung->urteil().gesund;
}

bool AppState::listenErneuern(Dialoge& dialoge) {
    try {
        // Assigned only after f_stichwortlisten returns; a throw leaves the previous lists
        // untouched.
        listen = f_stichwortlisten(s_datenbank, grunddaten.b_datenbanktyp);
        return true;
    } catch (const Fehler& f) {
        dialoge.meldung(f.text(), QString());
        return false;
    }
}

bool AppState::themenErneuern(Dialoge& dialoge) {
    try {
        // As with the lists: themen changes only when f_themenbaum returns.
        themen = f_themenbaum(s_datenbank);
        return true;
    } catch (const Fehler& f) {
        dialoge.meldung(f.text(), QString());
        return false;
    }
}
