#pragma once
// The program-wide values: working folder, open database, current selection, basic data,
// topic arrays, unit groups and the lists of the selector. One instance, owned by the main
// window and handed by reference to whoever needs it. Code below app/ receives the parts it
// needs as parameters.

#include <QString>
#include <memory>

#include "db/Aufgabendatenbank.h"
#include "exam/Pruefungsstand.h"
#include "formula/Formelcompclass.h"
#include "tasks/Anzeigeplan.h"
#include "tools/Farbtabelle.h"

class Dialoge;
class Zufall;

struct AppState {
    static inline const QString kStandardauswahl =
        QStringLiteral("SELECT * FROM 01 ORDER BY webtask");

    QString s_startpfad;
    QString s_datenbank;
    QString s_auswahlsql = kStandardauswahl;
    int i_aufgabenzahl = 0;
    int i_rechnerliste = 20;

    // What opening s_datenbank read; replaced as a whole by the next opening.
    Grunddaten grunddaten;
    Themendaten themen;
    Stichwortlisten listen;

    // The one formula engine, created at start-up and released when the main window closes.
    std::unique_ptr<Formelcompclass> o_formel;
    // The resistor colour table of the colour-code and E-series tools, filled at start-up.
    Farbtabelle farbtabelle{};

    // Display flags shared by the task windows (bo_mcfest lives here and nowhere else), and
    // the tool hand-back codes.
    Anzeigeflags flags;
    int b_aufrufer = 0;
    int b_aktivezeile = 0;
    bool bo_einsetzbar = false;

    // The current exam file and its size.
    Pruefungsstand pruefung;
    // When set, printouts go to this PDF file instead of the current printer.
    QString s_druckdatei;

    // Makes `pfad` the open database with what opening it read.
    void uebernehmen(const QString& pfad, Datenbankinhalt&& inhalt);
    // Keyword lists and topic tree of the open database anew (activation of the learning
    // window, closing the settings). On failure the procedure's message is shown and the
    // previous lists stay; false then.
    bool listenErneuern(Dialoge& dialoge);
    bool themenErneuern(Dialoge& dialoge);
    // Renews the random sort key ID1 of the open database once per opening; the exam compiler
    // calls it before it compiles. Throws Fehler.
    void sortschluesselVorbereiten(Zufall& zufall);

private:
    bool m_sortschluesselErneuert = false;
};
