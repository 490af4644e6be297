// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// One question of a Moodle XML file as read, before it is mapped to a task. Texts are as the
// file holds them (question text as HTML); numbers keep their written form until the mapping
// reads them, so that it can name a bad one in its warning.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct MoodleDatei {
    QString name;  // as in <file name>, the text refers to it as @@PLUGINFILE@@/name
    QByteArray inhalt;
};

struct MoodleText {
    QString text;
    QString format;  // "html", "moodle_auto_format", "plain_text", "markdown"
    std::vector<MoodleDatei> dateien;

    bool leer() const { return text.trimmed().isEmpty() && dateien.empty(); }
};

struct MoodleAntwort {
    QString bruchteil;  // the fraction attribute in percent, e.g. "100", "-33.33333"
    MoodleText text;
    MoodleText feedback;
    QString toleranz;  // numerical only
};

struct MoodleEinheit {
    QString name;
    QString multiplikator;
};

struct MoodleFrage {
    QString typ;  // the type attribute: "multichoice", "category", ...
    QString name;
    QString kategorie;  // category questions only: the path
    MoodleText fragetext;
    MoodleText feedback;  // <generalfeedback>
    // <correctfeedback>, <partiallycorrectfeedback>, <incorrectfeedback>, in this order.
    MoodleText rueckmeldungen[3];
    std::vector<MoodleText> hinweise;  // <hint>
    QString punkte;                    // <defaultgrade>
    // <single>: Moodle reads "false", "0" and an empty text as several answers, anything else
    // (and a missing element) as one.
    bool einzeln = true;
    bool grossklein = false;  // shortanswer <usecase>
    std::vector<MoodleAntwort> antworten;
    std::vector<MoodleEinheit> einheiten;
    MoodleText musterantwort;  // essay <graderinfo>
    QStringList schlagworte;   // <tags>
    // The picture of files from Moodle 1.9: <image> names it, <image_base64> holds it.
    QString bild;
    QByteArray bildinhalt;
    int zeile = 0;  // line of <question>, for messages
};
