// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/fenster/Vorschauseite.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/Vorschauplan.h"
#include "editor/fenster/Seitenlayout.h"
#include "ui/Twips.h"

Vorschauseite::Vorschauseite(QWidget* eltern) : QWidget(eltern) {
    setCursor(Qt::PointingHandCursor);
}

// The layout is not owned here; the caller keeps it alive while it is set. update() schedules a
// repaint.
void Vorschauseite::setSeite(const Seitenlayout* layout, int seite) {
    m_layout = layout;
    m_seite = seite;
    update();
}

// The zoom comes from f_malzoom, given the widget size in twips and the paper size; nullopt when
// there is no layout or when f_malzoom gives none.
std::optional<int> Vorschauseite::malzoom() const {
    if (m_layout == nullptr) {
        return std::nullopt;
    }
    return f_malzoom(pixelZuTwips(width()), pixelZuTwips(height()), m_layout->seite().breite,
                     m_layout->seite().hoehe);
}

void Vorschauseite::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    // The -1 keeps the right and bottom edges of the border inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const auto zoom = malzoom();
    // The paper and border are always painted; the page itself only with a layout, a page from 1
    // and a zoom.
    if (m_layout == nullptr || m_seite < 1 || !zoom) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Seitenwerte& s = m_layout->seite();
    // The sheet at the page-painting zoom, from the top-left corner of the picture.
    const double f = *zoom / 100.0 / kTwipsJePixel;
    m_layout->seiteMalen(p, m_seite, QRectF(0, 0, s.breite * f, s.hoehe * f));
}

void Vorschauseite::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // The position is in the picture's own coordinates; the preview adds the picture's offset.
        emit geklickt(e->position().toPoint(), (e->modifiers() & Qt::ShiftModifier) != 0);
    }
}
