// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The linear network solver: a grid of 2 to 8 unknowns for mesh currents, node voltages,
// mesh charges or a general system, real or complex. Netzwerkart holds the kinds and units,
// Gaussjordan the solves; the window shows and reads the grid.

#include <QStringList>
#include <vector>

#include "tools/Netzwerkart.h"
#include "tools/fenster/Werkzeugfenster.h"

class Dialoge;
class Formelcompclass;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Tastenfilter;
class UpDown;

class Formgauss : public Werkzeugfenster {
    Q_OBJECT

public:
    Formgauss(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe,
              QWidget* eltern = nullptr);

    // The entries of the menu "&Gleichungstyp": relabel and rescale, the grid stays.
    void typSetzen(Gleichungstyp typ);
    // Rebuilds the grid for b_anz + 1 unknowns; every entry "0", every solution empty.
    void f_matrixerzeugen(int b_anz);
    // "Ausrechnen".
    void ausrechnen();

    Gleichungstyp typ() const { return m_typ; }
    double faktor() const { return m_faktor; }
    int unbekannte() const { return m_grenze + 1; }
    QLineEdit* matrixfeld(int i, int k) const;
    QLineEdit* quellfeld(int i) const;
    QLineEdit* loesungsfeld(int i) const;
    UpDown* anzahl() const { return m_anzahl; }
    UpDown* nachkomma() const { return m_nachkomma; }
    UpDown* matrixeinheit() const { return m_matrixeinheit; }
    UpDown* quelleinheit() const { return m_quelleinheit; }
    UpDown* zieleinheit() const { return m_zieleinheit; }

private:
    void f_vareinstellen();
    void tabfolgeSetzen();
    void loesungenZeigen(const QStringList& texte);
    // f_einheit, f_quelle, f_Ziel and f_faktorsetzen in one: headings, unit labels, factor.
    void einheitenSetzen();

    Formelcompclass& m_formel;
    Dialoge& m_dialoge;
    Gleichungstyp m_typ = Gleichungstyp::Maschenstrom;
    int m_grenze = 0;  // b_grenze: number of unknowns - 1
    double m_faktor = 1.0;

    QLabel* m_anzahltext = nullptr;         // Label1
    QLabel* m_nachkommatext = nullptr;      // Label4
    QLabel* m_matrixtitel = nullptr;        // Label2
    QLabel* m_matrixeinheitText = nullptr;  // Label3
    QLabel* m_quelltitel = nullptr;         // Labelquelle
    QLabel* m_quelleinheitText = nullptr;   // Label5
    QLabel* m_zieleinheitText = nullptr;    // Label6
    UpDown* m_anzahl = nullptr;             // UpDown1
    UpDown* m_matrixeinheit = nullptr;      // UpDown2
    UpDown* m_nachkomma = nullptr;          // UpDown3
    UpDown* m_quelleinheit = nullptr;       // UpDown4
    UpDown* m_zieleinheit = nullptr;        // UpDown5
    QPushButton* m_rechnen = nullptr;       // Command1
    QRadioButton* m_kartesisch = nullptr;   // Optionkomplex(0)
    QRadioButton* m_polar = nullptr;        // Optionkomplex(1)
    QWidget* m_gitterflaeche = nullptr;
    QGridLayout* m_gitter = nullptr;
    Tastenfilter* m_filter = nullptr;  // matrix and sources

    std::vector<QLineEdit*> m_matrix;  // row i, column k at i * n + k
    std::vector<QLineEdit*> m_rechts;
    std::vector<QLineEdit*> m_loesung;
    std::vector<QLabel*> m_spalten;    // labelkn
    std::vector<QLabel*> m_variablen;  // Labelvar
};
