// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The working folder and the program's shared data.
//
// Started without --arbeitsordner, Elvaris works in the learner's own folder below the
// per-user data location (~/.local/share/Elvaris), never in the current folder: from the
// desktop's menu that is "/" or another folder the learner may not write. On every start the
// folder is created when missing and receives what is missing of the shared data: the demo
// database with its pictures, the pause picture and the exam template. The installed demo is
// read-only for learners, while the program writes into every database it opens (shuffle keys,
// usage counters); the copy in the learner's folder is theirs and keeps its progress, so an
// existing file is never replaced.

#include <QDate>
#include <QString>

// The learner's own working folder (empty when the system names none).
QString f_eigenerArbeitsordner();

// The folder of the shared data: share/elvaris beside an installed program, or the demo folder
// of a build tree. Empty when neither holds the demo database.
QString f_programmdaten(const QString& programmordner);

// Creates `ordner` and copies the missing shared files from `programmdaten` (which may be
// empty: then only the folder is created). Throws Fehler when the folder cannot be created or
// a file cannot be copied.
void f_arbeitsordnerEinrichten(const QString& ordner, const QString& programmdaten);

// A newer package may bring a newer demo. The working folder notes which shared demo the
// learner's copy came from ("demo.herkunft": size, time and checksum of the shared file), so
// that the program can offer the new one once instead of overwriting the learner's progress.

// True when the shared demo is another one than the copy came from and younger than that one.
// Without a note (the copy was made just now, or by an older program) the copy counts as made
// from the shared demo, and the note is written. False when either file is missing.
bool f_neuereDemo(const QString& ordner, const QString& programmdaten);

// The name under which the learner's present copy is kept when the demo is refreshed on `heute`
// ("demo-bis-2026-12-13.ssw", with "-2", "-3" … when that is taken).
QString f_demoAlterName(const QString& ordner, const QDate& heute);

// Keeps the learner's copy under f_demoAlterName, puts the shared demo in its place and notes
// it. Returns the kept copy's path. Throws Fehler; the learner's copy is unchanged then.
QString f_demoErneuern(const QString& ordner, const QString& programmdaten, const QDate& heute);

// Notes the shared demo as the one the copy stands for: the learner kept their copy, and the
// same demo is not offered again. Throws Fehler.
void f_demoVermerken(const QString& ordner, const QString& programmdaten);
