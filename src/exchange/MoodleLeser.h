#pragma once
// Reads a Moodle XML question bank (root <quiz>, one <question> per question, category
// switches as questions of type "category") with QXmlStreamReader. Elements it does not know
// are skipped; the mapping decides what it can use.

#include <QString>
#include <vector>

#include "exchange/MoodleFrage.h"

class MoodleLeser {
public:
    // Throws Fehler with the line of the fault when the file cannot be read, is not XML or
    // has another root than <quiz>.
    static std::vector<MoodleFrage> datei(const QString& pfad);
    static std::vector<MoodleFrage> lesen(const QByteArray& xml);
};
