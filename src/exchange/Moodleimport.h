#pragma once
// Import of a Moodle XML question bank into a task database. A new target gets the standard
// unit groups; an existing one keeps its tasks, topics, unit groups and basic data and gains
// the imported tasks. Pictures go into the picture folder; the database is written beside the
// target and renamed over it only at the end, and only when at least one task was imported.

#include <QJsonArray>
#include <QString>

#include "exchange/Moodlebericht.h"

// The standard unit groups of a new database (those of the demo).
QJsonArray f_standardEinheiten();

// The tag that carries "all or nothing" (Punkttyp 1) through Moodle, which has no such mode.
inline const QString kTagAllesOderNichts = QStringLiteral("elvaris-alles-oder-nichts");

// Throws UnlesbareDatei when the source cannot be read as a question bank, Fehler when the
// target or a picture cannot be written.
Moodlebericht f_moodleImport(const QString& quelle, const QString& ziel,
                             const QString& bilderordner);
