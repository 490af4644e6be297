// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/fenster/Bilddrucken.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "media/Bilddruck.h"

// Saves the caller's full-page setting so it can be restored on the failure path and at the end.
// The printer goes back to its previous setting either way.
bool Bilddrucken::drucken(QPrinter& drucker, const QString& bezeichnung, const QImage& bild,
                          const QString& auftrag) {
    const bool ganzeSeiteVorher = drucker.fullPage();
    drucker.setDocName(auftrag);
    // With full page on, painter coordinates start at the paper corner. This is why the printable
    // area's offset (ursprung) is added to every position below.
    drucker.setFullPage(true);
    QPainter p;
    if (!p.begin(&drucker)) {
        drucker.setFullPage(ganzeSeiteVorher);
        return false;
    }
    // Positions count from the corner of the area the printer can print on.
    const double proTwip = drucker.resolution() / 1440.0;
    const QPageLayout layout = drucker.pageLayout();
    const QMarginsF rand = layout.minimumMargins();  // points
    // The minimum margins are in points. Times 20 gives twips, then times proTwip gives dots; e.g.
    // a 12.7 pt left margin is 254 twips, about 106 dots at 600 dpi.
    const QPointF ursprung(rand.left() * 20 * proTwip, rand.top() * 20 * proTwip);
    const QSizeF papier = layout.fullRect(QPageLayout::Point).size();
    // The printable area in twips: the paper size less the minimum margins on each side. The
    // layout plan measures in this unit.
    const QSize flaeche(static_cast<int>((papier.width() - rand.left() - rand.right()) * 20),
                        static_cast<int>((papier.height() - rand.top() - rand.bottom()) * 20));
    // A null image is handed in as an empty size, so the plan can leave out the picture and only
    // the heading is drawn.
    const Bilddruckplan plan = f_bilddruckplan(bild.isNull() ? QSize() : bild.size(), flaeche);

    QFont schrift(QStringLiteral("Times New Roman"));
    schrift.setPointSizeF(18);
    schrift.setBold(true);
    schrift.setUnderline(true);
    schrift.setItalic(false);
    p.setFont(schrift);
    p.setPen(Qt::black);
    const QPointF oben = ursprung + QPointF(plan.ueberschrift) * proTwip;
    p.drawText(QRectF(oben, QSizeF(flaeche.width() * proTwip, flaeche.height() * proTwip)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               QStringLiteral("Aufgabe: ") + bezeichnung);
    // An empty picture rectangle in the plan means no picture is drawn.
    if (!plan.bild.isEmpty()) {
        const QRectF ziel(ursprung + QPointF(plan.bild.topLeft()) * proTwip,
                          QSizeF(plan.bild.size()) * proTwip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(ziel, bild);
    }
    p.end();
    drucker.setFullPage(ganzeSeiteVorher);
    return true;
}
