// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The program's QApplication. An exception that leaves an event handler cannot travel through
// Qt's event loop and would end the program with the learner's work; here it ends as a German
// message instead, and the window stays as the handler left it.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* ziel, QEvent* ereignis) override;

    // Who shows the message of a caught exception; by default a warning box. Tests hand in
    // their own. Returns the one it replaces.
    static std::function<void(const QString&)> melderSetzen(
        std::function<void(const QString&)> melder);
};

// The message for an exception caught at the event loop: a Fehler's own German text, never the
// English of a library.
QString f_ausnahmemeldung(const std::exception_ptr& ausnahme);
