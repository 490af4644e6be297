// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/fenster/Seitenlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace {
// At 96 dpi a pixel is 1/96 inch, and an inch is 1440 twips, so 1440 / 96 = 15.
constexpr double kTwipsProPixel = 15.0;
// 96 dots per inch / 0.0254 m per inch is about 3779.5, which rounds to 3780.
constexpr int kPunkteProMeter96Dpi = 3780;  // 96 dpi
}  // namespace

// The layout works on a clone, so paging it at print size never touches the editor's document; the
// zoom is held to the range 10 to 1000.
Seitenlayout::Seitenlayout(const QTextDocument& dok, const Seitenwerte& seite, int zoomProzent)
    : m_dok(dok.clone()),
      m_geraet(std::make_unique<QImage>(1, 1, QImage::Format_ARGB32)),
      m_seite(Seitenwerte::standard()),
      m_zoom(std::clamp(zoomProzent, 10, 1000)) {
    m_seite.uebernehmen(seite);  // values of 0 (not given) stay those of a new document
    // The 1x1 image serves only as a paint device with a fixed resolution, so the layout does not
    // depend on the screen it runs on.
    m_geraet->setDotsPerMeterX(kPunkteProMeter96Dpi);
    m_geraet->setDotsPerMeterY(kPunkteProMeter96Dpi);
    // With a margin of 0, layout coordinates start at the text area's top-left corner; seiteMalen
    // adds the page margins itself.
    m_dok->setDocumentMargin(0);
    m_dok->documentLayout()->setPaintDevice(m_geraet.get());
    // Example: a text area 9000 twips wide at zoom 150 gives 9000 * 100 / 150 / 15 = 400 layout
    // pixels. The text is laid out in that narrower width and drawn scaled up by 1.5, so it
    // appears larger and its lines break earlier.
    const double f = 100.0 / m_zoom / kTwipsProPixel;
    m_seitenhoehe = m_seite.textHoehe() * f;
    // Setting a page size makes the document paginate, so pageCount() counts pages of
    // m_seitenhoehe layout pixels.
    m_dok->setPageSize(QSizeF(m_seite.textBreite() * f, m_seitenhoehe));
}

Seitenlayout::~Seitenlayout() = default;

int Seitenlayout::seitenzahl() const {
    // An empty document still counts as one page.
    return std::max(1, m_dok->pageCount());
}

int Seitenlayout::seiteVon(int position) const {
    // The position is clamped into the document; characterCount() - 1 is the last valid position.
    const QTextBlock b = m_dok->findBlock(std::clamp(position, 0, m_dok->characterCount() - 1));
    if (!b.isValid()) {
        return 1;
    }
    // y starts at the block's top in layout pixels; the line offset then places a position in a
    // paragraph that runs over a page break.
    double y = m_dok->documentLayout()->blockBoundingRect(b).top();
    if (const QTextLayout* l = b.layout()) {
        const QTextLine zeile = l->lineForTextPosition(position - b.position());
        if (zeile.isValid()) {
            y += zeile.y();
        }
    }
    // Example: with a page height of 600 and y = 1250, 1250 / 600 = 2, so the position is on page
    // 3.
    return std::clamp(static_cast<int>(y / m_seitenhoehe) + 1, 1, seitenzahl());
}

void Seitenlayout::seiteMalen(QPainter& p, int nummer, const QRectF& blatt) const {
    // A page out of range, or a sheet with no width, paints nothing.
    if (nummer < 1 || nummer > seitenzahl() || blatt.width() <= 0) {
        return;
    }
    // Sheet units per twip; for example, a 794-unit-wide sheet for paper 11906 twips wide gives
    // about 0.0667.
    const double proTwip = blatt.width() / m_seite.breite;
    // Converts layout pixels to sheet units: each layout pixel is 15 twips, enlarged by zoom /
    // 100.
    const double f = proTwip * kTwipsProPixel * m_zoom / 100.0;
    const QSizeF groesse = m_dok->pageSize();
    // Page n is the band of the laid-out document that starts (n - 1) page heights down.
    const QRectF ausschnitt(0, (nummer - 1) * groesse.height(), groesse.width(), groesse.height());
    p.save();
    // The order matters: first move to the text area's corner in sheet units, then scale, then
    // shift the page's band up to the origin.
    p.translate(blatt.left() + m_seite.links * proTwip, blatt.top() + m_seite.oben * proTwip);
    p.scale(f, f);
    p.translate(0, -ausschnitt.top());
    // IntersectClip keeps any clip the caller had already set.
    p.setClipRect(ausschnitt, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext ctx;
    // A block that only touches the page (the one after a page break) is not drawn at all:
    // clipped away it would still be text of this page in a PDF.
    ctx.clip = ausschnitt.adjusted(0, 0.5, 0, -0.5);
    // The text is painted black whatever the palette would give.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    m_dok->documentLayout()->draw(&p, ctx);
    p.restore();
}

bool Seitenlayout::drucken(QPrinter& drucker, const std::vector<int>& seiten,
                           const QString& auftrag) const {
    if (seiten.empty()) {
        return true;  // an empty range prints no blank sheet
    }
    // The printer's own layout and full-page flag are saved so they can be restored after the job,
    // whether or not the painter started.
    const QPageLayout vorher = drucker.pageLayout();
    const bool ganzeSeiteVorher = drucker.fullPage();
    drucker.setDocName(auftrag);
    drucker.setFullPage(true);
    // Twips / 20 gives points; for example, 11906 twips is 595.3 pt. The page is portrait with no
    // margins, so the sheet rectangle is the whole paper.
    drucker.setPageLayout(QPageLayout(QPageSize(QSizeF(m_seite.breite / 20.0, m_seite.hoehe / 20.0),
                                                QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    const bool ok = p.begin(&drucker);
    if (ok) {
        // This is the whole paper in device pixels; with fullPage set, painter coordinates start
        // at the paper's corner, so each page is painted from (0, 0).
        const QRectF blatt = drucker.pageLayout().fullRectPixels(drucker.resolution());
        bool erste = true;
        for (const int s : seiten) {
            // A new sheet is started only between pages, so N pages give exactly N sheets.
            if (!erste) {
                drucker.newPage();
            }
            erste = false;
            seiteMalen(p, s, QRectF(QPointF(0, 0), blatt.size()));
        }
        p.end();
    }
    drucker.setPageLayout(vorher);
    drucker.setFullPage(ganzeSeiteVorher);
    return ok;
}
