// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/MoodleModell.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace MoodleModell {

namespace {

// question_bank::fraction_options_full(): 0, ±1 and ± these.
const double kListe[] = {0.9,       0.8333333, 0.8,       0.75, 0.7,  0.6666667, 0.6,
                         0.5,       0.4,       0.3333333, 0.3,  0.25, 0.2,       0.1666667,
                         0.1428571, 0.125,     0.1111111, 0.1,  0.05};

// The magnitude is compared with 0, 1 and the list within 1e-5, so a negative share passes exactly
// when its positive value would. For example, -0.125 passes and 0.375 fails.
bool aufDerListe(double x) {
    // match_grade_options(): "abs($grade - $value) < 0.00001".
    if (std::abs(x) < 0.00001 || std::abs(std::abs(x) - 1) < 0.00001) {
        return true;
    }
    for (const double k : kListe) {
        if (std::abs(std::abs(x) - k) < 0.00001) {
            return true;
        }
    }
    return false;
}

// trans_single(): "false", "0" and nothing mean several answers.
bool einzeln(const QString& s) {
    // Everything else, including "true" and "1", means a single answer; lesen passes "true" when
    // the element is missing.
    const QString t = s.trimmed();
    return !(t == QLatin1String("false") || t == QLatin1String("0") || t.isEmpty());
}

// Reads the children of the current element up to its end, keeps the last <text> it finds and
// skips all others; the result is trimmed.
QString textVon(QXmlStreamReader& x) {
    QString t;
    while (x.readNextStartElement()) {
        if (x.name() == QLatin1String("text")) {
            t = x.readElementText();
        } else {
            x.skipCurrentElement();
        }
    }
    return t.trimmed();
}

bool istZahl(const QString& s) {
    // Accepts an optional minus sign, digits with at most one point or comma, or a leading
    // separator, plus an optional exponent. For example, "4,7" and ".5e3" pass, while "+3",
    // "1.2.3" and "" do not.
    static const QRegularExpression kZahl(
        QStringLiteral("^-?(([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][-+]?[0-9]+)?)$"));
    return kZahl.match(s.trimmed()).hasMatch();
}

double alsZahl(const QString& s) {
    // A comma becomes a point before conversion; text that is not a number gives 0.
    return QString(s).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The gaps of a cloze text, as qtype_multianswer_extract_question() reads them.
std::vector<Luecke> lueckenLesen(const QString& text) {
    // Captures an optional weight, the gap type and a body made of backslash escapes or any
    // character except "}" up to the closing brace.
    static const QRegularExpression kLuecke(QStringLiteral(
        "\\{([0-9]*):(NUMERICAL|NM|SHORTANSWER_C|SHORTANSWER|SAC|SA|MWC|MW|MULTICHOICE|MC):"
        "((?:\\\\.|[^}])*)\\}"));
    std::vector<Luecke> aus;
    for (auto it = kLuecke.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Luecke l;
        // A gap without a weight counts as 1.
        l.gewicht = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
        l.typ = m.captured(2);
        // Alternatives are separated by "~" unless it is escaped with a backslash.
        static const QRegularExpression kTrenner(QStringLiteral("(?<!\\\\)~"));
        for (QString alt : m.captured(3).split(kTrenner)) {
            Antwort a;
            // "=" marks the full share; "%n%" gives n/100, so "%50%abc" becomes 0.5 with the text
            // "abc".
            if (alt.startsWith(QLatin1Char('='))) {
                a.bruchteil = 1;
                alt = alt.mid(1);
            } else if (alt.startsWith(QLatin1Char('%'))) {
                const qsizetype zu = alt.indexOf(QLatin1Char('%'), 1);
                a.bruchteil = alt.mid(1, zu - 1).toDouble() / 100;
                alt = alt.mid(zu + 1);
            }
            // Feedback starts at a "#" that is not preceded by a backslash or "&", so numeric
            // character references such as &#8364; stay intact.
            static const QRegularExpression kFeedback(QStringLiteral("(?<![\\\\&])#.*$"));
            alt.remove(kFeedback);
            // "12:0.1" becomes the text "12" with a tolerance of 0.1; without a colon the
            // tolerance comes from an empty string and is 0.
            if (l.typ == QLatin1String("NUMERICAL") || l.typ == QLatin1String("NM")) {
                a.text = alt.section(QLatin1Char(':'), 0, 0);
                a.toleranz = alsZahl(alt.section(QLatin1Char(':'), 1, 1));
            } else {
                // "&amp;" is decoded after "&lt;" and "&gt;", so "&amp;lt;" ends as the literal
                // "&lt;" and not as "<".
                alt.replace(QLatin1String("&lt;"), QLatin1String("<"));
                alt.replace(QLatin1String("&gt;"), QLatin1String(">"));
                alt.replace(QLatin1String("&amp;"), QLatin1String("&"));
                alt.replace(QLatin1String("\\}"), QLatin1String("}"));
                alt.replace(QLatin1String("\\#"), QLatin1String("#"));
                alt.replace(QLatin1String("\\~"), QLatin1String("~"));
                a.text = alt;
            }
            l.antworten.push_back(a);
        }
        aus.push_back(l);
    }
    return aus;
}

// True for any "*" not preceded by a backslash: "*x" counts, while "2\*pi" does not.
bool istPlatzhalter(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('*') && (i == 0 || s[i - 1] != QLatin1Char('\\'))) {
            return true;
        }
    }
    return false;
}

// qtype_shortanswer::compare_string_with_wildcard().
bool passt(const QString& antwort, const QString& muster, bool grossklein) {
    // Builds an anchored pattern in which "\*" is a literal star, "*" matches any run of
    // characters and every other character is escaped. The response is trimmed but the pattern is
    // not.
    QString regex;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        if (muster[i] == QLatin1Char('\\') && i + 1 < muster.size() &&
            muster[i + 1] == QLatin1Char('*')) {
            regex += QStringLiteral("\\*");
            ++i;
        } else if (muster[i] == QLatin1Char('*')) {
            regex += QStringLiteral(".*");
        } else {
            regex += QRegularExpression::escape(QString(muster[i]));
        }
    }
    // Matching ignores case unless grossklein is set.
    QRegularExpression r(QStringLiteral("^") + regex + QStringLiteral("$"),
                         grossklein ? QRegularExpression::NoPatternOption
                                    : QRegularExpression::CaseInsensitiveOption);
    return r.match(antwort.trimmed()).hasMatch();
}

// The first matching answer wins, so the order of answers decides; a negative share becomes 0.
double kurz(const std::vector<Antwort>& antworten, const QString& antwort, bool grossklein) {
    for (const Antwort& a : antworten) {
        if (passt(antwort, a.text, grossklein)) {
            return std::clamp(a.bruchteil, 0.0, 1.0);
        }
    }
    return 0;
}

// An answer of "*" accepts any value. Otherwise the allowance is the tolerance plus a relative
// 1e-12, so a target of 12 with tolerance 0.1 accepts 11.9 to 12.1. The first answer that fits
// wins.
double wert(const std::vector<Antwort>& antworten, double v) {
    for (const Antwort& a : antworten) {
        if (a.text == QLatin1String("*")) {
            return std::clamp(a.bruchteil, 0.0, 1.0);
        }
        const double soll = alsZahl(a.text);
        // qtype_numerical_answer::within_tolerance(): a relative allowance of 1e-12 besides.
        const double t = std::abs(a.toleranz) + std::abs(soll) * 1e-12;
        if (v >= soll - t && v <= soll + t) {
            return std::clamp(a.bruchteil, 0.0, 1.0);
        }
    }
    return 0;
}

}  // namespace

// Returns nothing unless the root element is quiz; every question element becomes one entry,
// category entries included.
std::vector<Frage> lesen(const QByteArray& xml) {
    std::vector<Frage> fragen;
    QXmlStreamReader x(xml);
    if (!x.readNextStartElement() || x.name() != QLatin1String("quiz")) {
        return fragen;
    }
    while (x.readNextStartElement()) {
        if (x.name() != QLatin1String("question")) {
            x.skipCurrentElement();
            continue;
        }
        Frage f;
        f.typ = x.attributes().value(QLatin1String("type")).toString();
        // Defaults to a single answer when the XML has no single element.
        QString single = QStringLiteral("true");
        QString fragetext;
        while (x.readNextStartElement()) {
            const QString n = x.name().toString();
            if (n == QLatin1String("name")) {
                f.name = textVon(x);
            } else if (n == QLatin1String("questiontext")) {
                fragetext = textVon(x);
            } else if (n == QLatin1String("defaultgrade")) {
                f.note = x.readElementText().toDouble();
            } else if (n == QLatin1String("penalty")) {
                f.strafe = x.readElementText();
            } else if (n == QLatin1String("single")) {
                single = x.readElementText();
            } else if (n == QLatin1String("usecase")) {
                f.grossklein = x.readElementText().trimmed() == QLatin1String("1");
            } else if (n == QLatin1String("unitgradingtype")) {
                f.einheitenBewertung = x.readElementText().toInt();
            } else if (n == QLatin1String("answer")) {
                Antwort a;
                // Moodle writes fractions in percent, so 50 becomes 0.5.
                a.bruchteil = x.attributes().value(QLatin1String("fraction")).toDouble() / 100;
                while (x.readNextStartElement()) {
                    if (x.name() == QLatin1String("text")) {
                        a.text = x.readElementText().trimmed();
                    } else if (x.name() == QLatin1String("tolerance")) {
                        a.toleranz = x.readElementText().toDouble();
                    } else {
                        x.skipCurrentElement();
                    }
                }
                f.antworten.push_back(a);
            } else if (n == QLatin1String("units")) {
                // Each child of units is one unit; its multiplier is 1 when the unit gives none.
                while (x.readNextStartElement()) {
                    QString name;
                    double m = 1;
                    while (x.readNextStartElement()) {
                        if (x.name() == QLatin1String("unit_name")) {
                            name = x.readElementText();
                        } else if (x.name() == QLatin1String("multiplier")) {
                            m = x.readElementText().toDouble();
                        } else {
                            x.skipCurrentElement();
                        }
                    }
                    f.einheiten.emplace_back(name, m);
                }
            } else {
                x.skipCurrentElement();
            }
        }
        f.einzeln = einzeln(single);
        // A cloze question's grade is the sum of its gap weights; for example, three gaps of
        // weight 1 give 3.
        if (f.typ == QLatin1String("cloze")) {
            f.luecken = lueckenLesen(fragetext);
            f.note = 0;
            for (const Luecke& l : f.luecken) {
                f.note += l.gewicht;
            }
        }
        fragen.push_back(f);
    }
    return fragen;
}

// A full parse runs first, and malformed XML yields that single message; only well-formed XML is
// checked question by question.
QStringList verstoesse(const QByteArray& xml) {
    QStringList v;
    QXmlStreamReader pruefer(xml);
    while (!pruefer.atEnd()) {
        pruefer.readNext();
    }
    if (pruefer.hasError()) {
        return {QStringLiteral("kein XML: ") + pruefer.errorString()};
    }
    for (const Frage& f : lesen(xml)) {
        const QString wer = QStringLiteral("„%1“ (%2): ").arg(f.name, f.typ);
        if (f.typ == QLatin1String("category")) {
            continue;
        }
        if (f.typ == QLatin1String("multichoice") || f.typ == QLatin1String("shortanswer") ||
            f.typ == QLatin1String("numerical")) {
            for (const Antwort& a : f.antworten) {
                if (!aufDerListe(a.bruchteil)) {
                    v << wer + QStringLiteral("Bewertung %1 % ist nicht auf Moodles Liste")
                                   .arg(a.bruchteil * 100);
                }
            }
        }
        // The penalty is checked only when present, and must lie between 0 and 1.
        if (!f.strafe.isEmpty() && (f.strafe.toDouble() < 0 || f.strafe.toDouble() > 1)) {
            v << wer + QStringLiteral("penalty %1").arg(f.strafe);
        }
        if (f.typ == QLatin1String("multichoice")) {
            // hoechste starts below any valid share, summe adds only positive shares, and mitText
            // counts the answers that have text.
            double hoechste = -1, summe = 0;
            int mitText = 0;
            for (const Antwort& a : f.antworten) {
                hoechste = std::max(hoechste, a.bruchteil);
                summe += std::max(0.0, a.bruchteil);
                mitText += a.text.isEmpty() ? 0 : 1;
            }
            if (mitText < 2) {
                v << wer + QStringLiteral("weniger als zwei Antworten");
            }
            // qtype_multichoice::save_question_options().
            if (f.einzeln && std::abs(hoechste - 1) > 0.00001) {
                v << wer + QStringLiteral("bei einer Wahl hat keine Antwort 100 %");
            }
            // The sum is rounded to whole percent, so three answers of 0.3333333 give 99.99999,
            // which rounds to 100 and passes.
            if (!f.einzeln && std::round(summe * 100) != 100) {
                v << wer + QStringLiteral("die positiven Bewertungen ergeben %1 %, nicht 100 %")
                               .arg(summe * 100);
            }
        } else if (f.typ == QLatin1String("truefalse")) {
            // The sorted texts must be exactly "false" and "true", and exactly one of them must be
            // at 100 %.
            QStringList texte;
            int volle = 0;
            for (const Antwort& a : f.antworten) {
                texte << a.text;
                volle += std::abs(a.bruchteil - 1) < 0.00001 ? 1 : 0;
            }
            texte.sort();
            if (texte != QStringList{QStringLiteral("false"), QStringLiteral("true")} ||
                volle != 1) {
                v << wer + QStringLiteral("braucht „true“ und „false“, eine mit 100 %");
            }
        } else if (f.typ == QLatin1String("shortanswer") || f.typ == QLatin1String("numerical")) {
            // Short answer and numerical questions need at least one answer at 100 %.
            if (std::none_of(f.antworten.begin(), f.antworten.end(), [](const Antwort& a) {
                    return std::abs(a.bruchteil - 1) < 0.00001;
                })) {
                v << wer + QStringLiteral("keine Antwort mit 100 %");
            }
            for (const Antwort& a : f.antworten) {
                if (f.typ == QLatin1String("numerical") && a.text != QLatin1String("*") &&
                    !istZahl(a.text)) {
                    v << wer + QStringLiteral("Antwort „%1“ ist keine Zahl").arg(a.text);
                }
            }
        } else if (f.typ == QLatin1String("cloze")) {
            if (f.luecken.empty()) {
                v << wer + QStringLiteral("keine Lücke");
            }
            for (std::size_t n = 0; n < f.luecken.size(); ++n) {
                const Luecke& l = f.luecken[n];
                const bool zahl =
                    l.typ == QLatin1String("NUMERICAL") || l.typ == QLatin1String("NM");
                if (std::none_of(l.antworten.begin(), l.antworten.end(),
                                 [](const Antwort& a) { return a.bruchteil == 1; })) {
                    v << wer + QStringLiteral("Lücke %1 ohne Antwort mit 100 %").arg(n + 1);
                }
                for (const Antwort& a : l.antworten) {
                    if (zahl && a.text != QLatin1String("*") && !istZahl(a.text)) {
                        v << wer + QStringLiteral("Lücke %1: „%2“ ist keine Zahl")
                                       .arg(n + 1)
                                       .arg(a.text);
                    }
                }
            }
        }
    }
    return v;
}

// Only short answer answers and non-numeric gaps are searched; in a numerical answer a "*" is a
// catch-all and is not reported.
QStringList platzhalter(const QByteArray& xml) {
    QStringList v;
    for (const Frage& f : lesen(xml)) {
        std::vector<Antwort> antworten;
        if (f.typ == QLatin1String("shortanswer")) {
            antworten = f.antworten;
        }
        for (const Luecke& l : f.luecken) {
            if (l.typ != QLatin1String("NUMERICAL") && l.typ != QLatin1String("NM")) {
                antworten.insert(antworten.end(), l.antworten.begin(), l.antworten.end());
            }
        }
        for (const Antwort& a : antworten) {
            if (istPlatzhalter(a.text)) {
                v << QStringLiteral("„%1“: Antwort „%2“ enthält den Platzhalter *")
                         .arg(f.name, a.text);
            }
        }
    }
    return v;
}

double mc(const Frage& f, const std::vector<int>& kreuze) {
    // Ticks of rows the question does not have fall away.
    std::vector<int> angekreuzt;
    for (const int i : kreuze) {
        if (i >= 0 && static_cast<std::size_t>(i) < f.antworten.size()) {
            angekreuzt.push_back(i);
        }
    }
    // True/false and single choice need exactly one valid tick, otherwise the result is 0; a
    // negative share also gives 0.
    if (f.typ == QLatin1String("truefalse") || f.einzeln) {
        // Radio buttons: one answer or none.
        if (angekreuzt.size() != 1) {
            return 0;
        }
        return std::clamp(f.antworten[static_cast<std::size_t>(angekreuzt[0])].bruchteil, 0.0, 1.0);
    }
    // With several answers the shares add up, negatives included, and the total is clamped to
    // 0..1. For example, 0.4 + 0.6 - 0.125 gives 0.875.
    double summe = 0;
    for (const int i : angekreuzt) {
        summe += f.antworten[static_cast<std::size_t>(i)].bruchteil;
    }
    return std::clamp(summe, 0.0, 1.0);
}

double text(const Frage& f, const QString& antwort) {
    return kurz(f.antworten, antwort, f.grossklein);
}

double zahl(const Frage& f, const QString& antwort) {
    // Splits the response into a number and the rest; "25.53 mA" gives 25.53 and "mA". A response
    // that does not start with a number scores 0.
    const QString t = antwort.trimmed();
    static const QRegularExpression kTeile(
        QStringLiteral("^([-+]?[0-9.,]+(?:[eE][-+]?[0-9]+)?)\\s*(.*)$"));
    const QRegularExpressionMatch m = kTeile.match(t);
    if (!m.hasMatch()) {
        return 0;
    }
    double v = alsZahl(m.captured(1));
    const QString einheit = m.captured(2).trimmed();
    if (!f.einheiten.empty()) {
        bool gefunden = false;
        // A matching unit divides the value by its multiplier. For example, a multiplier of 1000
        // turns 25.53 into 0.02553.
        for (const auto& [name, faktor] : f.einheiten) {
            if (name == einheit) {
                v /= faktor;
                gefunden = true;
            }
        }
        // unitgradingtype 1 with unitpenalty 1: a missing or wrong unit costs everything.
        if (!gefunden && f.einheitenBewertung == 1) {
            return 0;
        }
    } else if (!einheit.isEmpty()) {
        return 0;
    }
    return wert(f.antworten, v);
}

// Returns the weighted mean of the gap scores; a missing response counts as empty. For example,
// weights 1, 1 and 1 with scores 1, 0 and 0 give 1/3.
double luecken(const Frage& f, const QStringList& antworten) {
    double summe = 0, gewichte = 0;
    for (std::size_t n = 0; n < f.luecken.size(); ++n) {
        const Luecke& l = f.luecken[n];
        const QString a = antworten.value(static_cast<qsizetype>(n));
        gewichte += l.gewicht;
        if (l.typ == QLatin1String("NUMERICAL") || l.typ == QLatin1String("NM")) {
            // A numeric gap whose response is not a number earns nothing.
            if (istZahl(a)) {
                summe += l.gewicht * wert(l.antworten, alsZahl(a));
            }
        } else if (!l.typ.startsWith(QLatin1String("M")) || l.typ.startsWith(QLatin1String("MW"))) {
            summe += l.gewicht * kurz(l.antworten, a, l.typ.endsWith(QLatin1Char('C')));
        }
    }
    return gewichte > 0 ? summe / gewichte : 0;
}

// Returns a pointer into fragen to the first question with that name, which stays valid only while
// the vector is unchanged, or nullptr when there is none.
const Frage* finden(const std::vector<Frage>& fragen, const QString& name) {
    for (const Frage& f : fragen) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace MoodleModell
