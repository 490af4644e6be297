// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/JetSql.h"

#include <sqlite3.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <vector>

#include "db/Fehler.h"

namespace JetSql {
namespace {

// One piece of a Jet statement as zerlegen splits it. Blank runs are kept as Leer tokens so that
// the translation copies the spacing unchanged, and a Text token holds the literal's value, which
// textLiteral quotes again.
struct Token {
    enum class Typ { Leer, Wort, Text, Klammername, Zeichen };
    Typ typ;
    QString text;  // as written; Text without quotes undone, Klammername without brackets
};

// Every refusal in this file throws Fehler with the reason and the statement folded onto one line
// by simplified(), so a statement written over several lines still reads as one message.
[[noreturn]] void ablehnen(const QString& jet, const QString& grund) {
    throw Fehler(QStringLiteral("Die Datenbankanweisung kann nicht ausgeführt werden (%1): %2")
                     .arg(grund, jet.simplified()));
}

// A word runs until a blank or one of these separators, so "Gebiet1=3" splits into Gebiet1, = and
// 3. A '.' or '-' stays inside a word, which keeps "Stru-4-1" one token.
bool istWortzeichen(QChar c) {
    static const QString kTrenner = QStringLiteral("'[](),;=<>*\"");
    return !c.isSpace() && !kTrenner.contains(c);
}

// The kind of token is chosen by its first character: blank run, quoted text, bracketed name,
// comparison operator, single separator, or word.
std::vector<Token> zerlegen(const QString& jet) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = jet.size();
    while (i < n) {
        const QChar c = jet[i];
        if (c.isSpace()) {
            qsizetype j = i;
            while (j < n && jet[j].isSpace()) {
                ++j;
            }
            tokens.push_back({Token::Typ::Leer, jet.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('\'')) {
            QString wert;
            qsizetype j = i + 1;
            bool zu = false;
            while (j < n) {
                if (jet[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && jet[j + 1] == QLatin1Char('\'')) {
                        wert.append(QLatin1Char('\''));
                        j += 2;
                        continue;
                    }
                    zu = true;
                    ++j;
                    break;
                }
                wert.append(jet[j]);
                ++j;
            }
            if (!zu) {
                ablehnen(jet, QStringLiteral("Text ohne schließendes Hochkomma"));
            }
            tokens.push_back({Token::Typ::Text, wert});
            i = j;
        } else if (c == QLatin1Char('[')) {
            const qsizetype zu = jet.indexOf(QLatin1Char(']'), i + 1);
            if (zu < 0) {
                ablehnen(jet, QStringLiteral("Name ohne schließende Klammer"));
            }
            tokens.push_back({Token::Typ::Klammername, jet.mid(i + 1, zu - i - 1)});
            i = zu + 1;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            qsizetype j = i + 1;
            if (j < n && (jet[j] == QLatin1Char('=') ||
                          (c == QLatin1Char('<') && jet[j] == QLatin1Char('>')))) {
                ++j;
            }
            tokens.push_back({Token::Typ::Zeichen, jet.mid(i, j - i)});
            i = j;
        } else if (!istWortzeichen(c)) {
            tokens.push_back({Token::Typ::Zeichen, QString(c)});
            ++i;
        } else {
            qsizetype j = i;
            while (j < n && istWortzeichen(jet[j])) {
                ++j;
            }
            // Jet reads a number run straight into a keyword ("=1OR Stufe") as the number and
            // the keyword; the exam compiler's statements are written that way.
            static const QRegularExpression kZahlDannWort(
                QStringLiteral("^([0-9]+)(OR|AND)$"), QRegularExpression::CaseInsensitiveOption);
            const QString wort = jet.mid(i, j - i);
            const auto zw = kZahlDannWort.match(wort);
            // "1OR" yields the word 1, a blank and the word OR; the inserted blank keeps them
            // apart in the SQLite text.
            if (zw.hasMatch()) {
                tokens.push_back({Token::Typ::Wort, zw.captured(1)});
                tokens.push_back({Token::Typ::Leer, QStringLiteral(" ")});
                tokens.push_back({Token::Typ::Wort, zw.captured(2)});
            } else {
                tokens.push_back({Token::Typ::Wort, wort});
            }
            i = j;
        }
    }
    return tokens;
}

// Asks SQLite's own keyword list, so every word SQLite reserves is caught, not only the ones this
// file names.
bool istSqliteSchluesselwort(const QString& wort) {
    const QByteArray u = wort.toUtf8();
    return sqlite3_keyword_check(u.constData(), static_cast<int>(u.size())) != 0;
}

// The keywords a Jet statement may use. Any other SQLite keyword (DELETE, INSERT, JOIN and so on)
// refuses the statement in uebersetzeTokens.
const QSet<QString>& erlaubteSchluesselwoerter() {
    static const QSet<QString> kErlaubt = {
        QStringLiteral("SELECT"), QStringLiteral("DISTINCT"), QStringLiteral("FROM"),
        QStringLiteral("WHERE"),  QStringLiteral("AND"),      QStringLiteral("OR"),
        QStringLiteral("NOT"),    QStringLiteral("ORDER"),    QStringLiteral("BY"),
        QStringLiteral("AS"),     QStringLiteral("UNION"),    QStringLiteral("UPDATE"),
        QStringLiteral("SET"),    QStringLiteral("DROP"),     QStringLiteral("TABLE"),
        QStringLiteral("ASC"),    QStringLiteral("DESC"),     QStringLiteral("IS"),
        QStringLiteral("NULL"),   QStringLiteral("ALL"),      QStringLiteral("TRUE"),
        QStringLiteral("FALSE"),  QStringLiteral("LIKE")};
    return kErlaubt;
}

// ASCII letters, digits, underscore and hyphen, with no hyphen first: "01" and "Stru-4-1" pass,
// while "-x" or a name with blanks fails.
bool istGueltigerTabellenname(const QString& t) {
    static const QRegularExpression kMuster(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_\\-]*$"));
    return kMuster.match(t).hasMatch();
}

// Letters here are Unicode letters, so field names with umlauts pass; a word holding '.' or '-'
// does not.
bool istBezeichner(const QString& w) {
    static const QRegularExpression kMuster(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]*$"));
    return kMuster.match(w).hasMatch();
}

// Only unsigned decimals: "3" and "3.5" pass, while ".5", "-1" and "1e3" do not and are then
// refused as unknown expressions.
bool istZahl(const QString& w) {
    static const QRegularExpression kMuster(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return kMuster.match(w).hasMatch();
}

// Translates the token run of one SELECT, UPDATE or DROP statement (no INTO).
struct Ergebnis {
    // The SQLite text, built up token by token.
    QString sql;
    // Every name that directly follows FROM, UPDATE or TABLE, in order, with repeats kept;
    // uebersetzen counts them to check each statement.
    QStringList tabellen;
    bool union_ = false;
    bool distinct = false;
};

// Walks the tokens once, copying blanks, quoting literals and names for SQLite, and checking each
// word. vorher is cleared by every other non-blank token, so only the name directly after FROM,
// UPDATE or TABLE counts as a table.
Ergebnis uebersetzeTokens(const QString& jet, const std::vector<Token>& tokens) {
    Ergebnis e;
    QString vorher;  // last significant word, upper case
    for (const Token& t : tokens) {
        switch (t.typ) {
            case Token::Typ::Leer:
                e.sql += t.text;
                continue;
            case Token::Typ::Text:
                e.sql += textLiteral(t.text);
                vorher.clear();
                continue;
            case Token::Typ::Klammername:
                if (vorher == QLatin1String("FROM") || vorher == QLatin1String("UPDATE") ||
                    vorher == QLatin1String("TABLE")) {
                    e.tabellen << t.text;
                }
                e.sql += name(t.text);
                vorher.clear();
                continue;
            case Token::Typ::Zeichen:
                // ';' could start a second statement, and '"' an SQLite-quoted name that passed no
                // check here, so both refuse the statement.
                if (t.text == QLatin1String(";") || t.text == QLatin1String("\"")) {
                    ablehnen(jet, QStringLiteral("unerlaubtes Zeichen %1").arg(t.text));
                }
                e.sql += t.text;
                vorher.clear();
                continue;
            case Token::Typ::Wort:
                break;
        }
        const QString gross = t.text.toUpper();
        // Table names are checked, recorded and double-quoted, so 01 becomes "01" and SQLite reads
        // it as a name, not as a number.
        if (vorher == QLatin1String("FROM") || vorher == QLatin1String("UPDATE") ||
            vorher == QLatin1String("TABLE")) {
            if (!istGueltigerTabellenname(t.text)) {
                ablehnen(jet, QStringLiteral("ungültiger Tabellenname %1").arg(t.text));
            }
            e.tabellen << t.text;
            e.sql += name(t.text);
            vorher.clear();
            continue;
        }
        // Jet's truth values reach SQLite as the integers 1 and 0.
        if (gross == QLatin1String("TRUE") || gross == QLatin1String("FALSE")) {
            e.sql += gross == QLatin1String("TRUE") ? QStringLiteral("1") : QStringLiteral("0");
            vorher.clear();
            continue;
        }
        if (istZahl(t.text)) {
            e.sql += t.text;
            vorher.clear();
            continue;
        }
        if (!istBezeichner(t.text)) {
            ablehnen(jet, QStringLiteral("unbekannter Ausdruck %1").arg(t.text));
        }
        // Allowed keywords are written in upper case and remembered in vorher. A field whose name
        // is some other SQLite keyword refuses the statement. Plain identifiers are copied as
        // written.
        if (istSqliteSchluesselwort(t.text)) {
            if (!erlaubteSchluesselwoerter().contains(gross)) {
                ablehnen(jet, QStringLiteral("nicht unterstützt: %1").arg(t.text));
            }
            if (gross == QLatin1String("UNION")) {
                e.union_ = true;
            }
            if (gross == QLatin1String("DISTINCT")) {
                e.distinct = true;
            }
            e.sql += gross;
            vorher = gross;
            continue;
        }
        e.sql += t.text;
        vorher.clear();
    }
    return e;
}

// An UPDATE of every row to constant values ("UPDATE 01 SET mark = 0, Antwortmerker='1'")
// touches only the rows that differ. SQLite rewrites a whole row, question text included, for
// every row it updates, so at the start of every learning run the unchanged rows would be
// written again for nothing. The rows are found by their ids in a subquery: that one may read
// an index holding the assigned fields ("merker"), where the UPDATE itself would read every
// row with its question text. The result in the table is the same.
struct NurGeaenderte {
    // The statement to run, narrowed by WHERE rowid IN when the rewrite applies.
    QString sql;
    QString vorpruefung;  // empty when the statement was left as it is
};

// Works on already translated SQL, so the table name must stand double-quoted. "UPDATE "01" SET
// mark = 0, A='1'" gets "WHERE rowid IN (SELECT rowid FROM "01" WHERE mark IS NOT 0 OR A IS NOT
// '1')". IS NOT also picks rows holding NULL, where <> would yield NULL and skip them.
NurGeaenderte nurGeaenderteZeilen(const QString& sql) {
    static const QRegularExpression kGanz(
        QStringLiteral("^(\\s*UPDATE\\s+(\"(?:[^\"]|\"\")+\")\\s+SET\\s+)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kZuweisung(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*|\"(?:[^\"]|\"\")+\")\\s*=\\s*"
                       "([0-9]+(?:\\.[0-9]+)?|'(?:[^']|'')*')\\s*$"));
    const auto m = kGanz.match(sql);
    if (!m.hasMatch()) {
        return {sql, {}};
    }
    // The assignments; a comma inside a text literal is no separator.
    QStringList stuecke;
    QString stueck;
    bool imText = false;
    // A doubled quote toggles the flag twice and so leaves it unchanged; in 'a''b,c' the comma
    // stays inside the text.
    for (const QChar c : m.captured(3)) {
        if (c == QLatin1Char('\'')) {
            imText = !imText;
        }
        if (c == QLatin1Char(',') && !imText) {
            stuecke << stueck;
            stueck.clear();
        } else {
            stueck += c;
        }
    }
    stuecke << stueck;
    QStringList anders;
    // Every piece must be a field set to a number or a text literal. A WHERE clause lands in the
    // last piece and fails the match, like any expression, and then nothing is rewritten.
    for (const QString& z : stuecke) {
        const auto zm = kZuweisung.match(z);
        if (!zm.hasMatch()) {
            return {sql, {}};  // a WHERE or an expression: left as it is
        }
        anders << zm.captured(1) + QStringLiteral(" IS NOT ") + zm.captured(2);
    }
    const QString bedingung = QStringLiteral(" WHERE ") + anders.join(QStringLiteral(" OR "));
    return {
        sql + QStringLiteral(" WHERE rowid IN (SELECT rowid FROM ") + m.captured(2) + bedingung +
            QLatin1Char(')'),
        QStringLiteral("SELECT 1 FROM ") + m.captured(2) + bedingung + QStringLiteral(" LIMIT 1")};
}

// The first `anzahl` non-blank tokens joined by single blanks, words upper-cased: "select   *"
// gives "SELECT *", whatever its spacing and case.
QString ersteWoerter(const std::vector<Token>& tokens, int anzahl) {
    QStringList w;
    for (const Token& t : tokens) {
        if (t.typ == Token::Typ::Leer) {
            continue;
        }
        w << (t.typ == Token::Typ::Wort ? t.text.toUpper() : t.text);
        if (w.size() == anzahl) {
            break;
        }
    }
    return w.join(QLatin1Char(' '));
}

}  // namespace

// Doubles each quote and wraps the text in quotes: O'Neil becomes 'O''Neil'.
QString textLiteral(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Doubles each double quote and wraps the name in them, so any name reaches SQLite as an
// identifier.
QString name(const QString& bezeichner) {
    QString s = bezeichner;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Trimmed, so a table name with blanks around it still counts; a SELECT statement fails because of
// its inner blanks.
bool istTabellenname(const QString& quelle) {
    return istGueltigerTabellenname(quelle.trimmed());
}

// SELECT * INTO is handled first: it is rewritten to a plain SELECT * and translated by a
// recursive call. Every other statement is split into tokens once, and its first two words decide
// its kind.
Anweisung uebersetzen(const QString& jet) {
    Anweisung a;
    const QString text = jet.trimmed();

    // SELECT ... INTO <path>\<file>.<table> FROM ...: the target may hold blanks, so it runs
    // from INTO up to the last " FROM " of the statement.
    static const QRegularExpression kInto(
        QStringLiteral("^(SELECT\\s+\\*\\s+)INTO\\s+(.+)\\s+(FROM\\s.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto into = kInto.match(text);
    if (into.hasMatch()) {
        QString ziel = into.captured(2).trimmed();
        // With backslashes turned into slashes, the last '/' ends the folder and the last '.'
        // starts the table: "pr\vorlage.01" gives table 01 and file pr/vorlage.mdb.
        ziel.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const qsizetype punkt = ziel.lastIndexOf(QLatin1Char('.'));
        const qsizetype strich = ziel.lastIndexOf(QLatin1Char('/'));
        // Refuses a target with no dot (punkt -1 is never above strich + 1), a dot that begins the
        // file name, or a dot at the very end.
        if (punkt <= strich + 1 || punkt == ziel.size() - 1) {
            ablehnen(jet, QStringLiteral("Ziel ohne Tabelle"));
        }
        a.zielTabelle = ziel.mid(punkt + 1);
        if (!istGueltigerTabellenname(a.zielTabelle)) {
            ablehnen(jet, QStringLiteral("ungültiger Tabellenname %1").arg(a.zielTabelle));
        }
        // The target file is the working copy of the exam template beside the named stem.
        a.zielDatei = ziel.left(punkt) + QStringLiteral(".mdb");
        const Anweisung quelle = uebersetzen(into.captured(1) + into.captured(3));
        // An empty schluesselSql means the source was not SELECT * from exactly one table without
        // UNION.
        if (quelle.art != Anweisung::Art::Abfrage || quelle.schluesselSql.isEmpty()) {
            ablehnen(jet, QStringLiteral("SELECT INTO nur aus einer Tabelle"));
        }
        a.art = Anweisung::Art::SelectInto;
        a.sql = quelle.sql;
        a.tabelle = quelle.tabelle;
        return a;
    }

    const std::vector<Token> tokens = zerlegen(text);
    const QString anfang = ersteWoerter(tokens, 2);
    const Ergebnis e = uebersetzeTokens(jet, tokens);
    // startsWith also takes "SELECT DISTINCT" and any other select list; only the exact "SELECT *"
    // gets the key query below.
    if (anfang.startsWith(QLatin1String("SELECT"))) {
        a.art = Anweisung::Art::Abfrage;
        if (e.tabellen.isEmpty()) {
            ablehnen(jet, QStringLiteral("keine Tabelle"));
        }
        a.sql = e.sql;
        // The key query is the same statement listing rowid in place of *: SELECT * FROM "01"
        // WHERE … becomes SELECT rowid FROM "01" WHERE ….
        if (anfang == QLatin1String("SELECT *") && e.tabellen.size() == 1 && !e.union_) {
            a.tabelle = e.tabellen.first();
            static const QRegularExpression kStern(QStringLiteral("^\\s*SELECT\\s+\\*"),
                                                   QRegularExpression::CaseInsensitiveOption);
            a.schluesselSql = QString(a.sql).replace(kStern, QStringLiteral("SELECT rowid"));
        }
    } else if (anfang.startsWith(QLatin1String("UPDATE"))) {
        // Exactly one table: a subquery with its own FROM adds a second name and is refused.
        if (e.tabellen.size() != 1) {
            ablehnen(jet, QStringLiteral("UPDATE ohne Tabelle"));
        }
        a.art = Anweisung::Art::Aenderung;
        const NurGeaenderte n = nurGeaenderteZeilen(e.sql);
        a.sql = n.sql;
        a.vorpruefungSql = n.vorpruefung;
        a.tabelle = e.tabellen.first();
    } else if (anfang == QLatin1String("DROP TABLE")) {
        if (e.tabellen.size() != 1) {
            ablehnen(jet, QStringLiteral("DROP TABLE ohne Tabelle"));
        }
        a.art = Anweisung::Art::DropTable;
        a.sql = e.sql;
        a.tabelle = e.tabellen.first();
    } else {
        ablehnen(jet, QStringLiteral("unbekannte Anweisung"));
    }
    return a;
}

// Accepts only a single comparison of a bracketed field with a text literal: "[Gebiet1] >= '3'"
// gives field Gebiet1, operator >= and value 3. Anything else throws.
Kriterium kriterium(const QString& text) {
    static const QRegularExpression kMuster(
        QStringLiteral("^\\s*\\[([^\\]]+)\\]\\s*(<>|>=|<=|=|<|>)\\s*'((?:[^']|'')*)'\\s*$"));
    const auto m = kMuster.match(text);
    if (!m.hasMatch()) {
        throw Fehler(QStringLiteral("Das Suchkriterium wird nicht unterstützt: %1").arg(text));
    }
    QString wert = m.captured(3);
    // Doubled quotes in the value collapse to one, as in the Text tokens above.
    wert.replace(QStringLiteral("''"), QStringLiteral("'"));
    return {m.captured(1), m.captured(2), wert};
}

}  // namespace JetSql
