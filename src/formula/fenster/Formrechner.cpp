// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "formula/fenster/Formrechner.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "formula/Formelcompclass.h"
#include "formula/Rechnerlogik.h"
#include "formula/Zahltext.h"
#include "ui/Dialoge.h"

namespace {
// Title of every message box this window opens.
const QString kTitel = QStringLiteral("Elvaris");

// The 21 keys are laid out seven per row, so three rows. Each key appends its own text to the end
// of the formula.
const char* const kZahlen[21] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ",",
                                 "-", "/", "*", "-", "+", "(", ")", "{", "}", "="};
// The position in this array is the button's number in its object name "Pictureformel<i>", and the
// tooltips below find their button by that number. For example, 13 is "ln(x)" and 31 is "||".
// Reordering this array means renumbering kFunktionsTipps. With six columns the 32 keys fill five
// full rows and two keys of a sixth.
const char* const kFunktionen[32] = {
    "inv(x)",      "x²",       "x³",        "sqr(x)",   "y^x",     "abs(x)",   "sin(x)",
    "arcsin(x)",   "cos(x)",   "arccos(x)", "tan(x)",   "atn(x)",  "exp(x)",   "ln(x)",
    "10^x",        "lg(x)",    "ld(x)",     "log(x;y)", "sinh(x)", "cosh(x)",  "tanh(x)",
    "betrag(x;y)", "arg(x;y)", "min(x;y)",  "max(x;y)", "fak(n)",  "nuk(n;k)", "OR",
    "AND",         "XOR",      "NOT",       "||"};
// All nine constants go in one row. Their positions 4 to 8 are the numbers used by
// kKonstantenTipps.
const char* const kKonstanten[9] = {"Pi", "µ0", "eps0", "2*Pi*f", "el0", "-el0", "c0", "m0", "g"};
// Each number is a position in kFunktionen. The constructor finds the button through the object
// name "Pictureformel" plus this number.
const std::pair<int, const char*> kFunktionsTipps[] = {{13, "Natürlicher Logarithmus"},
                                                       {15, "Dekadischer Logarithmus"},
                                                       {16, "Dualer Logarithmus"},
                                                       {17, "Logarithmus zur Basis y"},
                                                       {21, "Betrag eines Zeigers"},
                                                       {22, "Argument eines Zeigers"},
                                                       {23, "Minimum zweier Zahlen"},
                                                       {24, "Maximum zweier Zahlen"},
                                                       {25, "n-Fakultät"},
                                                       {26, "n über k"},
                                                       {27, "Oder"},
                                                       {28, "Und-Verknüpfung"},
                                                       {29, "Exklusiv-Oder"},
                                                       {30, "Negation"},
                                                       {31, "Parallelschaltung"}};
// Each number is a position in kKonstanten, looked up as "Picturekonst" plus the number.
const std::pair<int, const char*> kKonstantenTipps[] = {{4, "pos. Elementarladung"},
                                                        {5, "neg. Elementarladung"},
                                                        {6, "Lichtgeschwindigkeit"},
                                                        {7, "Ruhemasse Elektron"},
                                                        {8, "Erdkonstante"}};
}  // namespace

// With only CustomizeWindowHint and WindowTitleHint, Qt shows a title bar without the system
// buttons, so the window is left through its own buttons.
Formrechner::Formrechner(Formelcompclass& o_formel, Dialoge& dialoge, int i_rechnerliste,
                         bool bo_einsetzbar, Rueckgabe rueckgabe, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_formelEngine(o_formel),
      m_dialoge(dialoge),
      m_einsetzbar(bo_einsetzbar),
      m_rueckgabe(std::move(rueckgabe)) {
    setObjectName(QStringLiteral("Formrechner"));
    setWindowTitle(QStringLiteral("Formeleingabe"));
    auto* haupt = new QGridLayout(this);
    m_formel = new QPlainTextEdit(QStringLiteral("y=x"), this);
    m_formel->setObjectName(QStringLiteral("Textformel"));
    m_formel->setFixedHeight(54);
    // The event filter takes Enter in the formula box, so Enter starts analysis and calculation
    // instead of inserting a line break.
    m_formel->installEventFilter(this);
    haupt->addWidget(m_formel, 0, 0, 1, 3);

    auto* zeilen = new QGridLayout();
    zeilen->setColumnMinimumWidth(1, 120);
    // The loop runs from 0 up to and including i_rechnerliste, so 4 gives five rows and any value
    // below 1 gives one row. Analysis never shows more variables than there are rows.
    for (int i = 0; i <= std::max(0, i_rechnerliste); ++i) {
        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("Labelvariable%1").arg(i));
        auto* wert = new QLineEdit(QStringLiteral("1"), this);
        wert->setObjectName(QStringLiteral("Textvariable%1").arg(i));
        wert->setAlignment(Qt::AlignRight);
        wert->setStyleSheet(QStringLiteral("color: red;"));
        // The filter reacts to a value box only after finding it in m_werte, so this call is what
        // routes its keys through eventFilter.
        wert->installEventFilter(this);
        zeilen->addWidget(name, i, 0);
        zeilen->addWidget(wert, i, 1);
        // Rows stay hidden until an analysis names one variable per row.
        name->setVisible(false);
        wert->setVisible(false);
        m_namen.push_back(name);
        m_werte.push_back(wert);
    }
    auto* links = new QVBoxLayout();
    links->addLayout(zeilen);
    links->addStretch(1);
    haupt->addLayout(links, 1, 0, 3, 1);

    auto* ergebnis = new QHBoxLayout();
    // "Y  =" is only a placeholder. Analysis replaces it with the left side, and a successful
    // calculation replaces it with ergebnisLinks.
    m_gl = new QLabel(QStringLiteral("Y  ="), this);
    m_gl->setObjectName(QStringLiteral("Labelgl"));
    m_losung = new QLabel(this);
    m_losung->setObjectName(QStringLiteral("Labellosung0"));
    m_losung->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    ergebnis->addWidget(m_gl);
    ergebnis->addWidget(m_losung, 1);
    haupt->addLayout(ergebnis, 4, 0, 1, 3);

    auto* einstellung = new QGridLayout();
    einstellung->addWidget(new QLabel(QStringLiteral("Nachkommstellen:"), this), 0, 0);
    m_nachkomma = new QSpinBox(this);
    m_nachkomma->setObjectName(QStringLiteral("UpDown1"));
    m_nachkomma->setRange(0, 10);
    m_nachkomma->setValue(3);
    einstellung->addWidget(m_nachkomma, 0, 1);
    einstellung->addWidget(new QLabel(QStringLiteral("Darstellung:"), this), 1, 0);
    m_form = new QListWidget(this);
    m_form->setObjectName(QStringLiteral("List1"));
    // The row index is the display form passed to Rechnerlogik::darstellung: 0 fixed, 1 exponent,
    // 2 prefix.
    m_form->addItems(
        {QStringLiteral("1299,2"), QStringLiteral("1,299E3"), QStringLiteral("1,299k")});
    m_form->setCurrentRow(0);
    m_form->setFixedHeight(62);
    einstellung->addWidget(m_form, 1, 1);
    haupt->addLayout(einstellung, 1, 1);
    // A new decimal count or a clicked form runs the whole calculation through the engine again,
    // not only the formatting.
    connect(m_nachkomma, &QSpinBox::valueChanged, this, [this] { f_formelberechnung(); });
    connect(m_form, &QListWidget::itemClicked, this, [this] { f_formelberechnung(); });

    // Each button's object name is the given name plus its index, which the tooltip lookup below
    // relies on. Auto-default is off so that Enter does not press a key button that last had
    // focus.
    const auto tastenfeld = [this](const char* const* texte, int anzahl, int spalten,
                                   const QString& name) {
        auto* feld = new QGridLayout();
        feld->setSpacing(2);
        for (int i = 0; i < anzahl; ++i) {
            const QString text = QString::fromUtf8(texte[i]);
            auto* b = new QPushButton(text, this);
            b->setObjectName(name + QString::number(i));
            b->setAutoDefault(false);
            b->setMinimumWidth(48);
            b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            connect(b, &QPushButton::clicked, this, [this, text] { anhaengen(text); });
            // Index i goes to row i / spalten and column i % spalten. For example, "," at index 10
            // of kZahlen with seven columns lands in row 1, column 3.
            feld->addWidget(b, i / spalten, i % spalten);
        }
        return feld;
    };
    auto* tasten = new QVBoxLayout();
    tasten->addLayout(tastenfeld(kZahlen, 21, 7, QStringLiteral("Picturezahlen")));
    tasten->addLayout(tastenfeld(kFunktionen, 32, 6, QStringLiteral("Pictureformel")));
    tasten->addLayout(tastenfeld(kKonstanten, 9, 9, QStringLiteral("Picturekonst")));
    haupt->addLayout(tasten, 2, 1, 2, 2);
    for (const auto& [i, tipp] : kFunktionsTipps) {
        findChild<QPushButton*>(QStringLiteral("Pictureformel%1").arg(i))
            ->setToolTip(QString::fromUtf8(tipp));
    }
    for (const auto& [i, tipp] : kKonstantenTipps) {
        findChild<QPushButton*>(QStringLiteral("Picturekonst%1").arg(i))
            ->setToolTip(QString::fromUtf8(tipp));
    }

    auto* knoepfe = new QHBoxLayout();
    auto* subst = new QPushButton(QStringLiteral("x→y"), this);
    subst->setObjectName(QStringLiteral("Picturesubst"));
    subst->setToolTip(QStringLiteral("Ersetzt einen Teil der Formel durch einen anderen"));
    auto* neu = new QPushButton(QStringLiteral("Variablen neu bestimmen"), this);
    neu->setObjectName(QStringLiteral("Command1"));
    m_einsetzen = new QPushButton(QStringLiteral("Einsetzen und beenden"), this);
    m_einsetzen->setObjectName(QStringLiteral("Command3"));
    // The button is enabled only by an analysis that returns a result, and then only if the window
    // was opened with bo_einsetzbar.
    m_einsetzen->setEnabled(false);
    auto* beenden = new QPushButton(QStringLiteral("Beenden"), this);
    beenden->setObjectName(QStringLiteral("Command4"));
    for (QPushButton* b : {subst, neu, m_einsetzen, beenden}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    haupt->addLayout(knoepfe, 5, 0, 1, 3);
    connect(subst, &QPushButton::clicked, this, &Formrechner::substitution);
    // This button analyses again with the extra rows hidden but does not calculate. The value is
    // computed later by Enter, the spin box or the form list.
    connect(neu, &QPushButton::clicked, this, [this] {
        zeilenVerbergen();
        f_formelanalyse();
    });
    connect(m_einsetzen, &QPushButton::clicked, this, &Formrechner::einsetzen);
    // zurueckgeben(false) runs first. The closeEvent that close() triggers then finds the result
    // already delivered.
    connect(beenden, &QPushButton::clicked, this, [this] {
        zurueckgeben(false);
        close();
    });
}

// The signal blocker keeps the reset to 3 decimals from starting a calculation. setCurrentRow does
// not emit itemClicked, so the form reset does not start one either.
void Formrechner::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Activation: three decimals, the first display form.
    const QSignalBlocker a(m_nachkomma);
    m_nachkomma->setValue(3);
    m_form->setCurrentRow(0);
}

void Formrechner::closeEvent(QCloseEvent* e) {
    zurueckgeben(false);
    QDialog::closeEvent(e);
}

// The callback runs at most once per window. Einsetzen calls this with true before close(), so the
// later closeEvent call with false is ignored. Reversing that order would hand back false.
void Formrechner::zurueckgeben(bool uebernehmen) {
    if (m_zurueckgegeben) {
        return;
    }
    m_zurueckgegeben = true;
    if (m_rueckgabe) {
        // Prefix and unit go back as one text, for example "k" and "V" give "kV".
        m_rueckgabe(uebernehmen, m_rechnerformel, m_ergebniswert, m_praefix + m_einheit);
    }
}

void Formrechner::einsetzen() {
    zurueckgeben(true);
    close();
}

bool Formrechner::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(o, e);
    }
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter in the formula box runs analysis and then calculation. Returning true keeps the line
    // break out of the text.
    if (o == m_formel && enter) {
        zeilenVerbergen();
        f_formelanalyse();
        f_formelberechnung();
        return true;
    }
    auto* feld = qobject_cast<QLineEdit*>(o);
    // Only line edits found in m_werte are filtered. Other line edits, such as those of message
    // dialogs, pass on to QDialog.
    if (feld != nullptr && std::find(m_werte.begin(), m_werte.end(), feld) != m_werte.end()) {
        if (enter) {
            f_formelberechnung();
            return true;
        }
        // Returning false lets the box handle Backspace and keys without text, such as arrows and
        // Delete, itself.
        if (k->key() == Qt::Key_Backspace || k->text().isEmpty()) {
            return false;
        }
        // Only the first character of the key text counts. The box gets the character from
        // wertTaste, or nothing when it returns a null QChar, and returning true drops the
        // original key in both cases.
        const QChar c = Rechnerlogik::wertTaste(k->text().at(0));
        if (!c.isNull()) {
            feld->insert(QString(c));
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Formrechner::anhaengen(const QString& text) {
    // Key texts are always appended at the end of the formula, whatever the cursor position.
    m_formel->setPlainText(m_formel->toPlainText() + text);
}

void Formrechner::zeilenVerbergen() {
    // Row 0 is left as it is. It keeps its visibility and its name text, which the calculation
    // reads even when no variable was found.
    for (std::size_t i = 1; i < m_namen.size(); ++i) {
        m_namen[i]->setVisible(false);
        m_werte[i]->setVisible(false);
    }
}

// The engine is reset first. A formula that is empty, has no "=", or ends in "=" (as in "y=")
// stops here without changing the rows, the left side or the variable count.
void Formrechner::f_formelanalyse() {
    m_formelEngine.f_setzen(false);
    QString formel = m_formel->toPlainText();
    const qsizetype gleich = formel.indexOf(QLatin1Char('='));
    if (formel.isEmpty() || gleich < 0 || gleich == formel.size() - 1) {
        return;
    }
    // The cleaned text is written back into the box, so a later calculation and the returned
    // formula use the same text.
    formel.remove(QLatin1Char(' ')).replace(QStringLiteral("=="), QStringLiteral("="));
    m_formel->setPlainText(formel);
    const Rechnerlogik::LinkeSeite l = Rechnerlogik::linkeSeite(formel);
    m_einheit = l.einheit;
    m_gl->setText(l.anzeige);
    QStringList namen = m_formelEngine.f_variablensuche(formel).split(QLatin1Char(';'));
    if (m_formelEngine.bo_generalfehler) {
        m_dialoge.meldung(m_formelEngine.s_generalfehler, kTitel);
        return;
    }
    // The name list from the engine is split on ";", and empty pieces are dropped, so a trailing
    // ";" adds no row.
    namen.removeAll(QString());
    m_variablenzahl = static_cast<int>(namen.size());
    if (m_variablenzahl == 0) {
        return;
    }
    QList<Rechnerlogik::Variable> variablen;
    for (int i = 0; i < m_variablenzahl; ++i) {
        // More names than rows cut the count. With three rows and five names, m_variablenzahl
        // becomes 3 and only three values are passed.
        if (i >= static_cast<int>(m_namen.size())) {
            m_variablenzahl = i;  // only the rows that exist take part
            break;
        }
        // The label text, including " = ", is what f_formelberechnung later reads back as the
        // variable name.
        m_namen[static_cast<std::size_t>(i)]->setText(namen[i] + QStringLiteral(" = "));
        m_namen[static_cast<std::size_t>(i)]->setVisible(true);
        m_werte[static_cast<std::size_t>(i)]->setVisible(true);
        variablen.append({namen[i], m_werte[static_cast<std::size_t>(i)]->text()});
    }
    const QStringList r =
        m_formelEngine.f_formelAuswertungEinfach(Rechnerlogik::analyseEingabe(formel, variablen))
            .split(QLatin1Char(';'));
    // More than one ";"-separated piece is a result with its value in the second piece. A single
    // piece is shown as a message.
    if (r.size() > 1) {
        zeigen(r);
        m_einsetzen->setEnabled(m_einsetzbar);
    } else {
        m_dialoge.meldung(r.join(QLatin1Char(';')), kTitel);
    }
}

void Formrechner::f_formelberechnung() {
    m_formelEngine.f_setzen(false);
    const QString formel = m_formel->toPlainText();
    QList<Rechnerlogik::Variable> variablen;
    // At least row 0 is always read, so a formula without variables still passes one row to
    // Rechnerlogik::eingabe.
    const int anzahl = std::max(1, m_variablenzahl);
    for (int i = 0; i < anzahl && i < static_cast<int>(m_namen.size()); ++i) {
        variablen.append({m_namen[static_cast<std::size_t>(i)]->text(),
                          m_werte[static_cast<std::size_t>(i)]->text()});
    }
    if (m_variablenzahl < 1 && variablen.first().name.isEmpty()) {
        variablen.clear();  // row 0 without a name takes part harmlessly: as "x;1;1;1"
    }
    const QString r =
        m_formelEngine.f_formelAuswertungEinfach(Rechnerlogik::eingabe(formel, variablen));
    // An engine error wins over the result text, so its message is shown even if a text came back.
    if (m_formelEngine.bo_generalfehler) {
        m_dialoge.meldung(m_formelEngine.s_generalfehler, kTitel);
        return;
    }
    if (r.isEmpty()) {
        m_dialoge.meldung(QStringLiteral("Fehler bei der Berechnung aufgetreten"), kTitel);
        return;
    }
    const QStringList teile = r.split(QLatin1Char(';'));
    if (teile.size() > 1) {
        m_losung->setVisible(true);
        // For «U/V=R*I» the left part becomes "U =". For a left side without "/", it is that side
        // with "=".
        m_gl->setText(Rechnerlogik::ergebnisLinks(formel));
        zeigen(teile);
    } else {
        m_dialoge.meldung(r, kTitel);
    }
}

// An engine error leaves the last shown result and the stored return values as they were.
void Formrechner::zeigen(const QStringList& r) {
    if (m_formelEngine.bo_generalfehler) {
        return;
    }
    // The formula, value and prefix stored here are what zurueckgeben hands back, so they always
    // belong to the last result shown.
    m_rechnerformel = m_formel->toPlainText();
    // A missing second piece reads as an empty text and so as 0.
    const double v = f_zahlLesen(r.value(1));
    // currentRow is -1 when no row is selected, so the form falls back to 0.
    const Rechnerlogik::Anzeige a = Rechnerlogik::darstellung(v, std::max(0, m_form->currentRow()),
                                                              m_nachkomma->value(), m_einheit);
    m_ergebniswert = a.wert;
    m_praefix = a.praefix;
    m_losung->setText(a.text);
}

void Formrechner::substitution() {
    auto antwort = m_dialoge.eingabe(QStringLiteral("Geben Sie die Substitutionsformel an!"),
                                     QString(), QString());
    if (!antwort) {
        return;
    }
    QString a = Rechnerlogik::substitutionBereinigen(*antwort);
    if (a.isEmpty()) {
        return;
    }
    // The answer must split into exactly two pieces on "=". "R=U/I" gives "R" and "U/I", while
    // "a=b=c" or "ab" lead to one second prompt, after which the method gives up.
    QStringList teile = a.split(QLatin1Char('='));
    if (teile.size() != 2) {
        m_dialoge.meldung(QStringLiteral("Geben Sie die Substitution in der Form xx=..."), kTitel);
        antwort = m_dialoge.eingabe(QStringLiteral("Geben Sie die Substitutionsformel an!"), kTitel,
                                    QString());
        if (!antwort) {
            return;
        }
        teile = Rechnerlogik::substitutionBereinigen(*antwort).split(QLatin1Char('='));
        if (teile.size() != 2 || teile[0].isEmpty()) {
            return;  // still not of the form «left=right»: nothing is replaced
        }
    }
    const QStringList formel = m_formel->toPlainText().split(QLatin1Char('='));
    // The check applies only when the formula has exactly one "=". With formula "y=x", the
    // substitution "y=2" is refused, and so is "y=2" on "y=x+y".
    if (formel.size() == 2 && formel[0] == teile[0]) {
        m_dialoge.meldung(QStringLiteral("Linke Gleichungsseite kann nicht substituiert werden"),
                          kTitel);
        return;
    }
    // Two pieces from the first answer can still have an empty left text, as in "=5". Nothing is
    // replaced then.
    if (teile[0].isEmpty()) {
        return;
    }
    // Every occurrence of the left text is replaced as plain text, also inside longer words. For
    // example, "x=2" turns "y=x*max(x;1)" into "y=2*ma2(2;1)".
    m_formel->setPlainText(m_formel->toPlainText().replace(teile[0], teile[1]));
}
