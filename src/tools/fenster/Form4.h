// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The E-series window "E-Reihen": for a set value, the nearest standard value of E6 to E96
// with its deviations, the series' tolerance and the colour rings. EReihen decides; the
// shared engine holds the tables.

#include <array>

#include "tools/Farbtabelle.h"
#include "tools/fenster/Werkzeugfenster.h"

class Dialoge;
class Formelcompclass;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

class Form4 : public Werkzeugfenster {
    Q_OBJECT

public:
    Form4(const Formelcompclass& o_formel, const Farbtabelle& farbtabelle, Dialoge& dialoge,
          Rueckgabe rueckgabe, QWidget* eltern = nullptr);

    // "Tabelle füllen": checks and normalises the set value, then fills the five rows once.
    void f_tabellefullen();
    // "&Info" shows or hides the information panel; a click on it hides it.
    void infoUmschalten();

    QLineEdit* sollwert() const { return m_sollwert; }
    UpDown* einheit() const { return m_einheit; }
    QLabel* einheitText() const { return m_einheitText; }
    QPushButton* fuellenKnopf() const { return m_fuellen; }
    QLabel* nennwert(int i) const { return m_nennwert.at(static_cast<std::size_t>(i)); }
    QLabel* abweichung(int i) const { return m_abweichung.at(static_cast<std::size_t>(i)); }
    QLabel* prozent(int i) const { return m_prozent.at(static_cast<std::size_t>(i)); }
    // The rings of row i in order: digit 1, digit 2, Labeldzo, and for E48/E96 Labelvz.
    QLabel* ring(int i, int k) const;
    QLabel* info() const { return m_info; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void farbeSetzen(QLabel* ring, int eintrag);

    const Formelcompclass& m_formel;
    const Farbtabelle& m_farbtabelle;
    Dialoge& m_dialoge;
    QLineEdit* m_sollwert = nullptr;  // Textwert
    UpDown* m_einheit = nullptr;      // UpDown1
    QLabel* m_einheitText = nullptr;  // Labeleinheit
    QPushButton* m_fuellen = nullptr;
    std::array<QLabel*, 5> m_nennwert{};    // LabelNW
    std::array<QLabel*, 5> m_abweichung{};  // LabelAbs
    std::array<QLabel*, 5> m_prozent{};     // Labelrel
    std::array<std::array<QLabel*, 4>, 5> m_ringe{};
    QLabel* m_info = nullptr;  // Picture1
};
