// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Evaluation of normalised formulas: brackets, the operand and operator lists, the
// one-argument functions, the operators by precedence, and the multi-argument functions.

#include <QSet>

#include "formula/Formelcompclass.h"
#include "formula/Formelinterna.h"
#include "formula/Funktionstabelle.h"
#include "formula/Zahltext.h"

using namespace formelinterna;

namespace formelinterna {

// Finds where stueck stands as a whole operand. Before it must come the text start or an operator,
// or the sign marker "@" when nachVorzeichen is set. After it must come the text end or an
// operator. A match continues the search past its end, a miss one character further on, and an
// empty stueck yields nothing. With "+" as an operator, "2" in "2+12+2" matches at 0 and 5 but not
// inside "12".
std::vector<qsizetype> ganzeVorkommen(const QString& text, const QString& stueck,
                                      bool nachVorzeichen) {
    std::vector<qsizetype> positionen;
    if (stueck.isEmpty()) {
        return positionen;
    }
    qsizetype p = 0;
    while ((p = suchen(text, stueck, p)) >= 0) {
        const qsizetype ende = p + stueck.size();
        const bool links = p == 0 || istOperator(text[p - 1]) ||
                           (nachVorzeichen && text[p - 1] == QLatin1Char('@'));
        const bool rechts = ende == text.size() || istOperator(text[ende]);
        if (links && rechts) {
            positionen.push_back(p);
            p = ende;
        } else {
            ++p;
        }
    }
    return positionen;
}

// Replaces from the last position to the first, so a replacement of another length never shifts
// the positions still to be done; the positions must be ascending and must not overlap, as
// ganzeVorkommen delivers them.
void ersetzeAn(QString& text, const std::vector<qsizetype>& positionen, qsizetype laenge,
               const QString& ersatz) {
    for (auto it = positionen.rbegin(); it != positionen.rend(); ++it) {
        text.replace(*it, laenge, ersatz);
    }
}

}  // namespace formelinterna

namespace {
const QString kFehlerInFormel = QStringLiteral("Fehler in Formel");

// Same length as s, with each operator character turned into "!", so operandenAufbauen splits at
// one character and positions in the copy match those in s_arbeitsformel.
QString getrennt(const QString& s) {
    QString t = s;
    for (QChar& c : t) {
        if (istOperator(c)) {
            c = QLatin1Char('!');
        }
    }
    return t;
}
}  // namespace

// Works on a copy. The first ")" and the last "(" before it enclose a bracket with none inside;
// f_losen evaluates it, and every equal bracket text in s is then replaced by the result. For
// "((2))" the pair at 1..3 gives "(2)", and the count of "(" falls from 2 to 1. With no bracket
// left, the whole text goes through f_losen and then its result once more.
QString Formelcompclass::f_klammer(const QString& s_formelhilf) {
    QString s = s_formelhilf;
    try {
        // Each pass resolves the innermost bracket; a pass that leaves as many "(" as before
        // could never end, so it is a failure of the formula.
        while (s.contains(QLatin1Char('('))) {
            if (bo_generalfehler) {
                // A failure inside an operation returns whatever s_arbeitsformel holds; callers go
                // by the flag.
                return s_arbeitsformel;
            }
            const qsizetype zu = s.indexOf(QLatin1Char(')'));
            const qsizetype auf = zu < 0 ? -1 : s.lastIndexOf(QLatin1Char('('), zu);
            // A ")" with no "(" before it, or a "(" with no ")" at all, cannot be resolved.
            if (zu < 0 || auf < 0) {
                throw Abbruch();
            }
            const qsizetype vorher = s.count(QLatin1Char('('));
            const QString stueck = s.mid(auf, zu - auf + 1);
            f_losen(QString(stueck).remove(QLatin1Char('(')).remove(QLatin1Char(')')));
            if (bo_generalfehler) {
                return s_arbeitsformel;
            }
            s.replace(stueck, s_arbeitsformel);
            if (s.count(QLatin1Char('(')) >= vorher) {
                throw Abbruch();
            }
        }
        f_losen(s);
        f_losen(s_arbeitsformel);
        return s_arbeitsformel;
    } catch (const Abbruch&) {
        // A message an operation already set is kept; only an unexplained failure gets the general
        // one.
        if (!bo_generalfehler) {
            fehler(kFehlerInFormel);
        }
        return {};
    }
}

// The result is left in s_arbeitsformel; each of the steps returns at once while the flag is set.
void Formelcompclass::f_losen(const QString& s_klammer) {
    f_schritt2(s_klammer);
    f_schritt3();
    f_schritt4();
    f_schritt5();
    f_schritt6();
}

void Formelcompclass::f_schritt2(const QString& s_klammer) {
    if (bo_generalfehler) {
        return;
    }
    QString& s = s_arbeitsformel;
    s = f_grossbuchstaben(s_klammer);
    // Built once, on first use: the sign pairs first, then a rule for each function row whose
    // zeichenAuswerten is set, and last "E-" to "E@", so the minus of an exponent as in 1E-5 is
    // not taken for a subtraction. With these rules 3*-2 becomes 3*@2.
    static const Regelsatz kRegeln = [] {
        // Signs that bracket results and substituted values bring into the expression.
        static const Regel kVorher[] = {{u"||", u"|"},  {u"|-", u"|@"}, {u"++", u"+"},
                                        {u"-+", u"-"},  {u"+-", u"-"},  {u"--", u"+"},
                                        {u"*-", u"*@"}, {u"/-", u"/@"}};
        Regelsatz r;
        for (const Regel& regel : kVorher) {
            r.anfuegen(regel.von, regel.nach);
        }
        for (const Funktion& f : f_funktionen()) {
            if (f.zeichenAuswerten) {
                r.vorzeichenNach(f.code);
            }
        }
        r.anfuegen(u"E-", u"E@");
        return r;
    }();
    regelnAnwenden(s, kRegeln.regeln());
}

void Formelcompclass::f_schritt3() {
    if (bo_generalfehler) {
        return;
    }
    // A leading minus is a sign, not a subtraction with an empty left operand; two markers cancel,
    // so "-@5" becomes "@@5" and then "5".
    if (s_arbeitsformel.startsWith(QLatin1Char('-'))) {
        s_arbeitsformel[0] = QLatin1Char('@');
    }
    ersetzen(s_arbeitsformel, u"@@", u"");
}

void Formelcompclass::f_schritt4() {
    if (bo_generalfehler) {
        return;
    }
    // Must run before f_schritt5: operandenAufbauen sizes s_operatoren to the operand count, which
    // operatorenAufbauen then fills.
    s_arbeitsformel.replace(QLatin1Char(','), QLatin1Char('.'));
    s_trennformel = getrennt(s_arbeitsformel);
    operandenAufbauen();
}

void Formelcompclass::f_schritt5() {
    if (bo_generalfehler) {
        return;
    }
    operatorenAufbauen();
}

// n separators give n+1 operands, empty ones included; "2!3!4" gives "2", "3" and "4". The views
// point into s_trennformel, so they must be rebuilt whenever it is reassigned.
void Formelcompclass::operandenAufbauen() {
    s_operanden.clear();
    const QStringView t(s_trennformel);
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i == t.size() || t[i] == QLatin1Char('!')) {
            s_operanden.push_back(t.mid(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    s_operatoren.assign(s_operanden.size(), QChar());
}

// Operator i stands between operands i and i+1; brackets are skipped, and entries from
// i_operatorenzahl on keep the QChar() set by operandenAufbauen.
void Formelcompclass::operatorenAufbauen() {
    i_operatorenzahl = 0;
    for (QChar c : s_arbeitsformel) {
        if (istOperator(c) && c != QLatin1Char('(') && c != QLatin1Char(')')) {
            if (static_cast<std::size_t>(i_operatorenzahl) < s_operatoren.size()) {
                s_operatoren[static_cast<std::size_t>(i_operatorenzahl)] = c;
            } else {
                s_operatoren.push_back(c);
            }
            ++i_operatorenzahl;
        }
    }
}

// Runs after each replaced operation: a "+" after "E" in a result is dropped so it is not counted
// as an addition, then both lists are rebuilt from the new text.
void Formelcompclass::f_formelnormal() {
    ersetzen(s_arbeitsformel, u"E+", u"E");
    s_arbeitsformel.replace(QLatin1Char(','), QLatin1Char('.'));
    s_trennformel = getrennt(s_arbeitsformel);
    operandenAufbauen();
    operatorenAufbauen();
}

void Formelcompclass::f_formel() {
    // Which codes occur at all: one pass instead of a search per code.
    const auto vorhanden = [this](const char16_t* code) {
        const QString t = s_trennformel;
        for (qsizetype i = t.indexOf(QChar(0x00A7)); i >= 0 && i + 2 < t.size();
             i = t.indexOf(QChar(0x00A7), i + 1)) {
            if (t[i + 1] == QChar(code[1]) && t[i + 2] == QChar(code[2])) {
                return true;
            }
        }
        return false;
    };
    if (!s_trennformel.contains(QChar(0x00A7))) {
        return;  // no function code in the expression
    }
    // Functions are taken in the order of f_auswertungsfolge; a token runs from an occurrence of
    // the code to the next separator or the text end.
    for (const Funktion* f : f_auswertungsfolge()) {
        if (!vorhanden(f->code)) {
            continue;
        }
        const QString code = roh(f->code);
        QStringList tokens;
        qsizetype p = 0;
        while ((p = s_trennformel.indexOf(code, p)) >= 0) {
            // A 22nd occurrence of one function throws; the catch of f_schritt6 ends the step
            // without a message.
            if (tokens.size() == 21) {
                throw Abbruch();
            }
            const qsizetype ende = s_trennformel.indexOf(QLatin1Char('!'), p);
            tokens << s_trennformel.mid(p, ende < 0 ? -1 : ende - p);
            p += 1;
        }
        for (const QString& token : tokens) {
            // The result replaces every whole occurrence of the token, also one right after a sign
            // marker "@".
            const QString ergebnis = (this->*f->member)(token);
            ersetzeAn(s_arbeitsformel, ganzeVorkommen(s_arbeitsformel, token, true), token.size(),
                      ergebnis);
        }
        if (!tokens.isEmpty()) {
            f_formelnormal();
        }
    }
}

void Formelcompclass::f_schritt6() {
    if (bo_generalfehler) {
        return;
    }
    // Earlier rows are resolved first: "2+3*4" gives "3*4" as "12", leaving "2+12", then "14".
    static const std::pair<char, Operation> kRangfolge[] = {
        {'=', &Formelcompclass::f_xor},    {'&', &Formelcompclass::f_and},
        {'%', &Formelcompclass::f_or},     {'|', &Formelcompclass::f_parallel},
        {'^', &Formelcompclass::f_potenz}, {'/', &Formelcompclass::f_div},
        {'*', &Formelcompclass::f_mult},   {'-', &Formelcompclass::f_sub},
        {'+', &Formelcompclass::f_add}};
    try {
        f_formel();
        for (const auto& [zeichen, operation] : kRangfolge) {
            const QChar op = QLatin1Char(zeichen);
            int offen = 0;
            for (std::size_t i = 0;
                 i <= static_cast<std::size_t>(i_operatorenzahl) && i < s_operatoren.size(); ++i) {
                offen += s_operatoren[i] == op ? 1 : 0;
            }
            // k is not reset after a replacement: every entry before it holds another operator,
            // and the rebuilt lists move the next candidate to k.
            std::size_t k = 0;
            while (offen > 0) {
                if (k + 1 >= s_operanden.size() || k >= s_operatoren.size()) {
                    throw Abbruch();  // the lists ran out: the step ends quietly
                }
                if (s_operatoren[k] != op) {
                    ++k;
                    continue;
                }
                QString stueck;
                stueck.reserve(s_operanden[k].size() + 1 + s_operanden[k + 1].size());
                stueck.append(s_operanden[k]).append(op).append(s_operanden[k + 1]);
                const QString ergebnis = (this->*operation)(stueck);
                std::vector<qsizetype> stellen = ganzeVorkommen(s_arbeitsformel, stueck, false);
                if (stellen.empty()) {
                    // The piece is not in the expression (brackets left over, ")a("): it
                    // could never be resolved.
                    if (!bo_generalfehler) {
                        fehler(kFehlerInFormel);
                    }
                    return;
                }
                // A subtraction replaces only its first occurrence.
                const std::size_t anzahl = zeichen == '-' ? 1 : stellen.size();
                // Other operators replace each identical piece with the same result. In "5-2-5-2"
                // the piece "5-2" also stands at the end, where it belongs to "-5-2"; taking only
                // the first gives 3, then -2, then -4.
                for (std::size_t i = anzahl; i-- > 0;) {
                    s_arbeitsformel.replace(stellen[i], stueck.size(), ergebnis);
                }
                // Each replaced piece removes one op from the expression.
                offen -= static_cast<int>(anzahl);
                f_formelnormal();
                if (bo_generalfehler) {
                    return;
                }
            }
        }
    } catch (const Abbruch&) {
        // A failure no operation caught ends the step; the expression stays as it is.
    }
}

// Resolves calls marked by "§§": a four-character code from the marker, then a bracket whose end
// is found by counting depth. The rightmost marker goes first, so a call inside another call's
// arguments is resolved before the enclosing call gets its text. The table row of the code runs on
// the text between the brackets, and each identical call text is replaced by the result. A missing
// or unbalanced bracket or an unknown code is a failure.
QString Formelcompclass::f_MehrFunktion(const QString& s_s) {
    if (bo_generalfehler) {
        return {};
    }
    const QString kennung = QStringLiteral("§§");
    QString s = s_s;
    try {
        while (s.contains(kennung)) {
            const qsizetype vorher = s.count(kennung);
            const qsizetype p = s.lastIndexOf(kennung);
            const QString code = s.mid(p, 4);
            const qsizetype klammer = p + 4;
            if (klammer >= s.size() || s[klammer] != QLatin1Char('(')) {
                throw Abbruch();
            }
            int tiefe = 0;
            qsizetype schluss = -1;
            for (qsizetype i = klammer; i < s.size(); ++i) {
                tiefe += s[i] == QLatin1Char('(') ? 1 : (s[i] == QLatin1Char(')') ? -1 : 0);
                if (tiefe == 0) {
                    schluss = i;
                    break;
                }
            }
            if (schluss < 0) {
                throw Abbruch();
            }
            const QString argumente = s.mid(klammer + 1, schluss - klammer - 1);
            const Funktion* funktion = f_mehrfachfunktion(code);
            if (funktion == nullptr) {
                throw Abbruch();
            }
            const QString ergebnis = (this->*funktion->member)(argumente);
            s.replace(code + QLatin1Char('(') + argumente + QLatin1Char(')'), ergebnis);
            if (bo_generalfehler) {
                // A failure inside the function returns the text as it is; the flag tells the
                // caller.
                return s;
            }
            if (s.count(kennung) >= vorher) {
                throw Abbruch();  // the result brought the call back
            }
        }
        return s;
    } catch (const Abbruch&) {
        fehler(kFehlerInFormel);
        return {};
    }
}
