// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Formzweige.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/Werkzeugtasten.h"
#include "tools/fenster/Ergebnisfeld.h"
#include "tools/fenster/Werkzeugbilder.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Tastenfilter.h"
#include "ui/fenster/UpDown.h"

using Ersatzschaltung::Bild;
using Ersatzschaltung::Eingabe;

namespace {

// Builds the equivalent-circuit window: a circuit drawing chosen by an up-down, seven value fields
// each with a unit label and unit up-down, a decimals up-down, and a result box with Z, Y and the
// series and parallel equivalents, each equivalent with three pictures. Every up-down, the button
// and Enter in a field call f_rechnen. It hands all texts, unit steps, the circuit number and the
// decimals to Ersatzschaltung::f_rechnen and shows the returned Ergebnis. Which equivalent picture
// is visible is the state that reihebild and parallelbild read back. The constructor ends with a
// first computation, so results are shown at once.
const QString kTitel = QStringLiteral("Elvaris");
constexpr int kBildbreite = 300;

// Entry, unit label and up-down names of the seven entries (control arrays of two).
struct Feldnamen {
    const char* anzeige;
    const char* text;
    const char* einheit;
    const char* aufab;
};
// Row i belongs to the entry static_cast<Eingabe>(i) in the loop below, so the rows follow the
// Eingabe order R1, R2, C1, C2, L1, L2, f.
const Feldnamen kNamen[] = {
    {"R1", "TextR0", "LabelRe0", "UpDownR0"}, {"R2", "TextR1", "LabelRe1", "UpDownR1"},
    {"C1", "TextC0", "LabelCe0", "UpDownC0"}, {"C2", "TextC1", "LabelCe1", "UpDownC1"},
    {"L1", "TextL0", "LabelLe0", "UpDownL0"}, {"L2", "TextL1", "LabelLe1", "UpDownL1"},
    {"f", "TextF", "LabelFe", "UpDownF"},
};

// Result fields are Ergebnisfeld labels, created empty and named so that they can be found by
// object name.
QLabel* ergebnisLabel(const QString& name, QWidget* eltern) {
    auto* l = new Ergebnisfeld(QString(), 190, eltern);
    l->setObjectName(name);
    return l;
}

}  // namespace

Formzweige::Formzweige(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe,
                       QWidget* eltern)
    : Werkzeugfenster(std::move(rueckgabe), eltern), m_formel(o_formel), m_dialoge(dialoge) {
    setObjectName(QStringLiteral("Formzweige"));
    setWindowTitle(QStringLiteral("Äquivalente Schaltungen"));

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(12, 10, 12, 12);
    spalte->setSpacing(10);
    auto* oben = new QHBoxLayout();
    oben->setSpacing(24);

    // The circuit: drawing, number and its up-down.
    auto* schaltung = new QVBoxLayout();
    m_bild = new QLabel(mitte);
    m_bild->setObjectName(QStringLiteral("Picture1"));
    m_bild->setFrameShape(QFrame::Box);
    // Integer arithmetic: 300·120/201 = 179, so the box is 302 by 181 pixels, and the +2 gives the
    // box frame room around the 300-pixel drawing.
    m_bild->setFixedSize(kBildbreite + 2, kBildbreite * 120 / 201 + 2);
    schaltung->addWidget(m_bild);
    auto* wahl = new QHBoxLayout();
    m_schaltungText = new QLabel(mitte);
    m_schaltungText->setObjectName(QStringLiteral("Labelschaltung"));
    m_schaltungswahl = new UpDown(mitte);
    m_schaltungswahl->setObjectName(QStringLiteral("UpDown1"));
    // The circuit numbers run from 1 to kSchaltungen, and schaltungZeigen turns each one into a
    // picture name.
    m_schaltungswahl->setRange(1, Ersatzschaltung::kSchaltungen);
    m_schaltungswahl->setValue(1);
    wahl->addWidget(m_schaltungText);
    wahl->addWidget(m_schaltungswahl);
    wahl->addStretch(1);
    schaltung->addLayout(wahl);
    schaltung->setAlignment(Qt::AlignTop);
    oben->addLayout(schaltung);

    // The values with their units, the decimals and "Ausrechnen".
    auto* werte = new QGridLayout();
    werte->setHorizontalSpacing(8);
    werte->setVerticalSpacing(6);
    auto* filter = new Tastenfilter(&Werkzeugtasten::zweige, this);
    filter->setHoechstlaenge(6);
    // Enter in any entry recomputes, the same as the button.
    filter->setEnter([this](QLineEdit*) { f_rechnen(); });
    for (int i = 0; i < Ersatzschaltung::kEingaben; ++i) {
        const auto e = static_cast<Eingabe>(i);
        const auto z = static_cast<std::size_t>(i);
        const Feldnamen& n = kNamen[i];
        werte->addWidget(new QLabel(QString::fromLatin1(n.anzeige), mitte), i, 0);
        // Every entry starts as "1", so the first computation at the end of the constructor has
        // values to work with.
        m_eingaben[z] = new QLineEdit(QStringLiteral("1"), mitte);
        m_eingaben[z]->setObjectName(QString::fromLatin1(n.text));
        m_eingaben[z]->setFixedWidth(80);
        m_eingaben[z]->setAlignment(Qt::AlignRight);
        filter->beobachten(m_eingaben[z]);
        // The label and the up-down both start from the same per-entry unit step, which keeps the
        // text and the value in step.
        const int start = Ersatzschaltung::starteinheit(e);
        m_einheitTexte[z] = new QLabel(Ersatzschaltung::einheit(e, start).text, mitte);
        m_einheitTexte[z]->setObjectName(QString::fromLatin1(n.einheit));
        m_einheitTexte[z]->setMinimumWidth(40);
        m_einheiten[z] = new UpDown(mitte);
        m_einheiten[z]->setObjectName(QString::fromLatin1(n.aufab));
        m_einheiten[z]->setRange(1, 5);
        // The start value is set before the connect below, so it triggers no computation during
        // construction.
        m_einheiten[z]->setValue(start);
        werte->addWidget(m_eingaben[z], i, 1);
        werte->addWidget(m_einheitTexte[z], i, 2);
        werte->addWidget(m_einheiten[z], i, 3);
        // e and z are copied into the lambda, so each unit up-down updates only its own label
        // before recomputing.
        connect(m_einheiten[z], &UpDown::valueChanged, this, [this, e, z](int wert) {
            m_einheitTexte[z]->setText(Ersatzschaltung::einheit(e, wert).text);
            f_rechnen();
        });
    }
    const int n = Ersatzschaltung::kEingaben;
    // Row n is an 8-pixel gap, row n+1 holds the decimals, and row n+2 holds the button across all
    // four columns.
    werte->setRowMinimumHeight(n, 8);
    werte->addWidget(new QLabel(QStringLiteral("Nachkommastellen:"), mitte), n + 1, 0, 1, 2);
    m_stellenText = new QLabel(Ersatzschaltung::stellenbeispiel(1), mitte);
    m_stellenText->setObjectName(QStringLiteral("Labelstellen"));
    m_stellen = new UpDown(mitte);
    m_stellen->setObjectName(QStringLiteral("UpDownstellen"));
    m_stellen->setRange(0, 6);
    // 0 to 6 decimals, starting at 1, which matches the stellenbeispiel(1) text the label starts
    // with.
    m_stellen->setValue(1);
    werte->addWidget(m_stellenText, n + 1, 2);
    werte->addWidget(m_stellen, n + 1, 3);
    m_rechnen = new QPushButton(QStringLiteral("Ausrechnen"), mitte);
    m_rechnen->setObjectName(QStringLiteral("Commandrechnen"));
    werte->addWidget(m_rechnen, n + 2, 0, 1, 4);
    werte->setAlignment(Qt::AlignTop);
    oben->addLayout(werte);
    oben->addStretch(1);
    spalte->addLayout(oben);

    // Results: Z and Y, then the equivalents with their pictures.
    auto* ergebnis = new QGroupBox(QStringLiteral("Ergebnis"), mitte);
    auto* raster = new QGridLayout(ergebnis);
    raster->setHorizontalSpacing(12);
    m_zkart = ergebnisLabel(QStringLiteral("Labelzkart"), ergebnis);
    m_zpol = ergebnisLabel(QStringLiteral("Labelzpol"), ergebnis);
    m_ykart = ergebnisLabel(QStringLiteral("Labelykart"), ergebnis);
    m_ypol = ergebnisLabel(QStringLiteral("Labelypol"), ergebnis);
    raster->addWidget(new QLabel(QStringLiteral("Impedanz Z"), ergebnis), 0, 0);
    raster->addWidget(m_zkart, 0, 1);
    raster->addWidget(m_zpol, 0, 2);
    raster->addWidget(new QLabel(QStringLiteral("Admittanz Y"), ergebnis), 1, 0);
    raster->addWidget(m_ykart, 1, 1);
    raster->addWidget(m_ypol, 1, 2);
    m_reihe = ergebnisLabel(QStringLiteral("LabelReihe"), ergebnis);
    m_parallel = ergebnisLabel(QStringLiteral("LabelParallel"), ergebnis);
    // The picture at index i is shown when the result's Bild equals static_cast<Bild>(i), so these
    // lists follow the Bild order.
    const char* const reihenbilder[] = {"ersatz-r", "ersatz-reihe-rc", "ersatz-reihe-rl"};
    const char* const parallelbilder[] = {"ersatz-r", "ersatz-parallel-rc", "ersatz-parallel-rl"};
    // Every picture starts hidden, and f_rechnen later shows at most one per row.
    const auto bilderzeile = [&](int zeile, const QString& titel, QLabel* text,
                                 const char* const* dateien, const QString& name,
                                 std::array<QLabel*, 3>& bilder) {
        raster->addWidget(new QLabel(titel, ergebnis), zeile, 0);
        raster->addWidget(text, zeile, 1, Qt::AlignVCenter);
        auto* stapel = new QHBoxLayout();
        for (int i = 0; i < 3; ++i) {
            auto* b = new QLabel(ergebnis);
            b->setObjectName(name + QString::number(i));
            b->setPixmap(f_werkzeugbild(QString::fromLatin1(dateien[i]), 150));
            b->hide();
            stapel->addWidget(b);
            bilder[static_cast<std::size_t>(i)] = b;
        }
        stapel->addStretch(1);
        raster->addLayout(stapel, zeile, 2);
    };
    bilderzeile(2, QStringLiteral("Reihenersatzschaltung"), m_reihe, reihenbilder,
                QStringLiteral("Imagereihe"), m_reihebilder);
    bilderzeile(3, QStringLiteral("Parallelersatzschaltung"), m_parallel, parallelbilder,
                QStringLiteral("Imageparallel"), m_parallelbilder);
    // The rows keep their height when their pictures are hidden, so the window does not jump
    // between computations.
    raster->setRowMinimumHeight(2, 96);
    raster->setRowMinimumHeight(3, 96);
    raster->setColumnStretch(3, 1);
    spalte->addWidget(ergebnis);
    spalte->addStretch(1);
    setCentralWidget(mitte);

    // schaltungZeigen runs first because f_rechnen reads the m_schaltung it sets.
    connect(m_schaltungswahl, &UpDown::valueChanged, this, [this](int wert) {
        schaltungZeigen(wert);
        f_rechnen();
    });
    connect(m_stellen, &UpDown::valueChanged, this, [this](int wert) {
        m_stellenText->setText(Ersatzschaltung::stellenbeispiel(wert));
        f_rechnen();
    });
    connect(m_rechnen, &QPushButton::clicked, this, &Formzweige::f_rechnen);
    // The up-down got its value before this connect, so the first drawing must be shown explicitly
    // here.
    schaltungZeigen(1);
    f_rechnen();
}

QLineEdit* Formzweige::eingabe(Eingabe e) const {
    return m_eingaben.at(static_cast<std::size_t>(e));
}

UpDown* Formzweige::einheit(Eingabe e) const {
    return m_einheiten.at(static_cast<std::size_t>(e));
}

QLabel* Formzweige::einheitText(Eingabe e) const {
    return m_einheitTexte.at(static_cast<std::size_t>(e));
}

Bild Formzweige::reihebild() const {
    for (std::size_t i = 0; i < 3; ++i) {
        // isHidden reflects only an explicit hide or show, so the answer is correct even while the
        // window itself is not shown.
        if (!m_reihebilder[i]->isHidden()) {
            return static_cast<Bild>(i);
        }
    }
    // When no picture is visible, as after a failed computation, the result is Bild::Widerstand.
    return Bild::Widerstand;
}

Bild Formzweige::parallelbild() const {
    for (std::size_t i = 0; i < 3; ++i) {
        if (!m_parallelbilder[i]->isHidden()) {
            return static_cast<Bild>(i);
        }
    }
    return Bild::Widerstand;
}

void Formzweige::schaltungZeigen(int nummer) {
    m_schaltung = nummer;
    m_schaltungText->setText(QStringLiteral("Schaltung: ") + QString::number(nummer));
    // The number is padded to two digits, so circuit 7 loads "schaltung07".
    m_bild->setPixmap(f_werkzeugbild(
        QStringLiteral("schaltung%1").arg(nummer, 2, 10, QLatin1Char('0')), kBildbreite));
}

void Formzweige::f_rechnen() {
    std::array<QString, Ersatzschaltung::kEingaben> texte;
    std::array<int, Ersatzschaltung::kEingaben> einheiten{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = m_eingaben[i]->text();
        einheiten[i] = m_einheiten[i]->value();
    }
    const Ersatzschaltung::Ergebnis e =
        Ersatzschaltung::f_rechnen(m_formel, m_schaltung, texte, einheiten, m_stellen->value());
    // An input error shows its message and returns at once, so every result text and picture stays
    // as it was.
    if (!e.ok && e.eingabefehler) {
        m_dialoge.meldung(e.fehler, kTitel);
        return;
    }
    m_zkart->setText(e.zkart);
    m_zpol->setText(e.zpol);
    m_ykart->setText(e.ykart);
    m_ypol->setText(e.ypol);
    m_reihe->setText(e.reihe);
    m_parallel->setText(e.parallel);
    // A failed result that is not an input error still replaces the texts and hides all six
    // pictures. A successful one shows the picture matching each equivalent.
    for (std::size_t i = 0; i < 3; ++i) {
        m_reihebilder[i]->setVisible(e.ok && static_cast<Bild>(i) == e.reihebild);
        m_parallelbilder[i]->setVisible(e.ok && static_cast<Bild>(i) == e.parallelbild);
    }
    passendMachen();
    // The message for such a failure comes only after the results and the window size have been
    // updated.
    if (!e.ok) {
        m_dialoge.meldung(e.fehler, kTitel);
    }
}
