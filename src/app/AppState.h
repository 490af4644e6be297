// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The program-wide values: working folder, open database, current selection, basic data,
// topic arrays, unit groups and the lists of the selector. One instance, owned by the main
// window and handed by reference to whoever needs it. Code below app/ receives the parts it
// needs as parameters.

#include <QString>
#include <memory>

#include "db/Aufgabendatenbank.h"
#include "db/Pruefauftrag.h"
#include "exam/Pruefungsstand.h"
#include "formula/Formelcompclass.h"
#include "tasks/Aufgabenumgebung.h"
#include "tools/Farbtabelle.h"

class Dialoge;
class Zufall;

struct AppState {
    static inline const QString kStandardauswahl =
        QStringLiteral("SELECT * FROM 01 ORDER BY webtask");

    QString s_startpfad;
    QString s_datenbank;
    // The database the learner chose when s_datenbank is their own copy of it (Lernkopien),
    // else empty. Its media folders lie beside the original.
    QString s_datenbankOriginal;
    QString s_auswahlsql = kStandardauswahl;
    int i_aufgabenzahl = 0;
    int i_rechnerliste = 20;

    // What opening s_datenbank read; replaced as a whole by the next opening.
    Grunddaten grunddaten;
    Themendaten themen;
    Stichwortlisten listen;
    // The check and backup of s_datenbank while they still run or when they failed; empty for
    // a file known sound. Connections that change the file wait for its verdict.
    std::shared_ptr<Pruefauftrag> datenbankpruefung;

    // The one formula engine, created at start-up and released when the main window closes.
    std::unique_ptr<Formelcompclass> o_formel;
    // The resistor colour table of the colour-code and E-series tools, filled at start-up.
    Farbtabelle farbtabelle{};

    // The settings' "shuffle multiple-choice answers" turned off: the answers keep their
    // stored order in every task window. Lives here and nowhere else.
    bool bo_mcfest = false;

    // The current exam file and its size.
    Pruefungsstand pruefung;

    // What the task windows share with the program.
    Aufgabenumgebung aufgabenumgebung() const {
        return {s_startpfad, grunddaten, themen.s_einheiten, o_formel, i_rechnerliste, bo_mcfest};
    }

    // The file beside which the media of the database `pfad` lie: the original of the learner's
    // copy, otherwise the database itself.
    QString medienbasis(const QString& pfad) const {
        return pfad == s_datenbank && !s_datenbankOriginal.isEmpty() ? s_datenbankOriginal : pfad;
    }

    // Makes `pfad` the open database with what opening it read (its check, if any, is set
    // afterwards).
    void uebernehmen(const QString& pfad, Datenbankinhalt&& inhalt);
    // No database is open any more; `ohneDatenbank` are the basic data of the start-up.
    void schliessen(const Grunddaten& ohneDatenbank);
    // Waits for the verdict on the open database: true when it may be written (also when no
    // check runs). Throws nothing.
    bool schreibbar() const;
    // Keyword lists and topic tree of the open database anew (activation of the learning
    // window, closing the settings). On failure the procedure's message is shown and the
    // previous lists stay; false then.
    bool listenErneuern(Dialoge& dialoge);
    bool themenErneuern(Dialoge& dialoge);
};
