// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/QtDrucker.h"

#include <QPrintDialog>

void QtDrucker::einrichten(QWidget* eltern) {
    QPrintDialog dialog(&printer(), eltern);
    dialog.setWindowTitle(QStringLiteral("Druckeinstellungen"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.exec();
}

std::optional<Druckauswahl> QtDrucker::druckdialog(int seitenzahl, QWidget* eltern) {
    const int n = std::max(1, seitenzahl);
    printer().setCopyCount(1);
    printer().setPrintRange(QPrinter::AllPages);
    printer().setFromTo(1, n);
    QPrintDialog dialog(&printer(), eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setMinMax(1, n);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // Printing to a PDF file stays offered: on a desktop without printer it is the only way.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    Druckauswahl a;
    const bool bereich = printer().printRange() == QPrinter::PageRange;
    a.von = bereich && printer().fromPage() > 0 ? printer().fromPage() : 1;
    a.bis = bereich && printer().toPage() > 0 ? printer().toPage() : n;
    a.kopien = std::max(1, printer().copyCount());
    // The copies are printed page by page by the program itself.
    printer().setCopyCount(1);
    printer().setPrintRange(QPrinter::AllPages);
    return a;
}
