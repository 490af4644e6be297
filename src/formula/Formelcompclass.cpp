// Normalisation, substitution and the entry points of the formula engine.

#include "formula/Formelcompclass.h"

#include <algorithm>

#include "formula/Codeseite.h"
#include "formula/Formelinterna.h"
#include "formula/Funktionstabelle.h"
#include "formula/Zahltext.h"

using namespace formelinterna;

void Formelcompclass::fehler(const QString& meldung) {
    bo_generalfehler = true;
    s_generalfehler = meldung;
}

namespace {

// Function names to codes and the operator words to their characters, in the order of the
// function table; between its two stages every "e" becomes "E".
Regelsatz namensregeln() {
    Regelsatz r;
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

QString Formelcompclass::f_reinigung(const QString& s_s) {
    static const Regel kGruppe[] = {{u"()", u""},  {u")(", u""},  {u"**", u""},  {u"//", u""},
                                    {u"--", u"+"}, {u"+-", u"-"}, {u"-+", u"-"}, {u"++", u"+"},
                                    {u"{", u"("},  {u"}", u")"}};
    static const Regelsatz kNamen = namensregeln();
    static const Regelsatz kZeichen = zeichenregeln();

    QString s = s_s;
    // The group runs n + 1 times; once a pass changes nothing, the later ones would not either.
    const qsizetype n = s.size();
    for (qsizetype durchgang = 0; durchgang <= n; ++durchgang) {
        const QString vorher = s;
        regelnAnwenden(s, kGruppe);
        if (s == vorher) {
            break;
        }
    }
    regelnAnwenden(s, kNamen.regeln());
    regelnAnwenden(s, kZeichen.regeln());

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
    QString s = s_s.toLower();
    s.replace(QLatin1Char('\r'), QLatin1Char(';'));
    for (char16_t c = 0; c <= 32; ++c) {
        s.remove(QChar(c));
        ersetzen(s, u";;", u";");
    }
    if (s.endsWith(QLatin1Char(';'))) {
        s.chop(1);
    }
    const QStringList definitionen = s.split(QLatin1Char(';'));
    s_varnamen.clear();
    s_varwerte.clear();
    for (const QString& d : definitionen) {
        const QStringList teile = d.split(QLatin1Char('='));
        s_varnamen << teile[0].toLower();
        QString wert = teile.size() > 1 ? teile[1].toLower() : QString();
        ersetzen(wert, u"pi", u"3.1415927");
        ersetzen(wert, u"-", u"@");
        s_varwerte << wert;
    }
}

namespace {
// A substituted value is one operand: a negative one goes in brackets, so that «1-x^2» at
// x = -2 is 1-(-2)^2 and not 1--2^2.
QString alsOperand(const QString& wert, char16_t minus) {
    return wert.trimmed().startsWith(QChar(minus)) ? QLatin1Char('(') + wert + QLatin1Char(')')
                                                   : wert;
}
}  // namespace

QString Formelcompclass::f_einsetzen(const QString& s_s) {
    QString s = s_s;
    for (qsizetype i = 0; i < s_varnamen.size(); ++i) {
        if (!s_varnamen[i].isEmpty()) {
            s.replace(s_varnamen[i], alsOperand(s_varwerte[i], u'@'));
        }
    }
    for (QChar c : s) {
        // A character outside the code page is no operator and no digit: an unknown name.
        const int code = f_ansicode(c).value_or(255);
        if (code > 97 && c != QChar(0x00B0) && c != QLatin1Char('|') && c != QLatin1Char('e')) {
            return QStringLiteral("Fehler, unbekannte Variable: ") + c;
        }
    }
    if (s.startsWith(QLatin1Char('-'))) {
        s = QStringLiteral("0") + s;
    }
    ersetzen(s, u"-@", u"+");
    ersetzen(s, u"+@", u"-");
    ersetzen(s, u"@@", u"");
    return s;
}

std::vector<Formelcompclass::Definition> Formelcompclass::definitionen(const QString& text) const {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    std::vector<Definition> liste;
    for (const QString& d : t.split(QLatin1Char(':'))) {
        const QStringList teile = d.split(QLatin1Char(';'));
        if (teile.size() < 4) {
            throw Abbruch();
        }
        liste.push_back({teile[0], teile.mid(1, 3)});
    }
    // Longest name first, so that a name inside a longer one ("R1" in "R12") cannot take
    // the longer one's place; names of equal length keep their given order.
    std::stable_sort(liste.begin(), liste.end(), [](const Definition& a, const Definition& b) {
        return a.name.size() > b.name.size();
    });
    return liste;
}

QString Formelcompclass::einsetzenDefinitionen(QString formel, const std::vector<Definition>& d,
                                               int satz) const {
    for (const Definition& def : d) {
        if (!def.name.isEmpty()) {
            formel.replace(def.name, alsOperand(def.werte[satz], u'-'));
        }
    }
    return formel;
}

namespace {
// The text after the first "=", or the whole text without one.
QString rechteSeite(const QString& s) {
    const qsizetype gleich = s.indexOf(QLatin1Char('='));
    return gleich < 0 ? s : s.mid(gleich + 1);
}
}  // namespace

QString Formelcompclass::eingangspunkt(const std::function<QString()>& rechnung) {
    if (bo_generalfehler) {
        return {};
    }
    try {
        return rechnung();
    } catch (const Abbruch&) {
        fehler(QStringLiteral("Fehler in Formel"));
        return {};
    }
}

QString Formelcompclass::wertesatz(const QString& eingesetzt) {
    QString t = f_reinigung(eingesetzt);
    if (t.contains(QStringLiteral("§§"))) {
        t = f_MehrFunktion(t);
    }
    return f_klammer(t).replace(QLatin1Char('@'), QLatin1Char('-'));
}

QString Formelcompclass::f_formelAuswertung(const QString& s_1) {
    return eingangspunkt([&]() -> QString {
        const QStringList teile = rechteSeite(s_1).split(QStringLiteral("//"));
        if (teile.size() < 2) {
            throw Abbruch();
        }
        QString formel = f_reinigung(teile[0]);
        if (bo_generalfehler) {
            return {};
        }
        // A leading minus applies to the whole first term: -5^2 is -25.
        if (formel.startsWith(QLatin1Char('-'))) {
            formel = QStringLiteral("0") + formel;
        }
        const std::vector<Definition> defs = definitionen(teile[1]);
        QString ergebnis;
        for (int satz = 0; satz < 3; ++satz) {
            ergebnis += QLatin1Char(';') +
                        wertesatz(einsetzenDefinitionen(f_konstanteneinsetzen(formel), defs, satz));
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
        const QString formel = f_konstanteneinsetzen(f_reinigung(teile[0]));
        if (bo_generalfehler) {
            return {};
        }
        const std::vector<Definition> defs = definitionen(teile[1]);
        return QLatin1Char(';') + wertesatz(einsetzenDefinitionen(formel, defs, 0));
    });
}

QString Formelcompclass::f_formelvergleich(const QString& s_1, const QString& s_2) {
    return eingangspunkt([&]() -> QString {
        const QStringList teile = s_1.split(QStringLiteral("//"));
        if (teile.size() < 2) {
            throw Abbruch();
        }
        const double toleranz = teile.size() >= 3 ? f_zahlLesen(teile[2]) : 0.05;
        std::vector<Definition> defs = definitionen(teile[1]);
        for (Definition& d : defs) {
            d.name = d.name.toLower();
        }
        bool richtig = true;
        for (int satz = 0; satz < 3; ++satz) {
            const QString a = einsetzenDefinitionen(f_reinigung(teile[0]), defs, satz);
            const QString b = einsetzenDefinitionen(f_reinigung(s_2), defs, satz);
            const double wertA =
                f_zahlLesen(f_klammer(a).replace(QLatin1Char('@'), QLatin1Char('-')));
            const double wertB =
                f_zahlLesen(f_klammer(b).replace(QLatin1Char('@'), QLatin1Char('-')));
            if (bo_generalfehler) {
                return {};
            }
            if (wertA == 0.0) {
                throw Abbruch();
            }
            if (std::abs(wertB / wertA - 1.0) > std::abs(toleranz)) {
                richtig = false;
            }
        }
        return richtig ? QStringLiteral("Richtig") : QStringLiteral("Falsch");
    });
}

namespace {
// What the variable search takes for no variable: constants as a user writes them, words
// the evaluation does not know, every written form of the function table in its order (so
// that the search cuts a text where the normalisation does), and the pieces of numbers.
std::vector<const char16_t*> woerterOhneVariable() {
    std::vector<const char16_t*> w = {
        u"|",        u"pi",       u"Pi",           u"PI",           u"²",   u"³",  u"eps0", u"EPS0",
        u"Eps0",     u"EPs0",     u"µ0",           u"m0",           u"e0",  u"c0", u"el0",  u"-el0",
        u"integral", u"INTEGRAL", u"differenzial", u"DIFFERENZIAL", u"NUK", u"INV"};
    for (const Funktion& f : f_funktionen()) {
        for (const char16_t* name : f.namen) {
            if (name != nullptr) {
                w.push_back(name);
            }
        }
    }
    w.insert(w.end(), {u"e", u"E", u",", u".", u"°"});
    return w;
}
}  // namespace

QString Formelcompclass::f_variablensuche(const QString& s_x) {
    if (bo_generalfehler) {
        return {};
    }
    const qsizetype gleich = s_x.indexOf(QLatin1Char('='));
    QString s = gleich < 0 ? QString() : s_x.mid(gleich + 1);
    if (s.isEmpty()) {
        return {};
    }
    // Quoted names, quotes included, are parked as "$$" & index.
    QStringList zitiert;
    for (;;) {
        const qsizetype a = s.indexOf(QLatin1Char('\''));
        if (a < 0) {
            break;
        }
        const qsizetype b = s.indexOf(QLatin1Char('\''), a + 1);
        if (b < 0 || zitiert.size() > 256) {
            fehler(QStringLiteral("Die Anzahl der ' ' stimmt nicht."));
            return {};
        }
        const QString stueck = s.mid(a, b - a + 1);
        s.replace(stueck, QStringLiteral("$$") + QString::number(zitiert.size()));
        zitiert << stueck;
    }
    s.remove(QLatin1Char(' '));
    for (const char16_t* t : {u";", u"+", u"*", u"/", u"^", u"(", u")", u"{", u"}", u"-"}) {
        ersetzen(s, t, u"!");
    }
    ersetzen(s, u",", u".");
    static const std::vector<const char16_t*> kWeg = woerterOhneVariable();
    for (const char16_t* t : kWeg) {
        ersetzen(s, t, u"!");
    }
    while (s.contains(QStringLiteral("!!"))) {
        ersetzen(s, u"!!", u"!");
    }

    QStringList namen;
    for (const QString& stueck : s.split(QLatin1Char('!'))) {
        if (stueck.isEmpty()) {
            continue;
        }
        if (stueck[0].isDigit()) {
            bool ok = false;
            const double wert = stueck.toDouble(&ok);
            if (!ok) {
                fehler(QStringLiteral(
                    "Eine Variable ist nicht gültig, kontrollieren Sie die Schreibweise!"));
                return {};
            }
            if (wert != 0.0) {
                continue;
            }
        }
        if (!namen.contains(stueck)) {
            namen << stueck;
        }
    }
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString ergebnis;
    for (const QString& n : namen) {
        static const QStringList kNullen = {"0", "00", "000", "0000", "00000", "000000", "0000000"};
        if (!kNullen.contains(n)) {
            ergebnis += n + QLatin1Char(';');
        }
    }
    // Back from the highest index, so "$$1" does not take the place of "$$10".
    for (qsizetype i = zitiert.size() - 1; i >= 0; --i) {
        ergebnis.replace(QStringLiteral("$$") + QString::number(i), zitiert[i]);
    }
    return ergebnis;
}

QString Formelcompclass::f_vorbereitung(const QString& s_s, const QString& s_svar) {
    if (bo_generalfehler) {
        return {};
    }
    f_varaufb(s_svar);
    QString t = f_reinigung(s_s);
    if (!t.contains(QStringLiteral("Fehler"))) {
        t = f_einsetzen(t);
        if (!t.contains(QStringLiteral("Fehler"))) {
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
    f_klammer(f_vorbereitung(s_s, s_x));
    return QString(s_arbeitsformel).replace(QLatin1Char('@'), QLatin1Char('-'));
}
