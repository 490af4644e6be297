// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The hard exam run "Troubleshooting": the tasks one after the other, each within its own
// time, forward only; after the last task the exam is scored as in the normal run.

#include "exam/Aufgabenuhr.h"
#include "exam/fenster/Pruefungsfenster.h"

class QLabel;

class Formtrouble : public Pruefungsfenster {
    Q_OBJECT

public:
    Formtrouble(AppState& st, Dialoge& dialoge, Zufall& zufall, QWidget* eltern = nullptr);

    // Form_Load and f_start: the clock ticks once a second. A review is not offered here.
    bool starten(Pruefungslauf::Modus modus) override;
    // Timer1: one second less for the task on screen; when its time is up the run moves on.
    void uhrTick() override;
    void bewegen(int knopf) override;
    void losungKlick() override;
    // Records the answer and shows the next task, or ends the run after the last one.
    void f_NachsteFrage();
    // Ends the run and evaluates it.
    void f_fertig();

    QLabel* restzeit() const { return m_label2; }
    const Aufgabenuhr& aufgabenuhr() const { return m_aufgabenuhr; }

protected:
    void restzeitMerken(Ergebnisstand& stand) const override {
        stand.restsekunden = m_aufgabenuhr.i_restsekunden;
    }

private:
    Aufgabenuhr m_aufgabenuhr;
    QLabel* m_label2 = nullptr;
};
