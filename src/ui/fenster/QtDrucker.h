// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The printer with Qt's print dialogs.

#include "ui/fenster/Drucker.h"

class QtDrucker : public Drucker {
public:
    void einrichten(QWidget* eltern) override;
    std::optional<Druckauswahl> druckdialog(int seitenzahl, QWidget* eltern) override;
};
