/*
 * Prints the document of a RichTextControl. f_dokumentdrucken gives the control the print margins
 * and the requested zoom, lets the printer dialog offer that many pages, and turns the choice into
 * a page list with f_druckseiten. f_seitenDrucken prints the list through the control's
 * Seitenlayout; when that fails, it shows a message naming the printer or, for PDF output, the
 * file.
 */
#include "editor/Dokumentdruck.h"

#include <QDir>

#include "editor/Druckauswahl.h"
#include "editor/RichTextControl.h"
#include "editor/Seitenlayout.h"
#include "ui/Dialoge.h"
#include "ui/Drucker.h"

namespace {
constexpr int kDruckrand = 300;  // left and top margin of every document print, twips
}

bool f_seitenDrucken(const Seitenlayout& layout, const std::vector<int>& seiten,
                     const QString& auftrag, Drucker& drucker, Dialoge& dialoge) {
    if (layout.drucken(drucker.printer(), seiten, auftrag)) {
        return true;
    }
    QString ziel = drucker.printer().printerName();
    // For PDF output the target is the file, shown with native path separators, rather than the
    // printer's name.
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
    // The dialog offers the pages as they will print: with the print margins and zoom.
    Seitenwerte s = tx.seite();
    s.links = kDruckrand;
    s.oben = kDruckrand;
    const int vorherZoom = tx.zoom();
    const Seitenwerte vorher = tx.seite();
    // The page count depends on margins and zoom, so both are set before seitenzahl is asked.
    tx.setSeite(s);
    tx.setZoom(zoomProzent);
    const int seitenzahl = tx.seitenzahl();
    const auto wahl = drucker.druckdialog(seitenzahl, eltern);
    // Only a cancelled dialog restores the earlier page values and zoom; after printing, the
    // control keeps the print margins and zoom.
    if (!wahl) {
        tx.setSeite(vorher);
        tx.setZoom(vorherZoom);
        return false;
    }
    return f_seitenDrucken(tx.seitenlayout(), f_druckseiten(*wahl, seitenzahl), auftrag, drucker,
                           dialoge);
}
