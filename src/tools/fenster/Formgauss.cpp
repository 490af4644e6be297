// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Formgauss.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formula/Formelcompclass.h"
#include "tools/Gaussjordan.h"
#include "tools/Werkzeugeingabe.h"
#include "tools/Werkzeugtasten.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Tastenfilter.h"
#include "ui/fenster/UpDown.h"

namespace {
// Builds and runs the linear-system window: a menu picks the equation kind, up-downs set the
// number of unknowns, the decimals and three units, and a grid of line edits holds the
// coefficients, the right-hand side and the read-only solutions. The constructor wires the
// controls, labels the window through typSetzen and then builds a 2×2 grid with
// f_matrixerzeugen(1). Changing the count rebuilds the whole grid and deletes every old field,
// while a unit change only recomputes the headings and m_faktor in einheitenSetzen. ausrechnen
// reads the grid into a Gleichungsgitter, stops at the first empty field, runs the real or complex
// Gaussjordan solve and hands the texts to loesungenZeigen.
const QString kTitel = QStringLiteral("Elvaris");
constexpr int kFeldbreite = 86;
// Frame and inner margins of a text field around its text, with a little room to spare.
constexpr int kFeldrand = 16;

// The label is owned by eltern through the Qt parent, and it is named so that it can be found by
// its object name.
QLabel* beschriftung(const QString& text, const QString& name, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// The range is set before the start value, and the result is owned by eltern like the labels.
UpDown* aufab(const QString& name, int minimum, int maximum, int wert, QWidget* eltern) {
    auto* u = new UpDown(eltern);
    u->setObjectName(name);
    u->setRange(minimum, maximum);
    u->setValue(wert);
    return u;
}
}  // namespace

Formgauss::Formgauss(Formelcompclass& o_formel, Dialoge& dialoge, Rueckgabe rueckgabe,
                     QWidget* eltern)
    : Werkzeugfenster(std::move(rueckgabe), eltern), m_formel(o_formel), m_dialoge(dialoge) {
    setObjectName(QStringLiteral("Formgauss"));

    QMenu* typen = menuBar()->addMenu(QStringLiteral("&Gleichungstyp"));
    typen->setObjectName(QStringLiteral("menutyp"));
    // Each entry holds the action's object name, its menu text with the & shortcut, and the kind
    // that typSetzen receives.
    const std::tuple<const char*, const char*, Gleichungstyp> eintraege[] = {
        {"menumasche", "&Maschstromanalyse", Gleichungstyp::Maschenstrom},
        {"menuknoten", "&Knotenspannungsanalyse", Gleichungstyp::Knotenspannung},
        {"menuallgemein", "&Allgemeines Gleichungssystem", Gleichungstyp::Allgemein},
        {"menuladung", "M&aschenladungsanalyse", Gleichungstyp::Maschenladung}};
    for (const auto& [name, text, typ] : eintraege) {
        QAction* a = typen->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        // t = typ copies the kind into the lambda, because a structured binding cannot be captured
        // directly before C++20.
        connect(a, &QAction::triggered, this, [this, t = typ] { typSetzen(t); });
    }
    QAction* beenden = menuBar()->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("menubeenden"));
    connect(beenden, &QAction::triggered, this, &QWidget::close);

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(12, 8, 12, 12);
    spalte->setSpacing(8);

    auto* oben = new QHBoxLayout();
    m_anzahltext = beschriftung(QString(), QStringLiteral("Label1"), mitte);
    // 2 to 8 unknowns, starting at 2, which matches the first grid that f_matrixerzeugen(1) builds
    // at the end of the constructor.
    m_anzahl = aufab(QStringLiteral("UpDown1"), 2, 8, 2, mitte);
    m_nachkommatext =
        beschriftung(QStringLiteral("3 Nachkommastellen"), QStringLiteral("Label4"), mitte);
    // 0 to 5 decimals, starting at 3, which matches the fixed text given to Label4 above.
    m_nachkomma = aufab(QStringLiteral("UpDown3"), 0, 5, 3, mitte);
    m_kartesisch = new QRadioButton(QStringLiteral("Kartesisch"), mitte);
    m_kartesisch->setObjectName(QStringLiteral("Optionkomplex0"));
    // Both radio buttons share the parent mitte, so Qt's default auto-exclusivity lets only one of
    // them be checked.
    m_kartesisch->setChecked(true);
    m_polar = new QRadioButton(QStringLiteral("Polar"), mitte);
    m_polar->setObjectName(QStringLiteral("Optionkomplex1"));
    oben->addWidget(m_anzahltext);
    oben->addWidget(m_anzahl);
    oben->addSpacing(24);
    oben->addWidget(m_nachkommatext);
    oben->addWidget(m_nachkomma);
    oben->addSpacing(24);
    oben->addWidget(m_kartesisch);
    oben->addWidget(m_polar);
    oben->addStretch(1);
    spalte->addLayout(oben);

    m_matrixtitel = beschriftung(QString(), QStringLiteral("Label2"), mitte);
    QFont fett = m_matrixtitel->font();
    fett.setBold(true);
    m_matrixtitel->setFont(fett);
    spalte->addWidget(m_matrixtitel);

    // The grid is rebuilt inside this widget. m_quelltitel is a child of it and is never deleted,
    // only placed again in each new layout.
    m_gitterflaeche = new QWidget(mitte);
    m_quelltitel = beschriftung(QString(), QStringLiteral("Labelquelle"), m_gitterflaeche);
    m_quelltitel->setFont(fett);
    spalte->addWidget(m_gitterflaeche);

    auto* einheiten = new QHBoxLayout();
    m_matrixeinheitText = beschriftung(QString(), QStringLiteral("Label3"), mitte);
    // Each unit index goes to Netzwerkart, which turns it into the unit text and, together with
    // the other two, into m_faktor.
    m_matrixeinheit = aufab(QStringLiteral("UpDown2"), 0, 3, 1, mitte);
    m_quelleinheitText = beschriftung(QString(), QStringLiteral("Label5"), mitte);
    m_quelleinheit = aufab(QStringLiteral("UpDown4"), 0, 2, 1, mitte);
    m_zieleinheitText = beschriftung(QString(), QStringLiteral("Label6"), mitte);
    m_zieleinheit = aufab(QStringLiteral("UpDown5"), 0, 2, 1, mitte);
    for (auto [text, knopf] : {std::pair{m_matrixeinheitText, m_matrixeinheit},
                               std::pair{m_quelleinheitText, m_quelleinheit},
                               std::pair{m_zieleinheitText, m_zieleinheit}}) {
        einheiten->addWidget(text);
        einheiten->addWidget(knopf);
        einheiten->addSpacing(18);
        // valueChanged(int) can drive the argument-less einheitenSetzen because Qt drops the extra
        // signal argument.
        connect(knopf, &UpDown::valueChanged, this, &Formgauss::einheitenSetzen);
    }
    einheiten->addStretch(1);
    spalte->addLayout(einheiten);

    auto* knoepfe = new QHBoxLayout();
    m_rechnen = new QPushButton(QStringLiteral("Ausrechnen"), mitte);
    m_rechnen->setObjectName(QStringLiteral("Command1"));
    connect(m_rechnen, &QPushButton::clicked, this, &Formgauss::ausrechnen);
    knoepfe->addWidget(m_rechnen);
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);
    spalte->addStretch(1);
    setCentralWidget(mitte);

    // The filter applies the gauss key set to every field passed to beobachten, which
    // f_matrixerzeugen does for each matrix and source field.
    m_filter = new Tastenfilter(&Werkzeugtasten::gauss, this);
    // Enter computes, as in the other tools.
    m_filter->setEnter([this](QLineEdit*) { ausrechnen(); });

    // The count is the number of unknowns, while f_matrixerzeugen takes that number minus one. For
    // example, 5 becomes b_anz 4, which builds a 5×5 grid.
    connect(m_anzahl, &UpDown::valueChanged, this, [this](int wert) {
        m_anzahltext->setText(f_netzwerkart(m_typ).s_anzahltext + QString::number(wert));
        f_matrixerzeugen(wert - 1);
    });
    connect(m_nachkomma, &UpDown::valueChanged, this, [this](int wert) {
        m_nachkommatext->setText(QString::number(wert) + QStringLiteral(" Nachkommastellen"));
    });

    // At this point m_variablen and m_spalten are still empty, so only the title, the count text
    // and the units are set. f_matrixerzeugen labels the grid itself.
    typSetzen(Gleichungstyp::Maschenstrom);
    f_matrixerzeugen(1);
    // front() exists because the grid above was built with two unknowns.
    m_matrix.front()->setFocus();
}

// The matrix is stored row by row. With 3 unknowns, row 2 column 1 is index 7, and an index out of
// range throws from at().
QLineEdit* Formgauss::matrixfeld(int i, int k) const {
    return m_matrix.at(static_cast<std::size_t>(i * unbekannte() + k));
}

QLineEdit* Formgauss::quellfeld(int i) const {
    return m_rechts.at(static_cast<std::size_t>(i));
}

QLineEdit* Formgauss::loesungsfeld(int i) const {
    return m_loesung.at(static_cast<std::size_t>(i));
}

// m_typ is stored first because f_vareinstellen and einheitenSetzen both read it. The entered
// values stay in their fields.
void Formgauss::typSetzen(Gleichungstyp typ) {
    m_typ = typ;
    setWindowTitle(f_netzwerkart(typ).titel);
    f_vareinstellen();
    einheitenSetzen();
}

void Formgauss::f_vareinstellen() {
    const Netzwerkart& art = f_netzwerkart(m_typ);
    for (std::size_t i = 0; i < m_variablen.size(); ++i) {
        // Numbers count from 1: row 0 gets the kind's variable text followed by "1 =", and column
        // 0 gets the column text followed by "1".
        m_variablen[i]->setText(art.s_variable + QString::number(i + 1) + QStringLiteral(" ="));
        m_spalten[i]->setText(art.s_spaltentext + QString::number(i + 1));
    }
    m_anzahltext->setText(art.s_anzahltext + QString::number(m_anzahl->value()));
}

void Formgauss::einheitenSetzen() {
    const Netzwerkart& art = f_netzwerkart(m_typ);
    // For a kind without units, the two headings go blank and all six unit controls are hidden.
    // Their texts are still refreshed and m_faktor is still computed from the three indices.
    const bool einheiten = art.hatEinheiten();
    const QString matrix = art.matrixeinheit(m_matrixeinheit->value());
    const QString quelle = art.quelleinheit(m_quelleinheit->value());
    const QString ziel = art.zieleinheit(m_zieleinheit->value());
    m_matrixtitel->setText(einheiten ? art.matrixtext + matrix : QString());
    m_quelltitel->setText(einheiten ? art.quelltext + quelle : QString());
    m_matrixeinheitText->setText(QStringLiteral("Einheit der Matrix: ") + matrix);
    m_quelleinheitText->setText(art.quelltext + quelle);
    m_zieleinheitText->setText(art.zieltext + ziel);
    for (QWidget* w :
         {static_cast<QWidget*>(m_matrixeinheit), static_cast<QWidget*>(m_quelleinheit),
          static_cast<QWidget*>(m_zieleinheit), static_cast<QWidget*>(m_matrixeinheitText),
          static_cast<QWidget*>(m_quelleinheitText), static_cast<QWidget*>(m_zieleinheitText)}) {
        w->setVisible(einheiten);
    }
    m_faktor =
        art.faktor(m_matrixeinheit->value(), m_quelleinheit->value(), m_zieleinheit->value());
}

void Formgauss::f_matrixerzeugen(int b_anz) {
    // Typing goes on in the new grid when it went on in the old one.
    const bool imGitter = m_gitterflaeche->isAncestorOf(focusWidget());
    for (auto* liste : {&m_matrix, &m_rechts, &m_loesung}) {
        for (QLineEdit* f : *liste) {
            delete f;
        }
        liste->clear();
    }
    for (auto* liste : {&m_spalten, &m_variablen}) {
        for (QLabel* l : *liste) {
            delete l;
        }
        liste->clear();
    }
    // A fresh layout: a grid layout keeps the rows, columns and minimum widths of a larger
    // grid, and the window would keep its size.
    delete m_gitter;
    // A widget accepts a new layout only after its old one is gone, so the delete above must come
    // first.
    m_gitter = new QGridLayout(m_gitterflaeche);
    m_gitter->setContentsMargins(0, 0, 0, 0);
    m_gitter->setHorizontalSpacing(10);
    m_gitter->setVerticalSpacing(6);
    const int n = b_anz + 1;
    const auto feld = [this](const QString& name, const QString& text) {
        auto* f = new QLineEdit(text, m_gitterflaeche);
        f->setObjectName(name);
        f->setFixedWidth(kFeldbreite);
        f->setAlignment(Qt::AlignRight);
        return f;
    };
    // Row 0 holds the captions, rows 1..n the equations, the rows below the solutions, which
    // stand under the source column.
    const int quellspalte = n + 1;
    for (int i = 0; i < n; ++i) {
        auto* kn = beschriftung(QString(), QStringLiteral("labelkn%1").arg(i), m_gitterflaeche);
        kn->setAlignment(Qt::AlignCenter);
        m_gitter->addWidget(kn, 0, i);
        m_spalten.push_back(kn);
        for (int k = 0; k < n; ++k) {
            // The name is "Textmatrix" plus 10·i+k, so row 2 column 3 gives "Textmatrix23". The
            // names stay distinct because k is at most 7.
            QLineEdit* m =
                feld(QStringLiteral("Textmatrix%1").arg(10 * i + k), QStringLiteral("0"));
            m_filter->beobachten(m);
            m_gitter->addWidget(m, 1 + i, k);
            m_matrix.push_back(m);
        }
        QLineEdit* r = feld(QStringLiteral("Textrechts%1").arg(i), QStringLiteral("0"));
        m_filter->beobachten(r);
        m_gitter->addWidget(r, 1 + i, quellspalte);
        m_rechts.push_back(r);
        auto* var = beschriftung(QString(), QStringLiteral("Labelvar%1").arg(i), m_gitterflaeche);
        var->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_gitter->addWidget(var, 2 + n + i, n);
        m_variablen.push_back(var);
        QLineEdit* l = feld(QStringLiteral("Textlosung%1").arg(i), QString());
        // Solutions are read-only and start at twice the entry width, left-aligned, and
        // loesungenZeigen may widen them later.
        l->setReadOnly(true);
        // Selectable with the mouse, skipped by Tab.
        l->setFocusPolicy(Qt::ClickFocus);
        l->setFixedWidth(2 * kFeldbreite);
        l->setAlignment(Qt::AlignLeft);
        l->setStyleSheet(QStringLiteral("background: #f4f4f4;"));
        m_gitter->addWidget(l, 2 + n + i, quellspalte, 1, 1, Qt::AlignLeft);
        m_loesung.push_back(l);
    }
    // The source heading survives the layout deletion, because deleting a layout does not delete
    // its widgets, so it is only added again here.
    m_gitter->addWidget(m_quelltitel, 0, quellspalte, 1, 1, Qt::AlignLeft);
    // Shown now, not at the next turn of the event loop: focus and Tab reach them at once.
    for (QWidget* w : m_gitterflaeche->findChildren<QWidget*>()) {
        w->show();
    }
    // A gap between the matrix and the sources, and before the solutions.
    m_gitter->setColumnMinimumWidth(n, 40);
    // Room to spare goes to the right of the sources, not between the columns.
    m_gitter->setColumnStretch(quellspalte + 1, 1);
    m_gitter->setRowMinimumHeight(1 + n, 14);
    // m_grenze must be updated before the calls below, because unbekannte(), matrixfeld and
    // tabfolgeSetzen all index through it.
    m_grenze = b_anz;
    f_vareinstellen();
    einheitenSetzen();
    tabfolgeSetzen();
    // Focus moves into the new grid only if it was in the old one, so a rebuild started from the
    // count up-down leaves focus there.
    if (imGitter) {
        m_matrix.front()->setFocus();
    }
    // The window fits the new grid, smaller for fewer unknowns too.
    m_gitter->activate();
    m_gitterflaeche->updateGeometry();
    centralWidget()->layout()->activate();
    layout()->activate();
    resize(sizeHint());
}

void Formgauss::tabfolgeSetzen() {
    // The equations row by row, each followed by its source, then "Ausrechnen" and the
    // settings; the read-only results are left out.
    std::vector<QWidget*> folge;
    for (int i = 0; i < unbekannte(); ++i) {
        for (int k = 0; k < unbekannte(); ++k) {
            folge.push_back(matrixfeld(i, k));
        }
        folge.push_back(quellfeld(i));
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_rechnen, m_anzahl, m_nachkomma, m_kartesisch, m_polar,
                                         m_matrixeinheit, m_quelleinheit, m_zieleinheit}) {
        folge.push_back(w);
    }
    // Chaining neighbouring pairs fixes the whole order. With 2 unknowns there are 6 fields and 8
    // controls, which gives 13 calls.
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
        setTabOrder(folge[i], folge[i + 1]);
    }
}

// This expects at most one text per solution field, since the fields are indexed without a check.
void Formgauss::loesungenZeigen(const QStringList& texte) {
    // Every solution field as wide as the longest solution needs.
    int breite = 2 * kFeldbreite;
    // The floor is 2·86 = 172 px. For example, a longest text 200 px wide gives 200 + 16 = 216 px
    // for every field.
    for (int i = 0; i < texte.size(); ++i) {
        QLineEdit* l = m_loesung[static_cast<std::size_t>(i)];
        l->setText(texte[i]);
        // The cursor is moved to 0 so that a text too long for its field shows its beginning.
        l->setCursorPosition(0);
        breite = std::max(breite, l->fontMetrics().horizontalAdvance(texte[i]) + kFeldrand);
    }
    for (QLineEdit* l : m_loesung) {
        l->setFixedWidth(breite);
    }
    passendMachen();
}

void Formgauss::ausrechnen() {
    Gleichungsgitter g;
    g.n = unbekannte();
    // "i" counts as "j" from here on: it decides whether the system is complex.
    for (QLineEdit* f : m_matrix) {
        // m_matrix is row-major, so g.matrix gets the same i·n+k order that the empty check below
        // reads.
        g.matrix << Werkzeugeingabe::komplex(f->text());
    }
    for (int i = 0; i < g.n; ++i) {
        g.rechts << Werkzeugeingabe::komplex(m_rechts[static_cast<std::size_t>(i)]->text());
        // The current solution texts are passed along as well, so the solver receives what is
        // shown.
        g.loesung << m_loesung[static_cast<std::size_t>(i)]->text();
    }
    // An empty field is named, not read as 0.
    for (int i = 0; i < g.n; ++i) {
        for (int k = 0; k < g.n; ++k) {
            if (g.matrix[i * g.n + k].isEmpty()) {
                m_dialoge.meldung(
                    QStringLiteral("Das Feld in Zeile %1, Spalte %2 der Matrix ist leer.")
                        .arg(i + 1)
                        .arg(k + 1),
                    kTitel);
                return;
            }
        }
        if (g.rechts[i].isEmpty()) {
            m_dialoge.meldung(
                QStringLiteral("Das Feld in Zeile %1 der rechten Seite ist leer.").arg(i + 1),
                kTitel);
            return;
        }
    }
    // The title is set before the solve, so it stays even when the solve fails.
    const bool komplex = Gaussjordan::f_komplexmatrix(g);
    setWindowTitle(komplex ? QStringLiteral("Komplexes Geleichungssystem")
                           : QStringLiteral("Reelles Geleichungssystem"));
    // Only the complex solve takes the cartesian/polar choice. Both solves scale the result by
    // m_faktor and round it to the chosen decimals.
    const auto l =
        komplex ? Gaussjordan::f_gausjordankomplex(g, m_faktor, m_nachkomma->value(),
                                                   m_kartesisch->isChecked(), m_formel)
                : Gaussjordan::f_gausjordanreell(g, m_faktor, m_nachkomma->value(), m_formel);
    // When no result comes back, the solution fields keep their previous texts.
    if (!l) {
        m_dialoge.meldung(QStringLiteral("Fehler beim Lösen"), kTitel);
        return;
    }
    loesungenZeigen(l->texte);
}
