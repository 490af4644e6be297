// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The two-port window "Zweitorparameter": four complex elements of one parameter set in, the
// same two-port in another set out, with the defining equations of both sets. Zweitor
// decides; the shared engine computes.

#include <array>

#include "tools/fenster/Werkzeugfenster.h"

class Dialoge;
class Formelcompclass;
class QActionGroup;
class QLabel;
class QLineEdit;
class UpDown;

class Form3 : public Werkzeugfenster {
    Q_OBJECT

public:
    Form3(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe,
          QWidget* eltern = nullptr);

    // Converts the entries into the output set; on an engine error its message is shown and
    // the output keeps its texts.
    void f_umrechnen();
    // "&Anzeigegenauigkeit": 0..3 decimals, then a conversion.
    void nachkommaSetzen(int stellen);

    int nachkomma() const { return m_nachkomma; }
    QLineEdit* eingabe(int i) const { return m_eingaben.at(static_cast<std::size_t>(i)); }
    QLabel* ausgabe(int i) const { return m_ausgaben.at(static_cast<std::size_t>(i)); }
    UpDown* satz(int seite) const { return m_saetze.at(static_cast<std::size_t>(seite)); }

private:
    // Side 0 the input, side 1 the output: letter and equation labels of the set chosen.
    void seiteSetzen(int seite);

    Formelcompclass& m_formel;
    Dialoge& m_dialoge;
    int m_nachkomma = 3;
    std::array<QLineEdit*, 4> m_eingaben{};              // Textm
    std::array<QLabel*, 4> m_ausgaben{};                 // Labelm
    std::array<UpDown*, 2> m_saetze{};                   // UDM
    std::array<QLabel*, 2> m_buchstaben{};               // Labelma
    std::array<std::array<QLabel*, 6>, 2> m_groessen{};  // LabelUIl, LabelUIR
    std::array<std::array<QLabel*, 6>, 2> m_indizes{};   // LabelIL, LabelIR
};
