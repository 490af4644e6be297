// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The star-delta window "Stern-Dreieck-Umwandlung": three star impedances to the equivalent
// delta in the upper half, three delta impedances to the equivalent star in the lower half,
// both over drawings of the two circuits. Sterndreieck decides; the shared engine computes.

#include <array>

#include "tools/fenster/Werkzeugfenster.h"

class Dialoge;
class Formelcompclass;
class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public Werkzeugfenster {
    Q_OBJECT

public:
    Form1(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe,
          QWidget* eltern = nullptr);

    void f_sterndreieckrechnen();
    void f_dreiecksternrechnen();
    // "&Anzeigegenauigkeit": 0..3 decimals, then both directions, star to delta first.
    void nachkommaSetzen(int stellen);

    int nachkomma() const { return m_nachkomma; }
    QLineEdit* sternEingabe(int i) const { return m_sternEin.at(static_cast<std::size_t>(i)); }
    QLineEdit* dreieckEingabe(int i) const { return m_dreieckEin.at(static_cast<std::size_t>(i)); }
    QLabel* dreieckErgebnis(int i) const { return m_dreieckAus.at(static_cast<std::size_t>(i)); }
    QLabel* sternErgebnis(int i) const { return m_sternAus.at(static_cast<std::size_t>(i)); }
    QPushButton* sternKnopf() const { return m_sternKnopf; }
    QPushButton* dreieckKnopf() const { return m_dreieckKnopf; }

private:
    Formelcompclass& m_formel;
    Dialoge& m_dialoge;
    int m_nachkomma = 3;
    std::array<QLineEdit*, 3> m_sternEin{};    // TextZS: Z1, Z2, Z3
    std::array<QLabel*, 3> m_dreieckAus{};     // LabelZD: Z12, Z23, Z13
    std::array<QLineEdit*, 3> m_dreieckEin{};  // TextZD: Z12, Z23, Z13
    std::array<QLabel*, 3> m_sternAus{};       // LabelZS: Z1, Z2, Z3
    QPushButton* m_sternKnopf = nullptr;       // Command1(0)
    QPushButton* m_dreieckKnopf = nullptr;     // Command2
};
