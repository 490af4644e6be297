// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The normal exam run "Prüfung": all tasks in any order within the exam's total time, scored
// at the end; opened from the compiler also to review the last run.

#include "exam/fenster/Pruefungsfenster.h"

class formprufung : public Pruefungsfenster {
    Q_OBJECT

public:
    formprufung(AppState& st, Dialoge& dialoge, Zufall& zufall, QWidget* eltern = nullptr);

    // Form_Load and f_start. A run starts its clock of one tick a minute.
    bool starten(Pruefungslauf::Modus modus) override;
    // Timer1: one minute less; when the time is up the answer on screen is recorded and the
    // exam evaluated.
    void uhrTick() override;
    void bewegen(int knopf) override;
    void losungKlick() override;
    // Counts the task on screen as answered or not and writes the caption.
    void f_beantwortungsstatus();

private:
    void abschliessen();
};
