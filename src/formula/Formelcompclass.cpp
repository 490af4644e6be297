// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Normalisation, substitution and the entry points of the formula engine.

#include "formula/Formelcompclass.h"

#include <algorithm>

#include "formula/Codeseite.h"
#include "formula/Formelinterna.h"
#include "formula/Formelwoerter.h"
#include "formula/Funktionstabelle.h"
#include "formula/Zahltext.h"

using namespace formelinterna;

// Each entry point returns empty while bo_generalfehler is set, so after the first error later
// calls do nothing. Only the last message is kept.
void Formelcompclass::fehler(const QString& meldung) {
    bo_generalfehler = true;
    s_generalfehler = meldung;
}

namespace {

// Function names to codes and the operator words to their characters, in the order of the
// function table; between its two stages every "e" becomes "E".
Regelsatz namensregeln() {
    Regelsatz r;
    // The VorE rules, then "e" to "E", then the NachE rules, each in the order of the function
    // table. A name that holds a lowercase "e" can therefore be matched only in the first stage.
    for (Stufe stufe : {Stufe::VorE, Stufe::NachE}) {
        if (stufe == Stufe::NachE) {
            r.anfuegen(u"e", u"E");
        }
        for (const Funktion& f : f_funktionen()) {
            for (const char16_t* name : f.namen) {
                if (f.stufe == stufe && name != nullptr) {
                    r.anfuegen(name, f.code);
                }
            }
        }
    }
    r.anfuegen(u"||", u"|");
    return r;
}

// The minus right after an operator or a function code becomes the sign marker, "²" and "³"
// become powers, "E+" loses its "+". No rule makes or breaks a match of another, so their
// order among each other does not change the result.
Regelsatz zeichenregeln() {
    static const Regel kOperatoren[] = {{u"|-", u"|@"}, {u"*-", u"*@"}, {u"/-", u"/@"}};
    static const Regel kDanach[] = {{u"²", u"^2"},  {u"³", u"^3"},  {u"&-", u"&@"}, {u"%-", u"%@"},
                                    {u"E-", u"E@"}, {u"^-", u"^@"}, {u"E+", u"E"}};
    Regelsatz r;
    for (const Regel& regel : kOperatoren) {
        r.anfuegen(regel.von, regel.nach);
    }
    for (const Funktion& f : f_funktionen()) {
        if (f.zeichenNormalisieren) {
            r.vorzeichenNach(f.code);
        }
    }
    for (const Regel& regel : kDanach) {
        r.anfuegen(regel.von, regel.nach);
    }
    return r;
}

}  // namespace

// After the repeated group, function names become codes and the signs after operators become the
// sign marker "@".
QString Formelcompclass::f_reinigung(const QString& s_s) {
    static const Regel kGruppe[] = {{u"()", u""},  {u")(", u""},  {u"**", u""},  {u"//", u""},
                                    {u"--", u"+"}, {u"+-", u"-"}, {u"-+", u"-"}, {u"++", u"+"},
                                    {u"{", u"("},  {u"}", u")"}};
    static const Regelsatz kNamen = namensregeln();
    static const Regelsatz kZeichen = zeichenregeln();

    QString s = s_s;
    // The group runs n + 1 times; once a pass changes nothing, the later ones would not either.
    const qsizetype n = s.size();
    // Each pass can make a new match, since removing "()" from "(())" leaves "()". The bound of n
    // + 1 passes ends the loop in any case.
    for (qsizetype durchgang = 0; durchgang <= n; ++durchgang) {
        const QString vorher = s;
        regelnAnwenden(s, kGruppe);
        if (s == vorher) {
            break;
        }
    }
    regelnAnwenden(s, kNamen.regeln());
    regelnAnwenden(s, kZeichen.regeln());

    // Only the counts are compared, not the order, so ")(" with one of each passes. An error sets
    // the flag and returns an empty text.
    const qsizetype auf = s.count(QLatin1Char('('));
    const qsizetype zu = s.count(QLatin1Char(')'));
    if (zu < auf) {
        fehler(QStringLiteral("Fehler, fehlerhafte Klammerzahl, zuviele ( !"));
        return {};
    }
    if (auf < zu) {
        fehler(QStringLiteral("Fehler, fehlerhafte Klammerzahl, zuviele ) !"));
        return {};
    }
    return s;
}

QString Formelcompclass::f_konstanteneinsetzen(const QString& s_s) {
    static const Regel kKonstanten[] = {
        {u"pi", u"3.1415927"}, {u"Pi", u"3.1415927"}, {u"PI", u"3.1415927"}, {u"Eps0", u"8.86E-12"},
        {u"µ0", u"1.257E-6"},  {u"m0", u"0.911E-30"}, {u"El0", u"1.6E-19"},  {u"c0", u"3e8"}};
    QString s = s_s;
    regelnAnwenden(s, kKonstanten);
    return s;
}

void Formelcompclass::f_varaufb(const QString& s_s) {
    // The lowercase text is applied to names and values alike, so "X=1" and "x=1" define the same
    // variable.
    QString s = s_s.toLower();
    s.replace(QLatin1Char('\r'), QLatin1Char(';'));
    // Removing a whitespace or control character can bring two separators together. Example:
    // "x=1\r\n;y=2" becomes "x=1;\n;y=2", and removing "\n" leaves "x=1;;y=2", which collapses to
    // "x=1;y=2".
    for (char16_t c = 0; c <= 32; ++c) {
        s.remove(QChar(c));
        ersetzen(s, u";;", u";");
    }
    // Without this a trailing ";" would give an empty last definition.
    if (s.endsWith(QLatin1Char(';'))) {
        s.chop(1);
    }
    const QStringList definitionen = s.split(QLatin1Char(';'));
    s_varnamen.clear();
    s_varwerte.clear();
    for (const QString& d : definitionen) {
        // A definition without "=" gets an empty value; anything after a second "=" is dropped.
        const QStringList teile = d.split(QLatin1Char('='));
        s_varnamen << teile[0].toLower();
        QString wert = teile.size() > 1 ? teile[1].toLower() : QString();
        ersetzen(wert, u"pi", u"3.1415927");
        // Minus signs in values become the sign marker "@", which the later rewrites in
        // f_einsetzen and f_vorbereitung take apart.
        ersetzen(wert, u"-", u"@");
        s_varwerte << wert;
    }
}

namespace {
// A substituted value is one operand: a negative one goes in brackets, so that «1-x^2» at
// x = -2 is 1-(-2)^2 and not 1--2^2. The calculator hands negative values with "@".
QString alsOperand(const QString& wert) {
    const QString w = wert.trimmed();
    return w.startsWith(QLatin1Char('-')) || w.startsWith(QLatin1Char('@'))
               ? QLatin1Char('(') + wert + QLatin1Char(')')
               : wert;
}
}  // namespace

QString Formelcompclass::f_einsetzen(const QString& s_s) {
    QString s = s_s;
    for (qsizetype i = 0; i < s_varnamen.size(); ++i) {
        if (!s_varnamen[i].isEmpty()) {
            // replace hits every occurrence, also inside a longer name, so the names are applied
            // in list order and an earlier one can consume part of a later one.
            s.replace(s_varnamen[i], alsOperand(s_varwerte[i]));
        }
    }
    for (QChar c : s) {
        // A character outside the code page is no operator and no digit: an unknown name.
        const int code = f_ansicode(c).value_or(255);
        // Any code above 97 counts as a leftover name, as do characters outside the code page,
        // which map to 255. Only the degree sign, "|" and "e" are allowed through.
        if (code > 97 && c != QChar(0x00B0) && c != QLatin1Char('|') && c != QLatin1Char('e')) {
            return QStringLiteral("Fehler, unbekannte Variable: ") + c;
        }
    }
    if (s.startsWith(QLatin1Char('-'))) {
        s = QStringLiteral("0") + s;
    }
    // A marker right after a sign merges with it: "-@" is plus, "+@" is minus, and "@@" cancels
    // out.
    ersetzen(s, u"-@", u"+");
    ersetzen(s, u"+@", u"-");
    ersetzen(s, u"@@", u"");
    return s;
}

std::vector<Formelcompclass::Definition> Formelcompclass::definitionen(const QString& text) const {
    QString t = text;
    // Decimal commas become points in the whole text, names included.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    std::vector<Definition> liste;
    // The definitions are separated by ":" and have the form name;value1;value2;value3. Fewer than
    // four parts stops the formula, and parts after the fourth are ignored.
    for (const QString& d : t.split(QLatin1Char(':'))) {
        const QStringList teile = d.split(QLatin1Char(';'));
        if (teile.size() < 4) {
            throw Abbruch();
        }
        liste.push_back({teile[0].trimmed(), teile.mid(1, 3)});
    }
    return liste;
}

namespace {
// A number directly followed by a name ("2R", "2pi") is neither; only an operator word may
// follow it ("300and1").
bool zahlVorName(const QString& text, const std::vector<Wort>& woerter, std::size_t w) {
    if (w + 1 >= woerter.size()) {
        return false;
    }
    const Wort& zahl = woerter[w];
    const Wort& name = woerter[w + 1];
    if (name.art != Wort::Art::Name || name.anfang != zahl.anfang + zahl.laenge) {
        return false;
    }
    const QStringView n = QStringView(text).mid(name.anfang, name.laenge);
    // The name passes only if it is an operator word or begins with one.
    return !f_operatorwort(n) && f_operatorwortanfang(n) == 0;
}
}  // namespace

QString Formelcompclass::einsetzenName(QStringView name, const std::vector<Definition>& d,
                                       int satz) const {
    QString vorne;
    QStringView rest = name;
    // Prefixes are peeled off until something is known. A defined name wins first, then a known
    // word, given as its constant when it has one. Otherwise the longer of a function prefix and
    // an operator-word prefix is cut off. Example: "cosphi" with phi defined gives "cos" plus
    // phi's value for `satz`.
    for (;;) {
        for (const Definition& def : d) {
            if (!def.name.isEmpty() && rest == def.name) {
                return vorne + alsOperand(def.werte[satz]);
            }
        }
        QString konstante;
        if (f_bekanntesWort(rest, &konstante)) {
            return vorne + (konstante.isEmpty() ? rest.toString() : konstante);
        }
        // "cosphi" is cos(phi), "sin30" sin(30), "and1" and 1.
        const qsizetype f = std::max(f_funktionsanfang(rest), f_operatorwortanfang(rest));
        if (f == 0) {
            throw UnbekannteVariable{rest.toString()};
        }
        vorne += rest.left(f);
        rest = rest.mid(f);
        // Digits after a function prefix are its argument ("sin30") and end the name.
        if (f_nurZiffern(rest)) {
            return vorne + rest.toString();
        }
    }
}

QString Formelcompclass::einsetzenDefinitionen(const QString& formel,
                                               const std::vector<Definition>& d, int satz) const {
    const QString& text = formel;
    bool zitatOffen = false;
    const std::vector<Wort> woerter = f_woerter(text, zitatOffen);
    if (zitatOffen) {
        throw Abbruch();
    }
    QString aus;
    // pos marks the end of the last word, so the text between words, such as operators, brackets
    // and spaces, is copied unchanged.
    qsizetype pos = 0;
    for (std::size_t w = 0; w < woerter.size(); ++w) {
        const Wort& wort = woerter[w];
        aus += QStringView(text).mid(pos, wort.anfang - pos);
        const QStringView t = QStringView(text).mid(wort.anfang, wort.laenge);
        pos = wort.anfang + wort.laenge;
        if (wort.art == Wort::Art::Name) {
            aus += einsetzenName(t, d, satz);
            continue;
        }
        if (zahlVorName(text, woerter, w)) {
            throw UnbekannteVariable{
                text.mid(wort.anfang, woerter[w + 1].anfang + woerter[w + 1].laenge - wort.anfang)};
        }
        aus += t;
    }
    aus += QStringView(text).mid(pos);
    return aus;
}

namespace {
// The text after the first "=", or the whole text without one.
QString rechteSeite(const QString& s) {
    const qsizetype gleich = s.indexOf(QLatin1Char('='));
    return gleich < 0 ? s : s.mid(gleich + 1);
}

// Where the operand that starts at i ends (one past it), or -1: a bracket, a function code
// with its argument, or the run up to the next operator or bracket.
qsizetype operandEnde(const QString& s, qsizetype i) {
    // A single "§" is a three-character code whose argument starts after it, possibly with a sign
    // marker. "§§" is a code of four characters whose argument must be a bracket. -1 means there
    // is no operand or the bracket is never closed.
    const qsizetype n = s.size();
    if (i >= n) {
        return -1;
    }
    const auto klammerEnde = [&](qsizetype a) -> qsizetype {
        int tiefe = 0;
        for (qsizetype j = a; j < n; ++j) {
            if (s[j] == QLatin1Char('(')) {
                ++tiefe;
            } else if (s[j] == QLatin1Char(')') && --tiefe == 0) {
                return j + 1;
            }
        }
        return -1;
    };
    if (s[i] == QLatin1Char('(')) {
        return klammerEnde(i);
    }
    if (s[i] == QChar(0x00A7)) {
        if (i + 1 < n && s[i + 1] == QChar(0x00A7)) {
            // The argument of "§§" must open at position i + 4, otherwise the operand is broken.
            return i + 4 < n && s[i + 4] == QLatin1Char('(') ? klammerEnde(i + 4) : -1;
        }
        qsizetype a = i + 3;
        if (a < n && s[a] == QLatin1Char('@')) {
            ++a;
        }
        return operandEnde(s, a);
    }
    static const QString kTrenner = QStringLiteral("+-*/^|%&=()");
    qsizetype j = i;
    // A plain operand is the run up to the next operator or bracket; an empty run gives -1.
    while (j < n && !kTrenner.contains(s[j])) {
        ++j;
    }
    return j > i ? j : -1;
}

// A sign in front of a power belongs to the whole power: "2*-3^2" is 2*(-(3^2)), as "-3^2"
// at the start is. The sign marker then stands before a bracket; a negative base is written
// in brackets, "(-3)^2", and stays a negative base.
void potenzvorzeichen(QString& s) {
    static const QString kVorSignal = QStringLiteral("*/|^&%");
    // The search starts at 1, because a leading sign is handled elsewhere: wertesatz puts "0" in
    // front of it.
    for (qsizetype p = 1; p < s.size(); ++p) {
        if (s[p] != QLatin1Char('@') || !kVorSignal.contains(s[p - 1])) {
            continue;
        }
        qsizetype ende = operandEnde(s, p + 1);
        if (ende < 0 || ende >= s.size() || s[ende] != QLatin1Char('^')) {
            continue;
        }
        // Chained powers all belong to the sign. Example: "2*@3^2" becomes "2*@(3^2)", and
        // "@2^3^2" has the whole "2^3^2" bracketed.
        while (ende >= 0 && ende < s.size() && s[ende] == QLatin1Char('^')) {
            qsizetype exponent = ende + 1;
            if (exponent < s.size() && s[exponent] == QLatin1Char('@')) {
                ++exponent;
            }
            ende = operandEnde(s, exponent);
        }
        if (ende < 0) {
            return;  // the evaluation reports the broken formula
        }
        s.insert(ende, QLatin1Char(')'));
        s.insert(p + 1, QLatin1Char('('));
    }
}
}  // namespace

// The only place where Abbruch and UnbekannteVariable are caught; each becomes the error flag with
// a message and an empty result.
QString Formelcompclass::eingangspunkt(const std::function<QString()>& rechnung) {
    if (bo_generalfehler) {
        return {};
    }
    try {
        return rechnung();
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler in Formel"));
        return {};
    } catch (const UnbekannteVariable& u) {
        fehler(QStringLiteral("Fehler, unbekannte Variable: ") + u.name);
        return {};
    }
}

QString Formelcompclass::wertesatz(const QString& eingesetzt) {
    QString t = f_reinigung(eingesetzt);
    if (bo_generalfehler) {
        return {};
    }
    // A leading minus applies to the whole first term: -5^2 is -25.
    if (t.startsWith(QLatin1Char('-'))) {
        // Example: "-5^2" becomes "0-5^2", which is 0-(5^2).
        t.prepend(QLatin1Char('0'));
    }
    // Constants are put in between two cleanings, so that their exponents, such as "3e8", go
    // through the rules again.
    t = f_reinigung(f_konstanteneinsetzen(t));
    potenzvorzeichen(t);
    if (t.contains(QStringLiteral("§§"))) {
        t = f_MehrFunktion(t);
    }
    // The sign markers left in the result of f_klammer are turned back into minus signs.
    return f_klammer(t).replace(QLatin1Char('@'), QLatin1Char('-'));
}

QString Formelcompclass::f_formelAuswertung(const QString& s_1) {
    return eingangspunkt([&]() -> QString {
        // After the "=", the formula and the definitions are separated by "//"; without the second
        // part the formula stops.
        const QStringList teile = rechteSeite(s_1).split(QStringLiteral("//"));
        if (teile.size() < 2) {
            throw Abbruch();
        }
        const std::vector<Definition> defs = definitionen(teile[1]);
        QString ergebnis;
        // Gives ";r1;r2;r3", one result for each of the three value sets.
        for (int satz = 0; satz < 3; ++satz) {
            ergebnis += QLatin1Char(';') + wertesatz(einsetzenDefinitionen(teile[0], defs, satz));
        }
        return ergebnis;
    });
}

QString Formelcompclass::f_formelAuswertungEinfach(const QString& s_1) {
    return eingangspunkt([&]() -> QString {
        const QStringList teile = rechteSeite(s_1).split(QStringLiteral("//"));
        if (teile.size() < 2) {
            throw Abbruch();
        }
        const std::vector<Definition> defs = definitionen(teile[1]);
        return QLatin1Char(';') + wertesatz(einsetzenDefinitionen(teile[0], defs, 0));
    });
}

QString Formelcompclass::f_formelvergleich(const QString& s_1, const QString& s_2) {
    return eingangspunkt([&]() -> QString {
        // Unlike the evaluations, s_1 is split as given, without cutting at "=".
        const QStringList teile = s_1.split(QStringLiteral("//"));
        if (teile.size() < 2) {
            throw Abbruch();
        }
        // The optional third part is a relative tolerance, 0.05 by default.
        const double toleranz = teile.size() >= 3 ? f_zahlLesen(teile[2]) : 0.05;
        const std::vector<Definition> defs = definitionen(teile[1]);
        bool richtig = true;
        for (int satz = 0; satz < 3; ++satz) {
            const double wertA =
                f_zahlLesen(wertesatz(einsetzenDefinitionen(teile[0], defs, satz)));
            const double wertB = f_zahlLesen(wertesatz(einsetzenDefinitionen(s_2, defs, satz)));
            if (bo_generalfehler) {
                return {};
            }
            // The check is a ratio, so a zero reference value stops the formula instead of being
            // divided by.
            if (wertA == 0.0) {
                throw Abbruch();
            }
            // Example: wertA 2 and wertB 2.08 give |1.04 - 1| = 0.04, within 0.05. A single value
            // set outside the tolerance makes the result "Falsch".
            if (std::abs(wertB / wertA - 1.0) > std::abs(toleranz)) {
                richtig = false;
            }
        }
        return richtig ? QStringLiteral("Richtig") : QStringLiteral("Falsch");
    });
}

QString Formelcompclass::f_variablensuche(const QString& s_x) {
    if (bo_generalfehler) {
        return {};
    }
    const qsizetype gleich = s_x.indexOf(QLatin1Char('='));
    // Only the right side of the "=" is searched; without an "=" there is nothing to find.
    const QString s = gleich < 0 ? QString() : s_x.mid(gleich + 1);
    if (s.isEmpty()) {
        return {};
    }
    bool zitatOffen = false;
    const std::vector<Wort> woerter = f_woerter(s, zitatOffen);
    if (zitatOffen) {
        fehler(QStringLiteral("Die Anzahl der ' ' stimmt nicht."));
        return {};
    }
    QStringList namen;
    for (std::size_t w = 0; w < woerter.size(); ++w) {
        const Wort& wort = woerter[w];
        if (wort.art == Wort::Art::Zahl) {
            if (zahlVorName(s, woerter, w)) {
                fehler(QStringLiteral(
                    "Eine Variable ist nicht gültig, kontrollieren Sie die Schreibweise!"));
                return {};
            }
            continue;
        }
        // What is neither a known word nor a function in front of the rest is a variable.
        QStringView rest = QStringView(s).mid(wort.anfang, wort.laenge);
        // Function and operator-word prefixes are peeled off until the rest is a known word or no
        // variable; "cosphi" yields "phi". A rest that is only digits after a prefix is an
        // argument and ends the search.
        while (!rest.isEmpty() && !f_bekanntesWort(rest) && !f_keineVariable(rest)) {
            const qsizetype f = std::max(f_funktionsanfang(rest), f_operatorwortanfang(rest));
            if (f == 0) {
                if (!namen.contains(rest)) {
                    namen << rest.toString();
                }
                break;
            }
            rest = rest.mid(f);
            if (f_nurZiffern(rest)) {
                break;
            }
        }
    }
    // Longest first; names of equal length keep their order.
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString ergebnis;
    for (const QString& n : namen) {
        ergebnis += n + QLatin1Char(';');
    }
    return ergebnis;
}

QString Formelcompclass::f_vorbereitung(const QString& s_s, const QString& s_svar) {
    if (bo_generalfehler) {
        return {};
    }
    f_varaufb(s_svar);
    QString t = f_reinigung(s_s);
    // Errors are found by the word "Fehler" in the text, as f_einsetzen returns its error that
    // way; f_reinigung instead returns an empty text with the flag set.
    if (!t.contains(QStringLiteral("Fehler"))) {
        t = f_einsetzen(t);
        if (!t.contains(QStringLiteral("Fehler"))) {
            // A leading minus becomes the sign marker, so that the rewrites below can merge it
            // with the next sign.
            if (t.startsWith(QLatin1Char('-'))) {
                t[0] = QLatin1Char('@');
            }
            ersetzen(t, u"-@", u"+");
            ersetzen(t, u"+@", u"-");
            ersetzen(t, u"@@", u"");
        }
    }
    return t;
}

QString Formelcompclass::f_loeser(const QString& s_s, const QString& s_x) {
    if (bo_generalfehler) {
        return {};
    }
    // The answer comes from s_arbeitsformel, not from the return value of f_klammer, with its sign
    // markers turned into minus signs.
    f_klammer(f_vorbereitung(s_s, s_x));
    return QString(s_arbeitsformel).replace(QLatin1Char('@'), QLatin1Char('-'));
}
