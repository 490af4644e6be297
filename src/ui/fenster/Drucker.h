// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The program's printer and the dialogs that set it up. Like Dialoge, every print dialog
// goes through this interface: the program installs QtDrucker, tests a fake that prints into
// a PDF file and answers the dialogs from a script. Owned by the main window; the printer's
// settings (chosen with "&Druckeinstellungen..") hold for every later print job.

#include <QPrinter>
#include <memory>
#include <optional>

#include "editor/Druckauswahl.h"

class QWidget;

class Drucker {
public:
    Drucker();
    virtual ~Drucker();
    Drucker(const Drucker&) = delete;
    Drucker& operator=(const Drucker&) = delete;

    // Made on first use: setting up the printer system costs the start several milliseconds,
    // and most sessions never print.
    QPrinter& printer();

    // The system's printer set-up: printer choice and its settings. Cancelling changes
    // nothing.
    virtual void einrichten(QWidget* eltern) = 0;
    // The print dialog: one copy, pages 1 to `seitenzahl`, no selection. nullopt when it
    // was cancelled.
    virtual std::optional<Druckauswahl> druckdialog(int seitenzahl, QWidget* eltern) = 0;

private:
    std::unique_ptr<QPrinter> m_printer;
};
