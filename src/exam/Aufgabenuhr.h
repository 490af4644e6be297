// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The hard run's clock for the task on screen: the seconds left, counted down once a second.

#include <QString>

class Aufgabenuhr {
public:
    // A task whose time is 0 or empty gets this many seconds; without a limit it would never
    // move on by itself.
    static constexpr int kVorgabe = 60;

    // Loads the time of the task now on screen (seconds, already rounded).
    void laden(int zeit);
    // One second of Timer1. A clock not loaded yet (0) loads `zeit` first. True when the task's
    // time ran out with this second.
    bool sekunde(int zeit);
    // Label2: "Für diese Aufgabe noch: " and the whole minutes left, in the last minute the
    // seconds.
    QString text() const;

    int i_restsekunden = 0;  // 0: not loaded yet
};
