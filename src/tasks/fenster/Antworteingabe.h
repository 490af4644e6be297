// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Answer entry in a task view: the key filters and checks of the value and unit boxes, the
// ticking of multiple-choice answers and the right mouse button that hands a row to the
// formula calculator. One implementation for the three task windows, told its window.
//
// It filters events of the view's boxes, so it must not outlive them: the owning window
// destroys it before its widgets, and its destructor takes the filters off again.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

#include "tasks/Anzeigeplan.h"

class Dialoge;
class Aufgabenansicht;
class QLineEdit;

class Antworteingabe : public QObject {
    Q_OBJECT

public:
    // `flags` are the window's own display flags; `einheiten` gives the unit groups the task
    // on screen is checked against (the exam's own in an exam window).
    using Einheiten = std::function<const QStringList&()>;
    Antworteingabe(Aufgabenansicht& ansicht, Fenster fenster, Anzeigeflags& flags,
                   Einheiten einheiten, Dialoge& dialoge, QObject* eltern = nullptr);
    ~Antworteingabe() override;

    // The task type shown now (decides where the right mouse button opens the calculator).
    void setGrundtyp(Grundtyp typ) { m_grundtyp = typ; }
    // The expected units of the rows: the message for an unknown unit names their groups.
    void setSollEinheiten(const std::array<QString, kAntwortzeilen>& soll) { m_soll = soll; }
    // Called with the answer index when a multiple-choice box is clicked.
    std::function<void(int)> mcGeklickt;
    // Called with the row when the calculator is to be opened for it.
    std::function<void(int)> rechnerOeffnen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The watched objects are compared, never dereferenced, until an event names them.
    std::array<QPointer<QObject>, kAntwortzeilen> m_mc;     // the boxes' viewports: clicks
    std::array<QPointer<QObject>, kAntwortzeilen> m_mcBox;  // the boxes: keys
    std::array<QPointer<QLineEdit>, kAntwortzeilen> m_wert;
    std::array<QPointer<QLineEdit>, kAntwortzeilen> m_text;
    Fenster m_fenster;
    Anzeigeflags& m_flags;
    Einheiten m_einheiten;
    Dialoge& m_dialoge;
    Grundtyp m_grundtyp = Grundtyp::Info;
    std::array<QString, kAntwortzeilen> m_soll;
    bool m_pruefeEinheit = true;
};
