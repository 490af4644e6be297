// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Lueckentext.h"

#include <QRegularExpression>

namespace {

// Only the numerical and short-answer spellings are listed here, so every other type the start
// pattern accepts (the MULTICHOICE and MULTIRESPONSE forms and their short names) falls through to
// Auswahl.
Lueckentext::Art artVon(const QString& typ) {
    static const QStringList kZahl = {QStringLiteral("NUMERICAL"), QStringLiteral("NM")};
    static const QStringList kKurz = {QStringLiteral("SHORTANSWER"), QStringLiteral("SA"),
                                      QStringLiteral("MW")};
    static const QStringList kKurzC = {QStringLiteral("SHORTANSWER_C"), QStringLiteral("SAC"),
                                       QStringLiteral("MWC")};
    if (kZahl.contains(typ)) {
        return Lueckentext::Art::Zahl;
    }
    if (kKurz.contains(typ)) {
        return Lueckentext::Art::Kurz;
    }
    if (kKurzC.contains(typ)) {
        return Lueckentext::Art::KurzGrossKlein;
    }
    return Lueckentext::Art::Auswahl;
}

// Moodle undoes what an HTML editor made of the answer text.
QString entitaeten(QString s) {
    // "&amp;" is replaced last, so "&amp;lt;" ends as the literal text "&lt;" and not as "<"; the
    // backslash escapes of "}", "#" and "~" are removed after the entities.
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    s.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    s.replace(QLatin1String("\\}"), QLatin1String("}"));
    s.replace(QLatin1String("\\#"), QLatin1String("#"));
    s.replace(QLatin1String("\\~"), QLatin1String("~"));
    return s;
}

// Looks only at the one character before i; position 0 is never escaped.
bool geschuetzt(const QString& s, qsizetype i) {
    return i > 0 && s[i - 1] == QLatin1Char('\\');
}

// The alternatives between the type and the closing brace.
std::vector<Lueckentext::Antwort> alternativen(const QString& roh, Lueckentext::Art art) {
    // The loop runs while i <= n, so an empty alternative is still read: an empty `roh` gives one
    // empty answer, and a trailing "~" gives an empty last answer.
    std::vector<Lueckentext::Antwort> aus;
    qsizetype i = 0;
    const qsizetype n = roh.size();
    while (i <= n) {
        Lueckentext::Antwort a;
        // "=" means full credit and "%50%" a share of 0.5; a comma is read as the decimal point.
        // Without a closing "%" or a readable number, the share stays 0 and i does not move, so
        // "%..." becomes part of the answer text.
        if (i < n && roh[i] == QLatin1Char('=')) {
            a.bruchteil = 1;
            ++i;
        } else if (i < n && roh[i] == QLatin1Char('%')) {
            const qsizetype zu = roh.indexOf(QLatin1Char('%'), i + 1);
            bool ok = false;
            // Example "%50%4": zu is 3, the number between is "50", so bruchteil is 0.5 and i
            // moves to 4, where the answer "4" begins.
            const double p = zu > 0 ? QString(roh.mid(i + 1, zu - i - 1))
                                          .replace(QLatin1Char(','), QLatin1Char('.'))
                                          .toDouble(&ok)
                                    : 0;
            if (ok) {
                a.bruchteil = p / 100.0;
                i = zu + 1;
            }
        }
        // The answer ends before "~", "#" or the end, unless escaped; "#" after "&" belongs to
        // an entity.
        qsizetype j = i;
        while (j < n) {
            const QChar c = roh[j];
            if (c == QLatin1Char('~') && !geschuetzt(roh, j)) {
                break;
            }
            // A "#" right after "&" is kept, so an entity such as "&#39;" stays in the answer
            // instead of starting its feedback.
            if (c == QLatin1Char('#') && !geschuetzt(roh, j) &&
                !(j > 0 && roh[j - 1] == QLatin1Char('&'))) {
                break;
            }
            ++j;
        }
        QString text = roh.mid(i, j - i);
        // The feedback runs from after "#" to the next unescaped "~" and may itself hold "#"; j
        // moves to that "~" so that the next answer starts after it.
        if (j < n && roh[j] == QLatin1Char('#')) {
            qsizetype k = j + 1;
            while (k < n && !(roh[k] == QLatin1Char('~') && !geschuetzt(roh, k))) {
                ++k;
            }
            a.feedback = entitaeten(roh.mid(j + 1, k - j - 1));
            j = k;
        }
        text = entitaeten(text).trimmed();
        // Example "4.5:0.1" gives the value "4.5" and the tolerance "0.1"; without ":" the
        // tolerance stays empty.
        if (art == Lueckentext::Art::Zahl) {
            // "value:tolerance"
            const qsizetype doppel = text.indexOf(QLatin1Char(':'));
            if (doppel >= 0) {
                a.toleranz = text.mid(doppel + 1).trimmed();
                text = text.left(doppel).trimmed();
            }
        }
        a.text = text;
        aus.push_back(a);
        // Here j is either at the end of `roh` or on the "~" before the next answer.
        if (j >= n) {
            break;
        }
        i = j + 1;  // past "~"
    }
    return aus;
}

}  // namespace

QString Lueckentext::marke(int n) {
    return QStringLiteral("[Lücke %1]").arg(n);
}

std::vector<Lueckentext::Luecke> Lueckentext::lesen(const QString& html, QString& text) {
    static const QRegularExpression kStart(QStringLiteral(
        "\\{([0-9]*):(NUMERICAL|NM|MULTICHOICE_VS|MULTICHOICE_HS|MULTICHOICE_[VHS]|MULTICHOICE|"
        "MCVS|MCHS|MC[VHS]|MC|SHORTANSWER_C|SHORTANSWER|SAC|SA|MWC|MW|MULTIRESPONSE_HS|"
        "MULTIRESPONSE_[HS]|MULTIRESPONSE|MRHS|MR[HS]|MR):"));
    std::vector<Luecke> luecken;
    text.clear();
    qsizetype pos = 0;
    while (true) {
        // Each search starts after the last closing brace, so text inside a gap is never taken as
        // the start of another gap.
        const QRegularExpressionMatch m = kStart.match(html, pos);
        if (!m.hasMatch()) {
            break;
        }
        // The closing brace that is not escaped.
        qsizetype zu = m.capturedEnd();
        // When no unescaped closing brace follows, reading stops and this start and the rest of
        // the HTML are copied into `text` unchanged.
        while (zu < html.size() && !(html[zu] == QLatin1Char('}') && !geschuetzt(html, zu))) {
            ++zu;
        }
        if (zu >= html.size()) {
            break;
        }
        Luecke l;
        // An empty weight, as in "{:SA:...}", means 1; "{2:...}" gives 2.
        l.gewicht = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
        l.typ = m.captured(2);
        l.art = artVon(l.typ);
        l.antworten = alternativen(html.mid(m.capturedEnd(), zu - m.capturedEnd()), l.art);
        // The HTML between the previous gap and this one goes into `text` unchanged, then the mark
        // takes the gap's place.
        text += QStringView(html).mid(pos, m.capturedStart() - pos);
        text += marke(static_cast<int>(luecken.size()) + 1);
        luecken.push_back(l);
        pos = zu + 1;
    }
    text += QStringView(html).mid(pos);
    // The text after each gap, for the unit that follows a number.
    for (std::size_t n = 0; n < luecken.size(); ++n) {
        const QString m = marke(static_cast<int>(n) + 1);
        const qsizetype ab = text.indexOf(m) + m.size();
        qsizetype bis = ab;
        while (bis < text.size() && text[bis] != QLatin1Char('<') &&
               text[bis] != QLatin1Char('[')) {
            ++bis;
        }
        luecken[n].danach = entitaeten(text.mid(ab, bis - ab));
    }
    return luecken;
}
