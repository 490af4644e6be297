// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <cmath>

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"

namespace {

// The value of a formula through the simple entry point, with a dummy variable.
QString einfach(const QString& formel) {
    // Each call builds a fresh evaluator, so an error flag set by one formula cannot block the
    // next one; the flag otherwise stays set until cleared.
    Formelcompclass f;
    // The entry point expects "name=formula//variable;v1;v2;v3". The "y=" and the dummy x with
    // three values make a formula without variables acceptable, and the result is ";" plus one
    // value: "2+3*4" gives ";14".
    return f.f_formelAuswertungEinfach(QStringLiteral("y=") + formel + QStringLiteral("//x;1;1;1"));
}

double wert(const QString& formel) {
    const QString r = einfach(formel);
    // A leading ";" marks success; an empty result or an error text fails here, and the value read
    // afterwards is then meaningless.
    EXPECT_TRUE(r.startsWith(QLatin1Char(';')))
        << formel.toStdString() << " -> " << r.toStdString();
    // Skips the ";" and parses the rest with the project's number reader, so callers compare
    // doubles under a tolerance rather than text.
    return f_zahlLesen(QStringView(r).mid(1));
}

}  // namespace

// f_reinigung rewrites raw input into the evaluator's internal text. In these cases a minus after
// an operator becomes "@", double signs collapse, superscript digits become "^", function names
// become "§" codes, "and" becomes "&", braces become parentheses and a lower-case e becomes "E".
// The cases pin that text exactly.
TEST(Formelcompclass, Normalisierung) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {
        {"2*-3", "2*@3"},
        {"2--3", "2+3"},
        {"2+-3", "2-3"},
        {"3²", "3^2"},
        {"sinh(x)", "§23(x)"},
        {"arctan(x)", "§17(x)"},
        {"ARCCOS(x)", "§15(x)"},
        {"1,5e-3", "1,5E@3"},
        {"2**3", "23"},
        {"a//b", "ab"},
        {"(a)(b)", "(ab)"},
        {"Ue", "UE"},
        {"Rln", "R§19"},
        {"5 and 3", "5 & 3"},
        {"a||b", "a|b"},
        {"{a+b}", "(a+b)"},
        {"sin-1", "§11@1"},
        {"1e+5", "1E5"},
        {"max(a;b)", "§§02(a;b)"},
        {"not-1", "§24-1"},
    };
    for (const Fall& f : faelle) {
        Formelcompclass e;
        EXPECT_EQ(e.f_reinigung(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
        // Every case here is well formed, so the flag must stay clear.
        EXPECT_FALSE(e.bo_generalfehler);
    }
    Formelcompclass e;
    // Unbalanced parentheses give an empty string, set the flag and name the bracket in excess:
    // "(a+b" has one "(" too many, and "a+b)" one ")" too many.
    EXPECT_EQ(e.f_reinigung("(a+b"), QString());
    EXPECT_TRUE(e.bo_generalfehler);
    EXPECT_EQ(e.s_generalfehler, QStringLiteral("Fehler, fehlerhafte Klammerzahl, zuviele ( !"));
    Formelcompclass e2;
    EXPECT_EQ(e2.f_reinigung("a+b)"), QString());
    EXPECT_EQ(e2.s_generalfehler, QStringLiteral("Fehler, fehlerhafte Klammerzahl, zuviele ) !"));

    Formelcompclass k;
    // Constants are replaced only after cleaning: "eps0" becomes the value "8.86E-12". Cleaning
    // "EPS0" spelled in capitals does not produce a name the substitution knows, so it comes back
    // unchanged.
    EXPECT_EQ(k.f_konstanteneinsetzen(k.f_reinigung("eps0*2")), QStringLiteral("8.86E-12*2"));
    EXPECT_EQ(k.f_konstanteneinsetzen(k.f_reinigung("EPS0")), QStringLiteral("EPS0"));
}

TEST(Formelcompclass, VariablenAusDerZuweisungsliste) {
    Formelcompclass e;
    // The assignment list accepts CR/LF and ";" as separators, empty entries and spaces around
    // "=". Later lookups ignore case, since "r1" finds "R1".
    e.f_varaufb("R1=5\r\nU=-2;;x = pi;");
    // A negative value is inserted in parentheses with the internal "@" sign, so it stays one
    // operand: 5*(-2).
    EXPECT_EQ(e.f_einsetzen("r1*u"), QStringLiteral("5*(@2)"));
    // A leading minus of the formula is written as "0-", and pi is inserted as the rounded value
    // 3.1415927.
    EXPECT_EQ(e.f_einsetzen("-x"), QStringLiteral("0-3.1415927"));
    // An unknown name is reported in the returned text, not through the flag (checked at 373). The
    // message names the unknown character or name: here "q", and for a bare "§" the "§" itself.
    EXPECT_EQ(e.f_einsetzen("r1*q"), QStringLiteral("Fehler, unbekannte Variable: q"));
    EXPECT_EQ(e.f_einsetzen("§11(r1)"), QStringLiteral("Fehler, unbekannte Variable: §"));
    // A character outside the code page is no operator and no digit either.
    EXPECT_EQ(e.f_einsetzen("2*π"), QStringLiteral("Fehler, unbekannte Variable: π"));
    EXPECT_FALSE(e.bo_generalfehler);
    // f_loeser takes the formula and its own assignment list: 5*(-2)+1 = -9.
    EXPECT_NEAR(f_zahlLesen(e.f_loeser("r1*u+x", "r1=5;u=-2;x=1")), -9, 1e-12);
}

TEST(Formelcompclass, NegativeWerteSindZahlen) {
    // A negative value is substituted as one operand in every entry point.
    struct Fall {
        const char* formel;
        const char* auswertung;  // the three value sets x = -2, -1, 2
    };
    // At x=-2, "1-x^2" must give 1-4=-3, and "2^x" must give 0.25. Both show that the substituted
    // -2 is raised as a whole.
    const Fall faelle[] = {{"y=1-x^2", ";-3;0;-3"}, {"y=x^2", ";4;1;4"}, {"y=-x", ";2;1;-2"},
                           {"y=2*x", ";-4;-2;4"},   {"y=x-x", ";0;0;0"}, {"y=2^x", ";0.25;0.5;4"}};
    for (const Fall& f : faelle) {
        Formelcompclass e;
        const QString formel = QString::fromUtf8(f.formel);
        // f_formelAuswertung returns all three results. The simple entry point returns only the
        // first; section(';',0,1) keeps ";" and that first value.
        EXPECT_EQ(e.f_formelAuswertung(formel + "//x;-2;-1;2"), QString::fromUtf8(f.auswertung))
            << f.formel;
        EXPECT_EQ(e.f_formelAuswertungEinfach(formel + "//x;-2;-1;2"),
                  QString::fromUtf8(f.auswertung).section(';', 0, 1))
            << f.formel;
        // The formula without its "y=" (mid(2)) is solved with x=-2 and must match the first of
        // the three results.
        EXPECT_NEAR(f_zahlLesen(e.f_loeser(formel.mid(2), "x=-2")),
                    f_zahlLesen(QString::fromUtf8(f.auswertung).section(';', 1, 1)), 1e-12)
            << f.formel;
    }
    Formelcompclass e;
    // The reference and the answer agree at -2, -3 and 2, so the comparison gives "Richtig".
    EXPECT_EQ(e.f_formelvergleich("1-x^2//x;-2;-3;2", "1-x*x"), QStringLiteral("Richtig"));
}

TEST(Formelcompclass, WerteVonFormeln) {
    struct Fall {
        const char* formel;
        double wert;
    };
    // "2^3^2" giving 64 shows that powers chain left to right, (2^3)^2. The degree cases carry the
    // evaluator's own small deviation, so sin(30°) is expected at 0.500000194337561 rather than
    // 0.5. "fak(3.7)" gives 6, like fak(3). "not(5)" gives 250, which is 255-5. "100||100" gives
    // 50.
    const Fall faelle[] = {
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"2^3^2", 64},
        {"8/2/2", 2},
        {"5-3-1", 1},
        {"2*-3", -6},
        {"2--3", 5},
        {"-(2+3)", -5},
        {"2*3+2*3", 12},
        {"2*3+12*3", 42},  // "2*3" is not replaced inside "12*3"
        {"2*(3+4)-sin(30°)", 13.4999998056624},
        {"sin(30°)", 0.500000194337561},
        {"cos(60°)", 0.499999611},
        {"tan(45°)", 1.000000673},
        {"sin(cos(0))", std::sin(1.0)},
        {"max(1;min(5;3))", 3},
        {"max(-3;-1)", -1},
        {"min(2;2)", 2},
        {"arccos(-0.5)", -1.0471975511966},
        {"fak(5)", 120},
        {"fak(3.7)", 6},
        {"not(5)", 250},
        {"5 and 3", 1},
        {"5 or 3", 7},
        {"5 xor 3", 6},
        {"100||100", 50},
        {"2^-1", 0.5},
        {"(-2)^3", -8},
        {"10^-5", 1e-5},
        {"arg(-1;-1)", 225},
        {"arg(0;-2)", -90},
        {"arg(0;0)", 0},
        {"betrag(3;4)", 5},
        {"betrag(1;2;2)", 3},
        {"log(8;2)", 3},
        {"nuk(5;2)", 10},
        {"abs(-4)", 4},
        {"abs(-1E-5)", 1e-5},  // the exponent keeps its sign
        {"sqr(16)+ln(1)+lg(100)+ld(8)", 4 + 0 + 2 + 3},
        {"exp(0)+inv(4)", 1.25},
        {"sinh(0)+cosh(0)+tanh(0)", 1},
        {"1,5e-3*2", 0.003},
        {"pi", 3.1415927},
        {"2³+3²", 17},
        {"(1+2)*(1+2)", 9},
    };
    for (const Fall& f : faelle) {
        // The tolerance is relative for values above 1 and absolute below: 1e-6 for 0.5, but
        // 1.2e-4 for 120.
        EXPECT_NEAR(wert(QString::fromUtf8(f.formel)), f.wert,
                    1e-6 * std::max(1.0, std::abs(f.wert)))
            << f.formel;
    }
}

TEST(Formelcompclass, FehlerDerOperationen) {
    struct Fall {
        const char* formel;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"arccos(0)", "Fehler bei arccos aufgetreten arccos(0)"},
        {"arcsin(1)", "Fehler bei arcsin aufgetreten arcsin(1)"},
        {"fak(171)", "Fehler bei Fakultät aufgetreten fak(171)"},
        {"not(256)", "Fehler bei NOT aufgetreten  "},
        {"4|-4", "Fehler bei Parallelschaltung aufgetreten 4|-4"},
        {"1/0", "Fehler bei Division aufgetreten 1/0"},
        {"max(5)", "Fehler in max-Funktion"},
        {"nuk(2;5)", "Fehler in nuk-Funktion"},
        {"sqr(-1)", "Fehler bei Wurzel aufgetreten sqr(-1)"},
        {"ln(0)", "Fehler bei ln aufgetreten ln(0)"},
        {"exp(1000)", "Fehler bei exp aufgetreten exp(1000)"},
        {"300and1", "Fehler bei AND aufgetreten 300AND1"},
        {"0^-1", "Fehler bei Potenz aufgetreten 0^-1"},
    };
    for (const Fall& f : faelle) {
        Formelcompclass e;
        // Only the flag and the message are checked; the returned text is not. Each message
        // appends the expression as cleaned, so "300and1" appears as "300AND1".
        e.f_formelAuswertungEinfach(QStringLiteral("y=") + QString::fromUtf8(f.formel) +
                                    QStringLiteral("//x;1;1;1"));
        EXPECT_TRUE(e.bo_generalfehler) << f.formel;
        EXPECT_EQ(e.s_generalfehler, QString::fromUtf8(f.meldung)) << f.formel;
    }
}

TEST(Formelcompclass, PotenzMitNegativerBasisMeldetOhneFlag) {
    Formelcompclass e;
    QStringList gemeldet;
    e.setMeldung([&](const QString& t) { gemeldet << t; });
    // A negative base with a fractional exponent yields ";" with no value and leaves the flag
    // clear. The message goes only to the callback passed to setMeldung, with 1/3 already printed
    // as 0.333333333333333.
    EXPECT_EQ(e.f_formelAuswertungEinfach("y=(-8)^(1/3)//x;1;1;1"), QStringLiteral(";"));
    EXPECT_FALSE(e.bo_generalfehler);
    EXPECT_EQ(gemeldet, QStringList({"Fehler bei Potenz aufgetreten -8^0.333333333333333"}));
    // Without a notifier nothing is recorded and nothing breaks.
    Formelcompclass ohne;
    // 0^0 likewise gives an empty value without setting the flag.
    EXPECT_EQ(ohne.f_formelAuswertungEinfach("y=0^0//x;1;1;1"), QStringLiteral(";"));
    EXPECT_FALSE(ohne.bo_generalfehler);
}

TEST(Formelcompclass, EinstiegspunkteUndFehlerprotokoll) {
    Formelcompclass e;
    EXPECT_FALSE(e.bo_generalfehler);
    // The name on the left may equal the variable name and does not disturb the result.
    EXPECT_EQ(e.f_formelAuswertungEinfach("x=2*3//x;1;1;1"), QStringLiteral(";6"));
    // The sets of values for different variables are separated by ":", and the results come per
    // set: 2*5, 3*6 and 4*7 give 10, 18 and 28. The "U=" is optional, as the next line shows.
    EXPECT_EQ(e.f_formelAuswertung("U=R*I//R;2;3;4:I;5;6;7"), QStringLiteral(";10;18;28"));
    EXPECT_EQ(e.f_formelAuswertung("R*I//R;2;3;4:I;5;6;7"), QStringLiteral(";10;18;28"));
    // A decimal comma is accepted, so the first result is 2.5*2 = 5. A trailing "//1:1" section
    // leaves the results unchanged.
    EXPECT_EQ(e.f_formelAuswertung("U=R*I//R;2,5;3;4:I;2;6;7//1:1"), QStringLiteral(";5;18;28"));
    // The power binds before the leading sign: -(5^2) = -25.
    EXPECT_EQ(e.f_formelAuswertung("y=-5^2//x;1;1;1"), QStringLiteral(";-25;-25;-25"));
    // A leading minus means the same in both: the calculator shows what the task scores.
    EXPECT_EQ(e.f_formelAuswertungEinfach("y=-5^2//x;1;1;1"), QStringLiteral(";-25"));
    // Results print up to 15 significant digits: 576/470 = 1.22553191489362, while 144/100 prints
    // as 1.44.
    EXPECT_EQ(e.f_formelAuswertung("P=U^2/R//U;12;24;230:R;100;470;1000"),
              QStringLiteral(";1.44;1.22553191489362;52.9"));
    EXPECT_FALSE(e.bo_generalfehler);

    // An empty value part after "//" fails with the general message and sets the flag.
    EXPECT_EQ(e.f_formelAuswertung("y=2*3//"), QString());
    EXPECT_TRUE(e.bo_generalfehler);
    EXPECT_EQ(e.s_generalfehler, QStringLiteral("Fehler in Formel"));
    // The flag holds until it is cleared; the message stays after clearing.
    EXPECT_EQ(e.f_formelAuswertung("U=R*I//R;2;3;4:I;5;6;7"), QString());
    // While the flag is set, even a valid formula returns empty. f_setzen(false) clears the flag
    // but keeps the old message text.
    e.f_setzen(false);
    EXPECT_EQ(e.s_generalfehler, QStringLiteral("Fehler in Formel"));
    EXPECT_EQ(e.f_formelAuswertung("U=R*I//R;2;3;4:I;5;6;7"), QStringLiteral(";10;18;28"));

    // No "//", only two values, and a trailing ":" are each rejected as malformed.
    for (const char* falsch : {"y=2*3", "y=x//x;1;2", "y=x//x;1;2;3:"}) {
        Formelcompclass f;
        EXPECT_EQ(f.f_formelAuswertung(falsch), QString()) << falsch;
        EXPECT_EQ(f.s_generalfehler, QStringLiteral("Fehler in Formel")) << falsch;
    }
}

TEST(Formelcompclass, LaengsteVariableZuerst) {
    Formelcompclass e;
    // With R1 and R12 both defined, R12 is replaced as a whole in either order of the list, never
    // as R1 followed by "2".
    EXPECT_EQ(e.f_formelAuswertung("y=R12//R1;1;2;3:R12;4;5;6"), QStringLiteral(";4;5;6"));
    EXPECT_EQ(e.f_formelAuswertung("y=R12//R12;4;5;6:R1;1;2;3"), QStringLiteral(";4;5;6"));
    // The results are 1*4, 2*5 and 3*6.
    EXPECT_EQ(e.f_formelAuswertung("y=R1*R12//R1;1;2;3:R12;4;5;6"), QStringLiteral(";4;10;18"));
    // The simple entry point uses only the first set: 1+4 = 5.
    EXPECT_EQ(e.f_formelAuswertungEinfach("y=R1+R12//R1;1;2;3:R12;4;5;6"), QStringLiteral(";5"));
    // A name right after a function code is still replaced.
    EXPECT_EQ(e.f_formelAuswertungEinfach("y=sqrx//x;16;1;1"), QStringLiteral(";4"));
    EXPECT_EQ(e.f_formelvergleich("r1*r12//r1;1;2;3:r12;4;5;6", "r12*r1+0*r1"),
              QStringLiteral("Richtig"));
}

TEST(Formelcompclass, GanzeOperandenBeimErsetzen) {
    Formelcompclass e;
    // The sine token of 0.5 must not match inside that of 0.55.
    const QString r = e.f_formelAuswertungEinfach("y=sin(0.5)+sin(0.55)//x;1;1;1");
    EXPECT_NEAR(f_zahlLesen(QStringView(r).mid(1)), std::sin(0.5) + std::sin(0.55), 1e-12);
    // 6+36+6 = 48. Each product is evaluated in its place, and "2*3" is not matched inside "12*3".
    EXPECT_EQ(e.f_formelAuswertungEinfach("y=2*3+12*3+2*3//x;1;1;1"), QStringLiteral(";48"));
    // Subtraction runs left to right: (12-2)-2 = 8, not 12-(2-2).
    EXPECT_EQ(e.f_formelAuswertungEinfach("y=12-2-2//x;1;1;1"), QStringLiteral(";8"));
}

TEST(Formelcompclass, EndetBeiUnloesbaremText) {
    const char* faelle[] = {"y=)a(//x;1;1;1",         "y=)2+3(//x;1;1;1",   "y=§§01+2//x;1;1;1",
                            "y=2+§§07(1;2)//x;1;1;1", "y=max(1;2//x;1;1;1", "y=(((//x;1;1;1",
                            "y=2)*(3//x;1;1;1"};
    // Both entry points must set the flag for each piece of text that cannot be solved, rather
    // than loop or return a value.
    for (const char* f : faelle) {
        Formelcompclass e;
        e.f_formelAuswertung(f);
        EXPECT_TRUE(e.bo_generalfehler) << f;
        Formelcompclass e2;
        e2.f_formelAuswertungEinfach(f);
        EXPECT_TRUE(e2.bo_generalfehler) << f;
    }
    Formelcompclass e;
    e.f_formelAuswertung("y=)2(//x;1;1;1");
    // Misplaced brackets end in the general formula message.
    EXPECT_EQ(e.s_generalfehler, QStringLiteral("Fehler in Formel"));
}

TEST(Formelcompclass, Variablensuche) {
    struct Fall {
        const char* formel;
        const char* namen;
    };
    // Names come back ";"-terminated, without the left side or constants such as pi. In every case
    // here longer names come first, and names of equal length follow their order of appearance.
    const Fall faelle[] = {
        {"U=R1*R12+R12", "R12;R1;"},
        {"P='U 1'*I", "'U 1';I;"},
        {"y=2*x+sin(alpha)", "alpha;x;"},
        {"y=0*R", "R;"},
        {"y=", ""},
        {"y", ""},
        {"y=pi*d^2/4", "d;"},
        // Names with a lower-case "e", a function or a constant inside are one variable.
        {"P=Uges*I+Ueff", "Uges;Ueff;I;"},
        {"R=Rreihe+Umax/Imin", "Rreihe;Umax;Imin;"},
        {"W=Ees*Uc0", "Ees;Uc0;"},
        // A one-argument function in front of a name applies to it.
        {"P=U*I*cosphi", "phi;U;I;"},
        {"y=a or b", "a;b;"},
        {"y=2*e", "e;"},
    };
    for (const Fall& f : faelle) {
        Formelcompclass e;
        EXPECT_EQ(e.f_variablensuche(QString::fromUtf8(f.formel)), QString::fromUtf8(f.namen))
            << f.formel;
        EXPECT_FALSE(e.bo_generalfehler) << f.formel;
    }
    Formelcompclass e;
    // An odd number of quote marks fails with an empty result.
    EXPECT_EQ(e.f_variablensuche("P='U 1*I"), QString());
    EXPECT_EQ(e.s_generalfehler, QStringLiteral("Die Anzahl der ' ' stimmt nicht."));
    Formelcompclass e2;
    // A digit directly before a letter, as in "2R", is not a valid name.
    EXPECT_EQ(e2.f_variablensuche("y=2R+1"), QString());
    EXPECT_EQ(
        e2.s_generalfehler,
        QStringLiteral("Eine Variable ist nicht gültig, kontrollieren Sie die Schreibweise!"));
}

TEST(Formelcompclass, NamenSindGanzeWoerter) {
    struct Fall {
        const char* eingabe;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"P=Uges*I//Uges;1;2;3:I;4;5;6//1:1", ";4;10;18"},
        {"P=Ueff^2/R//Ueff;2;3;4:R;1;1;2", ";4;9;8"},
        {"R=Rreihe-R1//Rreihe;10;20;30:R1;1;2;3", ";9;18;27"},
        {"U=Umax/2+min(Umax;1)//Umax;2;8;18", ";2;5;10"},
        {"W=Ees*2//Ees;1;2;3", ";2;4;6"},
        {"U=Uc0*exp(-t)//Uc0;5;5;5:t;0;0;0", ";5;5;5"},
        {"y=Motor+1//Motor;1;2;3", ";2;3;4"},
        {"P=U*I*cosphi//U;1;1;1:I;1;1;1:phi;0;0;0", ";1;1;1"},
        // A value that another name contains is not replaced inside it.
        {"y=R1+R//R;1;2;3:R1;10;20;30", ";11;22;33"},
    };
    for (const Fall& f : faelle) {
        Formelcompclass e;
        EXPECT_EQ(e.f_formelAuswertung(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.ergebnis))
            << f.eingabe << ": " << e.s_generalfehler.toStdString();
    }
    // A name that nothing defines never reads as 0.
    for (const char* falsch : {"U=R*I+x//R;1;2;3:I;1;2;3", "P=Uges*I//Ug;1;2;3:I;4;5;6",
                               "y=2R//R;1;2;3", "y=2pi//x;1;1;1", "y=Sin(x)//x;1;1;1"}) {
        // Whether the name is absent, only a prefix such as "Ug", glued to a digit, or a function
        // name with other capitals, the result is empty and the message names the variable.
        Formelcompclass e;
        EXPECT_EQ(e.f_formelAuswertung(falsch), QString()) << falsch;
        EXPECT_TRUE(e.s_generalfehler.startsWith(QStringLiteral("Fehler, unbekannte Variable: ")))
            << falsch << ": " << e.s_generalfehler.toStdString();
    }
    Formelcompclass e;
    e.f_formelAuswertung("U=R*I+x//R;1;2;3:I;1;2;3");
    // For "U=R*I+x" the message names exactly the undefined x.
    EXPECT_EQ(e.s_generalfehler, QStringLiteral("Fehler, unbekannte Variable: x"));
}

TEST(Formelcompclass, VorzeichenVorPotenzen) {
    struct Fall {
        const char* formel;
        const char* wert;
    };
    // The simple evaluation of the calculator reads a sign as the three-set one does.
    const Fall faelle[] = {
        {"y=-x^2//x;3;1;1", ";-9"},     {"y=2*-3^2//x;1;1;1", ";-18"},
        {"y=(-3)^2//x;1;1;1", ";9"},    {"y=x^2//x;@3;1;1", ";9"},
        {"y=x^2//x;-3;1;1", ";9"},      {"y=2^-2//x;1;1;1", ";0.25"},
        {"y=2/-2^2//x;1;1;1", ";-0.5"}, {"y=1E-3*2//x;1;1;1", ";0.002"},
    };
    for (const Fall& f : faelle) {
        Formelcompclass e;
        EXPECT_EQ(e.f_formelAuswertungEinfach(QString::fromUtf8(f.formel)),
                  QString::fromUtf8(f.wert))
            << f.formel;
    }
}

TEST(Formelcompclass, Formelvergleich) {
    Formelcompclass e;
    EXPECT_EQ(e.f_formelvergleich("2*x//x;1;2;3", "x+x"), QStringLiteral("Richtig"));
    // Without a tolerance all three values must agree: 2x and x*x match only at x=2, so the
    // comparison fails.
    EXPECT_EQ(e.f_formelvergleich("2*x//x;1;2;3", "x*x"), QStringLiteral("Falsch"));
    // 2x against x*x differs by at most 50 %: within a tolerance of 0.6.
    EXPECT_EQ(e.f_formelvergleich("2*x//x;1;2;3//0.6", "x*x"), QStringLiteral("Richtig"));
    // The answer is 1.4 times the reference at every value, which a tolerance of 0.5 accepts.
    EXPECT_EQ(e.f_formelvergleich("x//x;1;2;3//0.5", "x*1.4"), QStringLiteral("Richtig"));
    // "x-x" is 0 at every value; comparing it yields an empty result with the general message.
    EXPECT_EQ(e.f_formelvergleich("x-x//x;1;2;3", "x"), QString());
    EXPECT_EQ(e.s_generalfehler, QStringLiteral("Fehler in Formel"));
}
