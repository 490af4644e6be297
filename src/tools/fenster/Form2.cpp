// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Form2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/fenster/UpDown.h"

namespace {

// Unpacks a colour value stored with red in the lowest byte, green in the next and blue in the
// third; for example 0x0000FF gives QColor(255, 0, 0).
QColor farbe(const Farbeintrag& e) {
    const unsigned int bgr = f_farbwert(e);
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A resistor with the rings as they are set; a ring set to "Kein Ring" is not drawn.
class Widerstandsbild : public QWidget {
public:
    // The fixed 260 x 90 size matches the coordinates paintEvent draws with: the lead runs across
    // the full width at y 45.
    explicit Widerstandsbild(QWidget* eltern) : QWidget(eltern) { setFixedSize(260, 90); }
    // Stores the colours and the drawn flags, then schedules a repaint.
    void setzen(const std::array<QColor, 5>& farben, const std::array<bool, 5>& da) {
        m_farben = farben;
        m_da = da;
        update();
    }

protected:
    // Draws in layers: the lead first, then the body over it, then the rings over the body.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 3));
        p.drawLine(0, 45, 260, 45);
        const QRectF koerper(40, 20, 180, 50);
        p.setPen(QPen(QColor(0x8a, 0x6d, 0x3b), 1.5));
        p.setBrush(QColor(0xe8, 0xd3, 0xa0));
        p.drawRoundedRect(koerper, 18, 18);
        // The x positions of the five rings. The first four are 24 px apart; the fifth at 182
        // stands apart as the tolerance ring. Each ring is 12 px wide, so the last one ends at
        // 194, inside the body, which runs from 40 to 220.
        const double lagen[] = {62, 86, 110, 134, 182};
        for (std::size_t k = 0; k < 5; ++k) {
            if (m_da[k]) {
                p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
                p.setBrush(m_farben[k]);
                // The ring spans y 21 to 69, one pixel inside the body's edges at 20 and 70.
                p.drawRect(QRectF(lagen[k], 21, 12, 48));
            }
        }
    }

private:
    // Both arrays start cleared, so no ring is drawn until the first setzen call.
    std::array<QColor, 5> m_farben{};
    std::array<bool, 5> m_da{};
};

}  // namespace

// Builds the picture, five ring rows and the formula labels, and connects every ring to
// decodieren. A final decodieren call fills all the labels for the starting rings.
Form2::Form2(const Farbtabelle& farbtabelle, Rueckgabe rueckgabe, QWidget* eltern)
    : Werkzeugfenster(std::move(rueckgabe), eltern), m_farbtabelle(farbtabelle) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Widerstands-Farbcode"));

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(14, 12, 14, 14);
    spalte->setSpacing(12);
    m_bild = new Widerstandsbild(mitte);
    spalte->addWidget(m_bild, 0, Qt::AlignHCenter);

    auto* ringe = new QGridLayout();
    ringe->setHorizontalSpacing(10);
    const char* const titel[] = {"Ring 1", "Ring 2", "Ring 3", "Ring 4 (optional)", "Toleranz"};
    // Ring 3 starts at brown, so that the opening state (1, 1, x10: 110 Ohm) is what the
    // rings say.
    const int bereiche[5][3] = {{1, 9, 1}, {0, 9, 1}, {0, 11, 1}, {0, 12, 12}, {0, 12, 12}};
    for (int k = 0; k < 5; ++k) {
        const auto r = static_cast<std::size_t>(k);
        auto* l = new QLabel(QString::fromUtf8(titel[k]), mitte);
        l->setObjectName(QStringLiteral("Label1%1").arg(k));
        m_ringe[r] = new UpDown(mitte);
        m_ringe[r]->setObjectName(QStringLiteral("UpDown1%1").arg(k));
        m_ringe[r]->setRange(bereiche[k][0], bereiche[k][1]);
        m_ringe[r]->setValue(bereiche[k][2]);
        m_ringfelder[r] = new QLabel(mitte);
        m_ringfelder[r]->setObjectName(QStringLiteral("Labelring%1").arg(k));
        m_ringfelder[r]->setAutoFillBackground(true);
        m_ringfelder[r]->setFrameShape(QFrame::Box);
        m_ringfelder[r]->setFixedSize(120, 24);
        m_ringfelder[r]->setAlignment(Qt::AlignCenter);
        ringe->addWidget(l, k, 0);
        ringe->addWidget(m_ringe[r], k, 1);
        ringe->addWidget(m_ringfelder[r], k, 2);
        // Any change to a ring decodes all five rings together.
        connect(m_ringe[r], &UpDown::valueChanged, this, &Form2::decodieren);
    }
    ringe->setColumnStretch(3, 1);
    spalte->addLayout(ringe);

    for (int i = 0; i < 10; ++i) {
        m_ziffern[static_cast<std::size_t>(i)] = new QLabel(mitte);
        m_ziffern[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Ziffer%1").arg(i));
    }
    // Only these two labels have fixed text; decodieren sets all the others.
    m_ziffern[4]->setText(QStringLiteral("*10"));
    m_ziffern[5]->setText(QStringLiteral("="));
    QFont gross = m_ziffern[0]->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    for (int i : {0, 1, 2, 4, 5, 6}) {
        m_ziffern[static_cast<std::size_t>(i)]->setFont(gross);
    }
    // The exponent uses 0.65 of the large font and is top-aligned beside "*10" in the inner
    // layout, so it reads as a superscript.
    QFont hoch = gross;
    hoch.setPointSizeF(gross.pointSizeF() * 0.65);
    m_ziffern[3]->setFont(hoch);
    auto* formel = new QHBoxLayout();
    formel->setSpacing(6);
    for (int i : {0, 1, 2}) {
        formel->addWidget(m_ziffern[static_cast<std::size_t>(i)], 0, Qt::AlignBottom);
    }
    // "*10" with its exponent raised right after it.
    auto* potenz = new QHBoxLayout();
    potenz->setSpacing(1);
    potenz->addWidget(m_ziffern[4], 0, Qt::AlignBottom);
    potenz->addWidget(m_ziffern[3], 0, Qt::AlignTop);
    formel->addLayout(potenz);
    formel->addSpacing(8);
    formel->addWidget(m_ziffern[5], 0, Qt::AlignBottom);
    formel->addWidget(m_ziffern[6], 0, Qt::AlignBottom);
    formel->addStretch(1);
    spalte->addLayout(formel);
    for (int i : {7, 8, 9}) {
        spalte->addWidget(m_ziffern[static_cast<std::size_t>(i)]);
    }
    spalte->addStretch(1);
    setCentralWidget(mitte);
    decodieren();
}

void Form2::decodieren() {
    Farbcode::Ringe werte{};
    for (std::size_t k = 0; k < 5; ++k) {
        werte[k] = m_ringe[k]->value();
    }
    const Farbcode::Anzeige a = Farbcode::f_farbcode(m_farbtabelle, werte);
    std::array<QColor, 5> farben{};
    std::array<bool, 5> da{};
    for (std::size_t k = 0; k < 5; ++k) {
        // When the decoder returns a different value for a ring, the new value is written back
        // with signals blocked. Without the blocker, setValue would re-enter decodieren from
        // inside this loop.
        if (a.ringe[k] != werte[k]) {
            // The decoding moved this ring; its handler would come to the same result.
            const QSignalBlocker stumm(m_ringe[k]);
            m_ringe[k]->setValue(a.ringe[k]);
        }
        // The colour is looked up even for kKeinRing. Only the picture leaves such a ring out; the
        // ring field still shows a colour and a name.
        const Farbeintrag& e = m_farbtabelle[static_cast<std::size_t>(a.farben[k])];
        farben[k] = farbe(e);
        da[k] = a.farben[k] != Farbcode::kKeinRing;
        QPalette p = m_ringfelder[k]->palette();
        p.setColor(QPalette::Window, farben[k]);
        // Dark backgrounds get white text. Pure yellow (255, 255, 0) has lightness (255 + 0) / 2 =
        // 127, which is at least 110, so it gets black text.
        p.setColor(QPalette::WindowText, farben[k].lightness() < 110 ? Qt::white : Qt::black);
        m_ringfelder[k]->setPalette(p);
        m_ringfelder[k]->setText(a.namen[k]);
    }
    // The cast holds because the constructor always creates m_bild as a Widerstandsbild.
    static_cast<Widerstandsbild*>(m_bild)->setzen(farben, da);
    // The first four labels hold the three digits and the exponent.
    for (std::size_t i = 0; i < 4; ++i) {
        m_ziffern[i]->setText(a.ziffern[i]);
    }
    // The third digit is hidden when the decoding reports that there is none.
    m_ziffern[2]->setVisible(a.dritteZiffer);
    m_ziffern[6]->setText(a.wert);
    m_ziffern[7]->setText(a.nennwert);
    m_ziffern[8]->setText(a.oben);
    m_ziffern[9]->setText(a.unten);
}
