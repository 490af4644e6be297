// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Whether a file has every table and field the program reads from a task database. Opening,
// the patch update and `elvaris-db check` ask before anything is read, written or replaced,
// so that a file from elsewhere that lacks one is refused with a message instead of failing
// half way through (or later, when a task is shown).

#include <QStringList>

class Database;

// What the file lacks, one German line each naming the table, the field and the file; empty
// when everything is there. Names are compared without regard to case, as Jet does.
QStringList f_schemamaengel(Database& db);

// Throws Fehler with the lines of f_schemamaengel when anything lacks.
void f_schemaPruefen(Database& db);
