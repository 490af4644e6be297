// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A task database the learner cannot write (a course on a read-only network share, a disc) is
// learned from the learner's own copy in the working folder: the program writes into every
// database it opens (shuffle keys, usage counters, answer markers), and the copy keeps that
// progress. The working folder's "lernkopien.ini" remembers which original each copy was made
// from, so that opening the original again opens the copy, and the media beside the original
// are still found.

#include <QString>

// Whether the program can write the database `pfad`: the file and its folder (SQLite writes a
// journal beside the file). A file without any write permission counts as read-only even for
// the superuser, whom permissions do not bind.
bool f_schreibbar(const QString& pfad);

class Lernkopien {
public:
    explicit Lernkopien(QString arbeitsordner);

    // The learner's copy of `original`, or an empty text when there is none (or the learner
    // deleted it).
    QString kopie(const QString& original) const;
    // The original that `datenbank` is the learner's copy of, or an empty text.
    QString original(const QString& datenbank) const;
    // Copies `original` into the working folder under its own name, or with " (2)", " (3)", ...
    // when that name is taken, and remembers it. Returns the copy. Throws Fehler.
    QString anlegen(const QString& original);
    // Forgets the copy `kopie` and removes it (a copy that could not be opened).
    void verwerfen(const QString& kopie);

    static inline const QString kDateiname = QStringLiteral("lernkopien.ini");

private:
    struct Paar {
        QString original;
        QString kopie;  // file name in the working folder
    };
    QList<Paar> lesen() const;
    void schreiben(const QList<Paar>& paare) const;

    QString m_ordner;
};
