// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// What the tool windows show, across the windows: no nonzero value reads 0, every result is
// shown whole, "i" and "j" both mean the imaginary unit, and an empty field is named.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <functional>

#include "common/FakeDialoge.h"
#include "tools/Bedienung.h"
#include "tools/fenster/Form1.h"
#include "tools/fenster/Form3.h"
#include "tools/fenster/Formgauss.h"
#include "tools/fenster/Formzweige.h"

namespace {

// Bundles a fresh tool environment with fake dialogs so that each case records only its own
// messages.
struct Umgebung {
    Werkzeugumgebung u;
    FakeDialoge dialoge;
};

// One case: drives a window of its own and returns the texts it shows.
struct Fall {
    const char* name;
    std::function<QStringList(Umgebung&)> bedienen;
    QStringList erwartet;
};

// Types into input fields 0 to 3. werte must hold at least four entries.
void eingeben(Form3& f, const QStringList& werte) {
    for (int i = 0; i < 4; ++i) {
        tippen(f.eingabe(i), werte[i]);
    }
}

QStringList ausgaben(const Form3& f) {
    QStringList l;
    for (int i = 0; i < 4; ++i) {
        l << f.ausgabe(i)->text();
    }
    return l;
}

void stern(Form1& f, const QStringList& z) {
    for (int i = 0; i < 3; ++i) {
        tippen(f.sternEingabe(i), z[i]);
    }
}

void dreieck(Form1& f, const QStringList& z) {
    for (int i = 0; i < 3; ++i) {
        tippen(f.dreieckEingabe(i), z[i]);
    }
}

QStringList dreieckErgebnis(const Form1& f) {
    return {f.dreieckErgebnis(0)->text(), f.dreieckErgebnis(1)->text(),
            f.dreieckErgebnis(2)->text()};
}

QStringList sternErgebnis(const Form1& f) {
    return {f.sternErgebnis(0)->text(), f.sternErgebnis(1)->text(), f.sternErgebnis(2)->text()};
}

// Fills the n×n matrix from a row-major list (entry i·n + k) and one source per row, with n taken
// from the window. matrix needs n² entries and quellen needs n.
void gitter(Formgauss& g, const QStringList& matrix, const QStringList& quellen) {
    const int n = g.unbekannte();
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            tippen(g.matrixfeld(i, k), matrix[i * n + k]);
        }
        tippen(g.quellfeld(i), quellen[i]);
    }
}

QStringList loesungen(const Formgauss& g) {
    QStringList l;
    for (int i = 0; i < g.unbekannte(); ++i) {
        l << g.loesungsfeld(i)->text();
    }
    return l;
}

// The solve button is found by its object name, "Command1".
void ausrechnen(Formgauss& g) {
    klick(g.findChild<QPushButton*>("Command1"));
}

// Each case gets a new Umgebung, so dialogs and engine state never carry over from one case to the
// next.
void pruefen(const Fall* anfang, const Fall* ende) {
    for (const Fall* f = anfang; f != ende; ++f) {
        Umgebung umgebung;
        EXPECT_EQ(f->bedienen(umgebung), f->erwartet) << f->name;
    }
}

// The whole text fits into the field.
bool ganz(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
    }
    auto* e = qobject_cast<QLineEdit*>(w);
    const int rand = 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    return e->fontMetrics().horizontalAdvance(e->text()) + rand <= e->width();
}

// "ganz" for every field, or the text of the first that is cut off.
QStringList alleGanz(const std::vector<QWidget*>& felder) {
    // Pending events are processed first, so layouts and resizes are applied before any width is
    // measured.
    QApplication::processEvents();
    for (QWidget* w : felder) {
        if (!ganz(w)) {
            auto* l = qobject_cast<QLabel*>(w);
            // The clipped text is returned instead of "ganz", so a failure shows which value did
            // not fit.
            return {l != nullptr ? l->text() : qobject_cast<QLineEdit*>(w)->text()};
        }
    }
    return {"ganz"};
}

}  // namespace

TEST(Werkzeugfenster, KeinWertLiestSichAlsNull) {
    const Fall faelle[] = {
        {"Y einer Schaltung bei Öffnung",
         [](Umgebung& e) {
             Formzweige f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             return QStringList({f.ykart()->text(), f.ypol()->text()});
         },
         {"1 mS", "1 mS ej0°"}},
        {"h-Parameter eines Transistors",
         [](Umgebung& e) {
             Form3 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             eingeben(f, {"2700", "1,5E-4", "220", "18E-6"});
             hoch(f.satz(0), 3);
             hoch(f.satz(1), 3);
             return ausgaben(f);
         },
         {"2700", "1,5E-04", "220", "1,8E-05"}},
        {"h nach y",
         [](Umgebung& e) {
             Form3 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             eingeben(f, {"2700", "1,5E-4", "220", "18E-6"});
             // Set 3 to set 1 turns h into y. y11 = 1/h11 = 1/2700 ≈ 3,704E-04, y12 = −h12/h11 ≈
             // −5,556E-08, y21 = h21/h11 ≈ 8,148E-02, and y22 = (h11·h22 − h12·h21)/h11 =
             // 0,0156/2700 ≈ 5,778E-06.
             hoch(f.satz(0), 3);
             hoch(f.satz(1), 1);
             return ausgaben(f);
         },
         {"3,704E-04", "-5,556E-08", "8,148E-02", "5,778E-06"}},
        {"kleine Sternimpedanzen",
         [](Umgebung& e) {
             Form1 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             // Three equal star impedances of 0,001 give a delta of 3·0,001 = 3E-03 each. Equal
             // delta values of 1+j0,0003 give star values of one third, 0,333+j1E-04.
             stern(f, {"0,001", "0,001", "0,001"});
             klick(f.sternKnopf());
             dreieck(f, {"1+j0,0003", "1+j0,0003", "1+j0,0003"});
             klick(f.dreieckKnopf());
             return dreieckErgebnis(f) + sternErgebnis(f);
         },
         {"3E-03", "3E-03", "3E-03", "0,333+j1E-04", "0,333+j1E-04", "0,333+j1E-04"}},
        {"kleine Maschenströme",
         [](Umgebung& e) {
             Formgauss g{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             g.show();
             // The default mesh-current factor is 1000 (mA). 0,0004/1E6·1000 = 4E-07 and
             // 1/1E6·1000 = 1E-03.
             gitter(g, {"1E6", "0", "0", "1E6"}, {"0,0004", "1"});
             ausrechnen(g);
             const QStringList reell = loesungen(g);
             // Because the sources are complex here, the second solution keeps its zero imaginary
             // part: 0,0001/1E3·1000 reads "1E-04+j0".
             gitter(g, {"1E3", "0", "0", "1E3"}, {"1+j0,0001", "0,0001"});
             ausrechnen(g);
             return reell + loesungen(g);
         },
         {"4E-07", "1E-03", "1+j1E-04", "1E-04+j0"}},
    };
    pruefen(std::begin(faelle), std::end(faelle));
}

TEST(Werkzeugfenster, JedesErgebnisGanz) {
    const Fall faelle[] = {
        {"Stern-Dreieck",
         [](Umgebung& e) {
             Form1 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             stern(f, {"1000+j2500", "470-j820", "1,5E3i"});
             klick(f.sternKnopf());
             dreieck(f, {"12345,6789+j98765,4321", "1", "1"});
             klick(f.dreieckKnopf());
             return alleGanz({f.dreieckErgebnis(0), f.dreieckErgebnis(1), f.dreieckErgebnis(2),
                              f.sternErgebnis(0), f.sternErgebnis(1), f.sternErgebnis(2)});
         },
         {"ganz"}},
        {"Zweitore",
         [](Umgebung& e) {
             Form3 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             eingeben(f, {"1234,567+j2345,678", "0,001-j0,002", "3,5-j7777,777", "0,02+j0,03"});
             hoch(f.satz(1), 2);
             return alleGanz({f.ausgabe(0), f.ausgabe(1), f.ausgabe(2), f.ausgabe(3)});
         },
         {"ganz"}},
        {"Zweitore in einem breiten Fenster",
         [](Umgebung& e) {
             Form3 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             const int vorher = f.ausgabe(0)->width();
             f.resize(f.width() + 400, f.height());
             QApplication::processEvents();
             return QStringList({f.ausgabe(0)->width() > vorher + 150 ? "breiter" : "gleich",
                                 f.ausgabe(3)->width() > vorher + 150 ? "breiter" : "gleich"});
         },
         {"breiter", "breiter"}},
        {"Netzwerk kartesisch und polar",
         [](Umgebung& e) {
             Formgauss g{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             g.show();
             gitter(g, {"0,001+j0,003", "0", "0", "7E-5-j3E-6"},
                    {"123456,789+j987654,321", "-98765,4321-j12345,6789"});
             ausrechnen(g);
             QStringList l = alleGanz({g.loesungsfeld(0), g.loesungsfeld(1)});
             // The same grid is solved again after the complex option is chosen, so both display
             // forms must fit.
             klick(g.findChild<QRadioButton*>("Optionkomplex1"));
             ausrechnen(g);
             return l + alleGanz({g.loesungsfeld(0), g.loesungsfeld(1)});
         },
         {"ganz", "ganz"}},
        {"Äquivalente Schaltung mit sechs Stellen",
         [](Umgebung& e) {
             Formzweige f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             hoch(f.schaltungswahl(), 17);
             hoch(f.stellen(), 5);
             return alleGanz({f.zkart(), f.zpol(), f.ykart(), f.ypol(), f.reihe(), f.parallel()});
         },
         {"ganz"}},
    };
    pruefen(std::begin(faelle), std::end(faelle));
}

TEST(Werkzeugfenster, IUndJSindDieImaginaereEinheit) {
    const Fall faelle[] = {
        {"Netzwerk: Quellen",
         [](Umgebung& e) {
             Formgauss g{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             g.show();
             // The general type is chosen, so the solutions are not scaled by a unit factor.
             menue(&g, "menuallgemein");
             gitter(g, {"1", "0", "0", "1"}, {"2i", "3+4i"});
             ausrechnen(g);
             return loesungen(g);
         },
         {"0+j2", "3+j4"}},
        {"Netzwerk: Matrix",
         [](Umgebung& e) {
             Formgauss g{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             g.show();
             menue(&g, "menuallgemein");
             // 2i·x1 = 2 gives x1 = 1/i = −j1. −4j·x2 = 8 gives x2 = 8/(−4j) = j2.
             gitter(g, {"2i", "0", "0", "-4j"}, {"2", "8"});
             ausrechnen(g);
             return loesungen(g);
         },
         {"0-j1", "0+j2"}},
        {"Zweitor",
         [](Umgebung& e) {
             Form3 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             eingeben(f, {"3+4i", "2i", "-2,5j", "1-i"});
             enter(f.eingabe(3));
             return ausgaben(f);
         },
         {"3+j4", "0+j2", "0-j2,5", "1-j1"}},
        {"Stern-Dreieck",
         [](Umgebung& e) {
             Form1 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             // Three equal star values of j2 give a delta of 3·j2 = j6. Equal delta values of 3+j3
             // give a star of 1+j1.
             stern(f, {"2i", "2j", "j2"});
             klick(f.sternKnopf());
             dreieck(f, {"3+3i", "3+3j", "3+j3"});
             klick(f.dreieckKnopf());
             return dreieckErgebnis(f) + sternErgebnis(f);
         },
         {"0+j6", "0+j6", "0+j6", "1+j1", "1+j1", "1+j1"}},
    };
    pruefen(std::begin(faelle), std::end(faelle));
}

TEST(Werkzeugfenster, LeeresFeldWirdGenannt) {
    // Each case returns the messages and whether the results stayed as they were.
    const Fall faelle[] = {
        {"Zweitor Z",
         [](Umgebung& e) {
             Form3 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             const QStringList vorher = ausgaben(f);
             // Field 2 is named Z21. Enter in field 0 still checks all four fields, and the
             // outputs must stay unchanged.
             tippen(f.eingabe(2), "");
             enter(f.eingabe(0));
             return e.dialoge.meldungen() << (ausgaben(f) == vorher ? "gleich" : "anders");
         },
         {"Das Feld Z21 ist leer.", "gleich"}},
        {"Zweitor Y",
         [](Umgebung& e) {
             Form3 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             eingeben(f, {"", "1", "1", ""});
             // A set change with Y11 and Y22 empty names both fields, and the outputs keep their
             // values of 100.
             hoch(f.satz(0));
             return e.dialoge.meldungen() << ausgaben(f).join(' ');
         },
         {"Die Felder Y11 und Y22 sind leer.", "100 100 100 100"}},
        {"Stern und Dreieck",
         [](Umgebung& e) {
             Form1 f{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             f.show();
             tippen(f.sternEingabe(2), "");
             klick(f.sternKnopf());
             // The star results 300 and the delta results 33,333 are the values the window showed
             // before. Each empty-field check leaves them as they were.
             dreieck(f, {"", "5", ""});
             enter(f.dreieckEingabe(1));
             return e.dialoge.meldungen()
                    << dreieckErgebnis(f).join(' ') << sternErgebnis(f).join(' ');
         },
         {"Das Feld Z3 ist leer.", "Die Felder Z12 und Z13 sind leer.", "300 300 300",
          "33,333 33,333 33,333"}},
        {"Netzwerk",
         [](Umgebung& e) {
             Formgauss g{e.u.o_formel, e.dialoge, e.u.rueckgabe()};
             g.show();
             // The first solve stops at the empty matrix field in row 1, column 2. The second
             // stops at the empty source in row 2. The solution fields stay empty, so joining them
             // gives a single space.
             gitter(g, {"1", "", "0", "1j"}, {"1", "1"});
             ausrechnen(g);
             gitter(g, {"1", "0", "0", "1"}, {"1", ""});
             ausrechnen(g);
             return e.dialoge.meldungen() << loesungen(g).join(' ');
         },
         {"Das Feld in Zeile 1, Spalte 2 der Matrix ist leer.",
          "Das Feld in Zeile 2 der rechten Seite ist leer.", " "}},
    };
    pruefen(std::begin(faelle), std::end(faelle));
}
