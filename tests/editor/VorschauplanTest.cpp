// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include "editor/Vorschauplan.h"

namespace {
constexpr int kA4B = 11906;
constexpr int kA4H = 16837;
constexpr int kSichtB = 800;  // 12000 twips
constexpr int kSichtH = 600;  // 9000 twips
using Zoom = Vorschauplan::Zoom;

struct Zustand {
    bool weiter, zurueck, zweiSeiten, zoomRein, zoomRaus;
    const char* seite;
};

void erwarte(const Vorschauplan& p, const Zustand& z) {
    const Vorschauplan::Knoepfe k = p.knoepfe();
    EXPECT_EQ(k.weiter, z.weiter);
    EXPECT_EQ(k.zurueck, z.zurueck);
    EXPECT_EQ(k.zweiSeiten, z.zweiSeiten);
    EXPECT_EQ(k.zoomRein, z.zoomRein);
    EXPECT_EQ(k.zoomRaus, z.zoomRaus);
    EXPECT_EQ(k.seitenText, QString::fromLatin1(z.seite));
}
}  // namespace

TEST(Vorschauplan, EineSeiteSperrtBlaetternUndZweiSeiten) {
    Vorschauplan p(kA4B, kA4H, 1);
    erwarte(p, {false, false, false, true, false, "Page 1 of 1"});
    p.weiter();
    p.zurueck();
    EXPECT_EQ(p.seite(), 1);
}

TEST(Vorschauplan, KnoepfeFolgenSeiteUndZoom) {
    Vorschauplan p(kA4B, kA4H, 3);
    erwarte(p, {true, false, true, true, false, "Page 1 of 3"});
    EXPECT_EQ(p.knoepfe().zweiSeitenText, QStringLiteral("Two Pages"));
    p.weiter();
    erwarte(p, {true, true, true, true, false, "Page 2 of 3"});
    p.weiter();
    p.weiter();  // beyond the last page: stays
    erwarte(p, {false, true, true, true, false, "Page 3 of 3"});

    // Zooming in stops at 100 %, out at fit; "Two Pages" only at fit.
    p.zoomRein();
    erwarte(p, {false, true, false, true, true, "Page 3 of 3"});
    p.zoomRein();
    p.zoomRein();
    EXPECT_EQ(p.zoom(), Zoom::Prozent100);
    erwarte(p, {false, true, false, false, true, "Page 3 of 3"});
    p.zoomRaus();
    p.zoomRaus();
    p.zoomRaus();
    EXPECT_EQ(p.zoom(), Zoom::Einpassen);

    // "Two Pages" returns to fit and names the other mode.
    p.zoomRein();
    p.zweiSeitenUmschalten();
    EXPECT_EQ(p.zoom(), Zoom::Einpassen);
    EXPECT_TRUE(p.zweiSeiten());
    EXPECT_EQ(p.knoepfe().zweiSeitenText, QStringLiteral("One Page"));
    EXPECT_FALSE(p.zweiteSichtbar());  // the last page has no neighbour
    p.zurueck();
    EXPECT_TRUE(p.zweiteSichtbar());
    p.zweiSeitenUmschalten();
    EXPECT_FALSE(p.zweiteSichtbar());
}

TEST(Vorschauplan, EinpassenMitRandUndZwischenraum) {
    Vorschauplan p(kA4B, kA4H, 2);
    // One page: 100 twips above and below, centred across.
    Vorschauplan::Anordnung a = p.anordnung(kSichtB, kSichtH, {});
    EXPECT_EQ(a.erste, QRect(193, 7, 415, 587));
    EXPECT_TRUE(a.zweite.isEmpty());
    EXPECT_FALSE(a.rollbalken);
    // Two pages side by side: 100 twips at the sides, 200 between them.
    p.zweiSeitenUmschalten();
    a = p.anordnung(kSichtB, kSichtH, {});
    EXPECT_EQ(a.erste, QRect(7, 27, 387, 547));
    EXPECT_EQ(a.zweite, QRect(407, 27, 387, 547));
    // Proportions are kept in every view.
    for (const QSize sicht : {QSize(300, 900), QSize(1200, 200), QSize(2000, 2000)}) {
        const auto b = p.anordnung(sicht.width(), sicht.height(), {});
        EXPECT_GE(b.erste.left(), 0);
        EXPECT_LE(b.zweite.right(), sicht.width());
        EXPECT_NEAR(double(b.erste.height()) / b.erste.width(), double(kA4H) / kA4B, 0.02);
    }
    // A view too small for the margins shows empty pages, never negative ones.
    const auto winzig = p.anordnung(1, 1, {});
    EXPECT_GE(winzig.erste.width(), 0);
    EXPECT_GE(winzig.erste.height(), 0);
}

TEST(Vorschauplan, ZoomstufenMitRollbalken) {
    Vorschauplan p(kA4B, kA4H, 2);
    p.zweiSeitenUmschalten();
    p.zoomRein();  // 75 %: one page even with two switched on
    Vorschauplan::Anordnung a = p.anordnung(kSichtB, kSichtH, {0, 0});
    EXPECT_TRUE(a.rollbalken);
    EXPECT_TRUE(a.zweite.isEmpty());
    EXPECT_EQ(a.erste.size(), QSize(595, 842));
    EXPECT_EQ(a.hMax, 0);    // narrower than the view: centred, nothing to scroll
    EXPECT_EQ(a.vMax, 255);  // page + 200 twips - view
    EXPECT_EQ(a.erste.left(), 102);
    EXPECT_EQ(a.erste.top(), 7);
    EXPECT_EQ(p.anordnung(kSichtB, kSichtH, {0, 100}).erste.top(), -93);
    EXPECT_EQ(p.anordnung(kSichtB, kSichtH, {0, 9999}).erste.top(), 7 - 255);  // clamped

    p.zoomRein();  // 100 %
    a = p.anordnung(kSichtB, kSichtH, {3, 0});
    EXPECT_EQ(a.erste.size(), QSize(794, 1122));
    EXPECT_EQ(a.hMax, 7);
    EXPECT_EQ(a.vMax, 536);
    EXPECT_EQ(a.erste.left(), 7 - 3);
}

TEST(Vorschauplan, KlickZoomtUndBehaeltDieStelle) {
    Vorschauplan p(kA4B, kA4H, 3);
    const QRect vorher = p.anordnung(kSichtB, kSichtH, {}).erste;
    const QPoint klick = vorher.topLeft() + QPoint(vorher.width() / 2, vorher.height() * 3 / 4);
    const double fx = double(klick.x() - vorher.left()) / vorher.width();
    const double fy = double(klick.y() - vorher.top()) / vorher.height();

    Vorschauplan::Rollen r = p.klick(klick.x(), klick.y(), false, false, kSichtB, kSichtH, {});
    EXPECT_EQ(p.zoom(), Zoom::Prozent75);
    EXPECT_GT(r.v, 0);
    QRect nachher = p.anordnung(kSichtB, kSichtH, r).erste;
    EXPECT_NEAR(nachher.left() + fx * nachher.width(), klick.x(), 2);
    EXPECT_NEAR(nachher.top() + fy * nachher.height(), klick.y(), 2);

    r = p.klick(klick.x(), klick.y(), false, false, kSichtB, kSichtH, r);
    EXPECT_EQ(p.zoom(), Zoom::Prozent100);
    nachher = p.anordnung(kSichtB, kSichtH, r).erste;
    EXPECT_NEAR(nachher.top() + fy * nachher.height(), klick.y(), 2);

    // With Shift out again, back to fit without scrolling.
    p.klick(klick.x(), klick.y(), false, true, kSichtB, kSichtH, r);
    r = p.klick(klick.x(), klick.y(), false, true, kSichtB, kSichtH, r);
    EXPECT_EQ(p.zoom(), Zoom::Einpassen);
    EXPECT_EQ(r.h, 0);
    EXPECT_EQ(r.v, 0);

    // A click on the second page makes it the current page and zooms in.
    p.zweiSeitenUmschalten();
    const QRect zweite = p.anordnung(kSichtB, kSichtH, {}).zweite;
    p.klick(zweite.center().x(), zweite.center().y(), true, false, kSichtB, kSichtH, {});
    EXPECT_EQ(p.seite(), 2);
    EXPECT_EQ(p.zoom(), Zoom::Prozent75);
}

TEST(Vorschauplan, Malzoom) {
    struct Fall {
        int bildB, bildH;
        std::optional<int> zoom;
    };
    const Fall faelle[] = {
        {5955, 8418, 49},  // the smaller ratio, whole percent
        {11906, 16837, 100},
        {2400, 16837, 20},            // the width ratio is smaller
        {1190, 16837, std::nullopt},  // below 10 % nothing is painted
        {11906, 1600, std::nullopt},  // also when the height ratio is the small one
        {0, 500, std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_malzoom(f.bildB, f.bildH, kA4B, kA4H), f.zoom) << f.bildB << " x " << f.bildH;
    }
    EXPECT_EQ(f_malzoom(100, 100, 0, 0), std::nullopt);
}
