// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The colour-code window "Widerstands-Farbcode": five ring up-downs, each ring's colour and
// name, and the value they encode with its tolerance limits. Farbcode decodes.

#include <array>

#include "tools/Farbcode.h"
#include "tools/fenster/Werkzeugfenster.h"

class QLabel;
class UpDown;

class Form2 : public Werkzeugfenster {
    Q_OBJECT

public:
    Form2(const Farbtabelle& farbtabelle, Rueckgabe rueckgabe, QWidget* eltern = nullptr);

    UpDown* ring(int k) const { return m_ringe.at(static_cast<std::size_t>(k)); }
    QLabel* ringfeld(int k) const { return m_ringfelder.at(static_cast<std::size_t>(k)); }
    // Ziffer(0..9): digits 1..3, exponent, "*10", "=", value, nominal, upper, lower limit.
    QLabel* ziffer(int i) const { return m_ziffern.at(static_cast<std::size_t>(i)); }

private:
    // The handler of every ring: decode all five and show the result.
    void decodieren();

    const Farbtabelle& m_farbtabelle;
    std::array<UpDown*, 5> m_ringe{};       // UpDown1
    std::array<QLabel*, 5> m_ringfelder{};  // Labelring
    std::array<QLabel*, 10> m_ziffern{};    // Ziffer
    QWidget* m_bild = nullptr;
};
