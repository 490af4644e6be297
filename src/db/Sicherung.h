// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The backup copy "sicherung.sss" in the working folder holds the open database as the program
// found it when it was opened, so that the learner can go back to it. A damaged file never
// becomes the backup.
//
// Checking a file page by page and copying it both read the whole file, so their cost grows
// with it. The program therefore notes in "sicherung.stand" the state (Dateistand) of the
// database it last found or left sound. At its clean end it checks a database that changed
// since and prepares the next backup from it ("sicherung.vorrat"). Found again in exactly that
// state, the file is the one that was checked: it needs no check at the opening, and the
// prepared copy is renamed over the backup. Any other file is checked and copied when opened
// (Pruefauftrag).

#include <QString>
#include <QStringList>

// What tells one state of a file from another without reading it: the file (device and
// inode), its size, the times its content and its status last changed (no program can set the
// latter back), and SQLite's change counter in its header.
struct Dateistand {
    qint64 geraet = -1;
    qint64 knoten = -1;
    qint64 groesse = -1;
    qint64 inhaltGeaendert = -1;  // ns since 1970
    qint64 statusGeaendert = -1;  // ns since 1970
    qint64 zaehler = -1;

    bool gueltig() const { return groesse >= 0; }
    bool operator==(const Dateistand&) const = default;
    QString text() const;
    // The state written by text(); not gueltig for anything else.
    static Dateistand aus(const QString& text);
};

// The message when the backup cannot be written: the backup's path, the reason underneath.
QString f_sicherungsmeldung(const QString& sicherung, const QString& grund);

// The state of a file now; not gueltig when it is missing or cannot be read.
Dateistand f_dateistand(const QString& pfad);

class Sicherung {
public:
    explicit Sicherung(const QString& arbeitsordner);

    // "sicherung.sss", the note, the prepared copy, and the backup it replaced at the opening
    // (removed at the end).
    QString pfad() const;
    QString standPfad() const;
    QString vorratPfad() const;
    QString altPfad() const;

    // `datenbank` is in the state in which the program last found or left it sound.
    bool bekannt(const QString& datenbank) const;
    // For a known file: makes the backup a copy of it. Nothing to do when it is one already;
    // else the prepared copy is renamed over it; else the file is copied. Throws Fehler.
    void erneuern(const QString& datenbank) const;
    // A file just found sound is copied over the backup, under a read lock (no connection can
    // change it meanwhile), and its state noted. Throws Fehler; the backup is unchanged then.
    void sichern(const QString& datenbank) const;
    // At the program's clean end with `datenbank` open: when it changed since it was found
    // sound, it is checked and the next backup is prepared from it; a damaged file is no longer
    // known. The backup replaced at the opening goes now. Never throws: the end goes on, and
    // the next opening checks and copies.
    void verlassen(const QString& datenbank) const;

private:
    struct Stand {
        QString datenbank;
        Dateistand datei;      // the state in which it was found or left sound
        Dateistand sicherung;  // sicherung.sss when it is a copy of that state
        Dateistand vorrat;     // sicherung.vorrat when it is a copy of that state
    };
    Stand lesen() const;
    // Replaces the note; when that fails, the note is removed (nothing is known then).
    void schreiben(const Stand& s) const;

    QString m_ordner;
};
