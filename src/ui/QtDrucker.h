#pragma once
// The printer with Qt's print dialogs.

#include "ui/Drucker.h"

class QtDrucker : public Drucker {
public:
    void einrichten(QWidget* eltern) override;
    std::optional<Druckauswahl> druckdialog(int seitenzahl, QWidget* eltern) override;
};
