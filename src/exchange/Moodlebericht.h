// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What an import or export did: how many questions of each type went over, how many were
// left out and why, and every warning with the question's name. Printed by elvaris-db.

#include <QMap>
#include <QString>
#include <QStringList>

class Moodlebericht {
public:
    // `art` names the type as the user knows it, e.g. "multichoice → Multiple Choice".
    void uebernommen(const QString& art);
    void uebergangen(const QString& art, const QString& frage, const QString& grund);
    void hinweis(const QString& frage, const QString& text);

    int anzahlUebernommen() const;
    int anzahlUebergangen() const;
    const QStringList& hinweise() const { return m_hinweise; }
    const QMap<QString, int>& uebernommenJeArt() const { return m_uebernommen; }
    const QMap<QString, int>& uebergangenJeArt() const { return m_uebergangen; }

    // The report in German, one line each; `kopf` is its first line.
    QString text(const QString& kopf) const;

private:
    QMap<QString, int> m_uebernommen;
    QMap<QString, int> m_uebergangen;
    QStringList m_hinweise;
};
