// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/Drucker.h"

Drucker::Drucker() = default;

Drucker::~Drucker() = default;

QPrinter& Drucker::printer() {
    // The printer is made on the first call and kept as long as the Drucker; every later call
    // returns the same printer, so its settings hold.
    if (m_printer == nullptr) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}
