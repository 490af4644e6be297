// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The learner's answers "Ja, immer für diese Datenbank": which commands a task database may
// start without being asked again. They are kept in the learner's working folder, never in the
// task database, so that no database can approve itself; a database from elsewhere that names
// the same command asks anew. A command is exactly what is started: the program (or the file
// opened) followed by its arguments.

#include <QString>
#include <QStringList>

class Freigaben {
public:
    // `datei`: the file the answers are kept in (see imArbeitsordner).
    explicit Freigaben(QString datei);

    // The file in the learner's working folder.
    static QString imArbeitsordner(const QString& arbeitsordner);

    // Whether the learner allowed `befehl` for the task database `datenbank` for good. The
    // file is read anew each time: a second instance of the program may have added to it.
    bool erlaubt(const QString& datenbank, const QStringList& befehl) const;
    // Remembers the answer. Throws Fehler when the file cannot be written.
    void merken(const QString& datenbank, const QStringList& befehl);

private:
    QString m_datei;
};
