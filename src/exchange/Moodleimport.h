// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Import of a Moodle XML question bank into a task database. A new target gets the standard
// unit groups; an existing one keeps its tasks, topics, unit groups and basic data and gains
// the imported tasks. Pictures and solution documents go into the picture folder; the database
// is written beside the target and renamed over it only at the end, and only when at least one
// task was imported. The file is read question by question, so that memory stays near the
// size of the file's pictures.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "exchange/Moodlebericht.h"
#include "exchange/Moodleuebernahme.h"

// The standard unit groups of a new database (those of the demo).
QJsonArray f_standardEinheiten();

// Throws UnlesbareDatei when the source cannot be read as a question bank, Fehler when the
// target or a picture cannot be written.
Moodlebericht f_moodleImport(const QString& quelle, const QString& ziel,
                             const QString& bilderordner);

// The same in memory, writing nothing: the tasks a bank gives a new database. For tests and
// the fuzz target. Throws UnlesbareDatei.
QJsonObject f_moodleAbbilden(const QByteArray& xml, Moodlebericht& bericht);
