#pragma once
// What the learner typed into the answer boxes of a task window, and the answer marker built
// from it (plain; the exam windows scramble it).

#include <QString>
#include <array>

struct Aufgabenzeile;

struct Antwortboxen {
    std::array<QString, 5> texte;  // TextMatheEinheit(0..4)
    std::array<QString, 5> werte;  // Textboxmathewert(0..4)
    QString frei;                  // TextFreieAntwort
};

QString f_antwortmerkerText(const Aufgabenzeile& z, const Antwortboxen& b);
