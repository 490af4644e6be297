// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The learning statistics in the selector panel: "Statistik" fills the grid, "Statistik
// löschen" resets the counters after asking.

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "learn/Lernstatistik.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Dialoge.h"
#include "ui/Twips.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
}  // namespace

// Builds the grid hidden, with ten rows and five columns, no editing, no selection and no focus,
// then hands it to the caller to place.
QTableWidget* Formlernen::statistikAnlegen(QWidget* eltern) {
    m_statistik = new QTableWidget(10, 5, eltern);
    m_statistik->setObjectName(QStringLiteral("gridstatistik"));
    m_statistik->setHorizontalHeaderLabels({QStringLiteral("Thema"), QStringLiteral("Gesamt"),
                                            QStringLiteral("Gelöst"), QStringLiteral("Falsch"),
                                            QStringLiteral("Wissen")});
    m_statistik->verticalHeader()->hide();
    m_statistik->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_statistik->setSelectionMode(QAbstractItemView::NoSelection);
    m_statistik->setFocusPolicy(Qt::NoFocus);
    // Widths in twips, converted to pixels: 1800 for the topic, 800 for each count and 1400 for
    // the knowledge column.
    const int breiten[5] = {1800, 800, 800, 800, 1400};
    for (int s = 0; s < 5; ++s) {
        m_statistik->setColumnWidth(s, twipsZuPixel(breiten[s]));
    }
    // All ten areas at once, without scrolling.
    const int zeile = m_statistik->fontMetrics().height() + 6;
    m_statistik->verticalHeader()->setDefaultSectionSize(zeile);
    // The minimum height is the header, plus ten rows, plus the frame on both sides. For example,
    // a 14-pixel font gives 20-pixel rows, so the rows alone take 200 pixels.
    m_statistik->setMinimumHeight(m_statistik->horizontalHeader()->sizeHint().height() +
                                  10 * zeile + 2 * m_statistik->frameWidth());
    m_statistik->hide();
    return m_statistik;
}

// Empties every cell, then writes one grid row per entry f_statistik returns for the current main
// area; grid rows with no entry stay blank. It throws Fehler when no database is open, so every
// caller catches it.
void Formlernen::statistikFuellen() {
    m_statistik->clearContents();
    Database* db = m_sitzung.datenbank();
    if (db == nullptr) {
        throw Fehler(QStringLiteral("Es ist keine Datenbank geöffnet."));
    }
    const auto zeilen = f_statistik(*db, m_st.themen.s_hauptgebiet);
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const Statistikzeile& z = zeilen[static_cast<std::size_t>(i)];
        const QString texte[5] = {z.thema, QString::number(z.gesamt), QString::number(z.geloest),
                                  QString::number(z.falsch), z.wissen};
        for (int s = 0; s < 5; ++s) {
            auto* zelle = new QTableWidgetItem(texte[s]);
            // Columns 1 to 3 hold counts and are right-aligned; topic and knowledge keep the
            // default alignment.
            if (s >= 1 && s <= 3) {
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            m_statistik->setItem(i, s, zelle);
        }
    }
    // The topic column is as wide as the classic grid's, or as its longest name.
    m_statistik->resizeColumnToContents(0);
    // For example, names shorter than 1800 twips still leave the column at the 1800-twip width.
    m_statistik->setColumnWidth(0, std::max(m_statistik->columnWidth(0), twipsZuPixel(1800)));
}

// If filling fails, the error is shown and the panel stays as it was. Otherwise keywords, tree and
// tours give way to filter and grid, and deleting becomes possible.
void Formlernen::statistikZeigen() {
    try {
        statistikFuellen();
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return;
    }
    m_stichworte->hide();
    m_baum->hide();
    m_touren->hide();
    m_filter->show();
    m_statistik->show();
    m_statistikLoeschen->setEnabled(true);
}

// Stops when the learner answers no. After deleting, the button is disabled and the grid is
// refilled with the reset counters. If the database is missing or deletion fails, the message
// appears and the button stays enabled.
void Formlernen::statistikLoeschen() {
    if (!m_dialoge.frage(kStatistikLoeschenFrage, QStringLiteral("Achtung"))) {
        return;
    }
    try {
        Database* db = m_sitzung.datenbank();
        if (db == nullptr) {
            throw Fehler(QStringLiteral("Es ist keine Datenbank geöffnet."));
        }
        f_statistikLoeschen(*db);
        m_statistikLoeschen->setEnabled(false);
        statistikFuellen();
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
    }
}
