// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/fenster/Dokumentdruck.h"

#include <QDir>

#include "editor/Druckauswahl.h"
#include "editor/fenster/RichTextControl.h"
#include "editor/fenster/Seitenlayout.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Drucker.h"

bool f_seitenDrucken(const Seitenlayout& layout, const std::vector<int>& seiten,
                     const QString& auftrag, Drucker& drucker, Dialoge& dialoge) {
    if (layout.drucken(drucker.printer(), seiten, auftrag)) {
        return true;
    }
    QString ziel = drucker.printer().printerName();
    if (drucker.printer().outputFormat() == QPrinter::PdfFormat) {
        ziel = QDir::toNativeSeparators(drucker.printer().outputFileName());
    }
    dialoge.meldung(QStringLiteral("Der Drucker kann nicht angesprochen werden: %1\n"
                                   "Bitte prüfen Sie die Druckeinstellungen.")
                        .arg(ziel.isEmpty() ? QStringLiteral("(kein Drucker)") : ziel),
                    QStringLiteral("Elvaris"));
    return false;
}

bool f_dokumentdrucken(RichTextControl& tx, int zoomProzent, const QString& auftrag,
                       Drucker& drucker, Dialoge& dialoge, QWidget* eltern) {
    // The document prints as it is laid out with its own page values, the same pages the
    // print preview shows and prints; the control itself is left as it is.
    const Seitenlayout layout(*tx.document(), tx.seite(), zoomProzent);
    const int seitenzahl = layout.seitenzahl();
    const auto wahl = drucker.druckdialog(seitenzahl, eltern);
    if (!wahl) {
        return false;
    }
    return f_seitenDrucken(layout, f_druckseiten(*wahl, seitenzahl), auftrag, drucker, dialoge);
}
