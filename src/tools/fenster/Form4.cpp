// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Form4.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "tools/EReihen.h"
#include "tools/Werkzeugtasten.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Tastenfilter.h"
#include "ui/fenster/UpDown.h"

namespace {

// Title used for the check messages.
const QString kTitel = QStringLiteral("Elvaris");
// Row names in table order. Index i matches the tolerance kToleranzen[i] and the result row
// f.zeilen[i].
const char* const kReihen[] = {"E 6", "E 12", "E 24", "E 48", "E 96"};
const char* const kToleranzen[] = {"20 %", "10 %", "5 %", "2 %", "1 %"};
// The static tolerance rings of E12, E24, E48, E96: silver, gold, red, brown.
const char* const kToleranzringe[] = {"&HE0E0E0", "&HC0FFFF", "&HFF", "&H4080"};

// The same byte order as the colour table: red in the lowest byte, blue in the third. For example,
// 0x00FF00 gives QColor(0, 255, 0).
QColor farbe(unsigned int bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A 12 x 26 box with autofill turned on, so its Window palette colour shows as a colour band.
QLabel* ringLabel(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFixedSize(12, 26);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    return l;
}

}  // namespace

Form4::Form4(const Formelcompclass& o_formel, const Farbtabelle& farbtabelle, Dialoge& dialoge,
             Rueckgabe rueckgabe, QWidget* eltern)
    : Werkzeugfenster(std::move(rueckgabe), eltern),
      m_formel(o_formel),
      m_farbtabelle(farbtabelle),
      m_dialoge(dialoge) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("E-Reihen"));
    // The Info action toggles the explanation overlay.
    QAction* info = menuBar()->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("meninfo"));
    connect(info, &QAction::triggered, this, &Form4::infoUmschalten);

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(12, 8, 12, 12);
    spalte->setSpacing(10);

    auto* oben = new QHBoxLayout();
    oben->addWidget(new QLabel(QStringLiteral("Sollwert:"), mitte));
    // The initial target value uses a decimal comma. Its 5 characters fit the 6-character limit
    // the filter sets below.
    m_sollwert = new QLineEdit(QStringLiteral("1,666"), mitte);
    m_sollwert->setObjectName(QStringLiteral("Textwert"));
    m_sollwert->setFixedWidth(80);
    m_sollwert->setAlignment(Qt::AlignRight);
    auto* filter = new Tastenfilter(&Werkzeugtasten::ereihe, this);
    filter->setHoechstlaenge(6);
    filter->setEnter([this](QLineEdit*) { f_tabellefullen(); });
    filter->beobachten(m_sollwert);
    // The unit label and the up-down both start at kilo-ohm; the unit range runs from kOhm to
    // kGigaOhm.
    m_einheitText = new QLabel(EReihen::einheit(EReihen::kKiloOhm), mitte);
    m_einheitText->setObjectName(QStringLiteral("Labeleinheit"));
    m_einheitText->setMinimumWidth(40);
    m_einheit = new UpDown(mitte);
    m_einheit->setObjectName(QStringLiteral("UpDown1"));
    m_einheit->setRange(EReihen::kOhm, EReihen::kGigaOhm);
    m_einheit->setValue(EReihen::kKiloOhm);
    m_fuellen = new QPushButton(QStringLiteral("Tabelle füllen"), mitte);
    m_fuellen->setObjectName(QStringLiteral("Command1"));
    oben->addWidget(m_sollwert);
    oben->addWidget(m_einheitText);
    oben->addWidget(m_einheit);
    oben->addSpacing(20);
    oben->addWidget(m_fuellen);
    oben->addStretch(1);
    spalte->addLayout(oben);

    auto* tabelle = new QGridLayout();
    tabelle->setHorizontalSpacing(18);
    tabelle->setVerticalSpacing(8);
    // The headings go in row 0, columns 1 to 5; column 0 holds the series names.
    const char* const koepfe[] = {"Nennwert", "Toleranz", "Absolute Abweichung", "Abweichung in %",
                                  "Farbcode"};
    for (int k = 0; k < 5; ++k) {
        auto* kopf = new QLabel(QString::fromUtf8(koepfe[k]), mitte);
        QFont f = kopf->font();
        f.setBold(true);
        kopf->setFont(f);
        tabelle->addWidget(kopf, 0, k + 1);
    }
    // Series i takes table row i + 1.
    for (int i = 0; i < 5; ++i) {
        const auto z = static_cast<std::size_t>(i);
        auto* e = new QLabel(QString::fromLatin1(kReihen[i]), mitte);
        e->setObjectName(QStringLiteral("LabelE%1").arg(i));
        tabelle->addWidget(e, i + 1, 0);
        m_nennwert[z] = new QLabel(mitte);
        m_nennwert[z]->setObjectName(QStringLiteral("LabelNW%1").arg(i));
        auto* tol = new QLabel(QString::fromLatin1(kToleranzen[i]), mitte);
        // The tolerance labels are numbered from 1, while the other names in this row are numbered
        // from 0.
        tol->setObjectName(QStringLiteral("Labeltol%1").arg(i + 1));
        m_abweichung[z] = new QLabel(mitte);
        m_abweichung[z]->setObjectName(QStringLiteral("LabelAbs%1").arg(i));
        m_prozent[z] = new QLabel(mitte);
        m_prozent[z]->setObjectName(QStringLiteral("Labelrel%1").arg(i));
        tabelle->addWidget(m_nennwert[z], i + 1, 1);
        tabelle->addWidget(tol, i + 1, 2);
        tabelle->addWidget(m_abweichung[z], i + 1, 3, Qt::AlignRight);
        tabelle->addWidget(m_prozent[z], i + 1, 4, Qt::AlignRight);

        auto* ringe = new QHBoxLayout();
        ringe->setSpacing(5);
        m_ringe[z][0] = ringLabel(QStringLiteral("Labelez%1").arg(i), mitte);
        m_ringe[z][1] = ringLabel(QStringLiteral("Labelzz%1").arg(i), mitte);
        m_ringe[z][2] = ringLabel(QStringLiteral("Labeldzo%1").arg(i), mitte);
        // Only rows 3 and 4 (E 48 and E 96) get a fourth ring. The other rows leave m_ringe[z][3]
        // null, which the layout loop and f_tabellefullen check.
        if (i >= 3) {
            m_ringe[z][3] = ringLabel(QStringLiteral("Labelvz%1").arg(i), mitte);
        }
        for (QLabel* r : m_ringe[z]) {
            if (r != nullptr) {
                ringe->addWidget(r);
            }
        }
        // Every series except E 6 gets a tolerance ring. Its colour never changes, so it is set
        // once here, from a temporary table entry that carries only the colour string
        // kToleranzringe[i - 1].
        if (i > 0) {
            ringe->addSpacing(10);
            // The tolerance ring names are numbered from 0, so E 12 gets Labeltl0.
            QLabel* toleranz = ringLabel(QStringLiteral("Labeltl%1").arg(i - 1), mitte);
            QPalette p = toleranz->palette();
            p.setColor(QPalette::Window,
                       farbe(f_farbwert({QString::fromLatin1(kToleranzringe[i - 1]), {}, 0})));
            toleranz->setPalette(p);
            ringe->addWidget(toleranz);
        }
        ringe->addStretch(1);
        tabelle->addLayout(ringe, i + 1, 5);
    }
    spalte->addLayout(tabelle);
    spalte->addStretch(1);
    setCentralWidget(mitte);

    // The overlay is a hidden child of the central widget; infoUmschalten places it over the
    // table.
    m_info = new QLabel(mitte);
    m_info->setObjectName(QStringLiteral("Picture1"));
    m_info->setWordWrap(true);
    m_info->setMargin(18);
    m_info->setFrameShape(QFrame::Box);
    m_info->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_info->setStyleSheet(QStringLiteral("background: #fffbe6; font-size: 11pt;"));
    m_info->setText(QStringLiteral(
        "Die Werte der E-Reihen entstehen durch Runden von 10^(n/m) für die ganzen Zahlen "
        "0 ≤ n ≤ m − 1; m ist die Nummer der Reihe, zum Beispiel 24 für E 24.\n\n"
        "Die Werte der Tabellen sind der Literatur entnommen (IEC 60063).\n\n"
        "Ein Klick auf diesen Text führt zurück."));
    // The form filters the overlay's events so that a click on it hides it again.
    m_info->installEventFilter(this);
    m_info->hide();

    connect(m_fuellen, &QPushButton::clicked, this, &Form4::f_tabellefullen);
    connect(m_einheit, &UpDown::valueChanged, this, [this](int wert) {
        m_einheitText->setText(EReihen::einheit(wert));
        f_tabellefullen();
    });
    // Fills the table for the default target value when the window opens.
    f_tabellefullen();
}

// Uses at(), so a bad row or ring index throws std::out_of_range. It returns null for ring 3 in
// rows 0 to 2.
QLabel* Form4::ring(int i, int k) const {
    return m_ringe.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(k));
}

// The entry index is checked with at(). The tooltip shows the colour's name.
void Form4::farbeSetzen(QLabel* ring, int eintrag) {
    const Farbeintrag& e = m_farbtabelle.at(static_cast<std::size_t>(eintrag));
    QPalette p = ring->palette();
    p.setColor(QPalette::Window, farbe(f_farbwert(e)));
    ring->setPalette(p);
    ring->setToolTip(e.s_farbname);
}

void Form4::f_tabellefullen() {
    const EReihen::Fuellung f =
        EReihen::f_tabellefullen(m_formel, m_sollwert->text(), m_einheit->value());
    // When the check fails, only the message is shown and the table keeps its previous contents.
    if (f.pruefung != EReihen::Pruefung::Ok) {
        // Too large and too small carry the application's title as well.
        m_dialoge.meldung(EReihen::meldung(f.pruefung), kTitel);
        return;
    }
    // When the engine reports a changed unit and value, both are shown. The unit up-down is set
    // with signals blocked, so its valueChanged handler does not call f_tabellefullen again from
    // inside this call.
    if (f.normalisiert) {
        // The unit steps without filling the table on each step.
        const QSignalBlocker stumm(m_einheit);
        m_einheit->setValue(f.einheit);
        m_einheitText->setText(EReihen::einheit(f.einheit));
        m_sollwert->setText(f.wert);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const EReihen::Zeile& z = f.zeilen[i];
        m_nennwert[i]->setText(z.nennwert);
        m_abweichung[i]->setText(z.abweichung);
        m_prozent[i]->setText(z.prozent);
        farbeSetzen(m_ringe[i][0], z.ez);
        farbeSetzen(m_ringe[i][1], z.zz);
        farbeSetzen(m_ringe[i][2], z.dzo);
        // Only rows that were given a fourth ring in the constructor receive this colour.
        if (m_ringe[i][3] != nullptr) {
            farbeSetzen(m_ringe[i][3], z.vz);
        }
    }
}

void Form4::infoUmschalten() {
    if (m_info->isVisible()) {
        m_info->hide();
        return;
    }
    // The geometry is computed each time the overlay opens, so it follows the current window size.
    // A 600 x 400 central widget gives a rectangle at (20, 20) of 560 x 360.
    m_info->setGeometry(centralWidget()->rect().adjusted(20, 20, -20, -20));
    m_info->raise();
    m_info->show();
}

bool Form4::eventFilter(QObject* o, QEvent* e) {
    // Only the release is consumed, and returning true keeps it from the label. Every other event
    // goes to the base class filter.
    if (o == m_info && e->type() == QEvent::MouseButtonRelease) {
        m_info->hide();
        return true;
    }
    return Werkzeugfenster::eventFilter(o, e);
}
