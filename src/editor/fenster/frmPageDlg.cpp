// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/fenster/frmPageDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/Seitenwerte.h"
#include "editor/fenster/RichTextControl.h"

namespace {
// The dialog shows every value in centimetres.
constexpr Masseinheit kEinheit = Masseinheit::Zentimeter;
}  // namespace

// The boxes are filled from tx's page values at construction; nothing is written back until
// okGedrueckt.
frmPageDlg::frmPageDlg(RichTextControl& tx, QWidget* eltern) : QDialog(eltern), m_tx(tx) {
    setObjectName(QStringLiteral("frmPageDlg"));
    setWindowTitle(QStringLiteral("Page Setup"));
    auto* spalte = new QVBoxLayout(this);

    auto* papierBox = new QGroupBox(QStringLiteral("Paper"), this);
    auto* papierGitter = new QGridLayout(papierBox);
    m_papier = new QComboBox(papierBox);
    m_papier->setObjectName(QStringLiteral("Papierformat"));
    // Items follow the order of kPapierformate, so a combo index below kBenutzerdefiniert is an
    // index into that table (see papierGewaehlt).
    for (const Papierformat& p : kPapierformate) {
        m_papier->addItem(QString::fromLatin1(p.name));
    }
    papierGitter->addWidget(new QLabel(QStringLiteral("Size:"), papierBox), 0, 0);
    papierGitter->addWidget(m_papier, 0, 1, 1, 5);

    auto* randBox = new QGroupBox(QStringLiteral("Margins"), this);
    auto* randGitter = new QGridLayout(randBox);
    // The three arrays follow the order of Feld, so m_felder[i] is feld(Feld(i)), which is also
    // the order okPruefen and okGedrueckt read.
    const char* namen[6] = {"Width:", "Height:", "Left:", "Top:", "Right:", "Bottom:"};
    const char* objekte[6] = {"Papierbreite", "Papierhoehe", "RandLinks",
                              "RandOben",     "RandRechts",  "RandUnten"};
    const Seitenwerte& s = m_tx.seite();
    const int werte[6] = {s.breite, s.hoehe, s.links, s.oben, s.rechts, s.unten};
    for (int i = 0; i < 6; ++i) {
        // Width and height go into the paper box; the four margins go into the margin box.
        QWidget* box = i < 2 ? static_cast<QWidget*>(papierBox) : randBox;
        QGridLayout* gitter = i < 2 ? papierGitter : randGitter;
        auto* feld = new QLineEdit(box);
        feld->setObjectName(QString::fromLatin1(objekte[i]));
        feld->setAlignment(Qt::AlignRight);
        feld->setMaximumWidth(90);
        feld->setText(f_twipsText(werte[i]));
        auto* einheit = new QLabel(
            kEinheit == Masseinheit::Zoll ? QStringLiteral("inch") : QStringLiteral("cm"), box);
        // Each entry takes three columns (label, box, unit). Width and height sit in row 1 at
        // columns 0 and 3. The margins left, top, right and bottom fall at (0,0), (1,0), (0,3) and
        // (1,3).
        const int zeile = i < 2 ? 1 : (i - 2) % 2;
        const int spalteNr = i < 2 ? i * 3 : ((i - 2) / 2) * 3;
        gitter->addWidget(new QLabel(QString::fromLatin1(namen[i]), box), zeile, spalteNr);
        gitter->addWidget(feld, zeile, spalteNr + 1);
        gitter->addWidget(einheit, zeile, spalteNr + 2);
        m_felder[static_cast<std::size_t>(i)] = feld;
        m_einheiten[static_cast<std::size_t>(i)] = einheit;
        // Every edit re-checks whether "Ok" may be pressed; only leaving width or height
        // re-detects the paper size.
        connect(feld, &QLineEdit::textChanged, this, &frmPageDlg::okPruefen);
        if (i < 2) {
            connect(feld, &QLineEdit::editingFinished, this, &frmPageDlg::papierfeldVerlassen);
        }
    }
    m_papier->setCurrentIndex(f_papierformat(s.breite, s.hoehe));
    // activated fires only when the user chooses an item, not on the setCurrentIndex in
    // papierfeldVerlassen, so the two handlers do not call each other.
    connect(m_papier, &QComboBox::activated, this, &frmPageDlg::papierGewaehlt);

    auto* stilBox = new QGroupBox(QStringLiteral("HTML stylesheet save options"), this);
    auto* stilSpalte = new QVBoxLayout(stilBox);
    m_stil = new QButtonGroup(this);
    const char* optionen[4] = {"No stylesheet", "Inline stylesheet",
                               "Save stylesheet in seperate file",
                               "Save but do not overwirte existing file"};
    for (int i = 0; i < 4; ++i) {
        auto* knopf = new QRadioButton(QString::fromLatin1(optionen[i]), stilBox);
        // Button ids 0 to 3 equal the numbers of Stilvorlage; the casts in both directions rely on
        // this.
        m_stil->addButton(knopf, i);
        stilSpalte->addWidget(knopf);
    }
    auto* dateiZeile = new QHBoxLayout();
    m_stilDateiLabel = new QLabel(QStringLiteral("Stylesheet file:"), stilBox);
    m_stilDatei = new QLineEdit(m_tx.stilvorlageDatei(), stilBox);
    m_stilDatei->setObjectName(QStringLiteral("Stilvorlagedatei"));
    dateiZeile->addWidget(m_stilDateiLabel);
    dateiZeile->addWidget(m_stilDatei, 1);
    stilSpalte->addLayout(dateiZeile);
    m_stil->button(static_cast<int>(m_tx.stilvorlage()))->setChecked(true);
    connect(m_stil, &QButtonGroup::idClicked, this, &frmPageDlg::stilGewaehlt);

    auto* knoepfe = new QHBoxLayout();
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setDefault(true);
    m_abbrechen = new QPushButton(QStringLiteral("Cancel"), this);
    connect(m_ok, &QPushButton::clicked, this, &frmPageDlg::okGedrueckt);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(m_abbrechen);

    spalte->addWidget(papierBox);
    spalte->addWidget(randBox);
    spalte->addWidget(stilBox);
    spalte->addLayout(knoepfe);
    // The handlers are run once by hand, because the initial values set above emitted no signals
    // the dialog acts on.
    stilGewaehlt();
    okPruefen();
}

frmPageDlg::~frmPageDlg() {
    // A box that loses the focus while the dialog is destroyed must not call back.
    for (QLineEdit* f : m_felder) {
        f->disconnect(this);
    }
}

void frmPageDlg::papierGewaehlt(int index) {
    // The custom entry, or no selection, leaves the boxes as they are.
    if (index < 0 || index >= kBenutzerdefiniert) {
        return;
    }
    const Papierformat& p = kPapierformate[static_cast<std::size_t>(index)];
    // Each setText emits textChanged, so okPruefen runs again.
    feld(Feld::Breite)->setText(f_twipsText(p.breite));
    feld(Feld::Hoehe)->setText(f_twipsText(p.hoehe));
}

void frmPageDlg::papierfeldVerlassen() {
    const auto b = f_textTwips(feld(Feld::Breite)->text(), kEinheit);
    const auto h = f_textTwips(feld(Feld::Hoehe)->text(), kEinheit);
    // Both boxes must parse; otherwise the combo shows the custom entry.
    m_papier->setCurrentIndex(b && h ? f_papierformat(*b, *h) : kBenutzerdefiniert);
}

void frmPageDlg::okPruefen() {
    Seitenwerte s;
    int* ziele[6] = {&s.breite, &s.hoehe, &s.links, &s.oben, &s.rechts, &s.unten};
    for (std::size_t i = 0; i < 6; ++i) {
        // The first box that does not parse as centimetres disables "Ok" at once.
        const auto twips = f_textTwips(m_felder[i]->text(), kEinheit);
        if (!twips) {
            m_ok->setEnabled(false);
            return;
        }
        *ziele[i] = *twips;
    }
    m_ok->setEnabled(f_seiteGueltig(s));
}

void frmPageDlg::stilGewaehlt() {
    // The checked id is the button id, that is, the number of the Stilvorlage.
    const auto s = static_cast<RichTextControl::Stilvorlage>(m_stil->checkedId());
    const bool datei = s == RichTextControl::Stilvorlage::EigeneDatei ||
                       s == RichTextControl::Stilvorlage::NichtUeberschreiben;
    // The file name matters only for the two options that save a separate file.
    m_stilDatei->setEnabled(datei);
    m_stilDateiLabel->setEnabled(datei);
}

void frmPageDlg::okGedrueckt() {
    // Here boxes that do not parse become 0, and f_seiteGueltig decides.
    Seitenwerte s;
    int* ziele[6] = {&s.breite, &s.hoehe, &s.links, &s.oben, &s.rechts, &s.unten};
    for (std::size_t i = 0; i < 6; ++i) {
        *ziele[i] = f_textTwips(m_felder[i]->text(), kEinheit).value_or(0);
    }
    if (!f_seiteGueltig(s)) {
        return;  // "Ok" is disabled then; Enter in a box must not write bad values either
    }
    // setSeite also drops the control's cached page layout.
    m_tx.setSeite(s);
    // The file name is stored even for options that do not use it.
    m_tx.setStilvorlage(static_cast<RichTextControl::Stilvorlage>(m_stil->checkedId()),
                        m_stilDatei->text());
    accept();
}
