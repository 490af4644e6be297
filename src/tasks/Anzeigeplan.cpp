// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/Anzeigeplan.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "db/Verschluesselung.h"
#include "formula/Zahltext.h"
#include "tasks/Antwortboxen.h"
#include "ui/Zufall.h"

namespace {

// The headings place their words with runs of blanks; f_ueberschriftSpalten splits them at runs of
// three or more.
const QString kKurz =
    QStringLiteral("                                                                 Kurzantwort");
const QString kMathe =
    QStringLiteral("       Ergebnis                                            Faktor *  Einheit");
const QString kFormel =
    QStringLiteral("                                                                Formel");

// The first accepted answer of a short-answer row: followed by a blank, cut at the first
// ";", a leading "##" removed.
QString ersteAntwort(const QString& antwort) {
    // The appended blank survives when there is no ";": Volt becomes "Volt ", while ##Ohm;Ω
    // becomes ##Ohm and then Ohm.
    QString t = antwort + QLatin1Char(' ');
    // indexOf below zero means no ";" was found, so the whole text is kept.
    t = t.left(t.indexOf(QLatin1Char(';')) < 0 ? t.size() : t.indexOf(QLatin1Char(';')));
    if (t.startsWith(QLatin1String("##"))) {
        t = t.mid(2);
    }
    return t;
}

// Gives the formula before the first "//", with a blank appended: U*I//U;V:I;A gives U*I.
QString vorDoppelstrich(const QString& antwort) {
    const QString t = antwort + QLatin1Char(' ');
    const qsizetype p = t.indexOf(QStringLiteral("//"));
    return p < 0 ? t : t.left(p);
}

// The expected value as the value box shows it, with the German comma.
QString ergebnisText(double x) {
    return f_zahlSchreiben(x);
}

}  // namespace

// QStringList::value returns an empty string for an index past the end, so short or empty markers
// read as empty pieces.
QString f_merkerStueck(const QString& merker, int index) {
    const QStringList teile = f_merkerTeile(merker);
    return teile.value(index);
}

// Takes the part after the first "//" up to an optional second one. Each ":"-separated definition
// contributes its part before ";": U*I//U;V:I;A gives f(U,I,). Without "//" the result is empty.
QString f_formeltipp(const QString& s_antwort) {
    const qsizetype p = s_antwort.indexOf(QStringLiteral("//"));
    if (s_antwort.isEmpty() || p < 0) {
        return {};
    }
    QString defs = s_antwort.mid(p + 2);
    const qsizetype q = defs.indexOf(QStringLiteral("//"));
    if (q >= 0) {
        defs = defs.left(q);
    }
    QString tipp = QStringLiteral("f(");
    for (const QString& d : defs.split(QLatin1Char(':'))) {
        tipp += d.section(QLatin1Char(';'), 0, 0) + QLatin1Char(',');
    }
    return tipp + QLatin1Char(')');
}

QStringList f_ueberschriftSpalten(const QString& ueberschrift) {
    // The expression is static, so it is built once for all calls.
    static const QRegularExpression kLuecke(QStringLiteral(" {3,}"));
    QStringList spalten;
    // Leading blanks give empty parts, which are skipped. kMathe yields Ergebnis and "Faktor *
    // Einheit"; the two blanks before Einheit are too few to split.
    for (const QString& teil : ueberschrift.split(kLuecke, Qt::SkipEmptyParts)) {
        if (!teil.trimmed().isEmpty()) {
            spalten << teil.trimmed();
        }
    }
    return spalten;
}

namespace {
// The classic layout of the answer areas, in twips.
constexpr int kMcAbstand = 1080;  // one multiple-choice box below the other
constexpr int kMcOben = 100;      // the first box
constexpr int kTextLinks = 60;    // short-answer and formula rows
constexpr int kTextBreite = 5750;
constexpr int kEinheitLinks = 3120;  // the unit box of a calculation row
constexpr int kEinheitBreite = 2700;
// Question box heights, in pixels.
constexpr int kFrageMitAntworten = 152;
constexpr int kFrageMitZeilen = 350;
constexpr int kFrageOhneAntwortfeld = 390;
constexpr int kFrageAllein = 500;
// The longest text each row takes.
constexpr int kKurzLaenge = 20;
constexpr int kFormelLaenge = 70;
constexpr int kEinheitLaenge = 30;
}  // namespace

Anzeigeplan f_anzeigeplan(const Aufgabenzeile& z, Fenster fenster, Anzeigeflags& flags,
                          Datenbanktyp datenbanktyp, Zufall& zufall) {
    Anzeigeplan p;
    p.typ = z.grundtyp;
    // The learning window shows the evaluated state only once the task is marked.
    const bool lernenAusgewertet = fenster == Fenster::Lernen && z.mark;
    const bool pruefung = fenster != Fenster::Lernen;
    // Exam windows hold the marker scrambled, so it is unscrambled here before pieces are read
    // from it.
    const QString merker = pruefung ? f_entschluesseln(z.antwortmerker) : z.antwortmerker;

    switch (z.grundtyp) {
        case Grundtyp::MultipleChoice: {
            flags.bo_matheaufgabe = false;
            p.bereich = Anzeigeplan::Bereich::MC;
            p.frageHoehe = kFrageMitAntworten;
            std::array<bool, kAntwortzeilen> da{};
            for (int i = 0; i < kAntwortzeilen; ++i) {
                // A box is highlighted in three cases: in evaluated learning when its rating is
                // above zero; in an exam when the learner marked it; and in an evaluated exam when
                // its rating is above zero.
                p.mc[i].markiert = (lernenAusgewertet && z.wertungen[i] > 0) ||
                                   (pruefung && z.marks[i] > 0) ||
                                   (pruefung && flags.bo_pruefungausgewertet && z.wertungen[i] > 0);
                // A box exists only when its answer text is non-empty.
                da[i] = !z.antwort[i].isEmpty();
            }
            std::array<int, kAntwortzeilen> reihenfolge = {1, 2, 3, 4, 5};
            // The shuffle is skipped when the settings fix the order or the task is already
            // marked, so a marked task keeps its order.
            if (!flags.bo_mcfest && !z.mark) {
                for (int i = 0; i < kAntwortzeilen; ++i) {
                    for (;;) {
                        // The candidate is redrawn until it is not among the first i entries, so
                        // reihenfolge ends as an arrangement of 1 to 5 without repeats.
                        const int kandidat =
                            static_cast<int>(kAntwortzeilen * zufall.naechste()) + 1;
                        bool schonDa = false;
                        for (int k = 0; k < i; ++k) {
                            schonDa = schonDa || reihenfolge[k] == kandidat;
                        }
                        if (!schonDa) {
                            reihenfolge[i] = kandidat;
                            break;
                        }
                    }
                }
            }
            int zaehler = 0;
            // Visible boxes are stacked in shuffled order without gaps. An empty box gets the next
            // slot but does not advance the counter. Example: order 3,1,2 with box 1 empty puts
            // box 3 at 100, box 1 (hidden) at 1180 and box 2 at 1180.
            for (int i = 0; i < kAntwortzeilen; ++i) {
                const int box = reihenfolge[i] - 1;
                p.mc[box].sichtbar = da[box];
                p.mc[box].oben = zaehler * kMcAbstand + kMcOben;
                if (da[box]) {
                    ++zaehler;
                }
            }
            break;
        }
        case Grundtyp::Kurzantwort:
        case Grundtyp::Formel: {
            flags.bo_matheaufgabe = false;
            p.bereich = Anzeigeplan::Bereich::Zeilen;
            p.ueberschrift = z.grundtyp == Grundtyp::Kurzantwort ? kKurz : kFormel;
            p.frageHoehe = kFrageMitZeilen;
            for (int i = 0; i < kAntwortzeilen; ++i) {
                Anzeigeplan::Zeile& r = p.zeilen[i];
                r.textSichtbar = !z.antwort[i].isEmpty();
                r.maxLaenge = z.grundtyp == Grundtyp::Kurzantwort ? kKurzLaenge : kFormelLaenge;
                r.links = kTextLinks;
                r.breite = kTextBreite;
                if (z.grundtyp == Grundtyp::Kurzantwort) {
                    // Once evaluated, the row shows the first accepted answer. An unevaluated exam
                    // shows the learner's earlier entry from piece i; unevaluated learning leaves
                    // the row empty.
                    if (lernenAusgewertet || (pruefung && flags.bo_pruefungausgewertet)) {
                        r.text = ersteAntwort(z.antwort[i]);
                    } else if (pruefung) {
                        r.text = f_merkerStueck(merker, i);
                    }
                } else {
                    if (lernenAusgewertet ||
                        (pruefung && flags.bo_pruefungausgewertet && !z.antwort[i].isEmpty())) {
                        r.text = vorDoppelstrich(z.antwort[i]);
                    } else if (pruefung && !flags.bo_pruefungausgewertet &&
                               f_merkerTeile(merker).size() > i + 1) {
                        r.text = f_merkerStueck(merker, i);
                    }
                    if (!z.antwort[i].isEmpty()) {
                        r.tooltip = f_formeltipp(z.antwort[i]);
                    }
                }
            }
            break;
        }
        case Grundtyp::Rechnen: {
            flags.bo_matheaufgabe = true;
            p.bereich = Anzeigeplan::Bereich::Zeilen;
            p.ueberschrift = kMathe;
            p.frageHoehe = kFrageMitZeilen;
            for (int i = 0; i < kAntwortzeilen; ++i) {
                Anzeigeplan::Zeile& r = p.zeilen[i];
                // Row 0 always shows; a later row shows only when its expected result is non-zero.
                const bool benutzt = i == 0 || z.ergebnis[i] != 0.0;
                r.textSichtbar = benutzt;
                r.wertSichtbar = benutzt;
                r.wert = QStringLiteral("0");
                r.maxLaenge = kEinheitLaenge;
                r.links = kEinheitLinks;
                r.breite = kEinheitBreite;
                if (pruefung) {
                    // Piece 3*i holds the value and 3*i+2 the unit text; an empty value shows as
                    // 0.
                    const QString w = f_merkerStueck(merker, 3 * i);
                    r.wert = w.isEmpty() ? QStringLiteral("0") : w;
                    r.text = f_merkerStueck(merker, 3 * i + 2);
                }
                // Evaluation overrides any earlier input with the expected result and the stored
                // unit, plus a blank.
                if (lernenAusgewertet || (pruefung && flags.bo_pruefungausgewertet)) {
                    r.wert = ergebnisText(z.ergebnis[i]);
                    r.text = z.antwort[i] + QLatin1Char(' ');
                }
            }
            break;
        }
        case Grundtyp::FreieAntwort: {
            flags.bo_matheaufgabe = false;
            p.bereich = Anzeigeplan::Bereich::Keiner;
            // Whether the free-answer box appears depends on the database type; without it the
            // question box grows to 390 pixels.
            p.freiSichtbar = f_mitAntwortfeld(datenbanktyp);
            p.frageHoehe = p.freiSichtbar ? kFrageMitAntworten : kFrageOhneAntwortfeld;
            p.auswertungFreigeben = true;
            if (z.mark) {
                p.freiText = z.antwort[0];
            }
            break;
        }
        // Any other basic type is shown as Info, with the question box alone at 500 pixels.
        default:
            p.typ = Grundtyp::Info;
            p.bereich = Anzeigeplan::Bereich::Keiner;
            p.frageHoehe = kFrageAllein;
            break;
    }
    return p;
}
