// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The equivalent-circuit window "Äquivalente Schaltungen": one of 20 circuits of R, L and C
// with its drawing, seven values with their units, and Z, Y and the series and parallel
// equivalents at the chosen frequency. Ersatzschaltung decides; the shared engine computes.

#include <array>

#include "tools/Ersatzschaltung.h"
#include "tools/fenster/Werkzeugfenster.h"

class Dialoge;
class Formelcompclass;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

class Formzweige : public Werkzeugfenster {
    Q_OBJECT

public:
    Formzweige(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe,
               QWidget* eltern = nullptr);

    // "Ausrechnen", Enter in an entry and every up-down. An entry that is no number shows
    // "Ungültige Eingabe" and leaves the results as they were.
    void f_rechnen();

    int schaltung() const { return m_schaltung; }
    UpDown* schaltungswahl() const { return m_schaltungswahl; }
    QLabel* schaltbild() const { return m_bild; }
    QLineEdit* eingabe(Ersatzschaltung::Eingabe e) const;
    UpDown* einheit(Ersatzschaltung::Eingabe e) const;
    QLabel* einheitText(Ersatzschaltung::Eingabe e) const;
    UpDown* stellen() const { return m_stellen; }
    QLabel* stellenText() const { return m_stellenText; }
    QPushButton* rechnenKnopf() const { return m_rechnen; }
    QLabel* zkart() const { return m_zkart; }
    QLabel* zpol() const { return m_zpol; }
    QLabel* ykart() const { return m_ykart; }
    QLabel* ypol() const { return m_ypol; }
    QLabel* reihe() const { return m_reihe; }
    QLabel* parallel() const { return m_parallel; }
    // The visible picture of the series (or parallel) equivalent.
    Ersatzschaltung::Bild reihebild() const;
    Ersatzschaltung::Bild parallelbild() const;

private:
    void schaltungZeigen(int nummer);

    Formelcompclass& m_formel;
    Dialoge& m_dialoge;
    int m_schaltung = 1;                 // i_schaltung
    UpDown* m_schaltungswahl = nullptr;  // UpDown1
    QLabel* m_schaltungText = nullptr;   // Labelschaltung
    QLabel* m_bild = nullptr;            // Picture1
    std::array<QLineEdit*, Ersatzschaltung::kEingaben> m_eingaben{};
    std::array<UpDown*, Ersatzschaltung::kEingaben> m_einheiten{};
    std::array<QLabel*, Ersatzschaltung::kEingaben> m_einheitTexte{};
    UpDown* m_stellen = nullptr;       // UpDownstellen
    QLabel* m_stellenText = nullptr;   // Labelstellen
    QPushButton* m_rechnen = nullptr;  // Commandrechnen
    QLabel* m_zkart = nullptr;
    QLabel* m_zpol = nullptr;
    QLabel* m_ykart = nullptr;
    QLabel* m_ypol = nullptr;
    QLabel* m_reihe = nullptr;
    QLabel* m_parallel = nullptr;
    std::array<QLabel*, 3> m_reihebilder{};     // Imagereihe
    std::array<QLabel*, 3> m_parallelbilder{};  // Imageparallel
};
