// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The exam side of the program: it owns the exam compiler, exam files, the normal and the
// hard exam run and the certificate. The core (statements, exam files, the result history,
// the run's decisions, the certificate's lines) lives in plain classes and functions of this
// folder; the windows frmselect, formprufung and Formtrouble only read their controls, call
// the core and apply what comes back.
//
// This is the part of the program-wide state that belongs to exams: the current exam file and
// its size. The learning window keeps its own task count; the two never share one.

#include <QString>

struct Pruefungsstand {
    QString s_pruefungsdatei;  // the current exam file; empty before one was saved or loaded
    int i_aufgabenzahl = 0;    // tasks matching the compiler's choice, or tasks of the exam
    int i_pruefungsdauer = 0;  // their summed time in minutes
};
