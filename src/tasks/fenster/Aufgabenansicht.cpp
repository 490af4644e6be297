// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/fenster/Aufgabenansicht.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>

#include "editor/RtfLeser.h"
#include "ui/Twips.h"

namespace {
constexpr int kOben = 4;  // top of the question box
// The classic heights of an answer row and of the heading, and the gap below each row. A larger
// font makes them taller.
constexpr int kZeileMindestens = 22;
constexpr int kKopfMindestens = 20;
constexpr int kZeilenLuecke = 4;

// Colour values keep red in the lowest byte, then green and then blue. For example, 0x0000FF is
// pure red.
QColor bgr(unsigned int wert) {
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}
}  // namespace

// Every widget is created here once. The other methods only move, fill, show or hide them. Value
// boxes start at "0" and take at most 25 characters. Unit boxes take at most 15 characters until a
// plan sets the row's own limit.
Aufgabenansicht::Aufgabenansicht(QWidget* eltern) : QFrame(eltern) {
    setMinimumSize(800, 560);
    m_bildRahmen = new QFrame(this);
    m_bildRahmen->setFrameShape(QFrame::Box);
    m_bildRahmen->setStyleSheet(QStringLiteral("background: white;"));
    m_bild = new QLabel(m_bildRahmen);
    m_bild->setScaledContents(true);
    // Both the picture and its frame are filtered, so a click anywhere in the frame emits
    // bildGeklickt.
    m_bild->installEventFilter(this);
    m_bildRahmen->installEventFilter(this);

    m_frage = new QTextEdit(this);
    m_frage->setReadOnly(true);
    m_frage->setObjectName(QStringLiteral("TextboxFrage"));

    m_mcBereich = new QFrame(this);
    m_mcBereich->setObjectName(QStringLiteral("FrameMC"));
    for (int i = 0; i < kAntwortzeilen; ++i) {
        auto* box = new QTextEdit(m_mcBereich);
        box->setReadOnly(true);
        box->setObjectName(QStringLiteral("TextMCAntwort%1").arg(i));
        box->setFixedHeight(twipsZuPixel(1035));
        box->viewport()->setCursor(Qt::PointingHandCursor);
        // Reached with Tab and ticked with Space; the frame shows which box has the focus.
        box->setFocusPolicy(Qt::StrongFocus);
        box->setTabChangesFocus(true);
        // The view watches the multiple-choice boxes only for focus, to draw the focus frame.
        // Antworteingabe watches the same boxes for keys.
        box->installEventFilter(this);
        m_mc[static_cast<std::size_t>(i)] = box;
    }
    m_zeilenBereich = new QFrame(this);
    m_zeilenBereich->setObjectName(QStringLiteral("FrameMathe"));
    m_ueberschrift = new QLabel(m_zeilenBereich);
    m_ueberschrift->setObjectName(QStringLiteral("LabelMatheFrame"));
    m_ueberschrift2 = new QLabel(m_zeilenBereich);
    m_ueberschrift2->setObjectName(QStringLiteral("LabelMatheFrame2"));
    for (int i = 0; i < kAntwortzeilen; ++i) {
        auto* wert = new QLineEdit(m_zeilenBereich);
        wert->setAlignment(Qt::AlignRight);
        wert->setMaxLength(25);
        wert->setText(QStringLiteral("0"));
        wert->setObjectName(QStringLiteral("Textboxmathewert%1").arg(i));
        auto* text = new QLineEdit(m_zeilenBereich);
        text->setMaxLength(15);
        text->setObjectName(QStringLiteral("TextMatheEinheit%1").arg(i));
        m_wert[static_cast<std::size_t>(i)] = wert;
        m_text[static_cast<std::size_t>(i)] = text;
    }
    m_frei = new QTextEdit(this);
    m_frei->setObjectName(QStringLiteral("TextFreieAntwort"));
    m_frei->setPlainText(kFreieAntwortVorgabe);
    m_frei->hide();
    // This places the areas before any plan is applied, using the geometry members' starting
    // values.
    bereichePlatzieren();
}

// Focus events on the multiple-choice boxes are passed on after the frame is switched. A release
// on the picture is consumed.
bool Aufgabenansicht::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        for (QTextEdit* box : m_mc) {
            if (o == box) {
                fokusZeigen(box, e->type() == QEvent::FocusIn);
            }
        }
    }
    if ((o == m_bild || o == m_bildRahmen) && e->type() == QEvent::MouseButtonRelease) {
        emit bildGeklickt();
        return true;
    }
    return QFrame::eventFilter(o, e);
}

void Aufgabenansicht::frageSetzen(const QString& text, int zoomProzent) {
    RtfLeser::lesen(text, *m_frage->document(), zoomProzent);
}

// There are two layouts. Up to 100 % zoom the question column starts at x 400 with width 390.
// Above 100 % it starts at x 170 with width 633. Raising the question keeps it above the picture
// frame where the two overlap.
void Aufgabenansicht::zoomLage(int zoomProzent) {
    if (zoomProzent <= 100) {
        m_frageLinks = 400;
        m_frageBreite = 390;
    } else {
        m_frageLinks = 170;
        m_frageBreite = 633;
    }
    m_frage->raise();
    bereichePlatzieren();
}

// The row height is the larger of 22 and the value box's size hint, so a larger font makes the
// rows taller.
int Aufgabenansicht::zeilenhoehe() const {
    return std::max(kZeileMindestens, m_wert[0]->sizeHint().height());
}

// The height depends on the labels' current widths. For that reason ueberschriftSetzen asks for it
// again once it has set their text and geometry.
int Aufgabenansicht::kopfhoehe() const {
    int h = m_ueberschrift->fontMetrics().height() + 2;
    for (const QLabel* l : {m_ueberschrift, m_ueberschrift2}) {
        if (!l->isHidden() && l->width() > 0) {
            h = std::max(h, l->heightForWidth(l->width()));
        }
    }
    return std::max(kKopfMindestens, h);
}

// The question sits at the top, and the three answer areas share the space 6 px below it down to a
// 4 px margin, with at least 60 px. For a question height of 200 the areas start at 210, and an
// answer height of 400 raises the minimum height to 614.
void Aufgabenansicht::bereichePlatzieren() {
    m_frage->setGeometry(m_frageLinks, kOben, m_frageBreite, m_frageHoehe);
    const int unten = kOben + m_frageHoehe + 6;
    // The shown answer rows always fit; the window scrolls where they do not.
    setMinimumHeight(std::max(560, unten + m_antwortHoehe + 4));
    const int hoehe = std::max(60, height() - unten - 4);
    m_mcBereich->setGeometry(m_frageLinks, unten, m_frageBreite, hoehe);
    m_zeilenBereich->setGeometry(m_frageLinks, unten, m_frageBreite, hoehe);
    m_frei->setGeometry(m_frageLinks, unten, m_frageBreite, hoehe);
}

void Aufgabenansicht::ueberschriftSetzen(const QString& text,
                                         const Anzeigeplan::Zeile& ersteZeile) {
    // Each column of the heading stands over its boxes, whatever the width of a blank.
    const QStringList spalten = f_ueberschriftSpalten(text);
    // textLinks is the left edge of the first row's unit box, because `anwenden` places the unit
    // boxes at their row's `links`.
    const int kopf = kopfhoehe();
    const int textLinks = twipsZuPixel(ersteZeile.links);
    const int textBreite = std::max(0, m_frageBreite - textLinks);
    const int einzug = m_ueberschrift->fontMetrics().averageCharWidth() * 2;
    // The second label is cleared and hidden on every call, so a one-column heading never keeps
    // text from an earlier task.
    m_ueberschrift2->clear();
    m_ueberschrift2->hide();
    for (QLabel* l : {m_ueberschrift, m_ueberschrift2}) {
        l->setWordWrap(true);
    }
    // With two or more columns, the first column stands to the left of the unit boxes, indented by
    // two average character widths. The other columns, joined by three blanks, stand over the unit
    // boxes. A single column is centred over the first unit box, at most as wide as that box.
    if (spalten.size() >= 2) {
        m_ueberschrift->setText(spalten[0]);
        m_ueberschrift->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_ueberschrift->setGeometry(einzug, 0, std::max(0, textLinks - einzug), kopf);
        m_ueberschrift2->setText(spalten.mid(1).join(QStringLiteral("   ")));
        m_ueberschrift2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_ueberschrift2->setGeometry(textLinks, 0, textBreite, kopf);
        m_ueberschrift2->show();
    } else {
        m_ueberschrift->setText(spalten.value(0));
        m_ueberschrift->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_ueberschrift->setGeometry(textLinks, 0,
                                    std::min(textBreite, twipsZuPixel(ersteZeile.breite)), kopf);
    }
    // Wrapped, the heading takes the height of its lines.
    const int hoch = kopfhoehe();
    for (QLabel* l : {m_ueberschrift, m_ueberschrift2}) {
        l->resize(l->width(), hoch);
    }
}

// The answer height is reset first and then collected from the shown boxes. The final
// bereichePlatzieren uses it to set the minimum height, so every shown row stays reachable by
// scrolling.
void Aufgabenansicht::anwenden(const Anzeigeplan& plan, bool tooltipsZeigen) {
    m_frageHoehe = plan.frageHoehe;
    m_antwortHoehe = 0;
    bereichePlatzieren();
    m_mcBereich->setVisible(plan.bereich == Anzeigeplan::Bereich::MC);
    m_zeilenBereich->setVisible(plan.bereich == Anzeigeplan::Bereich::Zeilen);
    m_frei->setVisible(plan.freiSichtbar);
    if (plan.typ == Grundtyp::FreieAntwort) {
        m_frei->setPlainText(plan.freiText);
    }
    for (int i = 0; i < kAntwortzeilen; ++i) {
        const auto& m = plan.mc[static_cast<std::size_t>(i)];
        QTextEdit* box = m_mc[static_cast<std::size_t>(i)];
        box->setVisible(m.sichtbar);
        box->move(0, twipsZuPixel(m.oben));
        if (m.sichtbar && plan.bereich == Anzeigeplan::Bereich::MC) {
            // The multiple-choice area's height is given by the lowest edge of its visible boxes,
            // but only while that area is the one shown.
            m_antwortHoehe = std::max(m_antwortHoehe, twipsZuPixel(m.oben) + box->height());
        }
        box->setFixedWidth(m_frageBreite - 4);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, m.markiert ? bgr(kMcMarkiert) : QColor(Qt::white));
        box->setPalette(pal);
    }
    if (plan.bereich == Anzeigeplan::Bereich::Zeilen) {
        ueberschriftSetzen(plan.ueberschrift, plan.zeilen[0]);
        const int hoehe = zeilenhoehe();
        for (int i = 0; i < kAntwortzeilen; ++i) {
            const auto& z = plan.zeilen[static_cast<std::size_t>(i)];
            QLineEdit* text = m_text[static_cast<std::size_t>(i)];
            QLineEdit* wert = m_wert[static_cast<std::size_t>(i)];
            // Rows are stacked below the heading. With a heading of 20 and rows of 22, the rows
            // start at 22, 48 and 74.
            const int oben = kopfhoehe() + 2 + i * (hoehe + kZeilenLuecke);
            text->setGeometry(twipsZuPixel(z.links), oben, twipsZuPixel(z.breite), hoehe);
            text->setMaxLength(z.maxLaenge);
            text->setText(z.text);
            text->setVisible(z.textSichtbar);
            text->setToolTip(tooltipsZeigen ? z.tooltip : QString());
            // Value boxes start at the left edge of the area, so the unit boxes' `links` has to
            // leave room for them.
            wert->setGeometry(0, oben, twipsZuPixel(3000), hoehe);
            wert->setText(z.wert);
            wert->setVisible(z.wertSichtbar);
            if (z.textSichtbar || z.wertSichtbar) {
                // Rows are handled from top to bottom, so the last visible row sets the answer
                // height.
                m_antwortHoehe = oben + hoehe;
            }
        }
    }
    bereichePlatzieren();
}

// In a plain box frame the line is drawn in the WindowText colour. Losing the focus restores the
// view's own WindowText colour and the styled sunken frame.
void Aufgabenansicht::fokusZeigen(QTextEdit* box, bool fokus) {
    // A plain frame in the highlight colour marks the answer that Space ticks; the box's
    // background stays the tick colour.
    if (fokus) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Highlight));
        box->setPalette(pal);
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(2);
    } else {
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        box->setPalette(pal);
        box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        box->setLineWidth(1);
    }
}

void Aufgabenansicht::mcMarkieren(int i, bool markiert) {
    QTextEdit* box = m_mc[static_cast<std::size_t>(i)];
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, markiert ? bgr(kMcMarkiert) : QColor(Qt::white));
    box->setPalette(pal);
}

// The tick is stored only in the box's Base colour. Any colour other than white counts as ticked,
// whether set here or by `anwenden`.
bool Aufgabenansicht::mcMarkiert(int i) const {
    return m_mc[static_cast<std::size_t>(i)]->palette().color(QPalette::Base) != QColor(Qt::white);
}

// Only the unit boxes carry tooltips, so only they are cleared.
void Aufgabenansicht::tooltipsLeeren() {
    for (QLineEdit* t : m_text) {
        t->setToolTip(QString());
    }
}

// The frame stands at the left edge below kOben and is raised over the question. The label is
// hidden while it is moved and filled. A null `bild` keeps the pixmap that was shown before.
// Because the label scales its contents, the pixmap is stretched to the given picture size.
void Aufgabenansicht::bildSetzen(const Bildgeometrie& g, const QPixmap* bild) {
    m_bildRahmen->setGeometry(4, kOben, g.rahmenBreite, g.rahmenHoehe);
    m_bildRahmen->raise();
    m_frage->lower();
    m_bild->hide();
    m_bild->setGeometry(g.bildLinks, g.bildOben, g.bildBreite, g.bildHoehe);
    if (bild != nullptr) {
        m_bild->setPixmap(*bild);
    }
    m_bild->show();
    m_bildRahmen->show();
}

// Only the pixmap is removed. The frame and the label stay where they are and stay visible.
void Aufgabenansicht::bildLeeren() {
    m_bild->setPixmap(QPixmap());
}
