// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Moodleuebernahme.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "exchange/Fragetext.h"
#include "exchange/Lueckentext.h"
#include "exchange/Moodlebruchteile.h"
#include "formula/Codeseite.h"
#include "formula/Zahltext.h"
#include "tasks/Bewertung.h"
#include "tasks/Einheitengruppen.h"

namespace {

// Appended after the arrow in the kind reported for multichoice and truefalse questions, so both
// count under the same target kind in the report.
const QString kMc = QStringLiteral("Multiple Choice");
// A share counts as 100 % within Moodle's own allowance.
constexpr double kVoll = 1 - 0.00001;
// The short-answer box takes at most this many characters.
constexpr int kKurzLaenge = 20;

// Moodle writes numbers with a point; a comma is read as one too.
bool zahl(const QString& text, double& wert) {
    QString t = text.trimmed();
    // Every comma becomes a point before parsing, so "2,5" reads as 2.5, while "1,000.5" becomes
    // "1.000.5" and fails.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wert = t.toDouble(&ok);
    return ok && std::isfinite(wert);
}

QString prozent(double anteil) {
    // Rounds to three decimals of the percent value before writing: a share of 0.333333 gives
    // 33333.3, rounded 33333, divided back 33.333, then " %" is appended.
    return f_zahlSchreiben(std::round(anteil * 100 * 1000) / 1000) + QStringLiteral(" %");
}

QString escape(const QString& s) {
    return s.toHtmlEscaped();
}

// A Moodle text as HTML, whatever its format.
QString html(const MoodleText& t) {
    // Plain text, Markdown, and auto-format text without any '<' are escaped and wrapped in one
    // paragraph, with line breaks as <br>. Markdown markup therefore stays as literal characters.
    // Everything else, including auto-format text that contains a tag, is taken as HTML unchanged.
    if (t.format == QLatin1String("plain_text") || t.format == QLatin1String("markdown") ||
        (t.format == QLatin1String("moodle_auto_format") && !t.text.contains(QLatin1Char('<')))) {
        return QStringLiteral("<p>") + escape(t.text).replace(QLatin1Char('\n'), "<br>") +
               QStringLiteral("</p>");
    }
    return t.text;
}

// Grenzen of a result: the union of the ranges of the answers with 100 %.
struct Bereich {
    // wert is the first right value in input order; unten and oben are the lower and upper bounds
    // of the joined ranges.
    double wert = 0, unten = 0, oben = 0;
};

// Bounds are sums such as 0.1 + 0.2. Printing with 12 significant digits and parsing back turns
// 0.30000000000000004 into 0.3 before f_zahlSchreiben writes it.
QString grenze(double x) {
    // Sums of value and tolerance: 12 digits leave out the noise of the addition.
    return f_zahlSchreiben(QString::number(x, 'g', 12).toDouble());
}

}  // namespace

// Working state of one question while frage converts it. A fresh one is made per question, so
// nothing carries over between questions: a collects the task fields, grund the reason for a
// rejection, hinweise the notes for the report, and tex the TeX sources left as text.
struct Moodleuebernahme::Arbeit {
    QString name;
    QString art;
    QString grund;
    QStringList hinweise;
    QStringList tex;
    QJsonObject a;
    // Feedback of cloze answers: the gap, the answer, the feedback.
    struct Rueckmeldung {
        int luecke;
        QString antwort, text;
    };
    // Filled by lueckentext and read by loesung, which runs later for the same question.
    std::vector<Rueckmeldung> lueckenFeedback;

    // Each note is kept once, in order of first appearance, so a note raised for several answers,
    // or by both text and loesung, is reported only once.
    void hinweis(const QString& h) {
        if (!hinweise.contains(h)) {
            hinweise << h;
        }
    }
    // The union of the ranges of the right values; false with `grund` set for a gap.
    bool bereich(const std::vector<std::pair<double, double>>& werte, Bereich& b) {
        // Precondition: werte is not empty, since front() is read below; both callers return
        // earlier when no right value exists. Each value and tolerance becomes the range v - |t|
        // to v + |t|, so a negative tolerance counts like a positive one.
        std::vector<std::pair<double, double>> r;
        for (const auto& [v, t] : werte) {
            r.emplace_back(v - std::abs(t), v + std::abs(t));
        }
        // Sorting by lower bound lets one pass join overlapping ranges. (10, 1) and (12, 1) give
        // 9..11 and 11..13, which join to 9..13. (10, 0.5) and (12, 0.5) leave a gap from 10.5 to
        // 11.5 and fail.
        std::sort(r.begin(), r.end());
        // Takes the first value as given, not the smallest after sorting; it becomes the task's
        // result.
        b.wert = werte.front().first;
        b.unten = r.front().first;
        b.oben = r.front().second;
        for (std::size_t n = 1; n < r.size(); ++n) {
            // Touching ranges join; a gap between two right values cannot be one range.
            if (r[n].first > b.oben + 1e-12 * std::max(1.0, std::abs(b.oben))) {
                grund = QStringLiteral(
                            "zwei richtige Werte mit einer Lücke dazwischen (%1 bis %2 und %3 bis "
                            "%4); ein Ergebnis einer Rechenaufgabe hat nur einen Bereich")
                            .arg(grenze(b.unten), grenze(b.oben), grenze(r[n].first),
                                 grenze(r[n].second));
                // grund names the range joined so far and the first range beyond the gap. Callers
                // pass the false on without calling nein again.
                return false;
            }
            b.oben = std::max(b.oben, r[n].second);
        }
        return true;
    }
};

// The initialiser of m_themen reads m_basis after basis was moved into it, so m_basis must be
// initialised first. Existing tasks are kept in m_aufgaben, their topic slots are marked through
// belegen before any category is registered, and the highest webtask number is found.
Moodleuebernahme::Moodleuebernahme(QJsonObject basis, Bildablage& ablage, Moodlebericht& bericht)
    : m_basis(std::move(basis)),
      m_ablage(ablage),
      m_bericht(bericht),
      m_themen(m_basis.value(QLatin1String("themen")).toArray()) {
    QStringList gruppen;
    for (const QJsonValue& g : m_basis.value(QLatin1String("einheiten")).toArray()) {
        gruppen << g.toString();
    }
    // Built from the unit groups of the base database, so numerical answers are checked against
    // the groups the target actually has.
    m_einheiten = std::make_unique<Einheitengruppen>(gruppen);
    for (const QJsonValue& v : m_basis.value(QLatin1String("aufgaben")).toArray()) {
        const QJsonObject a = v.toObject();
        m_themen.belegen({a.value(QLatin1String("Gebiet1")).toInt(),
                          a.value(QLatin1String("Gebiet2")).toInt(),
                          a.value(QLatin1String("Gebiet3")).toInt()});
        // A task without webtask counts as 0. frage numbers new tasks on from the maximum:
        // existing 7 and 12 give 13 to the first imported task.
        m_webtask = std::max(m_webtask, a.value(QLatin1String("webtask")).toInt());
        m_aufgaben.append(a);
    }
}

Moodleuebernahme::~Moodleuebernahme() = default;

// Called during the first pass over the file for every category path, before any question is
// mapped.
void Moodleuebernahme::kategorieVormerken(const QString& pfad) {
    m_themen.vormerken(pfad);
}

// Copies the base and replaces only themen and aufgaben, so format, unit groups, basic data and
// any other keys of an existing target stay as they were.
QJsonObject Moodleuebernahme::ergebnis() const {
    QJsonObject q = m_basis;
    q.insert(QStringLiteral("themen"), m_themen.themen());
    q.insert(QStringLiteral("aufgaben"), m_aufgaben);
    return q;
}

// Brings unit names to the spellings of the unit groups. "kΩ" becomes "kOhm", and "µA" typed with
// the Greek mu gets the micro sign used in f_standardEinheiten.
QString Moodleuebernahme::einheit(const QString& name) {
    QString e = name.trimmed();
    e.replace(QChar(0x03BC), QChar(0x00B5));          // Greek mu as the micro sign
    e.replace(QChar(0x2126), QStringLiteral("Ohm"));  // the ohm sign
    e.replace(QChar(0x03A9), QStringLiteral("Ohm"));  // capital omega
    return e;
}

// Sets the reason and returns false, so a check can end with return nein(w, ...). frage then
// reports grund when it rejects the question.
bool Moodleuebernahme::nein(Arbeit& w, const QString& grund) {
    w.grund = grund;
    return false;
}

QString Moodleuebernahme::antwortText(Arbeit& w, const MoodleText& t) {
    // Gives the plain text of an answer. TeX that Fragetext::klartext finds is collected in w.tex
    // and reported once in frage.
    return Fragetext::klartext(t.text, t.format, &w.tex);
}

// The task's points: <defaultgrade> as a whole number 1..255.
int Moodleuebernahme::punkte(Arbeit& w, const MoodleFrage& f) {
    // No <defaultgrade> means 1 point; a value that is not a number also gives 1, with a note.
    double p = 1;
    if (!f.punkte.isEmpty() && !zahl(f.punkte, p)) {
        w.hinweis(QStringLiteral("Punktzahl „%1“ ist keine Zahl; 1 Punkt").arg(f.punkte));
        return 1;
    }
    // Rounds to the nearest whole number and clamps: 2.4 gives 2, 0.3 gives 0 and then 1, and 300
    // gives 255.
    const int n = std::clamp(static_cast<int>(std::lround(p)), 1, 255);
    // Compares with the unrounded value, so both rounding and clamping produce the note; 3 and
    // 3.0000001 produce none.
    if (std::abs(n - p) > 1e-6) {
        w.hinweis(QStringLiteral("Punktzahl %1 auf %2 gesetzt (ganze Punkte 1 bis 255)")
                      .arg(f_zahlSchreiben(p))
                      .arg(n));
    }
    return n;
}

void Moodleuebernahme::frage(const MoodleFrage& f) {
    // A category element only sets the current path. Every later question is filed under it until
    // the next category, so the order of elements in the file matters.
    if (f.typ == QLatin1String("category")) {
        m_pfad = f.kategorie;
        return;
    }
    Arbeit w;
    // A question without a name is named by its line in the file; the report and the solution
    // title then use that name.
    w.name = f.name.isEmpty() ? QStringLiteral("Frage in Zeile %1").arg(f.zeile) : f.name;
    // Copied because lueckentext replaces it with the marked cloze text, which text then reads.
    QString fragehtml = f.fragetext.text;
    bool ok = false;
    if (f.typ == QLatin1String("multichoice")) {
        w.art = QStringLiteral("multichoice → ") + kMc;
        ok = multichoice(w, f);
    } else if (f.typ == QLatin1String("truefalse")) {
        w.art = QStringLiteral("truefalse → ") + kMc;
        ok = wahrFalsch(w, f);
    } else if (f.typ == QLatin1String("shortanswer")) {
        w.art = QStringLiteral("shortanswer → Kurzantwort");
        ok = kurzantwort(w, f);
    } else if (f.typ == QLatin1String("numerical")) {
        w.art = QStringLiteral("numerical → Rechenaufgabe");
        ok = rechnen(w, f);
    } else if (f.typ == QLatin1String("cloze") || f.typ == QLatin1String("multianswer")) {
        // lueckentext sets w.art itself, since the target kind depends on its gaps.
        ok = lueckentext(w, f, fragehtml);
    } else if (f.typ == QLatin1String("essay")) {
        w.art = QStringLiteral("essay → freie Antwort");
        w.a.insert(QStringLiteral("Grundtyp"), 3);
        w.a.insert(QStringLiteral("Punkttyp"), 1);
        w.a.insert(QStringLiteral("Wertung"), punkte(w, f));
        w.a.insert(QStringLiteral("Antwort1"), antwortText(w, f.musterantwort));
        ok = true;
    } else if (f.typ == QLatin1String("description")) {
        w.art = QStringLiteral("description → Informationsseite");
        w.a.insert(QStringLiteral("Grundtyp"), 4);
        ok = true;
    } else {
        // Unknown types return here, before any picture or document is filed, so neither verwerfen
        // nor uebernehmen is needed.
        m_bericht.uebergangen(QStringLiteral("%1 (nicht unterstützt)").arg(f.typ), w.name,
                              QStringLiteral("Fragetyp %1 gibt es in Elvaris nicht")
                                  .arg(f.typ.isEmpty() ? QStringLiteral("(ohne Typ)") : f.typ));
        return;
    }
    // These steps run in order only while each succeeds: type conversion, question text with its
    // pictures, solution document, then topic slot. The slot is sought last, so a question
    // rejected earlier never takes one.
    if (ok) {
        ok = text(w, f, fragehtml);
    }
    if (ok) {
        loesung(w, f);
    }
    std::optional<Themenpfad::Ort> ort;
    if (ok) {
        QString warnung;
        // Without a result no slot could be given for the path, and warnung holds the reason; with
        // a result warnung may still hold a note.
        ort = m_themen.zuordnen(m_pfad, warnung);
        if (!ort) {
            ok = nein(w, warnung);
        } else if (!warnung.isEmpty()) {
            w.hinweis(warnung);
        }
    }
    if (!ok) {
        // Every question that reaches the type branch ends with exactly one of verwerfen here or
        // uebernehmen below. Before that, text and loesung may have filed pictures and a solution
        // document through m_ablage.
        m_ablage.verwerfen();
        // Rejections are reported under the Moodle type, not under w.art.
        m_bericht.uebergangen(f.typ, w.name, w.grund);
        return;
    }
    QJsonObject& a = w.a;
    a.insert(QStringLiteral("freieantwort"), w.name);
    a.insert(QStringLiteral("Gebiet1"), ort->gebiet1);
    a.insert(QStringLiteral("Gebiet2"), ort->gebiet2);
    a.insert(QStringLiteral("Gebiet3"), ort->gebiet3);
    QStringList tags = f.schlagworte;
    // The all-or-nothing tag is only a marker read by multichoice and kurzantwort. It is removed
    // first, so it never takes one of the three Stichwort fields.
    tags.removeAll(kTagAllesOderNichts);
    for (int n = 0; n < tags.size() && n < 3; ++n) {
        a.insert(QStringLiteral("Stichwort%1").arg(n + 1), tags[n]);
    }
    if (tags.size() > 3) {
        w.hinweis(QStringLiteral("nur die ersten drei Schlagworte werden Stichworte"));
    }
    if (!w.tex.isEmpty()) {
        w.hinweis(QStringLiteral("TeX bleibt als Quelltext stehen (nicht umgesetzt: %1)")
                      .arg(w.tex.join(QStringLiteral(", "))));
    }
    // These values are the same for every imported task.
    a.insert(QStringLiteral("Stufe"), 1);
    a.insert(QStringLiteral("Schwierigkeit"), 0);
    a.insert(QStringLiteral("Zeit"), 60);
    // Incremented only for accepted tasks, so rejected questions leave no holes in the numbering.
    a.insert(QStringLiteral("webtask"), ++m_webtask);
    a.insert(QStringLiteral("Schluessel"), QStringLiteral("000000000"));
    a.insert(QStringLiteral("Antwortmerker"), QStringLiteral("1"));
    m_aufgaben.append(a);
    m_ablage.uebernehmen();
    // Notes are reported only for accepted tasks; a rejected question gets its reason alone.
    for (const QString& h : w.hinweise) {
        m_bericht.hinweis(w.name, h);
    }
    m_bericht.uebernommen(w.art);
}

bool Moodleuebernahme::multichoice(Arbeit& w, const MoodleFrage& f) {
    if (f.antworten.empty()) {
        return nein(w, QStringLiteral("keine Antworten"));
    }
    // Moodle leaves out answers without text, and so does the task; an answer that is only a
    // picture has no text here.
    struct Zeile {
        QString text;
        double anteil;
        // nr is the answer's position in the file and is used only in messages. The task's rows
        // are renumbered from 1 at the end, so when the first answer is empty, the file's second
        // answer becomes Antwort1.
        int nr;
    };
    std::vector<Zeile> zeilen;
    for (std::size_t n = 0; n < f.antworten.size(); ++n) {
        const MoodleAntwort& an = f.antworten[n];
        const int nr = static_cast<int>(n) + 1;
        double b = 0;
        // The percent must parse and lie within ±100 with a small allowance: 100.00005 passes, 101
        // rejects the whole question.
        if (!zahl(an.bruchteil, b) || b < -100.0001 || b > 100.0001) {
            return nein(w, QStringLiteral("Bewertung „%1“ einer Antwort ist kein Prozentwert")
                               .arg(an.bruchteil));
        }
        if (!an.text.dateien.empty() ||
            an.text.text.contains(QLatin1String("<img"), Qt::CaseInsensitive)) {
            w.hinweis(QStringLiteral("Bilder in Antwort %1 werden nicht übernommen").arg(nr));
        }
        const QString t = antwortText(w, an.text);
        // An empty answer with a positive share rejects the question, since its credit could not
        // be given. An empty answer with zero or negative share is left out with a note.
        if (t.isEmpty()) {
            if (b > 0) {
                return nein(w, an.text.leer()
                                   ? QStringLiteral("die richtige Antwort %1 ist leer").arg(nr)
                                   : QStringLiteral("die richtige Antwort %1 ist nur ein Bild; "
                                                    "die Antworten einer Aufgabe sind Text")
                                         .arg(nr));
            }
            w.hinweis(QStringLiteral("Antwort %1 ist leer und wird weggelassen").arg(nr));
            continue;
        }
        zeilen.push_back({t, b / 100.0, nr});
    }
    if (zeilen.empty()) {
        return nein(w, QStringLiteral("alle Antworten sind leer"));
    }
    // Counted after empty answers are left out, so six answers of which one is empty still fit.
    if (zeilen.size() > 5) {
        return nein(
            w,
            QStringLiteral("%1 Antworten, eine Aufgabe fasst höchstens fünf").arg(zeilen.size()));
    }
    // At least one row needs a positive share, or no tick could ever score.
    if (std::none_of(zeilen.begin(), zeilen.end(), [](const Zeile& z) { return z.anteil > 0; })) {
        return nein(w, QStringLiteral("keine Antwort ist richtig"));
    }
    const int p = punkte(w, f);
    std::vector<int> wertungen;
    if (f.einzeln) {
        // One choice: only the right answer scores, any other tick loses the points.
        const auto volle = std::count_if(zeilen.begin(), zeilen.end(),
                                         [](const Zeile& z) { return z.anteil > kVoll; });
        // Exactly one full answer is required. It gets all points and every other row gets 0, so
        // partial shares are lost and noted: shares 1, 0.5 and 0 with 2 points give 2, 0 and 0.
        if (volle == 0) {
            return nein(w, QStringLiteral("nur eine Antwort ist zu wählen, aber keine hat 100 %"));
        }
        if (volle > 1) {
            return nein(w, QStringLiteral("nur eine Antwort ist zu wählen, aber %1 haben 100 %; "
                                          "eine Aufgabe kann jede davon allein nicht gelten lassen")
                               .arg(volle));
        }
        for (const Zeile& z : zeilen) {
            wertungen.push_back(z.anteil > kVoll ? p : 0);
            if (z.anteil > 0 && z.anteil <= kVoll) {
                w.hinweis(QStringLiteral("Antwort %1 (%2) gibt keine Teilpunkte mehr: bei nur "
                                         "einer Wahl zählt die Aufgabe ganz oder gar nicht")
                              .arg(z.nr)
                              .arg(prozent(z.anteil)));
            }
        }
        w.a.insert(QStringLiteral("Punkttyp"), 1);
        w.a.insert(QStringLiteral("Wertung"), p);
    } else {
        std::vector<double> anteile;
        for (const Zeile& z : zeilen) {
            anteile.push_back(z.anteil);
        }
        // Moodlebruchteile::gewichte turns the shares into one whole-point weight per row. maximum
        // is the sum of the positive weights, which is what ticking all rewarded rows gives.
        const Moodlebruchteile::Gewichte g = Moodlebruchteile::gewichte(anteile, p);
        wertungen = g.wertungen;
        const bool ganz = f.schlagworte.contains(kTagAllesOderNichts);
        int maximum = 0;
        for (const int x : wertungen) {
            maximum += std::max(0, x);
        }
        // At most one of the two notes is given. Rounding is reported first; otherwise a changed
        // total is reported, unless all-or-nothing scoring uses p anyway.
        if (g.gerundet) {
            w.hinweis(QStringLiteral("Teilpunkte auf ganze Punkte gerundet"));
        } else if (!ganz && maximum != p) {
            w.hinweis(QStringLiteral("Punktzahl %1 auf %2 gesetzt, damit die Teilpunkte ganze "
                                     "Punkte sind")
                          .arg(p)
                          .arg(maximum));
        }
        // With the all-or-nothing tag the task scores as a whole with p as its total; otherwise it
        // scores row by row.
        w.a.insert(QStringLiteral("Punkttyp"), ganz ? 1 : 0);
        if (ganz) {
            w.a.insert(QStringLiteral("Wertung"), p);
        }
    }
    // wertungen has one entry per row in both branches, so rows and weights are written as pairs.
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        const QString nr = QString::number(n + 1);
        w.a.insert(QStringLiteral("Antwort") + nr, zeilen[n].text);
        w.a.insert(QStringLiteral("Wertung") + nr, wertungen[n]);
    }
    w.a.insert(QStringLiteral("Grundtyp"), 0);
    return true;
}

bool Moodleuebernahme::wahrFalsch(Arbeit& w, const MoodleFrage& f) {
    // Index of the right row: 0 for true, 1 for false, -1 while none is found. Only an answer with
    // at least 100 % and text true or false counts; if both qualify, the later one wins.
    int richtig = -1;
    for (const MoodleAntwort& an : f.antworten) {
        double b = 0;
        const QString t = an.text.text.trimmed().toLower();
        if (zahl(an.bruchteil, b) && b > 99.9999 &&
            (t == QLatin1String("true") || t == QLatin1String("false"))) {
            richtig = t == QLatin1String("true") ? 0 : 1;
        }
    }
    if (richtig < 0) {
        return nein(w, QStringLiteral("keine Antwort „true“ oder „false“ mit 100 %"));
    }
    // Both ticked is wrong, as in Moodle, where only one can be chosen.
    const int p = punkte(w, f);
    w.a.insert(QStringLiteral("Grundtyp"), 0);
    w.a.insert(QStringLiteral("Punkttyp"), 1);
    w.a.insert(QStringLiteral("Wertung"), p);
    // The rows are always Wahr then Falsch, whatever their order in the file.
    w.a.insert(QStringLiteral("Antwort1"), QStringLiteral("Wahr"));
    w.a.insert(QStringLiteral("Antwort2"), QStringLiteral("Falsch"));
    w.a.insert(QStringLiteral("Wertung1"), richtig == 0 ? p : 0);
    w.a.insert(QStringLiteral("Wertung2"), richtig == 1 ? p : 0);
    return true;
}

namespace {

// The accepted answers of a short answer in our notation ("##" for case-sensitive), each one
// that a learner can type and that the comparison can tell apart; the others are named.
QStringList kurzeAntworten(const std::vector<std::pair<double, QString>>& antworten,
                           bool grossklein, QStringList& hinweise, int& teilweise) {
    QStringList richtige;
    for (const auto& [anteil, roh] : antworten) {
        // Partial answers, with a share above 0 up to kVoll, are counted in teilweise and dropped.
        // Zero and negative shares are dropped silently.
        if (anteil <= kVoll) {
            teilweise += anteil > 0 ? 1 : 0;
            continue;
        }
        QString t = roh.trimmed();
        // Moodle's wildcard "*" matches anything; "\*" is the star itself.
        bool platzhalter = false;
        // A star counts as a wildcard unless a backslash comes right before it: "a\*b" is literal,
        // while "a*b" is a wildcard and is rejected.
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == QLatin1Char('*') && (i == 0 || t[i - 1] != QLatin1Char('\\'))) {
                platzhalter = true;
            }
        }
        // Escaped stars become plain stars only after detection, so the literal star of "a\*b"
        // survives as "a*b".
        t.replace(QLatin1String("\\*"), QLatin1String("*"));
        QString warum;
        // The reasons are checked in this order, and the first that applies is named.
        if (platzhalter) {
            warum = QStringLiteral("der Platzhalter „*“ geht nicht");
        } else if (t.isEmpty()) {
            warum = QStringLiteral("leer");
        } else if (t.contains(QLatin1Char(';'))) {
            warum = QStringLiteral("„;“ trennt in Elvaris die Antworten");
        } else if (QString(t).remove(QLatin1Char(' ')).size() > kKurzLaenge) {
            // The comparison leaves out blanks, so a longer answer can be typed without them.
            warum = QStringLiteral(
                        "auch ohne Leerzeichen länger als die %1 Zeichen des "
                        "Antwortfelds")
                        .arg(kKurzLaenge);
        }
        // The "##" prefix marks a case-sensitive answer.
        const QString alternative = grossklein ? QStringLiteral("##") + t : t;
        // An answer that f_textvergleich does not match with its own stored form could never be
        // accepted, so it is named with this reason.
        if (warum.isEmpty() && !f_textvergleich(t, alternative)) {
            warum = QStringLiteral("nur Leer- und Satzzeichen, die der Vergleich übergeht");
        }
        if (!warum.isEmpty()) {
            hinweise << QStringLiteral("Antwort „%1“ übergangen: %2").arg(roh.trimmed(), warum);
            continue;
        }
        // Accepted answers keep their order in the file.
        richtige << alternative;
    }
    return richtige;
}

}  // namespace

bool Moodleuebernahme::kurzantwort(Arbeit& w, const MoodleFrage& f) {
    std::vector<std::pair<double, QString>> antworten;
    for (const MoodleAntwort& an : f.antworten) {
        double b = 0;
        if (!zahl(an.bruchteil, b) || b < -100.0001 || b > 100.0001) {
            return nein(w, QStringLiteral("Bewertung „%1“ einer Antwort ist kein Prozentwert")
                               .arg(an.bruchteil));
        }
        // Shares are stored as fractions, so kurzeAntworten can compare them with kVoll.
        antworten.emplace_back(b / 100.0, an.text.text);
    }
    int teilweise = 0;
    QStringList hinweise;
    const QStringList richtige = kurzeAntworten(antworten, f.grossklein, hinweise, teilweise);
    for (const QString& h : hinweise) {
        w.hinweis(h);
    }
    // The reason is one of three: no answers at all, no full answer, or full answers that were all
    // dropped, listed with their reasons.
    if (richtige.isEmpty()) {
        return nein(w, f.antworten.empty() ? QStringLiteral("keine Antworten")
                       : hinweise.isEmpty()
                           ? QStringLiteral("keine brauchbare Antwort mit 100 %")
                           : QStringLiteral("keine brauchbare Antwort mit 100 % (%1)")
                                 .arg(hinweise.join(QStringLiteral("; "))));
    }
    if (teilweise > 0) {
        w.hinweis(teilweise == 1
                      ? QStringLiteral("eine Antwort mit Teilpunkten übergangen")
                      : QStringLiteral("%1 Antworten mit Teilpunkten übergangen").arg(teilweise));
    }
    const int p = punkte(w, f);
    const bool ganz = f.schlagworte.contains(kTagAllesOderNichts);
    w.a.insert(QStringLiteral("Grundtyp"), 1);
    w.a.insert(QStringLiteral("Punkttyp"), ganz ? 1 : 0);
    if (ganz) {
        w.a.insert(QStringLiteral("Wertung"), p);
    }
    // All accepted forms go into one field separated by ';', which is why kurzeAntworten drops
    // answers containing ';'. Wertung1 is p in both scoring modes.
    w.a.insert(QStringLiteral("Antwort1"), richtige.join(QLatin1Char(';')));
    w.a.insert(QStringLiteral("Wertung1"), p);
    return true;
}

bool Moodleuebernahme::rechnen(Arbeit& w, const MoodleFrage& f) {
    std::vector<std::pair<double, double>> richtige;
    int andere = 0;
    for (const MoodleAntwort& an : f.antworten) {
        double b = 0;
        if (!zahl(an.bruchteil, b) || b < -100.0001 || b > 100.0001) {
            return nein(w, QStringLiteral("Bewertung „%1“ einer Antwort ist kein Prozentwert")
                               .arg(an.bruchteil));
        }
        // A "*" answer is handled like a partial one; skipped answers with a positive share are
        // counted for a note.
        if (b / 100.0 <= kVoll || an.text.text.trimmed() == QLatin1String("*")) {
            andere += b > 0 ? 1 : 0;
            continue;
        }
        double v = 0, t = 0;
        // An empty tolerance leaves t at 0, an exact value.
        if (!zahl(an.text.text, v) || (!an.toleranz.isEmpty() && !zahl(an.toleranz, t))) {
            return nein(w, QStringLiteral("Wert „%1“ mit Toleranz „%2“ ist keine Zahl")
                               .arg(an.text.text, an.toleranz));
        }
        richtige.emplace_back(v, t);
    }
    if (richtige.empty()) {
        return nein(w, f.antworten.empty() ? QStringLiteral("keine Antworten")
                                           : QStringLiteral("kein Wert mit 100 %"));
    }
    Bereich b;
    // bereich has already set grund when it returns false.
    if (!w.bereich(richtige, b)) {
        return false;
    }
    if (andere > 0) {
        w.hinweis(andere == 1 ? QStringLiteral("ein Wert mit Teilpunkten übergangen")
                              : QStringLiteral("%1 Werte mit Teilpunkten übergangen").arg(andere));
    }
    // The values are in the unit of multiplier 1, Moodle's first unit.
    QString basis;
    // The base unit is the first unit with multiplier exactly 1, else the first unit, else empty.
    // Units mA with 1000 and A with 1 give A.
    for (const MoodleEinheit& e : f.einheiten) {
        double m = 0;
        if (zahl(e.multiplikator, m) && m == 1.0) {
            basis = e.name;
            break;
        }
    }
    if (basis.isEmpty() && !f.einheiten.empty()) {
        basis = f.einheiten.front().name;
    }
    const QString e = einheit(basis);
    // A unit missing from the database's groups rejects the question, so no result is imported
    // with a unit the database lacks.
    if (!m_einheiten->kennt(e)) {
        return nein(
            w, QStringLiteral("Einheit „%1“ fehlt in den Einheitengruppen der Datenbank").arg(e));
    }
    w.a.insert(QStringLiteral("Grundtyp"), 2);
    w.a.insert(QStringLiteral("Punkttyp"), 0);
    w.a.insert(QStringLiteral("Antwort1"), e);
    // The result is stored as a number, while the bounds are stored as text through grenze.
    w.a.insert(QStringLiteral("Ergebnis1"), b.wert);
    w.a.insert(QStringLiteral("OG1"), grenze(b.oben));
    w.a.insert(QStringLiteral("UG1"), grenze(b.unten));
    // punkte is called only after every check that could reject the question.
    w.a.insert(QStringLiteral("Wertung1"), punkte(w, f));
    return true;
}

bool Moodleuebernahme::lueckentext(Arbeit& w, const MoodleFrage& f, QString& html) {
    w.art = QStringLiteral("multianswer");
    QString markiert;
    // Returns the gaps and writes the question text, with marks in place of the gaps, into
    // markiert.
    const std::vector<Lueckentext::Luecke> luecken = Lueckentext::lesen(f.fragetext.text, markiert);
    if (luecken.empty()) {
        return nein(w, QStringLiteral("Lückentext ohne Lücken"));
    }
    if (luecken.size() > 5) {
        return nein(w, QStringLiteral("%1 Lücken, eine Aufgabe fasst höchstens fünf Antwortzeilen")
                           .arg(luecken.size()));
    }
    // A task takes either number rows or short-answer rows, so all gaps must belong to one of the
    // two families.
    const bool zahlen = std::all_of(luecken.begin(), luecken.end(),
                                    [](const auto& l) { return l.art == Lueckentext::Art::Zahl; });
    const bool kurz = std::all_of(luecken.begin(), luecken.end(), [](const auto& l) {
        return l.art == Lueckentext::Art::Kurz || l.art == Lueckentext::Art::KurzGrossKlein;
    });
    if (!zahlen && !kurz) {
        // Finds the first gap that is a choice gap or that differs from gap 1 in being numeric.
        // Gaps Kurz and Zahl report gap 2; gaps Auswahl and Kurz report gap 1.
        for (std::size_t n = 0; n < luecken.size(); ++n) {
            if (luecken[n].art == Lueckentext::Art::Auswahl ||
                (luecken[n].art == Lueckentext::Art::Zahl) !=
                    (luecken[0].art == Lueckentext::Art::Zahl)) {
                return nein(w,
                            QStringLiteral("Lücke %1 ist vom Typ %2; übernommen werden "
                                           "Lückentexte nur aus Zahlenlücken (NUMERICAL) oder nur "
                                           "aus Kurzantwortlücken (SHORTANSWER)")
                                .arg(n + 1)
                                .arg(luecken[n].typ));
            }
        }
    }
    // The result lines our own export adds; their gaps are the answer rows.
    static const QRegularExpression kErgebniszeile(
        QStringLiteral("<p class=\"elvaris-ergebnis\">.*?</p>"),
        QRegularExpression::DotMatchesEverythingOption);
    markiert.remove(kErgebniszeile);
    html = markiert;
    // Gap n becomes answer row n.
    for (std::size_t n = 0; n < luecken.size(); ++n) {
        const Lueckentext::Luecke& l = luecken[n];
        const QString nr = QString::number(n + 1);
        // The feedback of every answer, right or not, is kept for the solution document.
        for (const Lueckentext::Antwort& an : l.antworten) {
            if (!an.feedback.trimmed().isEmpty()) {
                w.lueckenFeedback.push_back({static_cast<int>(n) + 1, an.text, an.feedback});
            }
        }
        if (zahlen) {
            std::vector<std::pair<double, double>> richtige;
            int andere = 0;
            for (const Lueckentext::Antwort& an : l.antworten) {
                // The same rules as in rechnen apply: partial and "*" answers are skipped and
                // counted when positive.
                if (an.bruchteil <= kVoll || an.text == QLatin1String("*")) {
                    andere += an.bruchteil > 0 ? 1 : 0;
                    continue;
                }
                double v = 0, t = 0;
                if (!zahl(an.text, v) || (!an.toleranz.isEmpty() && !zahl(an.toleranz, t))) {
                    return nein(w, QStringLiteral("Lücke %1: Wert „%2“ mit Toleranz „%3“ ist "
                                                  "keine Zahl")
                                       .arg(nr, an.text, an.toleranz));
                }
                richtige.emplace_back(v, t);
            }
            if (richtige.empty()) {
                return nein(w, QStringLiteral("Lücke %1 hat keinen Wert mit 100 %").arg(nr));
            }
            Bereich b;
            if (!w.bereich(richtige, b)) {
                // Puts the gap number before the reason that bereich set.
                w.grund = QStringLiteral("Lücke %1: ").arg(nr) + w.grund;
                return false;
            }
            // Only the first row may have the exact result 0.
            if (b.wert == 0.0 && n > 0) {
                return nein(w,
                            QStringLiteral("Lücke %1 hat das Ergebnis 0; eine Rechenaufgabe "
                                           "zeigt ab der zweiten Zeile nur Ergebnisse ungleich 0")
                                .arg(nr));
            }
            if (andere > 0) {
                w.hinweis(QStringLiteral("Lücke %1: Werte mit Teilpunkten übergangen").arg(nr));
            }
            // The unit is the word after the gap, when the database knows it.
            QString wort = l.danach.trimmed().section(QLatin1Char(' '), 0, 0);
            // Trailing punctuation is stripped, so text " V. Dann" after a gap gives "V". An
            // unknown word leaves the row without a unit instead of rejecting the question.
            while (!wort.isEmpty() && QStringLiteral(".,;:!?)").contains(wort.back())) {
                wort.chop(1);
            }
            QString e = einheit(wort);
            if (!m_einheiten->kennt(e)) {
                e.clear();
            }
            w.a.insert(QStringLiteral("Antwort") + nr, e);
            w.a.insert(QStringLiteral("Ergebnis") + nr, b.wert);
            w.a.insert(QStringLiteral("OG") + nr, grenze(b.oben));
            w.a.insert(QStringLiteral("UG") + nr, grenze(b.unten));
        } else {
            std::vector<std::pair<double, QString>> antworten;
            for (const Lueckentext::Antwort& an : l.antworten) {
                antworten.emplace_back(an.bruchteil, an.text);
            }
            int teilweise = 0;
            QStringList hinweise;
            const QStringList richtige = kurzeAntworten(
                antworten, l.art == Lueckentext::Art::KurzGrossKlein, hinweise, teilweise);
            for (const QString& h : hinweise) {
                w.hinweis(QStringLiteral("Lücke %1: ").arg(nr) + h);
            }
            if (richtige.isEmpty()) {
                return nein(
                    w, QStringLiteral("Lücke %1 hat keine brauchbare Antwort mit 100 %%2")
                           .arg(nr, hinweise.isEmpty() ? QString()
                                                       : QStringLiteral(" (%1)").arg(
                                                             hinweise.join(QStringLiteral("; ")))));
            }
            if (teilweise > 0) {
                w.hinweis(QStringLiteral("Lücke %1: Antworten mit Teilpunkten übergangen").arg(nr));
            }
            w.a.insert(QStringLiteral("Antwort") + nr, richtige.join(QLatin1Char(';')));
        }
        // The gap's weight becomes the row's points, clamped to 1..255, so a weight of 0 gives 1.
        w.a.insert(QStringLiteral("Wertung") + nr, std::clamp(l.gewicht, 1, 255));
    }
    // Grundtyp 2 is used for number rows and 1 for short-answer rows.
    w.a.insert(QStringLiteral("Grundtyp"), zahlen ? 2 : 1);
    w.a.insert(QStringLiteral("Punkttyp"), 0);
    w.art = zahlen ? QStringLiteral("multianswer → Rechenaufgabe")
                   : QStringLiteral("multianswer → Kurzantwort");
    return true;
}

// The question text, its pictures as Bild1, Bild2 and Pausenbild.
bool Moodleuebernahme::text(Arbeit& w, const MoodleFrage& f, const QString& html) {
    // Fragetext::ausHtml gives the RTF, the picture references and the TeX found; the RTF becomes
    // the task text.
    const Fragetext::Import im = Fragetext::ausHtml(html, f.fragetext.format);
    w.a.insert(QStringLiteral("Aufgabe"), im.rtf);
    for (const QString& t : im.tex) {
        if (!w.tex.contains(t)) {
            w.tex << t;
        }
    }
    struct Bild {
        QString quelle;
        QString name;
        QByteArray inhalt;
        int breite = 0, hoehe = 0;
    };
    std::vector<Bild> bilder;
    for (const Fragetext::Bildverweis& v : im.bilder) {
        Bild b{v.quelle, {}, {}, v.breite, v.hoehe};
        // "@@PLUGINFILE@@/" is 15 characters long. The rest is matched against the embedded files
        // both percent-decoded and raw, so "a%20b.png" finds a file named "a b.png". When several
        // files match, the last one wins.
        if (v.quelle.startsWith(QLatin1String("@@PLUGINFILE@@/"))) {
            const QString roh = v.quelle.mid(15);
            const QString dekodiert = QUrl::fromPercentEncoding(roh.toUtf8());
            for (const MoodleDatei& d : f.fragetext.dateien) {
                if (d.name == dekodiert || d.name == roh) {
                    b.inhalt = d.inhalt;
                    b.name = d.name;
                }
            }
        } else if (v.quelle.startsWith(QLatin1String("data:image/"))) {
            const qsizetype komma = v.quelle.indexOf(QLatin1Char(','));
            // Only base64 data URIs are read. The name comes from the MIME subtype:
            // "data:image/png;base64,..." gives mid(11, 14 - 11) = "png", so the name is
            // "bild.png".
            if (komma > 0 && v.quelle.left(komma).endsWith(QLatin1String(";base64"))) {
                b.inhalt = QByteArray::fromBase64(v.quelle.mid(komma + 1).toLatin1());
                b.name = QStringLiteral("bild.") +
                         v.quelle.mid(11, v.quelle.indexOf(QLatin1Char(';')) - 11);
            }
        }
        // An unresolved reference still stays in the list, so it can be noted below.
        bilder.push_back(b);
    }
    // The picture of Moodle 1.9 files.
    if (!f.bild.isEmpty() || !f.bildinhalt.isEmpty()) {
        // The picture of the old format is placed after all the pictures in the text.
        bilder.push_back(
            {f.bild, f.bild.isEmpty() ? QStringLiteral("bild") : f.bild, f.bildinhalt, 0, 0});
    }
    static const char* const kFelder[] = {"Bild1", "Bild2", "Pausenbild"};
    std::size_t belegt = 0;
    for (const Bild& b : bilder) {
        // Unresolved and unreadable pictures are skipped without taking a field. The fourth
        // readable picture stops the loop with a note.
        if (b.inhalt.isEmpty()) {
            w.hinweis(QStringLiteral("Bild „%1“ ist nicht in der Datei enthalten")
                          .arg(b.quelle.left(80)));
            continue;
        }
        QByteArray inhalt = b.inhalt;
        // QBuffer needs a non-const array, hence the copy.
        QBuffer puffer(&inhalt);
        QImageReader leser(&puffer);
        const QSize groesse = leser.size();
        if (!leser.canRead() || groesse.isEmpty()) {
            w.hinweis(QStringLiteral("Bild „%1“ ist kein lesbares Bild").arg(b.name));
            continue;
        }
        if (belegt == 3) {
            w.hinweis(QStringLiteral("mehr als drei Bilder; nur die ersten drei"));
            break;
        }
        // Filed with the format the reader detected; the field stores the name that ablegen
        // returns.
        const QString datei =
            m_ablage.ablegen(b.name, b.inhalt, QString::fromLatin1(leser.format()));
        const QString feld = QLatin1String(kFelder[belegt++]);
        // A size given in the HTML wins over the picture's own size. The factor is never above 1,
        // so pictures shrink but never grow: a picture twice as wide as kBildbereichBreite and low
        // enough gets 0.5, halving both sides to keep the proportions, with at least 1 pixel each.
        double breite = b.breite > 0 ? b.breite : groesse.width();
        double hoehe = b.hoehe > 0 ? b.hoehe : groesse.height();
        // A picture keeps clear of the question and its answers.
        const double faktor =
            std::min({1.0, kBildbereichBreite / breite, kBildbereichHoehe / hoehe});
        w.a.insert(QStringLiteral("%1").arg(feld), datei);
        w.a.insert(feld + QLatin1Char('w'),
                   std::max(1, static_cast<int>(std::lround(breite * faktor))));
        w.a.insert(feld + QLatin1Char('h'),
                   std::max(1, static_cast<int>(std::lround(hoehe * faktor))));
    }
    // Sound the text links to has no place in a task beside its own sound folder.
    static const QRegularExpression kTon(
        QStringLiteral("(?:src|href)\\s*=\\s*[\"']([^\"']+\\.(?:mp3|wav|ogg|oga|m4a|aac|flac|mid|"
                       "midi|wma))[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // Sound links are only reported. The last path segment is percent-decoded, so "ton/a%20b.mp3"
    // is named "a b.mp3".
    for (auto it = kTon.globalMatch(html); it.hasNext();) {
        QString name = it.next().captured(1);
        name = QUrl::fromPercentEncoding(name.section(QLatin1Char('/'), -1).toUtf8());
        w.hinweis(QStringLiteral("Tondatei „%1“ nicht übernommen (eine Aufgabe spielt Ton nur aus "
                                 "dem Tonordner, Feld Wave)")
                      .arg(name));
    }
    return true;
}

// Feedback, hints and the combined feedback become the task's solution document ("Tip"), so
// that nothing a teacher wrote is lost.
void Moodleuebernahme::loesung(Arbeit& w, const MoodleFrage& f) {
    // teile collects the titled sections and abschnitte counts them.
    QString teile;
    int abschnitte = 0;
    const auto abschnitt = [&](const QString& titel, const QString& inhalt) {
        teile += QStringLiteral("<p><b>") + escape(titel) + QStringLiteral("</b></p>") + inhalt;
        ++abschnitte;
    };
    // The sections come in this order: general feedback, feedback per answer, feedback per gap,
    // the three combined feedbacks (right, partly right, wrong), then hints.
    if (!f.feedback.leer()) {
        abschnitt(QStringLiteral("Allgemeines Feedback"), html(f.feedback));
    }
    for (std::size_t n = 0; n < f.antworten.size(); ++n) {
        const MoodleAntwort& an = f.antworten[n];
        if (an.feedback.leer()) {
            continue;
        }
        QString antwort = antwortText(w, an.text);
        // For true/false the answer is labelled Wahr or Falsch, as in the task rows.
        if (f.typ == QLatin1String("truefalse")) {
            antwort = antwort.trimmed().toLower() == QLatin1String("true")
                          ? QStringLiteral("Wahr")
                          : QStringLiteral("Falsch");
        }
        abschnitt(QStringLiteral("Zur Antwort „%1“").arg(antwort), html(an.feedback));
    }
    for (const Arbeit::Rueckmeldung& r : w.lueckenFeedback) {
        abschnitt(QStringLiteral("%1, Antwort „%2“").arg(Lueckentext::marke(r.luecke), r.antwort),
                  QStringLiteral("<p>") + r.text + QStringLiteral("</p>"));
    }
    static const char* const kRueckmeldungen[] = {
        "Bei richtiger Antwort", "Bei teilweise richtiger Antwort", "Bei falscher Antwort"};
    for (int i = 0; i < 3; ++i) {
        if (!f.rueckmeldungen[i].leer()) {
            abschnitt(QLatin1String(kRueckmeldungen[i]), html(f.rueckmeldungen[i]));
        }
    }
    for (std::size_t n = 0; n < f.hinweise.size(); ++n) {
        if (!f.hinweise[n].leer()) {
            abschnitt(QStringLiteral("Hinweis %1").arg(n + 1), html(f.hinweise[n]));
        }
    }
    // Without any section no solution document is written.
    if (abschnitte == 0) {
        return;
    }
    // General feedback alone is the solution as it stands (our own export writes it so).
    const Fragetext::Import im = Fragetext::ausHtml(
        abschnitte == 1 && !f.feedback.leer()
            ? html(f.feedback)
            : QStringLiteral("<p><b>Lösung zu „%1“</b></p>").arg(escape(w.name)) + teile,
        QStringLiteral("html"));
    // TeX found in the solution joins the TeX of the question text, so each source is reported
    // once.
    for (const QString& t : im.tex) {
        if (!w.tex.contains(t)) {
            w.tex << t;
        }
    }
    // Pictures in the feedback are only noted, never filed.
    if (!im.bilder.empty()) {
        w.hinweis(QStringLiteral("Bilder im Feedback werden nicht übernommen"));
    }
    QString name = w.name;
    // '/' and '\' are replaced so the name cannot point into a folder: "A/B" gives "A_B.rtf".
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString datei =
        m_ablage.ablegen(name + QStringLiteral(".rtf"), f_nachAnsi(im.rtf), QStringLiteral("rtf"));
    w.a.insert(QStringLiteral("Loesung"), datei);
}
