// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Form3.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

#include "tools/Werkzeugtasten.h"
#include "tools/Zweitor.h"
#include "tools/fenster/Ergebnisfeld.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Tastenfilter.h"
#include "ui/fenster/UpDown.h"

namespace {

// Title used for error messages from the engine.
const QString kTitel = QStringLiteral("Elvaris");

// One position of an equation: the quantity label with its index set low after the first
// letter, where the label's blanks leave room for it ("U   /V  =" with "1" reads U₁/V =).
class Gleichungsteil : public QWidget {
public:
    // Both labels are children of this widget and carry the given object names, so the form can
    // find them again by name. The index uses 0.8 of the normal font size.
    Gleichungsteil(const QString& groessenname, const QString& indexname, QWidget* eltern)
        : QWidget(eltern), m_groesse(new QLabel(this)), m_index(new QLabel(this)) {
        m_groesse->setObjectName(groessenname);
        m_index->setObjectName(indexname);
        QFont klein = m_index->font();
        klein.setPointSizeF(klein.pointSizeF() * 0.8);
        m_index->setFont(klein);
    }
    void setzen(const Zweitor::Gleichungsteil& t) {
        m_groesse->setText(t.groesse);
        m_index->setText(t.index);
        m_groesse->adjustSize();
        m_index->adjustSize();
        const QFontMetrics fm(m_groesse->font());
        // The index starts one pixel past the width of the quantity's first letter and is lowered
        // by half the ascent. For "U   /V  =" it sits right after the "U".
        m_index->move(fm.horizontalAdvance(t.groesse.left(1)) + 1, fm.ascent() / 2);
        // The height grows by half the ascent so the lowered index is not clipped.
        setFixedSize(m_groesse->width() + 2, m_groesse->height() + fm.ascent() / 2);
    }

private:
    QLabel* m_groesse;
    QLabel* m_index;
};

}  // namespace

Form3::Form3(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe, QWidget* eltern)
    : Werkzeugfenster(std::move(rueckgabe), eltern), m_formel(o_formel), m_dialoge(dialoge) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zweitorparameter"));

    // The menu entries 0 to 3 become the number of decimals passed to nachkommaSetzen.
    nachkommaMenue(QStringLiteral("menustellen"),
                   {"& keine Nachkommastelle", "&1 Nachkommastelle", "&2 Nachkommastellen",
                    "&3 Nachkommastellen"},
                   m_nachkomma, [this](int i) { nachkommaSetzen(i); });

    // One key filter serves all four input fields. Enter in any watched field starts a conversion.
    auto* filter = new Tastenfilter(&Werkzeugtasten::komplex, this);
    filter->setEnter([this](QLineEdit*) { f_umrechnen(); });

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(12, 8, 12, 12);
    const char* const seitennamen[] = {"Eingabe", "Ergebnis"};
    // Both group boxes are built the same way. Side 0 gets editable fields; side 1 gets result
    // fields.
    for (int seite = 0; seite < 2; ++seite) {
        const auto s = static_cast<std::size_t>(seite);
        auto* rahmen = new QGroupBox(QString::fromLatin1(seitennamen[seite]), mitte);
        auto* zeile = new QHBoxLayout(rahmen);
        m_buchstaben[s] = new QLabel(rahmen);
        m_buchstaben[s]->setObjectName(QStringLiteral("Labelma%1").arg(seite));
        QFont gross = m_buchstaben[s]->font();
        gross.setPointSizeF(gross.pointSizeF() * 2);
        gross.setBold(true);
        m_buchstaben[s]->setFont(gross);
        m_buchstaben[s]->setFixedWidth(32);
        m_buchstaben[s]->setAlignment(Qt::AlignCenter);
        m_saetze[s] = new UpDown(rahmen);
        m_saetze[s]->setObjectName(QStringLiteral("UDM%1").arg(seite));
        // The four parameter sets 0 to 3 are cast straight to Zweitor::Parameter.
        m_saetze[s]->setRange(0, 3);
        zeile->addWidget(m_buchstaben[s]);
        zeile->addWidget(m_saetze[s]);
        zeile->addSpacing(16);

        auto* gleichungen = new QGridLayout();
        gleichungen->setHorizontalSpacing(6);
        const QString groesse =
            seite == 0 ? QStringLiteral("LabelUIl") : QStringLiteral("LabelUIR");
        const QString index = seite == 0 ? QStringLiteral("LabelIL") : QStringLiteral("LabelIR");
        // The six equation parts fill two rows in columns 0, 2 and 4. For example, p = 4 goes to
        // row 1, column 2. The value fields sit between them.
        for (int p = 0; p < 6; ++p) {
            auto* teil = new Gleichungsteil(groesse + QString::number(p),
                                            index + QString::number(p), rahmen);
            // Pointers to the two labels are taken back by object name from the part just created.
            m_groessen[s][static_cast<std::size_t>(p)] =
                teil->findChild<QLabel*>(groesse + QString::number(p));
            m_indizes[s][static_cast<std::size_t>(p)] =
                teil->findChild<QLabel*>(index + QString::number(p));
            gleichungen->addWidget(teil, p / 3, 2 * (p % 3), Qt::AlignVCenter);
        }
        // The fields go into columns 1 and 3; for example, i = 3 goes to row 1, column 3.
        for (int i = 0; i < 4; ++i) {
            QWidget* element = nullptr;
            if (seite == 0) {
                auto* feld = new QLineEdit(QStringLiteral("100"), rahmen);
                feld->setObjectName(QStringLiteral("Textm%1").arg(i));
                filter->beobachten(feld);
                m_eingaben[static_cast<std::size_t>(i)] = feld;
                element = feld;
            } else {
                auto* wert = new Ergebnisfeld(QStringLiteral("100"), 120, rahmen);
                wert->setObjectName(QStringLiteral("Labelm%1").arg(i));
                m_ausgaben[static_cast<std::size_t>(i)] = wert;
                element = wert;
            }
            // At least 120 px, wider with a wider window or a longer result.
            if (seite == 0) {
                element->setMinimumWidth(120);
            }
            element->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            gleichungen->addWidget(element, i / 2, 1 + 2 * (i % 2));
        }
        gleichungen->setColumnStretch(1, 1);
        gleichungen->setColumnStretch(3, 1);
        zeile->addLayout(gleichungen, 1);
        spalte->addWidget(rahmen);
        // Fills the letter and the equations for the set the up-down shows before any change.
        seiteSetzen(seite);
        // On a set change, the conversion runs before the equations are laid out again.
        // seiteSetzen still runs when the conversion fails, so the equations always follow the
        // chosen set.
        connect(m_saetze[s], &UpDown::valueChanged, this, [this, s, seite](int wert) {
            m_buchstaben[s]->setText(Zweitor::buchstabe(static_cast<Zweitor::Parameter>(wert)));
            f_umrechnen();
            seiteSetzen(seite);
        });
    }
    spalte->addStretch(1);
    setCentralWidget(mitte);
}

void Form3::seiteSetzen(int seite) {
    const auto s = static_cast<std::size_t>(seite);
    // The up-down range 0 to 3 keeps this cast within the four sets.
    const auto satz = static_cast<Zweitor::Parameter>(m_saetze[s]->value());
    m_buchstaben[s]->setText(Zweitor::buchstabe(satz));
    const auto teile = Zweitor::gleichung(satz);
    for (std::size_t p = 0; p < 6; ++p) {
        // Each quantity label was created inside its Gleichungsteil, so its parent widget is that
        // part and the cast holds.
        static_cast<Gleichungsteil*>(m_groessen[s][p]->parentWidget())->setzen(teile[p]);
    }
}

// The new precision takes effect at once through a fresh conversion.
void Form3::nachkommaSetzen(int stellen) {
    m_nachkomma = stellen;
    f_umrechnen();
}

// Passes the raw text of the four fields to the engine, together with both chosen sets and the
// precision.
void Form3::f_umrechnen() {
    std::array<QString, 4> eingaben;
    for (std::size_t i = 0; i < 4; ++i) {
        eingaben[i] = m_eingaben[i]->text();
    }
    const Zweitor::Ergebnis e = Zweitor::umrechnen(
        m_formel, eingaben, static_cast<Zweitor::Parameter>(m_saetze[0]->value()),
        static_cast<Zweitor::Parameter>(m_saetze[1]->value()), m_nachkomma);
    // On failure only the message is shown; the output labels keep their previous texts.
    if (!e.ok) {
        m_dialoge.meldung(e.fehler, kTitel);
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        m_ausgaben[i]->setText(e.anzeige[i]);
    }
    // Reached only after a successful conversion has written new texts.
    passendMachen();
}
