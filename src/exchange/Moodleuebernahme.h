// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// How a Moodle question becomes a task: one question at a time, into the JSON form of a task
// database, with its pictures and solution document in a Bildablage. The rules (which type
// becomes which, how fractions become whole points) stand in the README's mapping table; the
// report names every question left out and everything that changed on the way.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <memory>

#include "exchange/Bildablage.h"
#include "exchange/MoodleFrage.h"
#include "exchange/Moodlebericht.h"
#include "exchange/Themenpfad.h"

class Einheitengruppen;

// The tag that carries "all or nothing" (Punkttyp 1) through Moodle, which has no such mode.
inline const QString kTagAllesOderNichts = QStringLiteral("elvaris-alles-oder-nichts");

// The space beside the question box that a picture may take at its stored size, in pixels.
inline constexpr int kBildbereichBreite = 390;
inline constexpr int kBildbereichHoehe = 550;

class Moodleuebernahme {
public:
    // `basis`: the task database the tasks are added to, in its JSON form.
    Moodleuebernahme(QJsonObject basis, Bildablage& ablage, Moodlebericht& bericht);
    ~Moodleuebernahme();

    // The category paths of the file, before the first question: full levels are folded.
    void kategorieVormerken(const QString& pfad);
    void frage(const MoodleFrage& f);

    // The database with the tasks taken over.
    QJsonObject ergebnis() const;

private:
    struct Arbeit;
    bool nein(Arbeit& w, const QString& grund);
    int punkte(Arbeit& w, const MoodleFrage& f);
    bool multichoice(Arbeit& w, const MoodleFrage& f);
    bool wahrFalsch(Arbeit& w, const MoodleFrage& f);
    bool kurzantwort(Arbeit& w, const MoodleFrage& f);
    bool rechnen(Arbeit& w, const MoodleFrage& f);
    bool lueckentext(Arbeit& w, const MoodleFrage& f, QString& html);
    bool text(Arbeit& w, const MoodleFrage& f, const QString& html);
    void loesung(Arbeit& w, const MoodleFrage& f);
    QString antwortText(Arbeit& w, const MoodleText& t);
    // A unit as the database writes it ("Ω" as "Ohm", the Greek μ as the micro sign µ).
    static QString einheit(const QString& name);

    QJsonObject m_basis;
    Bildablage& m_ablage;
    Moodlebericht& m_bericht;
    Themenpfad m_themen;
    std::unique_ptr<Einheitengruppen> m_einheiten;
    QJsonArray m_aufgaben;
    int m_webtask = 0;
    QString m_pfad;
};
