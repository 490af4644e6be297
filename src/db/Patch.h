// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The update of a task database from a patch file (a complete task database, usually ".ptc"):
// the tasks, topics, unit groups and access record come from the patch, the basic data (grade
// thresholds, personal data, folders) stay those of the learner.
//
// The patch file itself is only read. A copy of it is made beside the database, the current
// basic data are written into the copy, the copy is read as a whole like an opening does, and
// only then is it renamed over the database. Whatever fails before that leaves the database
// byte for byte as it was.

#include <QString>
#include <functional>

#include "db/Aufgabendatenbank.h"

// Replaces `datenbank` by `patchdatei` carrying `grunddaten` over, and returns what opening the
// new database reads. `vorDemErsetzen` runs once the new file is complete, just before it takes
// the database's place: connections to the old file end there, so that nothing is written into
// a file that is no longer the database. Throws Fehler with the reason; the database is
// unchanged then.
Datenbankinhalt f_patch(const QString& patchdatei, const QString& datenbank,
                        const Grunddaten& grunddaten,
                        const std::function<void()>& vorDemErsetzen = {});
