// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The basic data of a task database (table stru-01 and the access record of Stru-4-1) and the
// media folders, local and on the data disc. Read when a database is opened, written back by
// the settings.

#include <QString>
#include <array>

// The database type, Stru-4-1 row 19. The stored numbers stay; the program knows these:
enum class Datenbanktyp : int {
    MitAntwortfeld = 0,       // free answers are typed into their box and self-assessed
    OhneSelbstbewertung = 1,  // no answer box, free answers score nothing; keyword 4 is listed
    Stichwort4 = 2,           // keyword 4 belongs to the keyword list
    Touren = 3,               // keyword 4 names the tour of a task
    Touren4 = 4,              // as 3
};

// Free answers get an entry box only in databases of type 0.
inline bool f_mitAntwortfeld(Datenbanktyp t) {
    return t == Datenbanktyp::MitAntwortfeld;
}
// The fourth keyword field is a keyword (types 1, 2) or a tour name (types 3, 4).
inline bool f_stichwort4IstStichwort(Datenbanktyp t) {
    return t == Datenbanktyp::OhneSelbstbewertung || t == Datenbanktyp::Stichwort4;
}
inline bool f_stichwort4IstTour(Datenbanktyp t) {
    return t == Datenbanktyp::Touren || t == Datenbanktyp::Touren4;
}

struct Grunddaten {
    static constexpr std::array<int, 6> kNotenVorgabe = {95, 85, 75, 60, 55, 40};

    QString s_fach;
    // Slot k is the lowest percentage for grade k + 1.
    std::array<int, 6> i_notengrenze = kNotenVorgabe;
    std::array<int, 6> i_notengrenze2 = kNotenVorgabe;
    QString s_titel;
    QString s_kennung2;
    QString s_cdbilder, s_pfadbilder;
    QString s_cdton, s_pfadton;
    QString s_cdvideo, s_pfadvideo;
    QString s_cdanimation, s_pfadanimation;
    QString s_cdhtml, s_pfadhtml;
    QString s_pfaddateien;
    QString s_anrede, s_name, s_vorname, s_geburtsdatum;
    QString s_hilfedatei;
    QString s_formelsammlung;
    QString s_passwort = QStringLiteral("tolk");
    Datenbanktyp b_datenbanktyp = Datenbanktyp::MitAntwortfeld;
    int b_letztenote = 0;
    int maxBildBreite = 0;
    int maxBildHoehe = 0;
};
