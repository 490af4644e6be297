// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Aufgabenquelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>
#include <functional>

#include "db/Database.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "db/JetSql.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Verschluesselung.h"

namespace {

// Keys of the basic-data rows (1-based); rows 2..13 are the two threshold arrays.
struct Grundzeile {
    // 1-based row in the basic-data table; grunddatenBauen stores the value at index zeile - 1 and
    // grunddatenAuslesen reads it back from the same index.
    int zeile;
    // Key of the row's value inside the source's "grunddaten" object, used both when building and
    // when reading out, so a read-out file can be built again unchanged.
    const char* schluessel;
};
// Covers row 1 and rows 14 to 33, one key each; rows 2 to 13 are left out because they come from
// the two six-value arrays "notengrenze" and "notengrenze2". Row 15 ("typ") is carried as plain
// text like the others.
constexpr std::array<Grundzeile, 21> kGrundzeilen = {{
    {1, "fach"},      {14, "titel"},      {15, "typ"},          {16, "kennung2"},
    {17, "cdbilder"}, {18, "pfadbilder"}, {19, "cdton"},        {20, "pfadton"},
    {21, "cdvideo"},  {22, "pfadvideo"},  {23, "cdanimation"},  {24, "pfadanimation"},
    {25, "cdhtml"},   {26, "pfadhtml"},   {27, "pfaddateien"},  {28, "anrede"},
    {29, "name"},     {30, "vorname"},    {31, "geburtsdatum"}, {32, "zeile32"},
    {33, "zeile33"},
}};

// Rows of the access table: 17 holds the scrambled access text, 19 the database type and 20 the
// last grade, the last two as plain text, which is how datenbanktypLesen parses row 19 with
// ganzeZahl.
constexpr int kZeileZugang = 17;
constexpr int kZeileTyp = 19;
constexpr int kZeileLetzteNote = 20;

// Message "wo: was", where wo is the JSON path being read, such as "themen[2].teilgebiete[0]", so
// the user can find the bad entry in the source file.
[[noreturn]] void fehler(const QString& wo, const QString& was) {
    throw Fehler(QStringLiteral("%1: %2").arg(wo, was));
}

// Accepts a string, a number, an array of strings (joined with line breaks) or null/missing (empty
// text); a bool or an object throws. A JSON number 3 gives "3", so a row such as the database type
// can be written as a number or as text.
QString textVon(const QJsonValue& v, const QString& wo) {
    if (v.isString()) {
        return v.toString();
    }
    if (v.isDouble()) {
        // 15 significant digits keep short decimals short: 0.1 gives "0.1", not its full binary
        // expansion.
        return QString::number(v.toDouble(), 'g', 15);
    }
    if (v.isArray()) {  // a long text may be given line by line
        QStringList zeilen;
        for (const QJsonValue& z : v.toArray()) {
            if (!z.isString()) {
                fehler(wo, QStringLiteral("Zeilen müssen Texte sein"));
            }
            zeilen << z.toString();
        }
        return zeilen.join(QLatin1Char('\n'));
    }
    // A missing key reads as undefined and so as empty text, which lets every optional entry go
    // through this function without a separate presence check.
    if (v.isNull() || v.isUndefined()) {
        return QString();
    }
    // fehler never returns, so no value needs to follow.
    fehler(wo, QStringLiteral("Text erwartet"));
}

// Plain text of a number as stored in text rows; a whole number is given back as such.
QJsonValue zahlOderText(const QString& text) {
    // Turns text back into a number only when the round trip is exact: "7" becomes 7, but "07",
    // "+7" and "" stay text, so building the file again from the output writes the very same text.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok && QString::number(n) == text) {
        return n;
    }
    return text;
}

// Overwrites one field of the row at 1-based position zeile; it adds no row, so the table must
// already hold that many rows. Each call opens its own recordset.
void zeileSetzen(Database& db, const QString& tabelle, const QString& feld, int zeile,
                 const QString& wert) {
    auto rs = db.oeffneRecordset(tabelle, Database::Art::Dynaset);
    rs->moveTo(zeile - 1);
    rs->edit();
    rs->setFeld(feld, wert);
    rs->update();
}

// Fills a full array of rows first, checks every key, and only then writes, so a bad entry is
// reported before any row is touched.
void grunddatenBauen(Database& db, const QJsonObject& g) {
    std::array<QString, Schema::kGrunddatenZeilen> zeilen{};
    for (const Grundzeile& z : kGrundzeilen) {
        zeilen[static_cast<std::size_t>(z.zeile - 1)] =
            textVon(g.value(QLatin1String(z.schluessel)),
                    QStringLiteral("grunddaten.%1").arg(QLatin1String(z.schluessel)));
    }
    // notengrenze fills rows 2 to 7 (indices 1 to 6), notengrenze2 rows 8 to 13.
    for (const auto& [schluessel, erste] :
         {std::pair{"notengrenze", 2}, std::pair{"notengrenze2", 8}}) {
        const QJsonValue v = g.value(QLatin1String(schluessel));
        // An absent array leaves its six rows empty; a present one must have exactly six values.
        if (v.isUndefined()) {
            continue;
        }
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 6) {
            fehler(QStringLiteral("grunddaten.%1").arg(QLatin1String(schluessel)),
                   QStringLiteral("sechs Werte erwartet"));
        }
        for (int k = 0; k < 6; ++k) {
            zeilen[static_cast<std::size_t>(erste - 1 + k)] =
                textVon(a[k], QStringLiteral("grunddaten.%1").arg(QLatin1String(schluessel)));
        }
    }
    // Any key that is neither a row key nor one of the two arrays is refused, so a misspelt key is
    // not silently dropped.
    for (auto it = g.begin(); it != g.end(); ++it) {
        bool bekannt =
            it.key() == QLatin1String("notengrenze") || it.key() == QLatin1String("notengrenze2");
        for (const Grundzeile& z : kGrundzeilen) {
            bekannt = bekannt || it.key() == QLatin1String(z.schluessel);
        }
        if (!bekannt) {
            fehler(QStringLiteral("grunddaten"),
                   QStringLiteral("unbekannter Eintrag %1").arg(it.key()));
        }
    }
    // Rows are edited in place from the first on; no row is added here.
    auto rs = db.oeffneRecordset(Schema::kGrunddaten, Database::Art::Dynaset);
    rs->moveFirst();
    for (const QString& z : zeilen) {
        rs->edit();
        // An empty value is stored as null rather than as the scrambled form of an empty text.
        rs->setFeld(Schema::kGrunddatenfeld, z.isEmpty() ? QString() : f_verschluesseln(z));
        rs->update();
        rs->moveNext();
    }
}

// Names go into fixed slots i, j, k first; the table then gets all 1000 rows, each repeating its
// main and sub area names.
void themenBauen(Database& db, const QJsonArray& themen) {
    // Every one of the 1000 slots gets a row; unused slots carry "*" so that no empty node
    // appears in the topic tree.
    std::array<QString, 10> h;
    std::array<std::array<QString, 10>, 10> t;
    std::array<std::array<std::array<QString, 10>, 10>, 10> u;
    h.fill(QStringLiteral("*"));
    for (auto& x : t) {
        x.fill(QStringLiteral("*"));
    }
    for (auto& x : u) {
        for (auto& y : x) {
            y.fill(QStringLiteral("*"));
        }
    }
    // "nr" picks the slot; without it the entry's position is used, so the second entry with no nr
    // lands in slot 1. toInt also falls back to the position when nr is not a whole number.
    const auto nummer = [](const QJsonObject& o, int vorgabe, const QString& wo) {
        const int n = o.value(QLatin1String("nr")).toInt(vorgabe);
        if (n < 0 || n > 9) {
            fehler(wo, QStringLiteral("nr muss 0 bis 9 sein"));
        }
        return n;
    };
    // Each level holds ten slots, so more than ten entries cannot fit.
    if (themen.size() > 10) {
        fehler(QStringLiteral("themen"), QStringLiteral("höchstens 10 Hauptgebiete"));
    }
    for (int a = 0; a < themen.size(); ++a) {
        const QString wo = QStringLiteral("themen[%1]").arg(a);
        // Two entries with the same nr write to the same slot; the later name wins.
        const QJsonObject ho = themen[a].toObject();
        const int i = nummer(ho, a, wo);
        h[i] = textVon(ho.value(QLatin1String("name")), wo);
        const QJsonArray teile = ho.value(QLatin1String("teilgebiete")).toArray();
        if (teile.size() > 10) {
            fehler(wo, QStringLiteral("höchstens 10 Teilgebiete"));
        }
        for (int b = 0; b < teile.size(); ++b) {
            const QString wo2 = QStringLiteral("%1.teilgebiete[%2]").arg(wo).arg(b);
            const QJsonObject to = teile[b].toObject();
            const int j = nummer(to, b, wo2);
            t[i][j] = textVon(to.value(QLatin1String("name")), wo2);
            const QJsonArray unter = to.value(QLatin1String("themen")).toArray();
            if (unter.size() > 10) {
                fehler(wo2, QStringLiteral("höchstens 10 Themen"));
            }
            // Topics carry no nr: their position in the array is their slot, which is why
            // themenAuslesen writes "*" fillers up to the last used one.
            for (int c = 0; c < unter.size(); ++c) {
                u[i][j][c] = textVon(unter[c], QStringLiteral("%1.themen[%2]").arg(wo2).arg(c));
            }
        }
    }
    // Rows are added with i outermost and k innermost, so they follow slot order 000 to 999.
    auto rs = db.oeffneRecordset(Schema::kThemen, Database::Art::Dynaset);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            for (int k = 0; k < 10; ++k) {
                rs->addNew();
                rs->setFeld(Schema::kThemaI, i);
                rs->setFeld(Schema::kThemaJ, j);
                rs->setFeld(Schema::kThemaK, k);
                rs->setFeld(Schema::kHauptname, f_verschluesseln(h[i]));
                rs->setFeld(Schema::kTeilname, f_verschluesseln(t[i][j]));
                rs->setFeld(Schema::kUntername, f_verschluesseln(u[i][j][k]));
                rs->update();
            }
        }
    }
}

// Value every new task starts with; aufgabenAuslesen leaves it out so that a rebuild sets it
// again.
const QString kAntwortmerker = QStringLiteral("Antwortmerker");
const QString kAntwortmerkerNeu = QStringLiteral("1");

// Field names match the schema without regard to case and are stored under the schema's spelling;
// each value is checked against the field's type before it is set.
void aufgabenBauen(Database& db, const QJsonArray& aufgaben) {
    QHash<QString, Schema::Feld> felder;
    for (const Schema::Feld& f : Schema::aufgabenfelder()) {
        felder.insert(f.name.toLower(), f);
    }
    auto rs = db.oeffneRecordset(Schema::kAufgaben, Database::Art::Dynaset);
    for (int n = 0; n < aufgaben.size(); ++n) {
        const QJsonObject a = aufgaben[n].toObject();
        // The label is built before the object check; for a non-object entry toObject gives an
        // empty object, so the label then carries empty text.
        const QString wo = QStringLiteral("aufgaben[%1] (%2)")
                               .arg(n)
                               .arg(a.value(QLatin1String("freieantwort")).toString());
        if (!aufgaben[n].isObject()) {
            fehler(wo, QStringLiteral("Objekt erwartet"));
        }
        rs->addNew();
        // A new task holds the answer marker a learning run starts with, so the first run on a
        // new database has no row to reset.
        rs->setFeld(kAntwortmerker, kAntwortmerkerNeu);
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto f = felder.constFind(it.key().toLower());
            if (f == felder.constEnd()) {
                fehler(wo, QStringLiteral("unbekanntes Feld %1").arg(it.key()));
            }
            const QJsonValue v = it.value();
            switch (f->typ) {
                case Schema::Feldtyp::Text:
                    // A text field also takes an array of lines, joined as in textVon, and null,
                    // which is stored as a database null.
                    if (!v.isString() && !v.isArray() && !v.isNull()) {
                        fehler(wo, QStringLiteral("%1 muss ein Text sein").arg(f->name));
                    }
                    rs->setFeld(f->name, v.isNull() ? QVariant() : QVariant(textVon(v, wo)));
                    break;
                case Schema::Feldtyp::JaNein:
                    if (!v.isBool()) {
                        fehler(wo, QStringLiteral("%1 muss true oder false sein").arg(f->name));
                    }
                    // Yes/no values are stored as 1 or 0.
                    rs->setFeld(f->name, v.toBool() ? 1 : 0);
                    break;
                case Schema::Feldtyp::Ganzzahl:
                    // toInteger gives 0 for a non-whole number, so 3.0 passes while 3.5 compares
                    // 3.5 with 0 and is refused.
                    if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInteger())) {
                        fehler(wo, QStringLiteral("%1 muss eine ganze Zahl sein").arg(f->name));
                    }
                    rs->setFeld(f->name, v.toInteger());
                    break;
                case Schema::Feldtyp::Zahl:
                    if (!v.isDouble()) {
                        fehler(wo, QStringLiteral("%1 muss eine Zahl sein").arg(f->name));
                    }
                    rs->setFeld(f->name, v.toDouble());
                    break;
            }
        }
        // Grundtyp is required: a missing key is undefined and fails isDouble, and toInt(-1) turns
        // 2.5 into -1, which fails the range.
        const QJsonValue typ = a.value(QLatin1String("Grundtyp"));
        if (!typ.isDouble() || typ.toInt(-1) < 0 || typ.toInt(-1) > 5) {
            fehler(wo, QStringLiteral("Grundtyp muss 0 bis 5 sein"));
        }
        // The row is stored only after all of its fields and the Grundtyp check have passed.
        rs->update();
    }
}

// Reverse of grunddatenBauen: rows are unscrambled, and empty rows are left out, since a missing
// key is built back as an empty row.
QJsonObject grunddatenAuslesen(Database& db) {
    QJsonObject g;
    auto rs = db.oeffneRecordset(Schema::kGrunddaten, Database::Art::Snapshot);
    std::array<QString, Schema::kGrunddatenZeilen> zeilen{};
    int z = 0;
    for (rs->moveFirst(); !rs->eof() && z < Schema::kGrunddatenZeilen; rs->moveNext(), ++z) {
        zeilen[static_cast<std::size_t>(z)] = f_entschluesseln(rs->text(Schema::kGrunddatenfeld));
    }
    for (const Grundzeile& gz : kGrundzeilen) {
        const QString& t = zeilen[static_cast<std::size_t>(gz.zeile - 1)];
        if (!t.isEmpty()) {
            g.insert(QLatin1String(gz.schluessel), t);
        }
    }
    for (const auto& [schluessel, erste] :
         {std::pair{"notengrenze", 2}, std::pair{"notengrenze2", 8}}) {
        QJsonArray a;
        bool leer = true;
        for (int k = 0; k < 6; ++k) {
            const QString& t = zeilen[static_cast<std::size_t>(erste - 1 + k)];
            leer = leer && t.isEmpty();
            // Each threshold goes through zahlOderText, so "5" becomes 5 and an empty row an empty
            // text.
            a.append(zahlOderText(t));
        }
        // The array is left out only when all six values are empty.
        if (!leer) {
            g.insert(QLatin1String(schluessel), a);
        }
    }
    return g;
}

QJsonArray themenAuslesen(Database& db) {
    std::array<QString, 10> h;
    std::array<std::array<QString, 10>, 10> t;
    std::array<std::array<std::array<QString, 10>, 10>, 10> u;
    auto rs = db.oeffneRecordset(Schema::kThemen, Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const int i = rs->feld(Schema::kThemaI).toInt();
        const int j = rs->feld(Schema::kThemaJ).toInt();
        const int k = rs->feld(Schema::kThemaK).toInt();
        if (i < 0 || i > 9 || j < 0 || j > 9 || k < 0 || k > 9) {
            throw Fehler(QStringLiteral("Ungültiger Themenindex in %1").arg(Schema::kThemen));
        }
        h[i] = f_entschluesseln(rs->text(Schema::kHauptname));
        t[i][j] = f_entschluesseln(rs->text(Schema::kTeilname));
        u[i][j][k] = f_entschluesseln(rs->text(Schema::kUntername));
    }
    const auto benutzt = [](const QString& s) { return !s.startsWith(QLatin1Char('*')); };
    QJsonArray themen;
    for (int i = 0; i < 10; ++i) {
        if (!benutzt(h[i])) {
            continue;
        }
        QJsonArray teile;
        for (int j = 0; j < 10; ++j) {
            if (!benutzt(t[i][j])) {
                continue;
            }
            QJsonArray unter;
            // Topics are written up to the last used slot, with "*" fillers before it kept,
            // because on building their position is their slot: used slots 0 and 3 give four
            // entries.
            int letzte = -1;
            for (int k = 0; k < 10; ++k) {
                if (benutzt(u[i][j][k])) {
                    letzte = k;
                }
            }
            for (int k = 0; k <= letzte; ++k) {
                unter.append(u[i][j][k]);
            }
            // Areas carry their nr explicitly, since skipped unused slots would otherwise shift
            // the position that building falls back to.
            teile.append(QJsonObject{{QStringLiteral("nr"), j},
                                     {QStringLiteral("name"), t[i][j]},
                                     {QStringLiteral("themen"), unter}});
        }
        themen.append(QJsonObject{{QStringLiteral("nr"), i},
                                  {QStringLiteral("name"), h[i]},
                                  {QStringLiteral("teilgebiete"), teile}});
    }
    return themen;
}

// Leaves out whatever building would restore by itself: nulls, the new-task marker, false, and
// zero numbers.
QJsonArray aufgabenAuslesen(Database& db) {
    QJsonArray aufgaben;
    auto rs = db.oeffneRecordset(QStringLiteral("SELECT * FROM 01"), Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        QJsonObject a;
        for (const Schema::Feld& f : Schema::aufgabenfelder()) {
            const QVariant v = rs->feld(f.name);
            if (v.isNull() || (f.name == kAntwortmerker && v.toString() == kAntwortmerkerNeu)) {
                continue;
            }
            switch (f.typ) {
                case Schema::Feldtyp::Text:
                    a.insert(f.name, v.toString());
                    break;
                case Schema::Feldtyp::JaNein:
                    if (v.toLongLong() != 0) {
                        a.insert(f.name, true);
                    }
                    break;
                case Schema::Feldtyp::Ganzzahl:
                    // Grundtyp is kept even when 0, because aufgabenBauen refuses a task without
                    // it.
                    if (v.toLongLong() != 0 || f.name == QLatin1String("Grundtyp")) {
                        a.insert(f.name, v.toLongLong());
                    }
                    break;
                case Schema::Feldtyp::Zahl:
                    if (v.toDouble() != 0.0) {
                        a.insert(f.name, v.toDouble());
                    }
                    break;
            }
        }
        aufgaben.append(a);
    }
    return aufgaben;
}

// Builds a new database beside the target and renames it over the target only when it is
// complete, so a failure leaves an earlier file as it was.
void neueDatei(const QString& ziel, const std::function<void(Database&)>& fuellen) {
    // A missing folder is reported here with its own message before any temporary file is made.
    const QFileInfo zielInfo(ziel);
    if (!zielInfo.absoluteDir().exists()) {
        throw Fehler(QStringLiteral("Der Ordner %1 existiert nicht.")
                         .arg(QDir::toNativeSeparators(zielInfo.absolutePath())));
    }
    // The connection to the temporary file is destroyed when the lambda ends, so it is closed
    // before control returns to f_dateiErsetzen.
    f_dateiErsetzen(zielInfo.absoluteFilePath(), [&](const QString& temp) {
        auto db = Database::anlegen(temp);
        fuellen(*db);
    });
}

}  // namespace

// Reads a source file whose top level must be a JSON object; a syntax error names the file and the
// line.
QJsonObject f_jsonLesen(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        throw Fehler(QStringLiteral("Die Datei %1 kann nicht gelesen werden.")
                         .arg(QDir::toNativeSeparators(datei)));
    }
    const QByteArray inhalt = f.readAll();
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(inhalt, &pe);
    if (pe.error != QJsonParseError::NoError) {
        const QByteArray vorher = inhalt.left(pe.offset);
        const int zeile = static_cast<int>(vorher.count('\n')) + 1;
        throw Fehler(QStringLiteral("%1, Zeile %2: %3")
                         .arg(QDir::toNativeSeparators(datei))
                         .arg(zeile)
                         .arg(pe.errorString()));
    }
    if (!doc.isObject()) {
        throw Fehler(QStringLiteral("%1: ein JSON-Objekt wird erwartet.")
                         .arg(QDir::toNativeSeparators(datei)));
    }
    return doc.object();
}

// Top-level keys are checked before any file is made; "format" is accepted but not read here.
void f_datenbankBauen(const QJsonObject& quelle, const QString& ziel) {
    for (auto it = quelle.begin(); it != quelle.end(); ++it) {
        static const QStringList kBekannt = {
            QStringLiteral("format"), QStringLiteral("datenbanktyp"), QStringLiteral("letztenote"),
            QStringLiteral("zugang"), QStringLiteral("historie"),     QStringLiteral("grunddaten"),
            QStringLiteral("themen"), QStringLiteral("einheiten"),    QStringLiteral("aufgaben")};
        if (!kBekannt.contains(it.key())) {
            fehler(QStringLiteral("Quelle"),
                   QStringLiteral("unbekannter Eintrag %1").arg(it.key()));
        }
    }
    // Schema creation comes first; everything after it runs in one transaction inside the
    // temporary file.
    neueDatei(ziel, [&](Database& db) {
        Schema::aufgabendatenbankAnlegen(db);
        Transaktion t(db);
        grunddatenBauen(db, quelle.value(QLatin1String("grunddaten")).toObject());
        themenBauen(db, quelle.value(QLatin1String("themen")).toArray());
        auto einheiten = db.oeffneRecordset(Schema::kEinheiten, Database::Art::Dynaset);
        const QJsonArray gruppen = quelle.value(QLatin1String("einheiten")).toArray();
        // The limit of 255 unit groups matches the count at which f_themenbaum refuses a file.
        if (gruppen.size() > 255) {
            fehler(QStringLiteral("einheiten"), QStringLiteral("höchstens 255 Gruppen"));
        }
        for (int g = 0; g < gruppen.size(); ++g) {
            einheiten->addNew();
            einheiten->setFeld(
                Schema::kEinheitenfeld,
                f_verschluesseln(textVon(gruppen[g], QStringLiteral("einheiten[%1]").arg(g))));
            einheiten->update();
        }
        // Row 17 is stored scrambled; rows 19 and 20 stay plain text so they can be parsed as
        // numbers when opened.
        const auto zugangszeile = [&](int zeile, const char* schluessel, bool verschluesselt) {
            const QString wert =
                textVon(quelle.value(QLatin1String(schluessel)), QLatin1String(schluessel));
            zeileSetzen(db, Schema::kZugang, Schema::kZugangsfeld, zeile,
                        verschluesselt ? f_verschluesseln(wert) : wert);
        };
        zugangszeile(kZeileZugang, "zugang", true);
        zugangszeile(kZeileTyp, "datenbanktyp", false);
        zugangszeile(kZeileLetzteNote, "letztenote", false);
        // The history goes into a separate field of the first access row, and only when it is not
        // empty.
        const QString historie =
            textVon(quelle.value(QLatin1String("historie")), QStringLiteral("historie"));
        if (!historie.isEmpty()) {
            zeileSetzen(db, Schema::kZugang, Schema::kHistorienfeld, 1, f_verschluesseln(historie));
        }
        aufgabenBauen(db, quelle.value(QLatin1String("aufgaben")).toArray());
        // Confirmed only after every part has been written without a Fehler.
        t.bestaetigen();
    });
}

// Creates an empty exam template the same way, written beside the target and renamed over it when
// complete.
void f_pruefungsvorlageBauen(const QString& ziel) {
    neueDatei(ziel, [](Database& db) { Schema::pruefungsvorlageAnlegen(db); });
}

// Produces the object f_datenbankBauen takes, opening the file shared and read-only.
QJsonObject f_datenbankAuslesen(const QString& pfad) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    QJsonObject o;
    o.insert(QStringLiteral("format"), QStringLiteral("elvaris-aufgaben 1"));
    auto zugang = db->oeffneRecordset(Schema::kZugang, Database::Art::Snapshot);
    // Unlike zuZeile, a missing row gives empty text here instead of throwing.
    const auto zeile = [&](int z) {
        zugang->moveTo(z - 1);
        return zugang->eof() ? QString() : zugang->text(Schema::kZugangsfeld);
    };
    o.insert(QStringLiteral("zugang"), f_entschluesseln(zeile(kZeileZugang)));
    o.insert(QStringLiteral("datenbanktyp"), zahlOderText(zeile(kZeileTyp)));
    o.insert(QStringLiteral("letztenote"), zahlOderText(zeile(kZeileLetzteNote)));
    // The history is read from the first access row, where f_datenbankBauen writes it.
    zugang->moveFirst();
    if (!zugang->eof()) {
        const QString h = f_entschluesseln(zugang->text(Schema::kHistorienfeld));
        if (!h.isEmpty()) {
            o.insert(QStringLiteral("historie"), h);
        }
    }
    o.insert(QStringLiteral("grunddaten"), grunddatenAuslesen(*db));
    o.insert(QStringLiteral("themen"), themenAuslesen(*db));
    QJsonArray einheiten;
    auto rs = db->oeffneRecordset(Schema::kEinheiten, Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        einheiten.append(f_entschluesseln(rs->text(Schema::kEinheitenfeld)));
    }
    o.insert(QStringLiteral("einheiten"), einheiten);
    // Task fields are taken in the schema's order, regardless of the column order the query
    // returns.
    o.insert(QStringLiteral("aufgaben"), aufgabenAuslesen(*db));
    return o;
}
