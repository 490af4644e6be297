// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/fenster/frmPrintPreview.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/fenster/Dokumentdruck.h"
#include "editor/fenster/RichTextControl.h"
#include "editor/fenster/Seitenlayout.h"
#include "editor/fenster/Vorschauseite.h"
#include "ui/fenster/Drucker.h"

namespace {
// The preview keeps this one layout, built from the control's document, page values and zoom, for
// its whole life.
std::unique_ptr<Seitenlayout> layoutVon(const RichTextControl& tx) {
    return std::make_unique<Seitenlayout>(*tx.document(), tx.seite(), tx.zoom());
}
}  // namespace

// m_plan is built from m_layout, so m_layout must be declared before it, since members initialise
// in declaration order. m_gemerkterZoom is the zoom put back on the control when printing and when
// closing.
frmPrintPreview::frmPrintPreview(RichTextControl& tx, const QString& auftrag, Drucker& drucker,
                                 Dialoge& dialoge, QWidget* eltern)
    : QDialog(eltern),
      m_tx(tx),
      m_auftrag(auftrag),
      m_drucker(drucker),
      m_dialoge(dialoge),
      m_layout(layoutVon(tx)),
      m_plan(m_layout->seite().breite, m_layout->seite().hoehe, m_layout->seitenzahl()),
      m_gemerkterZoom(tx.zoom()) {
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    auto* spalte = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout();
    // The buttons are not auto-default, so Enter does not fire one of them, such as Print.
    const auto neuerKnopf = [&](const char* name, const char* text) {
        auto* k = new QPushButton(QString::fromLatin1(text), this);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        leiste->addWidget(k);
        return k;
    };
    QPushButton* druck = neuerKnopf("cmdPrint", "&Print");
    m_zurueck = neuerKnopf("cmdPrevious", "&Previous");
    m_weiter = neuerKnopf("cmdNext", "&Next");
    m_zweiSeiten = neuerKnopf("cmdTwoPages", "&Two Pages");
    m_zoomRein = neuerKnopf("cmdZoomIn", "Zoom &In");
    m_zoomRaus = neuerKnopf("cmdZoomOut", "Zoom &Out");
    QPushButton* schliessen = neuerKnopf("cmdClose", "&Close");
    m_seitenLabel = new QLabel(this);
    m_seitenLabel->setObjectName(QStringLiteral("lblPage"));
    leiste->addSpacing(12);
    leiste->addWidget(m_seitenLabel);
    leiste->addStretch(1);
    spalte->addLayout(leiste);

    auto* gitter = new QGridLayout();
    gitter->setSpacing(0);
    m_sicht = new QWidget(this);
    m_sicht->setObjectName(QStringLiteral("Sicht"));
    m_sicht->setAutoFillBackground(true);
    QPalette pal = m_sicht->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_sicht->setPalette(pal);
    // Resizes of the view come through eventFilter and rearrange the pages.
    m_sicht->installEventFilter(this);
    m_erste = new Vorschauseite(m_sicht);
    m_zweite = new Vorschauseite(m_sicht);
    m_hBalken = new QScrollBar(Qt::Horizontal, this);
    m_vBalken = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* b : {m_hBalken, m_vBalken}) {
        b->setSingleStep(20);
        b->hide();
        // Scrolling rearranges the pages at the new offsets.
        connect(b, &QScrollBar::valueChanged, this, [this] { anordnen(); });
    }
    gitter->addWidget(m_sicht, 0, 0);
    gitter->addWidget(m_vBalken, 0, 1);
    gitter->addWidget(m_hBalken, 1, 0);
    spalte->addLayout(gitter, 1);

    connect(druck, &QPushButton::clicked, this, &frmPrintPreview::drucken);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    // Each button first changes the plan; aktualisieren then reads back the button states and
    // arranges the pages.
    connect(m_weiter, &QPushButton::clicked, this, [this] {
        m_plan.weiter();
        aktualisieren();
    });
    connect(m_zurueck, &QPushButton::clicked, this, [this] {
        m_plan.zurueck();
        aktualisieren();
    });
    connect(m_zweiSeiten, &QPushButton::clicked, this, [this] {
        m_plan.zweiSeitenUmschalten();
        m_zweiSeiten->setText(m_plan.knoepfe().zweiSeitenText);
        aktualisieren();
    });
    connect(m_zoomRein, &QPushButton::clicked, this, [this] {
        m_plan.zoomRein();
        aktualisieren();
    });
    connect(m_zoomRaus, &QPushButton::clicked, this, [this] {
        m_plan.zoomRaus();
        aktualisieren();
    });
    connect(m_erste, &Vorschauseite::geklickt, this,
            [this](QPoint p, bool umschalt) { geklickt(p, false, umschalt); });
    connect(m_zweite, &Vorschauseite::geklickt, this,
            [this](QPoint p, bool umschalt) { geklickt(p, true, umschalt); });

    resize(820, 760);
    // Sets the first button states and the first arrangement.
    aktualisieren();
}

frmPrintPreview::~frmPrintPreview() = default;

void frmPrintPreview::ShowPreview(RichTextControl& tx, const QString& auftrag, Drucker& drucker,
                                  Dialoge& dialoge, QWidget* eltern) {
    // The dialog lives on the stack, and exec() blocks until it is closed.
    frmPrintPreview vorschau(tx, auftrag, drucker, dialoge, eltern);
    vorschau.exec();
}

QPushButton* frmPrintPreview::knopf(const QString& objektname) const {
    // Buttons are found by the object names neuerKnopf gave them, such as "cmdNext".
    return findChild<QPushButton*>(objektname);
}

void frmPrintPreview::aktualisieren() {
    const Vorschauplan::Knoepfe k = m_plan.knoepfe();
    m_weiter->setEnabled(k.weiter);
    m_zurueck->setEnabled(k.zurueck);
    m_zweiSeiten->setEnabled(k.zweiSeiten);
    m_zoomRein->setEnabled(k.zoomRein);
    m_zoomRaus->setEnabled(k.zoomRaus);
    m_seitenLabel->setText(k.seitenText);
    anordnen();
}

void frmPrintPreview::anordnen() {
    // Setting ranges can change scroll values, and showing or hiding bars resizes the view; both
    // call anordnen again, and the flag stops that re-entry.
    if (m_ordnet) {
        return;
    }
    m_ordnet = true;
    // The current scroll offsets are passed, so the plan places the pages relative to them.
    const Vorschauplan::Anordnung a = m_plan.anordnung(m_sicht->width(), m_sicht->height(),
                                                       {m_hBalken->value(), m_vBalken->value()});
    m_hBalken->setRange(0, a.hMax);
    m_vBalken->setRange(0, a.vMax);
    m_hBalken->setPageStep(std::max(1, m_sicht->width()));
    m_vBalken->setPageStep(std::max(1, m_sicht->height()));
    m_hBalken->setVisible(a.rollbalken);
    m_vBalken->setVisible(a.rollbalken);
    m_erste->setGeometry(a.erste);
    m_erste->setSeite(m_layout.get(), m_plan.seite());
    // The second picture is shown only when the plan places a second page, and it shows the page
    // that follows.
    m_zweite->setVisible(!a.zweite.isEmpty());
    if (!a.zweite.isEmpty()) {
        m_zweite->setGeometry(a.zweite);
        m_zweite->setSeite(m_layout.get(), m_plan.seite() + 1);
    }
    m_ordnet = false;
}

void frmPrintPreview::geklickt(QPoint stelle, bool zweite, bool umschalt) {
    // Converts the click from the picture's coordinates to the view's by adding the picture's
    // position.
    const QPoint inSicht = stelle + (zweite ? m_zweite : m_erste)->geometry().topLeft();
    const Vorschauplan::Rollen r =
        m_plan.klick(inSicht.x(), inSicht.y(), zweite, umschalt, m_sicht->width(),
                     m_sicht->height(), {m_hBalken->value(), m_vBalken->value()});
    const Vorschauplan::Anordnung a = m_plan.anordnung(m_sicht->width(), m_sicht->height(), r);
    // The flag keeps setValue from rearranging in between. The ranges are set before the values,
    // so the new offsets are not clamped to the old ranges.
    m_ordnet = true;
    m_hBalken->setRange(0, a.hMax);
    m_vBalken->setRange(0, a.vMax);
    m_hBalken->setValue(r.h);
    m_vBalken->setValue(r.v);
    m_ordnet = false;
    aktualisieren();
}

void frmPrintPreview::drucken() {
    const int n = m_layout->seitenzahl();
    // The print dialog gets the page count; nullopt means it was cancelled.
    const auto wahl = m_drucker.druckdialog(n, this);
    if (!wahl) {
        return;
    }
    // The control's zoom is reset to the remembered value before printing.
    m_tx.setZoom(m_gemerkterZoom);
    // Prints from the preview's own layout the pages that f_druckseiten picks from the choice
    // among n.
    f_seitenDrucken(*m_layout, f_druckseiten(*wahl, n), m_auftrag, m_drucker, m_dialoge);
    anordnen();
}

bool frmPrintPreview::eventFilter(QObject* o, QEvent* e) {
    // Only resizes of the view rearrange; every event still passes on to the base class.
    if (o == m_sicht && e->type() == QEvent::Resize) {
        anordnen();
    }
    return QDialog::eventFilter(o, e);
}

void frmPrintPreview::done(int r) {
    // accept and reject both end here, so the remembered zoom is put back however the dialog is
    // closed.
    m_tx.setZoom(m_gemerkterZoom);
    QDialog::done(r);
}
