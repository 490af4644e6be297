// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// "Prüfung freigeben": where the exam room is, the exam's name, whether the candidates see their
// result at the end, which runs they may take and how many versions (A to D) are drawn.

#include <QDialog>

#include "exam/Freigabe.h"

class Dialoge;
class QCheckBox;
class QLineEdit;
class QSpinBox;

class FormFreigabe : public QDialog {
    Q_OBJECT

public:
    FormFreigabe(Dialoge& dialoge, const QString& startordner, const QString& name,
                 QWidget* eltern = nullptr);

    Freigabeauftrag auftrag() const;
    // "Auswählen…": the folder through the folder dialog.
    void ordnerWaehlen();

    QLineEdit* ordner() const { return m_ordner; }
    QLineEdit* name() const { return m_name; }
    QCheckBox* ergebnisZeigen() const { return m_zeigen; }
    QCheckBox* normal() const { return m_normal; }
    QCheckBox* schwer() const { return m_schwer; }
    QSpinBox* versionen() const { return m_versionen; }

private:
    Dialoge& m_dialoge;
    QString m_startordner;
    QLineEdit* m_ordner = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_zeigen = nullptr;
    QCheckBox* m_normal = nullptr;
    QCheckBox* m_schwer = nullptr;
    QSpinBox* m_versionen = nullptr;
};
