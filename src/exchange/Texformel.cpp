// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Texformel.h"

#include <QHash>

namespace {

// Maps a TeX command name, without its backslash, to the text it becomes. Single-character keys
// cover escaped symbols such as \% or \{, and "\|" becomes a double bar. Function names map to
// themselves, so they are emitted as plain words rather than reported unknown. The function-local
// static builds the table once, on first use.
const QHash<QString, QString>& zeichen() {
    static const QHash<QString, QString> t = {
        // Greek letters; μ is the Greek letter, as TeX means it.
        {"alpha", "α"},
        {"beta", "β"},
        {"gamma", "γ"},
        {"delta", "δ"},
        {"epsilon", "ε"},
        {"varepsilon", "ε"},
        {"zeta", "ζ"},
        {"eta", "η"},
        {"theta", "θ"},
        {"vartheta", "ϑ"},
        {"iota", "ι"},
        {"kappa", "κ"},
        {"lambda", "λ"},
        {"mu", "μ"},
        {"nu", "ν"},
        {"xi", "ξ"},
        {"pi", "π"},
        {"varpi", "ϖ"},
        {"rho", "ρ"},
        {"varrho", "ϱ"},
        {"sigma", "σ"},
        {"varsigma", "ς"},
        {"tau", "τ"},
        {"upsilon", "υ"},
        {"phi", "ϕ"},
        {"varphi", "φ"},
        {"chi", "χ"},
        {"psi", "ψ"},
        {"omega", "ω"},
        {"Gamma", "Γ"},
        {"Delta", "Δ"},
        {"Theta", "Θ"},
        {"Lambda", "Λ"},
        {"Xi", "Ξ"},
        {"Pi", "Π"},
        {"Sigma", "Σ"},
        {"Upsilon", "Υ"},
        {"Phi", "Φ"},
        {"Psi", "Ψ"},
        {"Omega", "Ω"},
        // Operators and relations.
        {"cdot", "·"},
        {"times", "×"},
        {"div", "÷"},
        {"pm", "±"},
        {"mp", "∓"},
        {"le", "≤"},
        {"leq", "≤"},
        {"ge", "≥"},
        {"geq", "≥"},
        {"ne", "≠"},
        {"neq", "≠"},
        {"approx", "≈"},
        {"equiv", "≡"},
        {"sim", "∼"},
        {"propto", "∝"},
        {"infty", "∞"},
        {"ll", "≪"},
        {"gg", "≫"},
        {"to", "→"},
        {"rightarrow", "→"},
        {"leftarrow", "←"},
        {"Rightarrow", "⇒"},
        {"Leftarrow", "⇐"},
        {"Leftrightarrow", "⇔"},
        {"leftrightarrow", "↔"},
        {"angle", "∠"},
        {"parallel", "∥"},
        {"perp", "⊥"},
        {"partial", "∂"},
        {"nabla", "∇"},
        {"sum", "∑"},
        {"prod", "∏"},
        {"int", "∫"},
        {"degree", "°"},
        {"circ", "°"},
        {"ldots", "…"},
        {"dots", "…"},
        {"cdots", "⋯"},
        {"prime", "′"},
        {"hbar", "ℏ"},
        {"ast", "*"},
        {"%", "%"},
        {"{", "{"},
        {"}", "}"},
        {"$", "$"},
        {"_", "_"},
        {"#", "#"},
        {"&", "&"},
        {"|", "‖"},
        // Spacing.
        {",", " "},
        {";", " "},
        {":", " "},
        {" ", " "},
        {"quad", " "},
        {"qquad", " "},
        {"!", ""},
        {"displaystyle", ""},
        {"textstyle", ""},
        // Function names are upright words.
        {"sin", "sin"},
        {"cos", "cos"},
        {"tan", "tan"},
        {"cot", "cot"},
        {"arcsin", "arcsin"},
        {"arccos", "arccos"},
        {"arctan", "arctan"},
        {"sinh", "sinh"},
        {"cosh", "cosh"},
        {"tanh", "tanh"},
        {"ln", "ln"},
        {"lg", "lg"},
        {"log", "log"},
        {"exp", "exp"},
        {"max", "max"},
        {"min", "min"},
        {"lim", "lim"},
        {"Re", "Re"},
        {"Im", "Im"},
        {"arg", "arg"},
        {"det", "det"},
    };
    return t;
}

// Every piece of output text passes through here, so "<", ">" and "&" from the formula cannot turn
// into markup in the resulting HTML.
QString escape(const QString& s) {
    return s.toHtmlEscaped();
}

// The entities an HTML editor writes inside a formula.
QString entitaetenLesen(const QString& s) {
    // Decodes only lt, gt, amp, quot, nbsp and numeric entities; for example "a&lt;b" becomes
    // "a<b". An unknown or malformed entity keeps its "&" as a literal character, and scanning
    // goes on with the character after it.
    QString aus;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('&')) {
            aus += s[i];
            continue;
        }
        const qsizetype ende = s.indexOf(QLatin1Char(';'), i);
        // The ";" must lie within 10 characters after the "&"; otherwise the "&" is taken as
        // ordinary text.
        if (ende < 0 || ende - i > 10) {
            aus += s[i];
            continue;
        }
        const QString name = s.mid(i + 1, ende - i - 1);
        QString z;
        if (name == QLatin1String("lt")) {
            z = QStringLiteral("<");
        } else if (name == QLatin1String("gt")) {
            z = QStringLiteral(">");
        } else if (name == QLatin1String("amp")) {
            z = QStringLiteral("&");
        } else if (name == QLatin1String("quot")) {
            z = QStringLiteral("\"");
        } else if (name == QLatin1String("nbsp")) {
            z = QStringLiteral(" ");
        } else if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok);
            // Zero, an unparsable number, and anything at or above 0x110000 (past the last Unicode
            // code point) leave z empty, so the entity stays as written.
            if (ok && code > 0 && code < 0x110000) {
                z = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            }
        }
        if (z.isEmpty()) {
            aus += s[i];
            continue;
        }
        aus += z;
        // The loop's ++i then resumes just after the ";".
        i = ende;
    }
    return aus;
}

// Recursive-descent reader that turns one TeX formula into inline HTML. m_pos is the shared
// cursor. The first unknown or malformed construct clears m_gut, which stops every loop, and its
// name is added to the caller's list. m_t and m_unbekannt are references, so both must outlive the
// Leser.
class Leser {
public:
    Leser(const QString& tex, QStringList& unbekannt) : m_t(tex), m_unbekannt(unbekannt) {}

    bool alles(QString& html) {
        // The result counts only if nothing failed and the cursor reached the end; a stray
        // top-level "}" fails inside folge.
        html = folge(QChar());
        return m_gut && m_pos >= m_t.size();
    }

private:
    // Returns a null QChar past the end, so comparisons with "{", "[" or "." simply fail there.
    QChar jetzt() const { return m_pos < m_t.size() ? m_t[m_pos] : QChar(); }

    void unbekannt(const QString& befehl) {
        m_gut = false;
        if (!m_unbekannt.contains(befehl)) {
            m_unbekannt << befehl;
        }
    }

    // Everything up to `ende` (a closing brace or bracket) or the end of the text.
    QString folge(QChar ende) {
        // Whitespace never reaches the output directly. One space is inserted between two elements
        // only when blanks separated them, so "a   b" gives "a b", while leading and trailing
        // blanks vanish.
        QString aus;
        bool leer = false;
        while (m_pos < m_t.size() && m_gut) {
            const QChar c = jetzt();
            if (!ende.isNull() && c == ende) {
                break;
            }
            // A "}" that is not the expected end, including one inside a \sqrt index, is an error.
            if (c == QLatin1Char('}')) {
                unbekannt(QStringLiteral("}"));
                break;
            }
            if (c.isSpace()) {
                ++m_pos;
                leer = true;
                continue;
            }
            if (leer && !aus.isEmpty()) {
                aus += QLatin1Char(' ');
            }
            leer = false;
            aus += element();
        }
        return aus;
    }

    // A group in braces, or one element, as the argument of a command.
    QString argument() {
        // A braced group or a single element, so "\frac12" reads "1" and "2" as its two arguments.
        // A missing "}" is reported as "{", and nothing left at all is reported as "{}".
        while (jetzt().isSpace()) {
            ++m_pos;
        }
        if (jetzt() == QLatin1Char('{')) {
            ++m_pos;
            const QString innen = folge(QLatin1Char('}'));
            if (jetzt() != QLatin1Char('}')) {
                unbekannt(QStringLiteral("{"));
                return innen;
            }
            ++m_pos;
            return innen;
        }
        if (m_pos >= m_t.size()) {
            unbekannt(QStringLiteral("{}"));
            return {};
        }
        return element();
    }

    // The raw text of a group, for \text{…}.
    QString wortlaut() {
        while (jetzt().isSpace()) {
            ++m_pos;
        }
        if (jetzt() != QLatin1Char('{')) {
            return argument();
        }
        int tiefe = 0;
        QString aus;
        for (; m_pos < m_t.size(); ++m_pos) {
            const QChar c = m_t[m_pos];
            // Only the brace that raises the depth from 0 is the group's own, and it is skipped;
            // nested braces are copied.
            if (c == QLatin1Char('{') && tiefe++ == 0) {
                continue;
            }
            if (c == QLatin1Char('}') && --tiefe == 0) {
                ++m_pos;
                return escape(aus);
            }
            if (c == QLatin1Char('\\') && m_pos + 1 < m_t.size() &&
                QStringLiteral("{}%$&_# ").contains(m_t[m_pos + 1])) {
                aus += m_t[++m_pos];
                continue;
            }
            aus += c;
        }
        // The group ran to the end of the text without closing.
        unbekannt(QStringLiteral("{"));
        return escape(aus);
    }

    // Tracks "<"/">" depth so that characters inside tags, such as the "/" of "</sub>", do not
    // count. A blank also counts as an operator.
    static bool zusammengesetzt(const QString& html) {
        int tiefe = 0;
        for (const QChar c : html) {
            if (c == QLatin1Char('<')) {
                ++tiefe;
            } else if (c == QLatin1Char('>')) {
                --tiefe;
            } else if (tiefe == 0 && QStringLiteral("+-−=·×/ ±").contains(c)) {
                return true;
            }
        }
        return false;
    }

    // Keeps the linear form correct: \frac{a+b}{2} becomes "(a+b)/2", while \frac{1}{2} becomes
    // "1/2".
    static QString klammer(const QString& html) {
        return zusammengesetzt(html) ? QLatin1Char('(') + html + QLatin1Char(')') : html;
    }

    // The name is a run of letters or a single other character. At the end of the text it is
    // empty, which finds nothing and is reported as "\". The table is checked first, so its
    // entries take precedence over the cases below.
    QString befehl() {
        ++m_pos;  // the backslash
        QString name;
        if (jetzt().isLetter()) {
            while (jetzt().isLetter()) {
                name += jetzt();
                ++m_pos;
            }
        } else if (m_pos < m_t.size()) {
            name = jetzt();
            ++m_pos;
        }
        const auto& t = zeichen();
        if (const auto it = t.find(name); it != t.end()) {
            return escape(it.value());
        }
        if (name == QLatin1String("frac") || name == QLatin1String("dfrac") ||
            name == QLatin1String("tfrac")) {
            const QString z = argument();
            const QString n = argument();
            return klammer(z) + QLatin1Char('/') + klammer(n);
        }
        // An optional [index] becomes a superscript before the root sign. The radicand is
        // bracketed when it is compound or longer than one character: \sqrt{x} gives √x, \sqrt{16}
        // gives √(16), and \sqrt[3]{8} gives <sup>3</sup>√8.
        if (name == QLatin1String("sqrt")) {
            QString index;
            if (jetzt() == QLatin1Char('[')) {
                ++m_pos;
                index = folge(QLatin1Char(']'));
                if (jetzt() != QLatin1Char(']')) {
                    unbekannt(QStringLiteral("["));
                }
                ++m_pos;
            }
            const QString a = argument();
            return (index.isEmpty() ? QString()
                                    : QStringLiteral("<sup>") + index + QStringLiteral("</sup>")) +
                   QStringLiteral("√") +
                   (zusammengesetzt(a) || a.size() > 1 ? QLatin1Char('(') + a + QLatin1Char(')')
                                                       : a);
        }
        // Style commands lose their styling and give only the verbatim text of their group.
        if (name == QLatin1String("text") || name == QLatin1String("mathrm") ||
            name == QLatin1String("textrm") || name == QLatin1String("mbox") ||
            name == QLatin1String("operatorname") || name == QLatin1String("mathit") ||
            name == QLatin1String("textit") || name == QLatin1String("mathbf") ||
            name == QLatin1String("textbf") || name == QLatin1String("mathsf")) {
            return wortlaut();
        }
        if (name == QLatin1String("underline")) {
            return QStringLiteral("<u>") + argument() + QStringLiteral("</u>");
        }
        // Sizing commands vanish and emit the following delimiter as an ordinary element; "." is
        // the invisible delimiter and yields nothing. For example, "\left(" gives "(".
        if (name == QLatin1String("left") || name == QLatin1String("right") ||
            name == QLatin1String("big") || name == QLatin1String("Big") ||
            name == QLatin1String("bigl") || name == QLatin1String("bigr")) {
            while (jetzt().isSpace()) {
                ++m_pos;
            }
            if (jetzt() == QLatin1Char('.')) {
                ++m_pos;
                return {};
            }
            return m_pos < m_t.size() ? element() : QString();
        }
        // Accents as combining characters after each letter.
        static const QHash<QString, QChar> kAkzente = {
            {"vec", QChar(0x20D7)}, {"hat", QChar(0x0302)}, {"overline", QChar(0x0305)},
            {"bar", QChar(0x0305)}, {"dot", QChar(0x0307)}, {"tilde", QChar(0x0303)}};
        // The combining mark is appended after each visible character outside tags, so \vec{AB}
        // yields A, mark, B, mark.
        if (const auto it = kAkzente.find(name); it != kAkzente.end()) {
            const QString a = argument();
            QString aus;
            int tiefe = 0;
            for (const QChar c : a) {
                aus += c;
                tiefe += c == QLatin1Char('<') ? 1 : c == QLatin1Char('>') ? -1 : 0;
                if (tiefe == 0 && c != QLatin1Char('>') && !c.isSpace()) {
                    aus += it.value();
                }
            }
            return aus;
        }
        // Any other command fails the whole formula.
        unbekannt(QLatin1Char('\\') + name);
        return {};
    }

    QString element() {
        const QChar c = jetzt();
        if (c == QLatin1Char('\\')) {
            return befehl();
        }
        if (c == QLatin1Char('{')) {
            return argument();
        }
        // The script applies to one argument only, so x^{10} needs braces, while x^10 superscripts
        // just the 1.
        if (c == QLatin1Char('_') || c == QLatin1Char('^')) {
            ++m_pos;
            while (jetzt().isSpace()) {
                ++m_pos;
            }
            // A degree sign is no superscript.
            static const QStringList kGrad = {QStringLiteral("\\circ"), QStringLiteral("{\\circ}"),
                                              QStringLiteral("\\degree"),
                                              QStringLiteral("{\\degree}")};
            if (c == QLatin1Char('^')) {
                for (const QString& g : kGrad) {
                    // A degree command after "^" becomes "°" instead of a superscript, but only
                    // when no letter follows. "30^\circ" gives "30°", while a longer command name
                    // starting with "\circ" is not cut short.
                    if (QStringView(m_t).mid(m_pos).startsWith(g) &&
                        !(m_pos + g.size() < m_t.size() && m_t[m_pos + g.size()].isLetter())) {
                        m_pos += g.size();
                        return QStringLiteral("°");
                    }
                }
            }
            const QString a = argument();
            return c == QLatin1Char('_') ? QStringLiteral("<sub>") + a + QStringLiteral("</sub>")
                                         : QStringLiteral("<sup>") + a + QStringLiteral("</sup>");
        }
        // The character is consumed before the checks, so an error never leaves the cursor in
        // place.
        ++m_pos;
        // Alignment, comment, parameter and math-shift characters have no inline meaning here and
        // fail the formula.
        if (c == QLatin1Char('&') || c == QLatin1Char('%') || c == QLatin1Char('#') ||
            c == QLatin1Char('$')) {
            unbekannt(QString(c));
            return {};
        }
        // A hyphen becomes the minus sign U+2212, which zusammengesetzt also counts as an
        // operator.
        if (c == QLatin1Char('-')) {
            return QStringLiteral("−");
        }
        return escape(QString(c));
    }

    const QString& m_t;
    QStringList& m_unbekannt;
    qsizetype m_pos = 0;
    bool m_gut = true;
};

// One delimiter pair that encloses a formula in running text.
struct Grenze {
    QString auf, zu;
};

}  // namespace

// Reads into a local list so it can tell whether this formula had failures. New names are merged
// into the caller's list without duplicates. html is written even on failure; only the return
// value tells whether it is usable.
bool Texformel::formel(const QString& tex, QString& html, QStringList& unbekannt) {
    QStringList hier;
    Leser l(tex, hier);
    const bool gut = l.alles(html);
    for (const QString& u : hier) {
        if (!unbekannt.contains(u)) {
            unbekannt << u;
        }
    }
    return gut && hier.isEmpty();
}

// Scans HTML, copying tags unchanged, and finds formulas in $$…$$, \(…\), \[…\] or single dollars.
// A formula that converts is replaced by its HTML. One that fails keeps its source unchanged, and
// its unknown commands are reported. $$ is tried before a single $, so "$$x$$" is not read as two
// empty formulas.
QString Texformel::inHtml(const QString& html, QStringList& unbekannt) {
    static const Grenze kGrenzen[] = {{QStringLiteral("$$"), QStringLiteral("$$")},
                                      {QStringLiteral("\\("), QStringLiteral("\\)")},
                                      {QStringLiteral("\\["), QStringLiteral("\\]")}};
    QString aus;
    aus.reserve(html.size());
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            // Tags and their attributes hold no formulas.
            const qsizetype ende = html.indexOf(QLatin1Char('>'), i);
            // An unclosed "<" copies the rest of the text as it is.
            const qsizetype bis = ende < 0 ? n : ende + 1;
            aus += QStringView(html).mid(i, bis - i);
            i = bis;
            continue;
        }
        QString auf, zu;
        for (const Grenze& g : kGrenzen) {
            if (QStringView(html).mid(i).startsWith(g.auf)) {
                auf = g.auf;
                zu = g.zu;
                break;
            }
        }
        // A single dollar opens a formula only when a non-blank character follows it and no
        // backslash precedes it, so "5 $ each" stays text.
        if (auf.isEmpty() && c == QLatin1Char('$') && i + 1 < n && !html[i + 1].isSpace() &&
            (i == 0 || html[i - 1] != QLatin1Char('\\'))) {
            auf = zu = QStringLiteral("$");
        }
        // An escaped dollar outside any formula is written as a plain "$".
        if (auf.isEmpty() && c == QLatin1Char('\\') && i + 1 < n &&
            html[i + 1] == QLatin1Char('$')) {
            aus += QLatin1Char('$');  // an escaped dollar sign
            i += 2;
            continue;
        }
        if (auf.isEmpty()) {
            aus += c;
            ++i;
            continue;
        }
        qsizetype ende = html.indexOf(zu, i + auf.size());
        // A single dollar closes before a blank-free end that is not followed by a digit.
        while (zu == QLatin1String("$") && ende > 0 &&
               (html[ende - 1].isSpace() || html[ende - 1] == QLatin1Char('\\') ||
                (ende + 1 < n && html[ende + 1].isDigit()))) {
            ende = html.indexOf(zu, ende + 1);
        }
        const QString roh = ende < 0 ? QString() : html.mid(i + auf.size(), ende - i - auf.size());
        // If there is no closer, blank content, a tag inside, or a paragraph break, only the
        // opener is copied. Scanning resumes just after it, so the text inside is still processed.
        if (ende < 0 || roh.trimmed().isEmpty() || roh.contains(QLatin1Char('<')) ||
            roh.contains(QLatin1String("\n\n"))) {
            aus += auf;
            i += auf.size();
            continue;
        }
        QString formelHtml;
        QStringList hier;
        // Entities are decoded first, because an HTML editor stores "<" inside a formula as
        // "&lt;".
        if (formel(entitaetenLesen(roh), formelHtml, hier)) {
            aus += formelHtml;
        } else {
            // The failed span is kept with both of its delimiters.
            aus += QStringView(html).mid(i, ende + zu.size() - i);
            for (const QString& u : hier) {
                if (!unbekannt.contains(u)) {
                    unbekannt << u;
                }
            }
        }
        i = ende + zu.size();
    }
    return aus;
}
