// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/Anwendung.h"

#include <QMessageBox>
#include <new>
#include <utility>

#include "db/Fehler.h"

namespace {

// The reporter is a function-local static, so it exists from its first use; melderSetzen swaps it
// through this reference.
std::function<void(const QString&)>& melder() {
    static std::function<void(const QString&)> m = [](const QString& text) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Elvaris"), text);
    };
    return m;
}

}  // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool Anwendung::notify(QObject* ziel, QEvent* ereignis) {
    std::exception_ptr ausnahme;
    try {
        // Every event passes through here, so an exception thrown by any handler is caught before
        // it reaches Qt's event loop.
        return QApplication::notify(ziel, ereignis);
    } catch (...) {
        ausnahme = std::current_exception();
    }
    // Shown outside the handler: the message box runs an event loop of its own.
    melder()(f_ausnahmemeldung(ausnahme));
    // The event counts as not handled.
    return false;
}

std::function<void(const QString&)> Anwendung::melderSetzen(std::function<void(const QString&)> m) {
    // std::exchange installs the new reporter and returns the old one, so a test can put the old
    // one back afterwards.
    return std::exchange(melder(), std::move(m));
}

QString f_ausnahmemeldung(const std::exception_ptr& ausnahme) {
    // Rethrowing lets the exception's type pick the message: a Fehler gives its own text, and
    // running out of memory or anything else gives a fixed German sentence.
    try {
        std::rethrow_exception(ausnahme);
    } catch (const Fehler& f) {
        return f.text();
    } catch (const std::bad_alloc&) {
        return QStringLiteral(
            "Der Arbeitsspeicher reicht nicht aus; der letzte Schritt wurde "
            "nicht ausgeführt.");
    } catch (...) {
        return QStringLiteral(
            "Ein unerwarteter Fehler ist aufgetreten; der letzte Schritt "
            "wurde nicht ausgeführt.");
    }
}
