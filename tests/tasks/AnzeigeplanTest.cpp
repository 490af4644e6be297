// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <set>

#include "db/Verschluesselung.h"
#include "tasks/Anzeigeplan.h"
#include "ui/Zufall.h"

namespace {

// Only grundtyp is set, from its integer; here 0 is multiple choice, 1 short answer, 2
// calculation, 3 free answer, 4 the information page and 5 formula.
Aufgabenzeile zeile(int typ) {
    Aufgabenzeile z;
    z.grundtyp = static_cast<Grundtyp>(typ);
    return z;
}

}  // namespace

TEST(Anzeigeplan, MultipleChoicePacktUndMischt) {
    Aufgabenzeile z = zeile(0);
    z.antwort = {"a", "", "c", "d", ""};
    z.wertungen = {1, 0, -1, 2, 0};
    Anzeigeflags flags;
    Datenbanktyp typ = Datenbanktyp::MitAntwortfeld;
    flags.bo_matheaufgabe = true;
    // One seeded generator serves every call, so each of the 50 plans draws a fresh order.
    Zufall zufall(3);
    std::set<std::vector<int>> ordnungen;
    for (int n = 0; n < 50; ++n) {
        const Anzeigeplan p = f_anzeigeplan(z, Fenster::Lernen, flags, typ, zufall);
        // The plan clears bo_matheaufgabe, which was set to true above.
        EXPECT_FALSE(flags.bo_matheaufgabe);
        EXPECT_EQ(p.frageHoehe, 152);
        EXPECT_EQ(p.bereich, Anzeigeplan::Bereich::MC);
        std::vector<int> oben;
        for (int i : {0, 2, 3}) {
            EXPECT_TRUE(p.mc[i].sichtbar);
            EXPECT_FALSE(p.mc[i].markiert);
            oben.push_back(p.mc[i].oben);
        }
        EXPECT_FALSE(p.mc[1].sichtbar);
        EXPECT_FALSE(p.mc[4].sichtbar);
        std::vector<int> sortiert = oben;
        std::sort(sortiert.begin(), sortiert.end());
        // The empty answers 1 and 4 are hidden and leave no gap: the three shown rows fill the
        // slots 100, 1180 and 2260, 1080 apart, in some order.
        EXPECT_EQ(sortiert, (std::vector<int>{100, 1180, 2260}));
        ordnungen.insert(oben);
    }
    EXPECT_GT(ordnungen.size(), 1u);  // shuffled

    // Evaluated in the learning window: stored order, the correct answers highlighted.
    z.mark = true;
    const Anzeigeplan p = f_anzeigeplan(z, Fenster::Lernen, flags, typ, zufall);
    EXPECT_EQ(p.mc[0].oben, 100);
    EXPECT_EQ(p.mc[2].oben, 1180);
    EXPECT_EQ(p.mc[3].oben, 2260);
    // The highlighted rows are those with a positive wertung: row 0 (1) and row 3 (2), not row 2
    // (-1).
    EXPECT_TRUE(p.mc[0].markiert);
    EXPECT_FALSE(p.mc[2].markiert);
    EXPECT_TRUE(p.mc[3].markiert);
    // Fixed order when bo_mcfest is set.
    z.mark = false;
    flags.bo_mcfest = true;
    // bo_mcfest keeps the stored order even without an evaluation.
    EXPECT_EQ(f_anzeigeplan(z, Fenster::Lernen, flags, typ, zufall).mc[3].oben, 2260);
}

TEST(Anzeigeplan, KurzantwortUndFormel) {
    Anzeigeflags flags;
    Datenbanktyp typ = Datenbanktyp::MitAntwortfeld;
    Zufall zufall(1);
    Aufgabenzeile k = zeile(1);
    k.antwort = {"##Volt;V", "Ohm", "", "", ""};
    Anzeigeplan p = f_anzeigeplan(k, Fenster::Lernen, flags, typ, zufall);
    EXPECT_EQ(p.frageHoehe, 350);
    EXPECT_EQ(p.ueberschrift,
              QStringLiteral(
                  "                                                                 Kurzantwort"));
    EXPECT_TRUE(p.zeilen[0].textSichtbar);
    EXPECT_TRUE(p.zeilen[1].textSichtbar);
    // The empty third answer hides its row.
    EXPECT_FALSE(p.zeilen[2].textSichtbar);
    EXPECT_EQ(p.zeilen[0].maxLaenge, 20);
    EXPECT_EQ(p.zeilen[0].text, QString());
    EXPECT_FALSE(p.zeilen[0].wertSichtbar);
    k.mark = true;
    p = f_anzeigeplan(k, Fenster::Lernen, flags, typ, zufall);
    // After the evaluation the first row shows its expected text without "##" and without the
    // alternative after the semicolon.
    EXPECT_EQ(p.zeilen[0].text, QStringLiteral("Volt"));
    EXPECT_EQ(p.zeilen[1].text, QStringLiteral("Ohm "));

    Aufgabenzeile f = zeile(5);
    f.antwort = {"P=U*I//U;1;2;3:I;4;5;6//1:1", "", "", "", ""};
    p = f_anzeigeplan(f, Fenster::Lernen, flags, typ, zufall);
    EXPECT_EQ(
        p.ueberschrift,
        QStringLiteral("                                                                Formel"));
    EXPECT_EQ(p.zeilen[0].maxLaenge, 70);
    // The tooltip lists the variables defined after "//", each followed by a comma.
    EXPECT_EQ(p.zeilen[0].tooltip, QStringLiteral("f(U,I,)"));
    f.mark = true;
    EXPECT_EQ(f_anzeigeplan(f, Fenster::Lernen, flags, typ, zufall).zeilen[0].text,
              QStringLiteral("P=U*I"));
    // Exam window, not evaluated: the pieces of the (scrambled) answer marker.
    f.mark = false;
    f.antwortmerker = f_verschluesseln("P=I*U;;;;;");
    // The marker is stored scrambled by f_verschluesseln; the plan shows its first piece in plain
    // text.
    EXPECT_EQ(f_anzeigeplan(f, Fenster::Pruefung, flags, typ, zufall).zeilen[0].text,
              QStringLiteral("P=I*U"));
    // A formula with no "//" part yields no hint.
    EXPECT_EQ(f_formeltipp("U=R*I"), QString());
}

TEST(Anzeigeplan, RechenaufgabeFreieAntwortUndInfo) {
    Anzeigeflags flags;
    Datenbanktyp typ = Datenbanktyp::MitAntwortfeld;
    Zufall zufall(1);
    Aufgabenzeile m = zeile(2);
    m.antwort = {"mA", "V", "", "", ""};
    m.ergebnis = {0, 4.5, 0, 0, 0};
    Anzeigeplan p = f_anzeigeplan(m, Fenster::Lernen, flags, typ, zufall);
    EXPECT_TRUE(flags.bo_matheaufgabe);
    EXPECT_TRUE(p.zeilen[0].textSichtbar);  // row 0 always
    EXPECT_TRUE(p.zeilen[1].wertSichtbar);
    // Row 1 holds a unit and a result and shows its value box; row 2 holds neither and hides it.
    EXPECT_FALSE(p.zeilen[2].wertSichtbar);
    EXPECT_EQ(p.zeilen[0].wert, QStringLiteral("0"));
    EXPECT_EQ(p.zeilen[0].links, 3120);
    EXPECT_EQ(p.zeilen[0].maxLaenge, 30);
    m.mark = true;
    p = f_anzeigeplan(m, Fenster::Lernen, flags, typ, zufall);
    // After the evaluation the result 4.5 appears with a decimal comma.
    EXPECT_EQ(p.zeilen[1].wert, QStringLiteral("4,5"));
    EXPECT_EQ(p.zeilen[1].text, QStringLiteral("V "));

    // The information page leaves bo_matheaufgabe as it was.
    p = f_anzeigeplan(zeile(4), Fenster::Lernen, flags, typ, zufall);
    EXPECT_TRUE(flags.bo_matheaufgabe);
    // The information page has no answer area and a question field 500 high; type 9 gets the same
    // height.
    EXPECT_EQ(p.frageHoehe, 500);
    EXPECT_EQ(p.bereich, Anzeigeplan::Bereich::Keiner);
    EXPECT_EQ(f_anzeigeplan(zeile(9), Fenster::Lernen, flags, typ, zufall).frageHoehe, 500);

    Aufgabenzeile fr = zeile(3);
    fr.antwort[0] = "Musterantwort";
    p = f_anzeigeplan(fr, Fenster::Lernen, flags, typ, zufall);
    EXPECT_FALSE(flags.bo_matheaufgabe);
    EXPECT_TRUE(p.freiSichtbar);
    EXPECT_EQ(p.frageHoehe, 152);
    // A free answer enables the evaluation at once and starts with an empty text.
    EXPECT_TRUE(p.auswertungFreigeben);
    EXPECT_EQ(p.freiText, QString());
    typ = Datenbanktyp::Stichwort4;
    fr.mark = true;
    p = f_anzeigeplan(fr, Fenster::Lernen, flags, typ, zufall);
    EXPECT_FALSE(p.freiSichtbar);
    // For a Stichwort4 database, once evaluated, the answer box is hidden and the question field
    // grows from 152 to 390 to show the model answer.
    EXPECT_EQ(p.frageHoehe, 390);
    EXPECT_EQ(p.freiText, QStringLiteral("Musterantwort"));
}

TEST(Anzeigeplan, UeberschriftInSpalten) {
    const std::pair<QString, QStringList> faelle[] = {
        {"       Ergebnis                                            Faktor *  Einheit",
         {"Ergebnis", "Faktor *  Einheit"}},  // two blanks stay inside a column
        {"                                                                 Kurzantwort",
         {"Kurzantwort"}},
        {"                                                                Formel", {"Formel"}},
        {"Wert   Einheit   ", {"Wert", "Einheit"}},
        {"", {}},
        {"     ", {}},
    };
    // Columns are split at runs of blanks: the two blanks inside "Faktor *  Einheit" stay, the
    // three after "Wert" split, and leading or trailing blanks give no empty column.
    for (const auto& [text, spalten] : faelle) {
        EXPECT_EQ(f_ueberschriftSpalten(text), spalten) << text.toStdString();
    }
    // The plans' own headings split so.
    Anzeigeflags flags;
    Zufall zufall{1};
    Aufgabenzeile z = zeile(2);
    // The calculation plan's own heading splits into the same two columns.
    EXPECT_EQ(f_ueberschriftSpalten(
                  f_anzeigeplan(z, Fenster::Lernen, flags, Datenbanktyp::MitAntwortfeld, zufall)
                      .ueberschrift),
              QStringList({"Ergebnis", "Faktor *  Einheit"}));
}
