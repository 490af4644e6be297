// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The files an import puts into the picture folder (pictures and solution documents), named
// and written once each. A name is the file's own name when it is free or the folder already
// holds the same content; else the name with a number ("image-2.png"). A file of another
// content is never overwritten, whatever the case of its name. Naming takes constant time per
// file, so that thousands of pasted pictures that are all called "image.png" go in at once.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class Bildablage {
public:
    explicit Bildablage(QString ordner);

    // The name in the folder for this content. `endung` is used when the name has none.
    // Files given since the last `uebernehmen` are only noted until then; `verwerfen` forgets
    // them (their question was left out).
    QString ablegen(const QString& name, const QByteArray& inhalt, const QString& endung);
    void uebernehmen();
    void verwerfen();

    // Writes the files taken over (pictures first: the database refers to them). Throws Fehler.
    void schreiben() const;
    bool leer() const { return m_uebernommen == 0; }

private:
    void ordnerLesen();
    QByteArray vorhandenerInhalt(const QString& datei);

    QString m_ordner;
    bool m_gelesen = false;
    QHash<QString, QString> m_vorhanden;                // name in lower case -> name in the folder
    QHash<QString, QByteArray> m_vorhandenSumme;        // name in lower case -> checksum
    QHash<QString, QByteArray> m_vergeben;              // name in lower case -> checksum
    QHash<QByteArray, QString> m_nachInhalt;            // checksum -> name
    QHash<QString, int> m_naechste;                     // name in lower case -> next number to try
    std::vector<std::pair<QString, QByteArray>> m_neu;  // name, content
    std::size_t m_uebernommen = 0;  // m_neu up to here belongs to questions taken over
    QStringList m_vorgemerkt;       // names given to the current question
};
