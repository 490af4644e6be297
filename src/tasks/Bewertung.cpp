// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/Bewertung.h"

#include <cmath>

#include "db/Grunddaten.h"
#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"
#include "tasks/Einheitengruppen.h"

namespace {

// The one break character of the result texts below, carriage return alone; f_freieAntwortText is
// the only function here that uses \n instead.
const QChar kUmbruch(13);

// The text after the first '=', or the whole text when there is none: "y=2*x" gives "2*x" and
// "a=b=c" gives "b=c".
QString nachGleich(const QString& s) {
    const qsizetype p = s.indexOf(QLatin1Char('='));
    return p < 0 ? s : s.mid(p + 1);
}

// A bound: an empty field counts as 0 (never the bound of an earlier task).
QString grenze(const QString& feld) {
    return feld.isEmpty() ? QStringLiteral("0") : feld;
}

// The recorded answers of short-answer, formula and calculation tasks, as both the learning
// window and the exam windows list them under the verdict.
QString antwortliste(Grundtyp grundtyp, const QString& merker) {
    QString l;
    if (merker.isEmpty()) {
        return l;
    }
    // Short-answer and formula markers hold one answer per part; calculation markers hold three
    // parts per row, the value at 3i and the unit text at 3i+2, as f_zeilenPruefung reads them
    // too.
    const QStringList p = f_merkerTeile(merker);
    if (grundtyp == Grundtyp::Kurzantwort || grundtyp == Grundtyp::Formel) {
        // The last part is left out; each listed answer is followed by one break.
        for (qsizetype k = 0; k + 1 < p.size(); ++k) {
            l += p[k] + kUmbruch;
        }
    } else if (grundtyp == Grundtyp::Rechnen) {
        for (int i = 0; i < kAntwortzeilen; ++i) {
            // A row whose value part is exactly "0" is left out; every other row starts with a
            // break and reads value, space, then the next two parts run together.
            if (p.value(3 * i) != QLatin1String("0")) {
                l += kUmbruch + p.value(3 * i) + QLatin1Char(' ') + p.value(3 * i + 1) +
                     p.value(3 * i + 2);
            }
        }
    }
    return l;
}

// The sum of the right rows, or all or nothing; any other stored mode scores nothing.
int nachModus(Punkttyp mode, int summe, bool alleRichtig, int full) {
    switch (mode) {
        case Punkttyp::JeZeile:
            return summe;
        case Punkttyp::Ganz:
            return alleRichtig ? full : 0;
    }
    return 0;
}

}  // namespace

// Weights, ticks and expected answers come from the task, typed texts and values from the boxes;
// only the bounds change, empty ones becoming "0".
Bewertungszeilen f_zeilenLernen(const Aufgabenzeile& z, const Antwortboxen& b) {
    Bewertungszeilen r;
    for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
        r.i_zeilenwertung[i] = z.wertungen[i];
        r.i_zeilenmarke[i] = z.marks[i];
        r.s_zeilenantwort[i] = b.texte[i];
        r.s_zeilensoll[i] = z.antwort[i];
        r.s_zeilenwert[i] = b.werte[i];
        r.s_zeilenog[i] = grenze(z.og[i]);
        r.s_zeilenug[i] = grenze(z.ug[i]);
    }
    return r;
}

// A row without a stored value keeps "0"; multiple-choice answer texts stay empty and the ticks
// are the row's own marks.
Bewertungszeilen f_zeilenPruefung(const Aufgabenzeile& z, const QString& merker) {
    Bewertungszeilen r;
    const QStringList p = f_merkerTeile(merker);
    for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
        const int n = static_cast<int>(i);
        r.i_zeilenwertung[i] = z.wertungen[i];
        r.i_zeilenmarke[i] = z.marks[i];
        r.s_zeilensoll[i] = z.antwort[i];
        r.s_zeilenwert[i] = QStringLiteral("0");
        r.s_zeilenog[i] = grenze(z.og[i]);
        r.s_zeilenug[i] = grenze(z.ug[i]);
        // Short-answer and formula answers sit at part i; a calculation row takes its value from
        // part 3i, keeping "0" when that is empty, and its unit answer from part 3i+2.
        if (z.grundtyp == Grundtyp::Kurzantwort || z.grundtyp == Grundtyp::Formel) {
            r.s_zeilenantwort[i] = p.value(n);
        } else if (z.grundtyp == Grundtyp::Rechnen) {
            if (!p.value(3 * n).isEmpty()) {
                r.s_zeilenwert[i] = p.value(3 * n);
            }
            r.s_zeilenantwort[i] = p.value(3 * n + 2);
        }
    }
    return r;
}

int f_mcpunkte(const Bewertungszeilen& r, Punkttyp mode, int full) {
    int summe = 0;
    int angekreuzt = 0;
    int richtig = 0;
    for (int i = 0; i < kAntwortzeilen; ++i) {
        // Ticked rows add their weight, so a ticked row of negative weight takes points off; with
        // marks of 0 and 1 the two masks are bit sets. Weights 2,0,1,0,0 with ticks on rows 1 and
        // 3 give summe 3 and both masks 5, so Ganz scores the full Wertung.
        summe += r.i_zeilenmarke[i] * r.i_zeilenwertung[i];
        angekreuzt += (1 << i) * r.i_zeilenmarke[i];
        richtig += (1 << i) * (r.i_zeilenwertung[i] > 0 ? 1 : 0);
    }
    return nachModus(mode, summe, angekreuzt == richtig, full);
}

QString f_phonetik(const QString& text) {
    const QString s = f_grossbuchstaben(text);
    const qsizetype l = s.size();
    QString aus;
    static const std::pair<const char16_t*, const char16_t*> kZeichen[] = {
        {u" ", u""},  {u"V", u"F"}, {u"Ä", u"E"}, {u"Ü", u"U"}, {u"Ö", u"O"}, {u"Y", u"I"},
        {u"ß", u"S"}, {u"W", u"V"}, {u",", u""},  {u";", u""},  {u".", u""},  {u":", u""},
        {u"-", u""},  {u"_", u""},  {u" ", u""},  {u"=", u""},  {u"!", u""}};
    static const std::pair<const char16_t*, const char16_t*> kPaare[] = {
        {u"LL", nullptr}, {u"CK", u"K"}, {u"IE", u"I"}, {u"TZ", u"Z"}, {u"OU", u"AU"},
        {u"EH", u"E"},    {u"CC", u"K"}, {u"OH", u"O"}, {u"PF", u"F"}, {u"AH", u"A"}};
    // Each step yields one character of the key; a pair match and a doubled letter each skip one
    // more. "TATZE" gives T, A, then the pair TZ gives Z and skips the Z, then E, so "TAZE";
    // "BALL" gives "BAL".
    for (qsizetype i = 0; i < l; ++i) {
        QString c = s.mid(i, 1);
        const QString p = s.mid(i, 2).toUpper();
        // Every entry is checked in order against the current c, so a replaced character can be
        // replaced again by a later entry; W becomes V at its entry, after the entry for V, so W
        // ends as V while V ends as F.
        for (const auto& [von, nach] : kZeichen) {
            if (c == QString::fromUtf16(von)) {
                c = QString::fromUtf16(nach);
            }
        }
        for (const auto& [paar, nach] : kPaare) {
            if (p == QString::fromUtf16(paar)) {
                // The pair LL has no replacement and keeps c as the step above left it; any
                // matched pair also consumes its second character.
                if (nach != nullptr) {
                    c = QString::fromUtf16(nach);
                }
                ++i;
                break;
            }
        }
        // A doubled letter counts once.
        if (i + 1 < l && s[i + 1] == s[i]) {
            ++i;
        }
        aus += c;
    }
    return aus;
}

bool f_textvergleich(const QString& gegeben, const QString& alternative) {
    // A leading "##" on the alternative asks for an exact match: no upper-casing and no phonetic
    // key, only spaces removed. Otherwise both sides are compared by their keys, in which V and F
    // coincide.
    const bool genau = alternative.startsWith(QLatin1String("##"));
    QString g = genau ? gegeben : f_grossbuchstaben(gegeben);
    QString a = genau ? alternative.mid(2) : f_grossbuchstaben(alternative);
    g.remove(QLatin1Char(' '));
    a.remove(QLatin1Char(' '));
    if (!genau) {
        g = f_phonetik(g);
        a = f_phonetik(a);
    }
    // An empty answer is never right, even against an empty alternative such as the part after a
    // trailing ';'.
    if (g.isEmpty()) {
        return false;
    }
    return g == a;
}

int f_kurzantwortpunkte(const Bewertungszeilen& r, Punkttyp mode, int full) {
    int summe = 0;
    bool eine = false;
    bool alle = true;
    for (int i = 0; i < kAntwortzeilen; ++i) {
        // Rows without an expected answer are skipped and do not count against Ganz; a task with
        // no expected answer at all scores 0 under Ganz.
        if (r.s_zeilensoll[i].isEmpty()) {
            continue;
        }
        eine = true;
        bool richtig = false;
        // The expected text lists alternatives separated by ';'; the first that matches makes the
        // row right.
        for (const QString& alt : r.s_zeilensoll[i].split(QLatin1Char(';'))) {
            if (f_textvergleich(r.s_zeilenantwort[i], alt)) {
                richtig = true;
                break;
            }
        }
        if (richtig) {
            summe += r.i_zeilenwertung[i];
        } else {
            alle = false;
        }
    }
    return nachModus(mode, summe, eine && alle, full);
}

bool f_wertLesen(const QString& text, double& re, double& im) {
    QString t = text;
    // A leading "i" or "-i" gets an explicit zero real part, so "i4" reads as "0+i4" and "-i4" as
    // "0-i4".
    if (t.startsWith(QLatin1Char('i'))) {
        t.prepend(QStringLiteral("0+"));
    } else if (t.startsWith(QLatin1String("-i"))) {
        t.prepend(QLatin1Char('0'));
    }
    re = 0.0;
    im = 0.0;
    // Without an i the text is a plain real number, so a text with E but no i never reaches the
    // polar branch.
    if (!t.contains(QLatin1Char('i'))) {
        return f_strengLesen(t, re);
    }
    // Polar form: magnitude before E, angle after it with the degree sign and the i removed;
    // without a degree sign the angle is taken as given. "10Ei30°" gives the angle 30 / 360 * 6.28
    // ≈ 0.5233, re ≈ 8.662 and im ≈ 4.997.
    if (t.contains(QLatin1Char('E'))) {
        const QStringList p = t.split(QLatin1Char('E'));
        double r = 0.0;
        double winkel = 0.0;
        QString w = p.value(1);
        const bool grad = w.contains(QChar(0x00B0));
        w.remove(QChar(0x00B0)).remove(QLatin1Char('i'));
        if (!f_strengLesen(p[0], r) || !f_strengLesen(w, winkel)) {
            return false;
        }
        if (grad) {
            winkel = winkel / 360.0 * 6.28;  // the program's own factor, not 2 pi
        }
        re = r * std::cos(winkel);
        im = r * std::sin(winkel);
        return true;
    }
    // A degree sign is accepted only in the polar form.
    if (t.contains(QChar(0x00B0))) {
        return false;
    }
    // Cartesian form: the last character before the i is the sign of the imaginary part and the
    // rest is the real part, so "3+i4" gives re 3 and im 4, and "3-i2.5" gives re 3 and im -2.5.
    const QStringList p = t.split(QLatin1Char('i'));
    const QString erstes = p[0];
    if (erstes.isEmpty()) {
        return false;
    }
    const QString reText = erstes.left(erstes.size() - 1);
    const QString vorzeichen = erstes.right(1);
    return f_strengLesen(reText, re) && f_strengLesen(vorzeichen + p.value(1), im);
}

int f_mathepunkte(const Bewertungszeilen& r, const QStringList& s_einheiten, Punkttyp mode,
                  int full) {
    const Einheitengruppen gruppen(s_einheiten);
    int summe = 0;
    bool alle = true;
    for (int i = 0; i < kAntwortzeilen; ++i) {
        // A unit that no entry names has no group and factor 0; two such units count as
        // the same group.
        const std::optional<Einheitengruppen::Einheit> soll = gruppen.lesen(r.s_zeilensoll[i]);
        const std::optional<Einheitengruppen::Einheit> gegeben =
            gruppen.lesen(r.s_zeilenantwort[i]);
        double b = soll ? soll->faktor : 0.0;
        double t = gegeben ? gegeben->faktor : 0.0;
        const QString sollGruppe = soll ? soll->gruppe : QString();
        const QString gegebenGruppe = gegeben ? gegeben->gruppe : QString();
        const bool versatz = soll && soll->versatz;
        double aRe = 0, aIm = 0, cRe = 0, cIm = 0, uRe = 0, uIm = 0;
        // A bound that is not a number makes the row wrong.
        bool richtig = f_wertLesen(grenze(r.s_zeilenog[i]), aRe, aIm) &&
                       f_wertLesen(grenze(r.s_zeilenug[i]), cRe, cIm) &&
                       f_wertLesen(r.s_zeilenwert[i], uRe, uIm);
        if (richtig) {
            // Units with an offset: the given unit's factor is added to the value and the expected
            // unit's factor to both bounds, imaginary parts unscaled. With both factors 10, bounds
            // 5 to 7 and value 6, the row compares 16 with 15 to 17.
            if (versatz) {
                uRe = t + uRe;
                aRe = aRe + b;
                cRe = cRe + b;
            } else {
                // A factor of 0, as for a unit without an entry, is taken as 1 so the division
                // leaves the number as it is.
                if (b == 0.0) {
                    b = 1.0;
                }
                if (t == 0.0) {
                    t = 1.0;
                }
                // Otherwise the upper bound is raised and the lower lowered by a thousandth of
                // their size, both divided by the expected factor, and the value by the given
                // factor. Bounds 0.5 to 0.5 with factor 1 become 0.4995 to 0.5005; a value of 500
                // in a unit of factor 1000 gives 0.5 and is right if both units share a group.
                aRe = (aRe + std::abs(aRe) / 1000.0) / b;
                aIm = (aIm + std::abs(aIm) / 1000.0) / b;
                cRe = (cRe - std::abs(cRe) / 1000.0) / b;
                cIm = (cIm - std::abs(cIm) / 1000.0) / b;
                uRe = uRe / t;
                uIm = uIm / t;
            }
            // Both real and imaginary parts must lie within the bounds; for plain real numbers all
            // imaginary parts are 0 and pass.
            richtig =
                gegebenGruppe == sollGruppe && cRe <= uRe && uRe <= aRe && cIm <= uIm && uIm <= aIm;
        }
        if (richtig) {
            summe += r.i_zeilenwertung[i];
        } else {
            alle = false;
        }
    }
    // Unlike the short-answer and formula procedures, no row is skipped here, so under Ganz each
    // of the five rows must be right.
    return nachModus(mode, summe, alle, full);
}

int f_formelpunkte(const Bewertungszeilen& r, Formelcompclass& o_formel, Punkttyp mode, int full) {
    int summe = 0;
    bool falsch = false;
    for (int i = 0; i < kAntwortzeilen; ++i) {
        if (r.s_zeilensoll[i].isEmpty()) {
            continue;
        }
        bool richtig = !r.s_zeilenantwort[i].isEmpty();
        if (richtig) {
            // After the first '=' the expected text splits at "//" into expression, a second part
            // and the tolerances; the given answer borrows that second part, so both are evaluated
            // with the same one.
            const QString e = nachGleich(r.s_zeilensoll[i]);
            const QStringList teile = e.split(QStringLiteral("//"));
            const QString g =
                nachGleich(r.s_zeilenantwort[i]) + QStringLiteral("//") + teile.value(1);
            // Missing tolerances count as 0; a failure of one row does not reach the next.
            const QStringList tol = teile.value(2).split(QLatin1Char(':'));
            // Tolerances are percentages of the expected value with the sign dropped: "1:2" with
            // an expected 200 accepts 198 to 204.
            const double unten = std::abs(f_zahlLesen(tol.value(0)));
            const double oben = std::abs(f_zahlLesen(tol.value(1)));
            // bo_generalfehler is read right after each evaluation, before the next
            // f_setzen(false), which comes before every evaluation and once more after the last.
            o_formel.f_setzen(false);
            const QStringList soll = o_formel.f_formelAuswertung(e).split(QLatin1Char(';'));
            const bool sollOk = !o_formel.bo_generalfehler;
            o_formel.f_setzen(false);
            const QStringList ist = o_formel.f_formelAuswertung(g).split(QLatin1Char(';'));
            const bool istOk = !o_formel.bo_generalfehler;
            o_formel.f_setzen(false);
            // Each result is split at ';' and needs at least four parts; parts 1 to 3 must all be
            // present and within tolerance, part 0 is not compared.
            richtig = sollOk && istOk && soll.size() >= 4 && ist.size() >= 4;
            for (int k = 1; richtig && k <= 3; ++k) {
                if (soll[k].isEmpty() || ist[k].isEmpty()) {
                    richtig = false;
                    break;
                }
                const double v = f_zahlLesen(soll[k]);
                const double w = f_zahlLesen(ist[k]);
                richtig =
                    v - std::abs(v) * unten / 100.0 <= w && w <= v + std::abs(v) * oben / 100.0;
            }
        }
        if (richtig) {
            summe += r.i_zeilenwertung[i];
        } else {
            falsch = true;
        }
    }
    return nachModus(mode, summe, !falsch, full);
}

int f_punkte(const Aufgabenzeile& z, const Bewertungszeilen& r, const QStringList& s_einheiten,
             Formelcompclass& o_formel) {
    // The task's own Punkttyp and Wertung go on as mode and full score; free answers, information
    // pages and unknown codes fall to default.
    switch (z.grundtyp) {
        case Grundtyp::MultipleChoice:
            return f_mcpunkte(r, z.punkttyp, z.wertung);
        case Grundtyp::Kurzantwort:
            return f_kurzantwortpunkte(r, z.punkttyp, z.wertung);
        case Grundtyp::Rechnen:
            return f_mathepunkte(r, s_einheiten, z.punkttyp, z.wertung);
        case Grundtyp::Formel:
            return f_formelpunkte(r, o_formel, z.punkttyp, z.wertung);
        default:
            return 0;
    }
}

int f_aufgabenmaximum(const Aufgabenzeile& z, Fenster fenster) {
    int m = 0;
    // Ganz tasks, and free answers in the learning window, are worth the task's Wertung; otherwise
    // only positive row weights add up, so weights 2,-1,3,0,0 give 5.
    if (z.punkttyp == Punkttyp::Ganz ||
        (fenster == Fenster::Lernen && z.grundtyp == Grundtyp::FreieAntwort)) {
        m = z.wertung;
    } else {
        for (int w : z.wertungen) {
            m += w > 0 ? w : 0;
        }
    }
    return std::clamp(m, 0, 255);  // held as a byte
}

int f_note(int gesamt, int maximal, const Grunddaten& g) {
    int prozent = 0;
    if (maximal > 0) {
        // In whole numbers, so 109 of 200 is exactly 54,5 % and rounds to the even 54.
        const long long zaehler = static_cast<long long>(gesamt) * 100;
        // A negative total returns 0 instead of a grade, as does a percentage above 255 below.
        if (zaehler < 0) {
            return 0;
        }
        long long p = zaehler / maximal;
        const long long rest = zaehler % maximal;
        // Half rounds to even: 1 of 3 gives 33 remainder 1 and stays 33; 2 of 3 gives 66 remainder
        // 2 and, as 4 > 3, becomes 67.
        if (2 * rest > maximal || (2 * rest == maximal && p % 2 == 1)) {
            ++p;
        }
        if (p > 255) {
            return 0;
        }
        prozent = static_cast<int>(p);
    }
    // The first grade k whose threshold i_notengrenze[k-1] the percentage reaches is returned,
    // else b_letztenote; with maximal 0 the percentage is 0.
    for (int k = 1; k <= 5; ++k) {
        if (prozent >= g.i_notengrenze[static_cast<std::size_t>(k - 1)]) {
            return k;
        }
    }
    return g.b_letztenote;
}

int f_zaehlerWeiter(int wert) {
    // 198 gives 199, 199 gives 0.
    return wert < 199 ? wert + 1 : 0;
}

Lernergebnis f_lernergebnis(const Aufgabenzeile& z, const Anzeigeplan& plan, int punkte,
                            int maximum, int gesamt, int maximal, const Grunddaten& g) {
    Lernergebnis e;
    // Full marks need at least one point and at least the maximum, and the text names the maximum;
    // no points always give the unsolved text, even with maximum 0.
    if (punkte > 0 && punkte >= maximum) {
        e.m1 = QStringLiteral("Sie haben diese Aufgabe vollständig gelöst") + kUmbruch +
               QStringLiteral("und erhalten ") + QString::number(maximum) +
               QStringLiteral(" Punkt") + (maximum >= 2 ? QStringLiteral("e") : QString()) +
               QLatin1Char('.');
    } else if (punkte > 0) {
        e.m1 = QStringLiteral("Sie haben diese Aufgabe nur teilweise gelöst") + kUmbruch +
               QStringLiteral("und erhalten ") + QString::number(punkte) + QStringLiteral(" von ") +
               QString::number(maximum) + QStringLiteral(" Punkten");
    } else {
        e.m1 = QStringLiteral("Sie haben diese Aufgabe nicht gelöst") + kUmbruch +
               QStringLiteral("und erhalten 0 Punkte");
    }
    e.m2 = QStringLiteral("Damit haben Sie bisher ") + QString::number(gesamt) +
           QStringLiteral(" von ") + QString::number(maximal) + QStringLiteral(" Punkten") +
           kUmbruch + QStringLiteral("Das entspricht der Note: ") +
           QString::number(f_note(gesamt, maximal, g));
    // Multiple choice lists each visible row as right or wrong by its entry in z.marks, each
    // followed by two breaks; other types list the answers recorded in the row's Antwortmerker.
    if (z.grundtyp == Grundtyp::MultipleChoice) {
        for (int i = 0; i < kAntwortzeilen; ++i) {
            if (plan.mc[static_cast<std::size_t>(i)].sichtbar) {
                e.liste += QStringLiteral("Antwort ") + QString::number(i + 1) +
                           (z.marks[static_cast<std::size_t>(i)] > 0 ? QStringLiteral(" -richtig")
                                                                     : QStringLiteral(" -falsch")) +
                           kUmbruch + kUmbruch;
            }
        }
    } else {
        e.liste = antwortliste(z.grundtyp, z.antwortmerker);
    }
    e.rahmen = e.m1 + kUmbruch + e.m2 + kUmbruch +
               QStringLiteral("Und das war Ihre Meinung zu dem Thema:") + kUmbruch + kUmbruch +
               e.liste;
    return e;
}

QString f_pruefungsergebnis(const Aufgabenzeile& z, const Anzeigeplan& plan, const QString& merker,
                            int punkte, int maximum) {
    QString v;
    // Partial is tested first, so points at or above the maximum read as solved and show the
    // maximum.
    if (punkte > 0 && punkte < maximum) {
        v = QStringLiteral("Sie haben diese Aufgabe nur teilweise gelöst") + kUmbruch +
            QStringLiteral("und bekamen ") + QString::number(punkte) + QStringLiteral(" von ") +
            QString::number(maximum) + QStringLiteral(" Punkten");
    } else if (punkte > 0) {
        v = QStringLiteral("Sie haben diese Aufgabe richtig gelöst") + kUmbruch +
            QStringLiteral("und erhielten ") + QString::number(maximum) + QStringLiteral(" Punkt") +
            (maximum >= 2 ? QStringLiteral("e") : QString()) + QLatin1Char('.');
    } else {
        v = QStringLiteral("Sie haben diese Frage falsch beantwortet") + kUmbruch +
            QStringLiteral("und bekamen 0 von ") + QString::number(maximum) +
            QStringLiteral(" Punkten");
    }
    QString l;
    if (z.grundtyp == Grundtyp::MultipleChoice) {
        // The ticks come from the marker passed in, not from z.marks: part i reading "1" gives "
        // Richtig", each row followed by one break.
        const QStringList p = f_merkerTeile(merker);
        for (int i = 0; i < kAntwortzeilen; ++i) {
            if (plan.mc[static_cast<std::size_t>(i)].sichtbar) {
                l += QStringLiteral("Antwort ") + QString::number(i + 1) +
                     (p.value(i) == QLatin1String("1") ? QStringLiteral(" Richtig")
                                                       : QStringLiteral(" Falsch")) +
                     kUmbruch;
            }
        }
    } else {
        l = antwortliste(z.grundtyp, merker);
    }
    return v + kUmbruch + kUmbruch + QStringLiteral("Und das war Ihre Meinung zu dem Thema:") +
           kUmbruch + kUmbruch + l;
}

QString f_freieFrage(int punkte) {
    // Only exactly 1 takes the singular; 0 reads "0 Punkte".
    return QStringLiteral("Ist Ihre Antwort richtig? ") + kUmbruch +
           QStringLiteral("Dann bekommen Sie ") + QString::number(punkte) +
           (punkte == 1 ? QStringLiteral(" Punkt") : QStringLiteral(" Punkte"));
}

QString f_freieAntwortText(const QString& eigene, const QString& muster) {
    // Breaks here are \n, not character 13.
    return QStringLiteral("\n") + eigene + QStringLiteral("\n\nDie richtige Antwort lautet:\n") +
           muster;
}
