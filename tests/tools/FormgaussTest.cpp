// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/FakeDialoge.h"
#include "tools/Bedienung.h"
#include "tools/fenster/Formgauss.h"

namespace {

// Fixture that shows a Formgauss; u and dialoge are declared before g, so both exist when g is
// built.
class FormgaussTest : public ::testing::Test {
protected:
    void SetUp() override { g.show(); }
    // Dereferences the found label, so name must exist as a QLabel of g.
    QString label(const char* name) const {
        return g.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Fills the current n×n grid row by row from matrix[i*n + k], each row followed by its source;
    // matrix needs n·n items and quellen n.
    void system(const QStringList& matrix, const QStringList& quellen) {
        const int n = g.unbekannte();
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < n; ++k) {
                tippen(g.matrixfeld(i, k), matrix[i * n + k]);
            }
            tippen(g.quellfeld(i), quellen[i]);
        }
    }
    void ausrechnen() { klick(g.findChild<QPushButton*>("Command1")); }
    // Reads as many solution fields as the grid has unknowns, so the list length follows the grid
    // size.
    QStringList loesungen() const {
        QStringList l;
        for (int i = 0; i < g.unbekannte(); ++i) {
            l << g.loesungsfeld(i)->text();
        }
        return l;
    }

    Werkzeugumgebung u;
    FakeDialoge dialoge;
    Formgauss g{u.o_formel, dialoge, u.rueckgabe()};
};

}  // namespace

TEST_F(FormgaussTest, MaschenstromBeispiel) {
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Maschenstromanalyse"));
    EXPECT_EQ(label("Label1"), QStringLiteral("Anzahl der Maschen: 2"));
    EXPECT_EQ(label("Label4"), QStringLiteral("3 Nachkommastellen"));
    EXPECT_EQ(label("Label2"), QStringLiteral("Widerstandsmatrix, Werte in Ohm"));
    EXPECT_EQ(label("Labelquelle"), QStringLiteral("Spannungsquellen in V"));
    EXPECT_EQ(label("Label6"), QStringLiteral("Maschenströme in mA"));
    EXPECT_EQ(label("labelkn1"), QStringLiteral("Masche 2"));
    EXPECT_EQ(label("Labelvar1"), QStringLiteral("I2 ="));

    // R = [[2, -1], [-1, 2]] Ohm and U = (1, 0) V give determinant 3, I1 = 2/3 A and I2 = 1/3 A,
    // shown in mA as 666,667 and 333,333.
    system({"2", "-1", "-1", "2"}, {"1", "0"});
    ausrechnen();
    EXPECT_EQ(loesungen(), QStringList({"666,667", "333,333"}));
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Reelles Geleichungssystem"));
    EXPECT_TRUE(dialoge.gezeigt.empty());

    runter(g.nachkomma());
    EXPECT_EQ(label("Label4"), QStringLiteral("2 Nachkommastellen"));
    runter(g.zieleinheit());
    EXPECT_EQ(label("Label6"), QStringLiteral("Maschenströme in µA"));
    // In µA with two decimals, 666 667 µA shows as 6,67E+05.
    ausrechnen();
    EXPECT_EQ(loesungen(), QStringList({"6,67E+05", "3,33E+05"}));
    hoch(g.matrixeinheit());  // kOhm
    hoch(g.zieleinheit());    // mA again
    EXPECT_EQ(label("Label3"), QStringLiteral("Einheit der Matrix: kOhm"));
    // A matrix in kOhm with the result back in mA makes the currents 1000 times smaller: 0,67 and
    // 0,33.
    ausrechnen();
    EXPECT_EQ(loesungen(), QStringList({"0,67", "0,33"}));
}

TEST_F(FormgaussTest, PivotsucheTauschtSpalten) {
    // 3 I2 = 6, 2 I1 + I2 = 4: the first row's pivot lies in column 1.
    system({"0", "3", "2", "1"}, {"6", "4"});
    // Row 0 is zero in column 0, so the pivot comes from column 1: I2 = 6/3 = 2 A and I1 = (4 -
    // 2)/2 = 1 A, in mA 2000 and 1000.
    ausrechnen();
    EXPECT_EQ(loesungen(), QStringList({"1000", "2000"}));
}

TEST_F(FormgaussTest, Tastenfilter) {
    // "." becomes "," and "e" becomes "E", "i" and "J" become "j", other letters and "/" are
    // dropped; the filter does not check the form, so "2j,5j" stays.
    tippen(g.matrixfeld(0, 0), "1.5e3");
    EXPECT_EQ(g.matrixfeld(0, 0)->text(), QStringLiteral("1,5E3"));
    tippen(g.matrixfeld(0, 1), "2i+ab/-");
    EXPECT_EQ(g.matrixfeld(0, 1)->text(), QStringLiteral("2j+-"));
    tippen(g.quellfeld(0), "2i.5J");
    EXPECT_EQ(g.quellfeld(0)->text(), QStringLiteral("2j,5j"));
}

TEST_F(FormgaussTest, NachKomplexKomplexBisZumNeuenGitter) {
    system({"1", "0", "0", "1"}, {"1+j1", "2"});
    ausrechnen();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Komplexes Geleichungssystem"));
    // With the identity matrix, I1 is the source itself: 1+j1 A shown as 1000+j1000 mA.
    EXPECT_EQ(g.loesungsfeld(0)->text(), QStringLiteral("1000+j1000"));
    // A real system now: the solutions shown still make it complex.
    tippen(g.quellfeld(0), "1");
    ausrechnen();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Komplexes Geleichungssystem"));
    EXPECT_TRUE(g.loesungsfeld(1)->text().startsWith(QStringLiteral("2000+j")));
    // The second complex radio button switches the complex solutions to the "1000ej0" form.
    klick(g.findChild<QRadioButton*>("Optionkomplex1"));
    ausrechnen();
    EXPECT_EQ(g.loesungsfeld(0)->text(), QStringLiteral("1000ej0"));

    // A new grid: every entry "0", every solution empty, and real again.
    hoch(g.anzahl());
    EXPECT_EQ(g.unbekannte(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.quellfeld(i)->text(), QStringLiteral("0"));
        EXPECT_EQ(g.matrixfeld(i, 2)->text(), QStringLiteral("0"));
        EXPECT_EQ(g.loesungsfeld(i)->text(), QString());
    }
    system({"1", "0", "0", "0", "1", "0", "0", "0", "1"}, {"1", "2", "3"});
    ausrechnen();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Reelles Geleichungssystem"));
    EXPECT_EQ(loesungen(), QStringList({"1000", "2000", "3000"}));
}

TEST_F(FormgaussTest, ArtenUndEinheiten) {
    tippen(g.matrixfeld(0, 0), "5");
    // Switching to node analysis relabels the form but keeps the typed grid.
    menue(&g, "menuknoten");
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Knotenspannungsanalyse"));
    EXPECT_EQ(label("Label1"), QStringLiteral("Anzahl der Knoten: 2"));
    EXPECT_EQ(label("Label2"), QStringLiteral("Leitwertmatrix, Werte in S"));
    EXPECT_EQ(label("Label5"), QStringLiteral("Stromquellen in mA"));
    EXPECT_EQ(label("Label6"), QStringLiteral("Knotenspannungen in V"));
    EXPECT_EQ(label("labelkn0"), QStringLiteral("Knoten 1"));
    EXPECT_EQ(label("Labelvar0"), QStringLiteral("U1 ="));
    EXPECT_EQ(g.matrixfeld(0, 0)->text(), QStringLiteral("5"));  // the grid stays

    // Mesh charges in 1/nF, V, nAs: the identity with sources 1 and 1 gives 1 and 1.
    menue(&g, "menuladung");
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Maschenladungsanalyse"));
    EXPECT_EQ(label("Label2"), QStringLiteral("Matric der inversen Kapazitäten, Werte in 1/nF"));
    EXPECT_EQ(label("Label6"), QStringLiteral("Maschenladungen in nAs"));
    EXPECT_EQ(label("Labelvar1"), QStringLiteral("Q2 ="));
    system({"1", "0", "0", "1"}, {"1", "1"});
    ausrechnen();
    EXPECT_EQ(loesungen(), QStringList({"1", "1"}));

    // The general system has no units: factor 1, also after a new grid.
    menue(&g, "menuallgemein");
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Allgemeines Gleichungssystem"));
    EXPECT_EQ(label("Label2"), QString());
    EXPECT_EQ(label("Labelquelle"), QString());
    hoch(g.anzahl());
    EXPECT_EQ(label("Label1"), QStringLiteral("Anzahl der Unbekannten: 3"));
    EXPECT_EQ(label("labelkn2"), QStringLiteral("X 3"));
    EXPECT_EQ(label("Labelvar2"), QStringLiteral("x3 ="));
    // In the general system the three unit up-downs and the result-unit label are hidden.
    for (QWidget* w :
         {static_cast<QWidget*>(g.matrixeinheit()), static_cast<QWidget*>(g.quelleinheit()),
          static_cast<QWidget*>(g.zieleinheit())}) {
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_TRUE(g.findChild<QLabel*>("Label6")->isHidden());
    system({"2", "0", "0", "0", "4", "0", "0", "0", "1"}, {"1", "2", "3"});
    ausrechnen();
    // Diagonal 2, 4, 1 with sources 1, 2, 3 and factor 1 gives 1/2, 2/4 and 3/1: 0,5, 0,5 and 3.
    EXPECT_EQ(loesungen(), QStringList({"0,5", "0,5", "3"}));

    // Back to meshes: the units come back with the values of their up-downs.
    menue(&g, "menumasche");
    EXPECT_FALSE(g.zieleinheit()->isHidden());
    // The factor 1000 matches 1 V over 1 Ohm showing as 1000 mA in the first test.
    EXPECT_EQ(g.faktor(), 1000.0);
}

TEST_F(FormgaussTest, AnzahlZwischenZweiUndAcht) {
    // Stepped down from 2 the count stays at 2; seven steps up reach the top, 8.
    runter(g.anzahl());
    EXPECT_EQ(g.unbekannte(), 2);
    hoch(g.anzahl(), 7);
    EXPECT_EQ(g.unbekannte(), 8);
    EXPECT_EQ(label("Label1"), QStringLiteral("Anzahl der Maschen: 8"));
    // Field names are "Textmatrix" plus 10·row + column, so row 7, column 7 is Textmatrix77; 8·8 =
    // 64 fields.
    EXPECT_NE(g.findChild<QLineEdit*>("Textmatrix77"), nullptr);
    EXPECT_EQ(g.findChildren<QLineEdit*>(QRegularExpression("^Textmatrix")).size(), 64);
    runter(g.anzahl(), 6);
    // findChildren also finds hidden widgets, so only 4 left means the extra fields are no longer
    // children of g.
    EXPECT_EQ(g.findChildren<QLineEdit*>(QRegularExpression("^Textmatrix")).size(), 4);
    EXPECT_EQ(g.findChild<QLineEdit*>("Textmatrix77"), nullptr);
}

TEST_F(FormgaussTest, FehlerBeimLoesenLaesstDieLoesungen) {
    system({"2", "-1", "-1", "2"}, {"1", "0"});
    // A solved system first, so each failure can be seen to keep 666,667 and 333,333.
    ausrechnen();
    struct Fall {
        QStringList matrix;
        QStringList quellen;
    };
    const Fall faelle[] = {
        {{"1", "2", "1", "2"}, {"1", "1"}},     // singular, real
        {{"1", "2", "1", "2"}, {"1j0", "1"}},   // singular, complex
        {{"1,,2", "1", "1", "2"}, {"1", "1"}},  // no number
        {{"1E", "1", "1", "2"}, {"1", "1"}},
    };
    // Rows 1 2 and 1 2 are singular with a real and with a complex source; "1,,2" and "1E" are no
    // numbers; each case gives exactly one and the same message.
    for (const Fall& f : faelle) {
        dialoge.gezeigt.clear();
        system(f.matrix, f.quellen);
        ausrechnen();
        ASSERT_EQ(dialoge.gezeigt.size(), 1u);
        EXPECT_EQ(dialoge.gezeigt[0].text, QStringLiteral("Fehler beim Lösen"));
        EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Elvaris"));
        EXPECT_EQ(loesungen(), QStringList({"666,667", "333,333"}));
    }
}

TEST_F(FormgaussTest, BeendenGibtEinmalZurueck) {
    // Quitting hides the form and hands back once without taking over a result; a later close must
    // not hand back again.
    menue(&g, "menubeenden");
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(u.rueckgaben, 1);
    EXPECT_FALSE(u.uebernommen);
    g.close();
    EXPECT_EQ(u.rueckgaben, 1);
}

TEST_F(FormgaussTest, SchlechtSkalierteSystemeUndSingulaere) {
    menue(&g, "menuallgemein");  // no units: the solutions as they are
    struct Fall {
        const char* name;
        QStringList matrix;
        QStringList quellen;
        QStringList loesung;  // empty: "Fehler beim Lösen"
    };
    const Fall faelle[] = {
        {"klein neben groß", {"1", "0", "1", "1E-13"}, {"1", "2"}, {"1", "1E+13"}},
        {"komplex", {"1", "0", "1", "1E-13"}, {"1+j0", "2"}, {"1+j0", "1E+13+j0"}},
        {"fast gleiche Zeilen", {"1", "1", "1", "1,000000001"}, {"2", "2,000000001"}, {"1", "1"}},
        {"kleine Spalte", {"1E-13", "1", "2E-13", "3"}, {"2", "5"}, {"1E+13", "1"}},
        {"gleiche Zeilen", {"1", "2", "1", "2"}, {"1", "1"}, {}},
        {"klein und singulär", {"1E-13", "2E-13", "1", "2"}, {"1", "1"}, {}},
        {"Rundungsrest", {"0,1", "0,3", "0,2", "0,6"}, {"1", "1"}, {}},
        {"Rundungsrest komplex", {"0,1", "0,3j", "0,2", "0,6j"}, {"1", "1"}, {}},
        {"groß und singulär", {"1E10", "1", "1", "1E-10"}, {"1", "1"}, {}},
        {"Nullspalte", {"0", "1", "0", "2"}, {"1", "1"}, {}},
    };
    // Worked: [[1, 0], [1, 1E-13]] with sources 1 and 2 gives x1 = 1 and x2 = (2 - 1)/1E-13 =
    // 1E+13, so a tiny pivot alone is not singular; 0,2 0,6 is twice 0,1 0,3 and must fail despite
    // the binary rounding rest; 1E10·1E-10 - 1·1 = 0 is singular despite the large entry.
    for (const Fall& f : faelle) {
        // Up then down rebuilds the 2×2 grid, clearing the solution fields so no complex result of
        // the case before makes this one complex, and a failure leaves them empty.
        hoch(g.anzahl());  // a fresh grid: no complex solutions left over
        runter(g.anzahl());
        dialoge.gezeigt.clear();
        system(f.matrix, f.quellen);
        ausrechnen();
        if (f.loesung.isEmpty()) {
            EXPECT_EQ(dialoge.meldungen(), QStringList({"Fehler beim Lösen"})) << f.name;
            EXPECT_EQ(loesungen(), QStringList({"", ""})) << f.name;
        } else {
            EXPECT_TRUE(dialoge.gezeigt.empty()) << f.name;
            EXPECT_EQ(loesungen(), f.loesung) << f.name;
        }
    }
}

TEST_F(FormgaussTest, FensterPasstZurAnzahl) {
    // Each number of unknowns has one size, whether reached from below or from above.
    std::vector<QSize> hinauf;
    for (int n = 2; n <= 8; ++n) {
        // Lets the pending resize take effect before the size is read.
        QApplication::processEvents();
        hinauf.push_back(g.size());
        if (n > 2) {
            // Each extra unknown must not narrow the window and must make it taller.
            EXPECT_GE(g.width(), hinauf[hinauf.size() - 2].width()) << n;
            EXPECT_GT(g.height(), hinauf[hinauf.size() - 2].height()) << n;
        }
        hoch(g.anzahl());
    }
    for (int n = 8; n >= 2; --n) {
        QApplication::processEvents();
        // Going back down, each count must return to exactly the size it had on the way up.
        EXPECT_EQ(g.size(), hinauf[static_cast<std::size_t>(n - 2)]) << n;
        runter(g.anzahl());
    }
}

TEST_F(FormgaussTest, TabDurchDasGitterEnterRechnet) {
    // Tab focus needs an active window; the ASSERT stops the test if it never becomes active.
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    for (int n : {2, 3}) {
        if (n == 3) {
            hoch(g.anzahl());
        }
        QStringList erwartet;
        // Expected Tab order: row by row, the row's n matrix fields then its source, then the
        // button, the up-downs and the radio button, wrapping round to Textmatrix0.
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < n; ++k) {
                erwartet << QStringLiteral("Textmatrix%1").arg(10 * i + k);
            }
            erwartet << QStringLiteral("Textrechts%1").arg(i);
        }
        erwartet << "Command1"
                 << "UpDown1"
                 << "UpDown3"
                 << "Optionkomplex0"
                 << "UpDown2"
                 << "UpDown4"
                 << "UpDown5"
                 << "Textmatrix0";
        g.matrixfeld(0, 0)->setFocus();
        // Tabs from the first matrix field until as many names as expected are gathered, so a
        // wrong or short cycle shows as a mismatch.
        QStringList folge = {QApplication::focusWidget()->objectName()};
        while (folge.size() < erwartet.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            folge << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(folge, erwartet) << n;
    }
    // Enter in a matrix or a source field computes.
    struct Fall {
        QLineEdit* feld;
        const char* ergebnis;
    };
    // Diagonal 2, 4, 5, so x3 is source 3 over 5, shown in mA: 2,5/5 gives 500 and 3/5 gives 600,
    // each computed by Enter in the given field.
    system({"2", "0", "0", "0", "4", "0", "0", "0", "5"}, {"1", "2", "3"});
    const Fall faelle[] = {{g.matrixfeld(1, 2), "500"}, {g.quellfeld(2), "600"}};
    for (const Fall& f : faelle) {
        tippen(g.quellfeld(2), f.feld == g.quellfeld(2) ? "3" : "2,5");
        enter(f.feld);
        EXPECT_EQ(g.loesungsfeld(2)->text(), QString::fromUtf8(f.ergebnis));
    }
    EXPECT_TRUE(dialoge.gezeigt.empty());
}
