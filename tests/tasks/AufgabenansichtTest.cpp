// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include "tasks/Anzeigeplan.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Zufall.h"

namespace {

Anzeigeplan plan(Grundtyp typ) {
    Aufgabenzeile z;
    z.grundtyp = typ;
    z.antwort = {"V", "A", "W", "Ohm", "s"};
    z.ergebnis = {1, 2, 3, 4, 5};
    Anzeigeflags flags;
    Zufall zufall{1};
    return f_anzeigeplan(z, Fenster::Lernen, flags, Datenbanktyp::MitAntwortfeld, zufall);
}

}  // namespace

// A desktop with a large font (144 or 192 dpi without scaling): the answer rows grow with the
// font instead of clipping their text, and every column of the heading stays in sight, above
// the rows.
TEST(Aufgabenansicht, ZeilenUndUeberschriftWachsenMitDerSchrift) {
    for (const int punkte : {9, 14, 19}) {
        for (const Grundtyp typ : {Grundtyp::Rechnen, Grundtyp::Kurzantwort, Grundtyp::Formel}) {
            SCOPED_TRACE(testing::Message() << punkte << " pt, Typ " << static_cast<int>(typ));
            Aufgabenansicht a;
            QFont f = a.font();
            f.setPointSize(punkte);
            a.setFont(f);
            a.resize(800, 560);
            a.anwenden(plan(typ), false);

            const QLineEdit* ersteZeile = a.textBox(0);
            ASSERT_TRUE(ersteZeile->isVisibleTo(&a));
            int unterKopf = 0;
            for (const QLabel* kopf : {a.ueberschrift(), a.ueberschrift2()}) {
                if (!kopf->isVisibleTo(&a) || kopf->text().isEmpty()) {
                    continue;
                }
                EXPECT_GE(kopf->height(), kopf->heightForWidth(kopf->width()))
                    << kopf->text().toStdString();
                EXPECT_GE(kopf->width(), 1);
                EXPECT_LE(kopf->geometry().right(), a.zeilenBereich()->width());
                unterKopf = std::max(unterKopf, kopf->geometry().bottom());
            }
            EXPECT_LT(unterKopf, ersteZeile->y());
            for (int i = 0; i < kAntwortzeilen; ++i) {
                for (const QLineEdit* box : {a.textBox(i), a.wertBox(i)}) {
                    if (!box->isVisibleTo(&a)) {
                        continue;
                    }
                    EXPECT_GE(box->height(), box->sizeHint().height()) << i;
                    if (i > 0) {
                        EXPECT_GE(box->y(), a.textBox(i - 1)->geometry().bottom()) << i;
                    }
                }
            }
            // The last row is inside the view: it scrolls rather than cut rows off.
            EXPECT_LE(a.zeilenBereich()->y() + a.textBox(4)->geometry().bottom(),
                      a.minimumHeight());
        }
    }
    // The calculation heading keeps both its columns.
    Aufgabenansicht a;
    a.anwenden(plan(Grundtyp::Rechnen), false);
    EXPECT_EQ(a.ueberschrift()->text(), "Ergebnis");
    EXPECT_EQ(a.ueberschrift2()->text(), "Faktor *  Einheit");
    EXPECT_GE(a.ueberschrift2()->x(), a.wertBox(0)->geometry().right());
}
