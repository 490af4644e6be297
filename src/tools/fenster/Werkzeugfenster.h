// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The frame of the engineering tool windows: a window of its own above the task window that
// opened it (which stays disabled meanwhile), handing back exactly once when it closes. The
// tools hand back nothing; the hand-back only enables the task window again.

#include <QMainWindow>
#include <array>
#include <functional>

class Werkzeugfenster : public QMainWindow {
    Q_OBJECT

public:
    // The task window's hand-back: take over?, formula, value, unit.
    using Rueckgabe = std::function<void(bool, const QString&, const QString&, const QString&)>;

    Werkzeugfenster(Rueckgabe rueckgabe, QWidget* eltern);

protected:
    void closeEvent(QCloseEvent* e) override;
    // After new results: the window grows until every field shows its whole text (it never
    // shrinks here, so a window the user widened stays as wide).
    void passendMachen();
    // The menu "&Anzeigegenauigkeit" with one checkable entry per number of decimals 0..3
    // (object names "menu0".."menu3"); `gewaehlt` is checked, a choice calls `setzen`.
    void nachkommaMenue(const QString& objektname, const std::array<const char*, 4>& texte,
                        int gewaehlt, const std::function<void(int)>& setzen);

private:
    Rueckgabe m_rueckgabe;
    bool m_zurueckgegeben = false;
};
