// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QStringList>

#include "media/Multimediaplan.h"
#include "tasks/Aufgabenzeile.h"

TEST(Multimediaplan, AktivUndSichtbar) {
    Aufgabenzeile z;
    z.bild[0] = "a.png";
    z.wave = "ton.wav";
    z.hypertextpfad = "https://example.invalid";
    z.schluessel = "000100001";
    auto p = f_multimediaplan(z, true);
    EXPECT_TRUE(p.aktiv[0]);
    EXPECT_FALSE(p.aktiv[1]);
    EXPECT_TRUE(p.aktiv[3]);
    EXPECT_TRUE(p.aktiv[10]);
    EXPECT_FALSE(p.aktivSetzen[9]);  // "Notiz" is not touched
    EXPECT_FALSE(p.aktivSetzen[11]);
    EXPECT_TRUE(p.bildDruckenAktiv);
    EXPECT_FALSE(p.sichtbar[3]);  // "1" at position 4 hides "Ton"
    EXPECT_TRUE(p.sichtbar[0]);
    EXPECT_FALSE(p.sichtbar[10]);    // position 9 hides "URL"
    p = f_multimediaplan(z, false);  // answered: visibility stays
    EXPECT_FALSE(p.sichtbarSetzen[3]);
}

namespace {
// The buttons a plan sets visible, by caption.
QStringList sichtbar(const Multimediaplan& p) {
    QStringList l;
    for (std::size_t i = 0; i < p.sichtbar.size(); ++i) {
        if (p.sichtbarSetzen[i] && p.sichtbar[i]) {
            l << QString::fromLatin1(kMultimediaTitel[i]);
        }
    }
    return l;
}
}  // namespace

TEST(Multimediaplan, LeisteBeimLadenUndNachDerAuswertung) {
    const QStringList bis3 = {"Bild 1", "Bild 2", "Bild 3", "Ton", "Video", "HTML", "Ani"};
    struct Fall {
        Fenster fenster;
        int typ;
        QStringList beimLaden;
        QStringList nachAuswertung;
    };
    const Fall faelle[] = {
        {Fenster::Lernen, 0, bis3 + QStringList{"Notiz", "URL", "Formeln"},
         bis3 + QStringList{"Tip", "Notiz", "URL"}},
        {Fenster::Pruefung, 0, bis3 + QStringList{"URL"}, bis3 + QStringList{"CAD", "URL"}},
        {Fenster::Schwer, 4, bis3 + QStringList{"URL"}, bis3 + QStringList{"CAD", "URL"}},
        // Only a database of type 48 shows "CAD" in the exam windows from the start.
        {Fenster::Schwer, 48, bis3 + QStringList{"CAD", "URL"}, bis3 + QStringList{"CAD", "URL"}},
        {Fenster::Lernen, 48, bis3 + QStringList{"Notiz", "URL", "Formeln"},
         bis3 + QStringList{"Tip", "Notiz", "URL"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.fenster) * 1000 + f.typ);
        const Multimediaplan laden = f_leisteBeimLaden(f.fenster, static_cast<Datenbanktyp>(f.typ));
        EXPECT_EQ(sichtbar(laden), f.beimLaden);
        // Every button of the window is set; only "Notiz" and "Formeln" are enabled.
        const int n = f_medienknoepfe(f.fenster);
        EXPECT_EQ(n, f.fenster == Fenster::Lernen ? 12 : 11);
        for (int i = 0; i < kMedienknoepfe; ++i) {
            const auto k = static_cast<Medienknopf>(i);
            EXPECT_EQ(laden.sichtbarSetzen[static_cast<std::size_t>(i)], i < n) << i;
            EXPECT_EQ(laden.aktivSetzen[static_cast<std::size_t>(i)], i < n) << i;
            EXPECT_EQ(laden.istAktiv(k),
                      i < n && (k == Medienknopf::Notiz || k == Medienknopf::Formeln))
                << i;
        }
        const Multimediaplan nach = f_leisteNachAuswertung(f.fenster);
        EXPECT_EQ(sichtbar(nach), f.nachAuswertung);
        // Up to "URL" every button is set, hidden or shown; enabling stays as it is.
        for (int i = 0; i < kMedienknoepfe; ++i) {
            EXPECT_EQ(nach.sichtbarSetzen[static_cast<std::size_t>(i)], i <= 10) << i;
            EXPECT_FALSE(nach.aktivSetzen[static_cast<std::size_t>(i)]) << i;
        }
    }
}
