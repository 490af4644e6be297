// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Export of a task database as a Moodle XML question bank: the reverse of the import. Tasks
// Moodle cannot score the same way (formula answers, several result or answer rows) are left
// out and listed in the report. The file is written beside the target and renamed over it.

#include <QString>

#include "exchange/Moodlebericht.h"

// Throws UnlesbareDatei when the database cannot be read, Fehler when the target cannot be
// written. Writes nothing when no task could be exported.
Moodlebericht f_moodleExport(const QString& datenbank, const QString& ziel,
                             const QString& bilderordner);
