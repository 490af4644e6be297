// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Replacing a file without ever losing it: the new content is written beside the target and
// renamed over it (rename replaces atomically), so at every moment the target is either the old
// file or the complete new one. The backup copy, new databases, exam files, settings and
// patches all go through here.
//
// The new file takes over the mode (and, where allowed, the owner) of the file it replaces. A
// crash leaves the temporary file behind (".NAME.neu-PID-N" beside NAME); such leftovers of
// processes that no longer run are removed before the next replacement of NAME, and at start
// for the working folder.

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// `schreiben` creates and fills the file at the temporary path it is given (the path does not
// exist yet). Only when it returned and the file is on disk does it replace `ziel`. Throws
// Fehler; the target is unchanged and the temporary file gone then.
void f_dateiErsetzen(const QString& ziel,
                     const std::function<void(const QString& temp)>& schreiben);

// Removes the temporary files a crashed replacement of `ziel` left beside it.
void f_resteEntfernen(const QString& ziel);
// Removes the leftovers of crashed replacements of every file in `ordner`.
void f_resteImOrdnerEntfernen(const QString& ordner);

// Many files into one folder at once (name, content): each is written beside its name and
// renamed to it like above, but the folder's file system reaches the disk once at the end, not
// after every file, so that thousands of small pictures go in quickly. Throws Fehler; files
// renamed before the failure stay.
void f_dateienSchreiben(const QString& ordner,
                        const std::vector<std::pair<QString, QByteArray>>& dateien);

// A copy of `quelle` replaces `ziel` the same way; the kernel copies the bytes.
void f_dateiKopieren(const QString& quelle, const QString& ziel);
// Copies `quelle` into the new file `neu` (which must not exist yet). Throws Fehler.
void f_kopieren(const QString& quelle, const QString& neu);

// Flushes a folder to the disk, so that a rename inside it survives a crash.
void f_ordnerAufPlatte(const QString& ordner);

// The reason of a failed system call in German, for messages.
QString f_systemfehler(int fehlernummer);
