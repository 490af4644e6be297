// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A printer that prints into a PDF file and answers its dialogs from a script, recording
// what was asked.

#include <QStringList>
#include <deque>

#include "ui/fenster/Drucker.h"

class FakeDrucker : public Drucker {
public:
    explicit FakeDrucker(const QString& pdf) {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(pdf);
    }

    QStringList gefragt;  // "einrichten", "druckdialog 3" (with the page count offered)
    // Answers of the print dialog in order; when none is left, all pages once.
    std::deque<std::optional<Druckauswahl>> antworten;

    void einrichten(QWidget*) override { gefragt << QStringLiteral("einrichten"); }
    std::optional<Druckauswahl> druckdialog(int seitenzahl, QWidget*) override {
        gefragt << QStringLiteral("druckdialog %1").arg(seitenzahl);
        if (antworten.empty()) {
            return Druckauswahl{1, seitenzahl, 1};
        }
        auto a = antworten.front();
        antworten.pop_front();
        return a;
    }
};
