#include "ui/QtDrucker.h"

#include <QPrintDialog>

void QtDrucker::einrichten(QWidget* eltern) {
    QPrintDialog dialog(&m_printer, eltern);
    dialog.setWindowTitle(QStringLiteral("Druckeinstellungen"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.exec();
}

std::optional<Druckauswahl> QtDrucker::druckdialog(int seitenzahl, QWidget* eltern) {
    const int n = std::max(1, seitenzahl);
    m_printer.setCopyCount(1);
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setFromTo(1, n);
    QPrintDialog dialog(&m_printer, eltern);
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
    const bool bereich = m_printer.printRange() == QPrinter::PageRange;
    a.von = bereich && m_printer.fromPage() > 0 ? m_printer.fromPage() : 1;
    a.bis = bereich && m_printer.toPage() > 0 ? m_printer.toPage() : n;
    a.kopien = std::max(1, m_printer.copyCount());
    // The copies are printed page by page by the program itself.
    m_printer.setCopyCount(1);
    m_printer.setPrintRange(QPrinter::AllPages);
    return a;
}
