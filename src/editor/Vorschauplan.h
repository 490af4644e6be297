// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The print preview without its window: the current page, one or two pages, the zoom level,
// which buttons are enabled, where the page pictures go in the view and how far the scroll
// bars reach, what a click on a page does, and the zoom a page is painted at.
// Sizes of the page are in twips, those of the view in pixels (15 twips are one pixel).

#include <QRect>
#include <QString>
#include <optional>

class Vorschauplan {
public:
    // 0 fits the page (or both pages) into the view, 1 shows one page at 75 %, 2 at 100 %.
    enum class Zoom { Einpassen = 0, Prozent75 = 1, Prozent100 = 2 };

    struct Knoepfe {
        bool weiter = false;
        bool zurueck = false;
        bool zweiSeiten = false;
        bool zoomRein = false;
        bool zoomRaus = false;
        QString zweiSeitenText;
        QString seitenText;  // "Page 2 of 5"
    };

    struct Anordnung {
        QRect erste;
        QRect zweite;  // empty when only one page is shown
        bool rollbalken = false;
        int hMax = 0;  // scroll ranges in pixels, 0..max
        int vMax = 0;
    };

    struct Rollen {
        int h = 0;
        int v = 0;
    };

    // The page size in twips and the document's page count (at least 1).
    Vorschauplan(int seitenBreite, int seitenHoehe, int seitenzahl);

    int seite() const { return m_seite; }
    int seitenzahl() const { return m_seitenzahl; }
    Zoom zoom() const { return m_zoom; }
    bool zweiSeiten() const { return m_zweiSeiten; }
    // True while the second picture shows a page (two pages at fit, and a page after p).
    bool zweiteSichtbar() const;

    void weiter();
    void zurueck();
    // Switches between one and two pages and returns to fit.
    void zweiSeitenUmschalten();
    void zoomRein();
    void zoomRaus();

    Knoepfe knoepfe() const;
    // Where the pages go in a view of the given size with the scroll bars at `rollen`.
    Anordnung anordnung(int sichtBreite, int sichtHoehe, Rollen rollen) const;
    // A left click at (x, y) of the view on the first page (or the second): zooms in one
    // level, with Shift out one level; the second page becomes the current page. Returns
    // the scroll positions that keep the clicked point where it was.
    Rollen klick(int x, int y, bool zweiteSeite, bool umschalt, int sichtBreite, int sichtHoehe,
                 Rollen rollen);

private:
    int m_breite;
    int m_hoehe;
    int m_seitenzahl;
    int m_seite = 1;
    Zoom m_zoom = Zoom::Einpassen;
    bool m_zweiSeiten = false;
};

// The zoom in whole percent at which a page of the given size (twips) is painted into a
// picture of the given size (twips): the smaller of the width and height ratios. Nothing is
// painted (nullopt) below 10 %.
std::optional<int> f_malzoom(int bildBreite, int bildHoehe, int seiteBreite, int seiteHoehe);
