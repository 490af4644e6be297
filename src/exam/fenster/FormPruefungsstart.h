// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The candidate's start of a released exam: who sits it (typed, or picked from the class list
// "klasse.csv" the teacher put into the exam-room folder) and which of the allowed runs. The
// seat is prepared by f_platzBeginnen; a run broken off by a crash goes on, a handed-in one is
// refused. "Prüfung beginnen" hands the prepared seat to `beginnen`.

#include <QWidget>
#include <functional>
#include <optional>

#include "exam/Pruefungsplatz.h"

class Dialoge;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FormPruefungsstart : public QWidget {
    Q_OBJECT

public:
    FormPruefungsstart(const QString& freigegeben, const Pruefungsdaten& daten,
                       const QString& s_startpfad, Dialoge& dialoge, QWidget* eltern = nullptr);

    // Called with the prepared seat; the window closes then.
    std::function<void(Pruefungsplatz)> beginnen;

    // "Prüfung beginnen": the seat for the candidate and run chosen; a failure is shown and the
    // window stays.
    void beginnenKlick();
    // A candidate of the class list fills the boxes.
    void klassenlisteGewaehlt(int index);

    QLineEdit* name() const { return m_name; }
    QLineEdit* vorname() const { return m_vorname; }
    QLineEdit* gruppe() const { return m_gruppe; }
    QComboBox* klassenliste() const { return m_liste; }
    QRadioButton* normal() const { return m_normal; }
    QRadioButton* schwer() const { return m_schwer; }
    QPushButton* beginnenKnopf() const { return m_beginnen; }

private:
    QString m_freigegeben;
    QString m_startpfad;
    Dialoge& m_dialoge;
    QList<Pruefling> m_klasse;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_vorname = nullptr;
    QLineEdit* m_gruppe = nullptr;
    QComboBox* m_liste = nullptr;
    QRadioButton* m_normal = nullptr;
    QRadioButton* m_schwer = nullptr;
    QPushButton* m_beginnen = nullptr;
};
