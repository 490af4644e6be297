// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/Vorschauplan.h"

#include <algorithm>
#include <cmath>

namespace {
// Converts between view pixels and page twips; all layout arithmetic runs in twips and only the
// results go through px.
constexpr int kTwipsProPixel = 15;
constexpr int kRand = 100;          // twips around the pages
constexpr int kZwischenraum = 200;  // twips between two pages

// Rounds to the nearest pixel: the 100-twip margin becomes 6.67, so 7 pixels.
int px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsProPixel));
}
}  // namespace

// Each value is raised to at least 1, so the divisions by page width and height in anordnung stay
// finite and page numbers stay in 1..m_seitenzahl.
Vorschauplan::Vorschauplan(int seitenBreite, int seitenHoehe, int seitenzahl)
    : m_breite(std::max(1, seitenBreite)),
      m_hoehe(std::max(1, seitenHoehe)),
      m_seitenzahl(std::max(1, seitenzahl)) {}

bool Vorschauplan::zweiteSichtbar() const {
    // The second picture shows page m_seite + 1, so it is hidden on the last page and in either
    // zoomed level.
    return m_zweiSeiten && m_zoom == Zoom::Einpassen && m_seite < m_seitenzahl;
}

void Vorschauplan::weiter() {
    m_seite = std::min(m_seite + 1, m_seitenzahl);
}

void Vorschauplan::zurueck() {
    m_seite = std::max(m_seite - 1, 1);
}

void Vorschauplan::zweiSeitenUmschalten() {
    m_zweiSeiten = !m_zweiSeiten;
    // The zoomed levels show one page only, so switching always returns to fit.
    m_zoom = Zoom::Einpassen;
}

void Vorschauplan::zoomRein() {
    // Relies on the enum values 0, 1, 2 being in order; it steps one level and stops at 100 %.
    m_zoom = static_cast<Zoom>(std::min(static_cast<int>(m_zoom) + 1, 2));
}

void Vorschauplan::zoomRaus() {
    m_zoom = static_cast<Zoom>(std::max(static_cast<int>(m_zoom) - 1, 0));
}

Vorschauplan::Knoepfe Vorschauplan::knoepfe() const {
    Knoepfe k;
    k.weiter = m_seite < m_seitenzahl;
    k.zurueck = m_seite > 1;
    k.zweiSeiten = m_zoom == Zoom::Einpassen && m_seitenzahl > 1;
    k.zoomRein = m_zoom != Zoom::Prozent100;
    k.zoomRaus = m_zoom != Zoom::Einpassen;
    k.zweiSeitenText = m_zweiSeiten ? QStringLiteral("One Page") : QStringLiteral("Two Pages");
    k.seitenText = QStringLiteral("Page %1 of %2").arg(m_seite).arg(m_seitenzahl);
    return k;
}

Vorschauplan::Anordnung Vorschauplan::anordnung(int sichtBreite, int sichtHoehe,
                                                Rollen rollen) const {
    Anordnung a;
    const double sichtB = std::max(1, sichtBreite) * double{kTwipsProPixel};
    const double sichtH = std::max(1, sichtHoehe) * double{kTwipsProPixel};
    if (m_zoom == Zoom::Einpassen) {
        // Both pages count for the fit when two are switched on, also when the last page has
        // no neighbour: the current page keeps its size while paging.
        const int n = m_zweiSeiten && m_seitenzahl > 1 ? 2 : 1;
        const double frei = sichtB - 2 * kRand - (n - 1) * kZwischenraum;
        // Scale is the smaller of the width and height ratios, never negative; an 800 x 600 pixel
        // view is 12000 x 9000 twips, and one A4 page gives min(11800/11906, 8800/16837) ≈ 0.523,
        // a page of about 415 x 587 pixels.
        const double f =
            std::max(0.0, std::min(frei / (n * m_breite), (sichtH - 2 * kRand) / m_hoehe));
        const double b = m_breite * f;
        const double h = m_hoehe * f;
        const double gesamt = n * b + (n - 1) * kZwischenraum;
        // Centres the whole group of one or two pages, including the gap between them.
        const double links = (sichtB - gesamt) / 2;
        const double oben = (sichtH - h) / 2;
        a.erste = QRect(px(links), px(oben), px(b), px(h));
        if (zweiteSichtbar()) {
            a.zweite = QRect(px(links + b + kZwischenraum), px(oben), px(b), px(h));
        }
        return a;
    }
    const double f = m_zoom == Zoom::Prozent75 ? 0.75 : 1.0;
    const double b = m_breite * f;
    const double h = m_hoehe * f;
    a.rollbalken = true;
    // The range is how far page plus margins overflow the view; A4 at 100 % in an 800-pixel width
    // overflows by 11906 + 200 - 12000 = 106 twips, so 7 pixels.
    a.hMax = std::max(0, px(b + 2 * kRand - sichtB));
    a.vMax = std::max(0, px(h + 2 * kRand - sichtH));
    // A page narrower than the view stands in the middle; a larger one moves with the bars.
    const int links =
        a.hMax > 0 ? px(kRand) - std::clamp(rollen.h, 0, a.hMax) : px((sichtB - b) / 2);
    const int oben =
        a.vMax > 0 ? px(kRand) - std::clamp(rollen.v, 0, a.vMax) : px((sichtH - h) / 2);
    a.erste = QRect(links, oben, px(b), px(h));
    return a;
}

Vorschauplan::Rollen Vorschauplan::klick(int x, int y, bool zweiteSeite, bool umschalt,
                                         int sichtBreite, int sichtHoehe, Rollen rollen) {
    // Laid out as it stands before the zoom changes, with the current scroll positions, to locate
    // the clicked point on the page.
    const Anordnung vorher = anordnung(sichtBreite, sichtHoehe, rollen);
    const QRect seite = zweiteSeite ? vorher.zweite : vorher.erste;
    // Empty when the clicked page is not shown, for example a second page at a zoomed level;
    // nothing changes then.
    if (seite.isEmpty()) {
        return rollen;
    }
    // The clicked point as a fraction of the page.
    const double fx = std::clamp(double(x - seite.left()) / seite.width(), 0.0, 1.0);
    const double fy = std::clamp(double(y - seite.top()) / seite.height(), 0.0, 1.0);
    if (zweiteSeite) {
        // The second page becomes current first, so after zooming in the single page shown is the
        // one clicked.
        weiter();
        zoomRein();
    } else if (umschalt) {
        zoomRaus();
    } else {
        zoomRein();
    }
    // With the bars at 0 the page stands at its unscrolled position, from which the needed scroll
    // amount is measured.
    const Anordnung nachher = anordnung(sichtBreite, sichtHoehe, {0, 0});
    if (!nachher.rollbalken) {
        return {0, 0};
    }
    // With the bars at 0 the page stands at nachher.erste; move it so that the point is
    // again under the mouse.
    const int h = nachher.erste.left() + static_cast<int>(fx * nachher.erste.width()) - x;
    const int v = nachher.erste.top() + static_cast<int>(fy * nachher.erste.height()) - y;
    return {std::clamp(h, 0, nachher.hMax), std::clamp(v, 0, nachher.vMax)};
}

std::optional<int> f_malzoom(int bildBreite, int bildHoehe, int seiteBreite, int seiteHoehe) {
    if (seiteBreite <= 0 || seiteHoehe <= 0 || bildBreite <= 0 || bildHoehe <= 0) {
        return std::nullopt;
    }
    // The 100LL product avoids int overflow; integer division truncates, so a picture 6000 twips
    // tall for a 16837-twip page gives 35.
    const int hoehe = static_cast<int>(100LL * bildHoehe / seiteHoehe);
    const int breite = static_cast<int>(100LL * bildBreite / seiteBreite);
    const int zoom = std::min(hoehe, breite);
    if (zoom < 10) {
        return std::nullopt;
    }
    return zoom;
}
