// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Reads a Moodle XML question bank (root <quiz>, one <question> per question, category
// switches as questions of type "category") with QXmlStreamReader. Elements it does not know
// are skipped; the mapping decides what it can use. The questions are handed on one by one as
// they are read, so that a large bank is never held in memory as a whole.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "exchange/MoodleFrage.h"

class QIODevice;

class MoodleLeser {
public:
    using Ziel = std::function<void(MoodleFrage&)>;

    // Throws UnlesbareDatei with the line of the fault when the file cannot be read, is not XML
    // or has another root than <quiz>. Questions before the fault have been handed on.
    static void lesen(QIODevice& quelle, const Ziel& ziel);
    static std::vector<MoodleFrage> lesen(const QByteArray& xml);
    // The category path of every question, in file order and each once ("" before the first
    // category), read without the questions' content. Throws like `lesen`.
    static QStringList kategorien(QIODevice& quelle);
};
