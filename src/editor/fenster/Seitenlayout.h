// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A document laid out in pages as it will be printed: the text area of the page values,
// the text enlarged by the print zoom. Paints single pages into any sheet rectangle (preview
// pictures, printer pages) and tells on which page a position lies. Works on a copy of the
// document, so the window's document is never re-laid out; needs no widgets.

#include <QRectF>
#include <memory>
#include <vector>

#include "editor/Seitenwerte.h"

class QImage;
class QPainter;
class QPrinter;
class QTextDocument;

class Seitenlayout {
public:
    // `zoomProzent`: 100 prints the text at its own size; 150 enlarges it by half (lines then
    // break earlier and the document takes more pages).
    Seitenlayout(const QTextDocument& dok, const Seitenwerte& seite, int zoomProzent);
    ~Seitenlayout();

    int seitenzahl() const;
    // The page (from 1) that holds the document position.
    int seiteVon(int position) const;
    const Seitenwerte& seite() const { return m_seite; }

    // Paints page `nummer` (from 1) into `blatt`, the whole sheet of paper in the painter's
    // coordinates. The paper itself is not painted.
    void seiteMalen(QPainter& p, int nummer, const QRectF& blatt) const;

    // Prints the pages in order onto the printer, whose paper is set to the page values for
    // the job (its own setting is restored afterwards). False when the printer could not be
    // started.
    bool drucken(QPrinter& drucker, const std::vector<int>& seiten, const QString& auftrag) const;

private:
    std::unique_ptr<QTextDocument> m_dok;
    std::unique_ptr<QImage> m_geraet;  // lays out at 96 dpi: one layout pixel is 15 twips
    Seitenwerte m_seite;
    int m_zoom;
    double m_seitenhoehe = 1;  // of the text area, in layout pixels
};
