// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/Notengrafik.h"

#include <QLabel>
#include <QPainter>

namespace {
// The chart's scale: the bars stand on the line 107 and are at most 100 high.
constexpr double kGrundlinie = 107;
// The drawing height is split into 115 units; with the base line at 107, eight units remain below
// it before the grade labels.
constexpr double kSkalaHoehe = 115;
constexpr int kUnten = 28;  // room for the grades
constexpr int kLinks = 70;  // room for "Noten:"
}  // namespace

// Label 0 holds "Noten:", labels 1 to 5 the grades under the bars; resizeEvent places them.
Notengrafik::Notengrafik(QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("Picture1"));
    setFrameShape(QFrame::Box);
    setMinimumSize(360, 240);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label3_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        m_label[static_cast<std::size_t>(i)] = l;
    }
    m_label[0]->setText(QStringLiteral("Noten:"));
}

// Labels 1 to 5 take the grades of the first five bars; with fewer bars the rest are blanked.
// update() schedules a repaint with the new bars.
void Notengrafik::setzen(const std::vector<Notenbalken>& balken) {
    m_balken = balken;
    for (int i = 1; i <= 5; ++i) {
        const std::size_t n = static_cast<std::size_t>(i - 1);
        m_label[static_cast<std::size_t>(i)]->setText(n < balken.size() ? balken[n].note
                                                                        : QString());
    }
    update();
}

// Clearing is setzen with no bars: every grade label goes blank and only the grid is painted.
void Notengrafik::leeren() {
    setzen({});
}

// Each of five columns is (width - 80) / 5 wide and the bar fills its middle 60 %. At 360 x 240:
// column 56 px, unit 202 / 115 ≈ 1.76 px, so bar 0 starts at x = 81.2, is 33.6 wide, its top at 10
// + oben × 1.76.
QRectF Notengrafik::balkenRechteck(int i) const {
    const double hoehe = height() - kUnten - 10;
    const double einheit = hoehe / kSkalaHoehe;
    const double breite = (width() - kLinks - 10) / 5.0;
    const Notenbalken& b = m_balken[static_cast<std::size_t>(i)];
    return {kLinks + i * breite + breite * 0.2, 10 + b.oben * einheit, breite * 0.6,
            b.hoehe * einheit};
}

// The grade labels sit in the bottom 28 px strip, each as wide as a bar column, so every grade
// stays under its bar.
void Notengrafik::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    const double breite = (width() - kLinks - 10) / 5.0;
    m_label[0]->setGeometry(4, height() - kUnten, kLinks - 8, kUnten - 4);
    for (int i = 1; i <= 5; ++i) {
        m_label[static_cast<std::size_t>(i)]->setGeometry(
            static_cast<int>(kLinks + (i - 1) * breite), height() - kUnten,
            static_cast<int>(breite), kUnten - 4);
    }
}

// Grid and base line use the same unit as balkenRechteck. At height 240 the base line lies at 10 +
// 107 × 1.76 ≈ 198 px and the 100 % line about 176 px above it.
void Notengrafik::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double einheit = (height() - kUnten - 10) / kSkalaHoehe;
    const double linie = 10 + kGrundlinie * einheit;
    // Grid lines every 25 percent.
    for (int prozent = 25; prozent <= 100; prozent += 25) {
        const double y = linie - prozent * einheit;
        p.setPen(QPen(QColor(0xDD, 0xE3, 0xEA), 1));
        p.drawLine(QPointF(kLinks, y), QPointF(width() - 10, y));
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(QRectF(4, y - 8, kLinks - 10, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(prozent));
    }
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawLine(QPointF(kLinks, linie), QPointF(width() - 10, linie));
    // The first bar is drawn darker than the rest; each bar's percent is centred just above its
    // top.
    for (int i = 0; i < static_cast<int>(m_balken.size()); ++i) {
        const QRectF r = balkenRechteck(i);
        p.fillRect(r, i == 0 ? QColor(0x2E, 0x6D, 0xB4) : QColor(0x8F, 0xB3, 0xDC));
        p.setPen(Qt::black);
        p.drawText(QRectF(r.left() - 10, r.top() - 18, r.width() + 20, 16), Qt::AlignCenter,
                   QStringLiteral("%1 %").arg(m_balken[static_cast<std::size_t>(i)].prozent));
    }
}
