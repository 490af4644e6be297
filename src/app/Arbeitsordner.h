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
