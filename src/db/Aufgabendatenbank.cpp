// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Aufgabendatenbank.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <optional>

#include "db/Database.h"
#include "db/Fehler.h"
#include "db/JetSql.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Schemapruefung.h"
#include "db/Verschluesselung.h"
#include "ui/Zufall.h"

namespace {

// Text fields of stru-01 by 1-based row; rows 2..13 hold the thresholds, row 15 the type.
struct Textzeile {
    int zeile;
    QString Grunddaten::*wert;
    bool gelesen;  // written only when false: the data-disc folders come from the drive scan
};

const std::array<Textzeile, 18> kTextzeilen = {{
    {1, &Grunddaten::s_fach, true},
    {14, &Grunddaten::s_titel, true},
    {16, &Grunddaten::s_kennung2, true},
    {17, &Grunddaten::s_cdbilder, false},
    {18, &Grunddaten::s_pfadbilder, true},
    {19, &Grunddaten::s_cdton, false},
    {20, &Grunddaten::s_pfadton, true},
    {21, &Grunddaten::s_cdvideo, false},
    {22, &Grunddaten::s_pfadvideo, true},
    {23, &Grunddaten::s_cdanimation, false},
    {24, &Grunddaten::s_pfadanimation, true},
    {25, &Grunddaten::s_cdhtml, false},
    {26, &Grunddaten::s_pfadhtml, true},
    {27, &Grunddaten::s_pfaddateien, true},
    {28, &Grunddaten::s_anrede, true},
    {29, &Grunddaten::s_name, true},
    {30, &Grunddaten::s_vorname, true},
    {31, &Grunddaten::s_geburtsdatum, true},
}};

QString entschluesselt(const Recordset& rs, const QString& feld) {
    return f_entschluesseln(rs.text(feld));
}

int index09(const Recordset& rs, const QString& feld, const QString& pfad) {
    bool ok = false;
    const int i = rs.feld(feld).toString().toInt(&ok);
    if (!ok || i < 0 || i > 9) {
        throw Fehler(QStringLiteral("Ungültiger Themenindex %1 in der Tabelle %2 der Datenbank %3.")
                         .arg(rs.text(feld), Schema::kThemen, QDir::toNativeSeparators(pfad)));
    }
    return i;
}

// Moves a recordset to a 1-based row position; throws when the table is shorter.
void zuZeile(Recordset& rs, int zeile) {
    rs.moveTo(zeile - 1);
    if (rs.eof() || rs.bof()) {
        throw Fehler(QStringLiteral("Die Zeile %1 fehlt.").arg(zeile));
    }
}

// A failure of a procedure: its own message, the reason underneath.
[[noreturn]] void melden(const QString& meldung, const Fehler& grund) {
    throw Fehler(meldung + QLatin1Char('\n') + grund.text());
}

int ganzeZahl(const QString& text) {
    bool ok = false;
    const double d = QLocale(QLocale::German).toDouble(text.trimmed(), &ok);
    if (!ok) {
        throw Fehler(QStringLiteral("Keine Zahl: %1").arg(text));
    }
    return static_cast<int>(std::nearbyint(d));
}

}  // namespace

Themendaten f_themenbaum(const QString& pfad) {
    Themendaten t;
    try {
        auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
        auto themen = db->oeffneRecordset(Schema::kThemen, Database::Art::Snapshot);
        for (themen->moveFirst(); !themen->eof(); themen->moveNext()) {
            const int i = index09(*themen, Schema::kThemaI, pfad);
            const int j = index09(*themen, Schema::kThemaJ, pfad);
            const int k = index09(*themen, Schema::kThemaK, pfad);
            t.s_hauptgebiet[i] = entschluesselt(*themen, Schema::kHauptname);
            t.s_teilgebiet[i][j] = entschluesselt(*themen, Schema::kTeilname);
            t.s_untergebiet[i][j][k] = entschluesselt(*themen, Schema::kUntername);
        }

        Themenbaum& baum = t.baum;
        baum.wurzelHinzufuegen(QStringLiteral("root"), QStringLiteral("Alle Themen"));
        const auto frei = [](const QString& name) { return !name.startsWith(QLatin1Char('*')); };
        for (int i = 0; i <= 9; ++i) {
            const QString h = QString::number(i) + QLatin1Char('H');
            if (frei(t.s_hauptgebiet[i])) {
                baum.nachWurzelEinfuegen(h, t.s_hauptgebiet[i], 0);
            }
            // Sub areas are visited even below an unused main area: a used one there is an
            // error in the database, reported as such.
            for (int j = 0; j <= 9; ++j) {
                const QString tk = QString::number(i) + QString::number(j) + QLatin1Char('T');
                if (!frei(t.s_teilgebiet[i][j])) {
                    continue;
                }
                baum.kindHinzufuegen(h, tk, t.s_teilgebiet[i][j], 1);
                for (int k = 0; k <= 9; ++k) {
                    if (frei(t.s_untergebiet[i][j][k])) {
                        baum.kindHinzufuegen(tk,
                                             QString::number(i) + QString::number(j) +
                                                 QString::number(k) + QLatin1Char('U'),
                                             t.s_untergebiet[i][j][k], 1);
                    }
                }
            }
        }

        auto einheiten = db->oeffneRecordset(Schema::kEinheiten, Database::Art::Snapshot);
        if (einheiten->recordCount() > 255) {
            throw Fehler(QStringLiteral("Die Datenbank %1 hat mehr als 255 Einheitengruppen.")
                             .arg(QDir::toNativeSeparators(pfad)));
        }
        for (einheiten->moveFirst(); !einheiten->eof(); einheiten->moveNext()) {
            t.s_einheiten << entschluesselt(*einheiten, Schema::kEinheitenfeld);
        }
        t.s_einheiten << QString();  // slot n stays empty
    } catch (const Fehler& f) {
        melden(kFehlerThemen, f);
    }
    return t;
}

QString f_stichwortabfrage(Datenbanktyp typ) {
    QString sql =
        QStringLiteral("SELECT DISTINCT Stichwort1 as gezeit from 01 Where Stichwort1 <>''") +
        QStringLiteral(" UNION SELECT DISTINCT Stichwort2  from 01 Where Stichwort2 <> ''") +
        QStringLiteral(" UNION SELECT DISTINCT Stichwort3  from 01 Where Stichwort3 <> ''");
    if (f_stichwort4IstStichwort(typ)) {
        sql += QStringLiteral(" UNION SELECT DISTINCT Stichwort4  from 01 Where Stichwort4 <> ''");
    }
    return sql;
}

namespace {

// The values of column gezeit of a query.
QStringList spalteLesen(Database& db, const QString& jet) {
    QStringList werte;
    auto rs = db.oeffneRecordset(jet, Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        werte << rs->text(QStringLiteral("gezeit"));
    }
    return werte;
}

// A text as SQLite's NOCASE compares it: only A to Z and a to z are the same letter.
QString ohneGrossschreibung(const QString& text) {
    QString t = text;
    for (QChar& c : t) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return t;
}

// The values of the keyword query or the tour query (the fields' distinct non-empty values,
// case variants once, as SQLite compares without case), through the indexes when every field
// has one. The first written form of a keyword stands for its case variants.
QStringList feldwerte(Database& db, const QStringList& felder, const QString& abfrage) {
    QStringList werte;
    QSet<QString> gesehen;
    for (const QString& feld : felder) {
        // Jumping from one value to the next in the field's index: a few hundred keywords cost a
        // few hundred look-ups, however many tasks carry them.
        const std::optional<QStringList> ueberIndex = db.werteUeberIndex(Schema::kAufgaben, feld);
        if (!ueberIndex) {
            return spalteLesen(db, abfrage);
        }
        for (const QString& w : *ueberIndex) {
            if (!gesehen.contains(ohneGrossschreibung(w))) {
                gesehen.insert(ohneGrossschreibung(w));
                werte << w;
            }
        }
    }
    return werte;
}

}  // namespace

Stichwortlisten f_stichwortlisten(const QString& pfad, Datenbanktyp typ) {
    Stichwortlisten l;
    try {
        auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
        QStringList felder = {QStringLiteral("Stichwort1"), QStringLiteral("Stichwort2"),
                              QStringLiteral("Stichwort3")};
        if (f_stichwort4IstStichwort(typ)) {
            felder << QStringLiteral("Stichwort4");
        }
        QStringList werte = feldwerte(*db, felder, f_stichwortabfrage(typ));
        // The keyword list box sorts its entries without regard to case, as the user reads.
        QCollator sortierung{QLocale(QLocale::German, QLocale::Germany)};
        sortierung.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(werte.begin(), werte.end(), sortierung);
        l.stichworte << QStringLiteral(" ") << werte;

        if (f_stichwort4IstTour(typ)) {
            l.touren = feldwerte(*db, {QStringLiteral("Stichwort4")}, kTourabfrage);
            if (l.touren.isEmpty()) {
                return l;
            }
        }

        l.stichworte[0] = QStringLiteral("ALLE");
    } catch (const Fehler& f) {
        melden(kFehlerStichwortlisten, f);
    }
    return l;
}

namespace {

// Stru-4-1 row 19; the type of a file without it is 0.
Datenbanktyp datenbanktypLesen(Database& db) {
    auto zugang = db.oeffneRecordset(Schema::kZugang, Database::Art::Snapshot);
    zuZeile(*zugang, 19);
    return static_cast<Datenbanktyp>(
        std::clamp(ganzeZahl(zugang->text(Schema::kZugangsfeld)), 0, 255));
}

}  // namespace

void f_grunddatenlesen(const QString& pfad, Grunddaten& g,
                       const std::function<QString()>& schreibfreigabe) {
    g.maxBildBreite = 800;
    g.maxBildHoehe = 600;

    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;
    try {
        db = Database::oeffnen(pfad, Database::Zugriff::Exklusiv);
        if (schreibfreigabe) {
            db->schreibfreigabe(schreibfreigabe);  // the padding below is a write
        }
        rs = db->oeffneRecordset(Schema::kGrunddaten, Database::Art::Dynaset);
        while (rs->recordCount() <= Schema::kGrunddatenZeilen - 1) {
            rs->addNew();
            rs->update();
        }
        zuZeile(*rs, 1);
        if (!rs->text(Schema::kGrunddatenfeld).isEmpty()) {
            g.s_fach = entschluesselt(*rs, Schema::kGrunddatenfeld);
        }
    } catch (const Fehler& f) {
        melden(kFehlerGrunddaten, f);
    }

    // From here on a failing step is skipped and the next one tried.
    const auto schritt = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Fehler&) {
        }
    };
    const auto zeilentext = [&](int zeile) {
        zuZeile(*rs, zeile);
        return entschluesselt(*rs, Schema::kGrunddatenfeld);
    };
    for (int k = 0; k < 6; ++k) {
        schritt([&] {
            const QString t = zeilentext(2 + k);
            g.i_notengrenze[k] = t.isEmpty() ? Grunddaten::kNotenVorgabe[k] : ganzeZahl(t);
        });
    }
    for (int k = 0; k < 6; ++k) {
        schritt([&] {
            const QString t = zeilentext(8 + k);
            g.i_notengrenze2[k] = t.isEmpty() ? Grunddaten::kNotenVorgabe[k] : ganzeZahl(t);
        });
    }
    for (const Textzeile& z : kTextzeilen) {
        if (!z.gelesen || z.zeile == 1) {
            continue;
        }
        schritt([&] {
            const QString t = zeilentext(z.zeile);
            if (!t.isEmpty()) {
                g.*z.wert = t;
            }
        });
    }
    if (g.s_hilfedatei.isEmpty()) {
        g.s_hilfedatei = QStringLiteral("hilfe\\hilfe_1.htm");
    }
    if (g.s_formelsammlung.isEmpty()) {
        g.s_formelsammlung = QStringLiteral("Formelsammlung\\Et_tu_1_.htm");
    }
    rs.reset();

    std::unique_ptr<Recordset> zugang;
    schritt([&] { zugang = db->oeffneRecordset(Schema::kZugang, Database::Art::Snapshot); });
    if (zugang) {
        schritt([&] {
            zuZeile(*zugang, 17);
            const QString text = entschluesselt(*zugang, Schema::kZugangsfeld);
            g.s_kennung2 = text.left(2);
            g.s_passwort = text.size() > 5 ? text.right(4) : QStringLiteral("tolk");
        });
        schritt([&] { g.b_datenbanktyp = datenbanktypLesen(*db); });
        schritt([&] {
            zuZeile(*zugang, 20);
            g.b_letztenote = std::clamp(ganzeZahl(zugang->text(Schema::kZugangsfeld)), 0, 255);
        });
    }
}

QString f_seitenpruefung(const QString& pfad, std::unique_ptr<Lesesperre>* sperre) {
    try {
        auto lesen = std::make_unique<Lesesperre>(pfad);
        const QStringList befund = lesen->db().integritaet(Database::Pruefung::Schnell);
        if (befund.isEmpty()) {
            return {};
        }
        if (sperre != nullptr) {
            *sperre = std::move(lesen);
        }
        return kFehlerStichwortlisten + QLatin1Char('\n') +
               QStringLiteral("Die Datei %1 ist beschädigt: %2")
                   .arg(QDir::toNativeSeparators(pfad), befund.first());
    } catch (const Fehler& f) {
        return kFehlerStichwortlisten + QLatin1Char('\n') + f.text();
    }
}

Datenbankinhalt f_datenbankinhaltLesen(const QString& pfad, const Grunddaten& bisher,
                                       const std::function<QString()>& schreibfreigabe) {
    Datenbankinhalt inhalt;
    inhalt.grunddaten = bisher;
    // The lists depend on the type of this file, never on the one opened before.
    inhalt.grunddaten.b_datenbanktyp = Datenbanktyp::MitAntwortfeld;
    try {
        auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
        // A file that lacks a table or field the program reads is refused before any of it is
        // read or copied; otherwise it would fail when a task is shown.
        f_schemaPruefen(*db);
        try {
            inhalt.grunddaten.b_datenbanktyp = datenbanktypLesen(*db);
        } catch (const Fehler&) {
            // an access record without row 19 gives type 0
        }
    } catch (const Fehler& f) {
        melden(kFehlerStichwortlisten, f);
    }
    inhalt.listen = f_stichwortlisten(pfad, inhalt.grunddaten.b_datenbanktyp);
    inhalt.themen = f_themenbaum(pfad);
    f_grunddatenlesen(pfad, inhalt.grunddaten, schreibfreigabe);
    return inhalt;
}

Datenbankinhalt f_datenbankinhalt(const QString& pfad, const Grunddaten& bisher) {
    // The check reads the whole file, so it runs on a connection of its own beside the
    // reading; the reading writes nothing before its verdict, and the verdict comes first.
    const std::shared_future<QString> befund =
        std::async(std::launch::async, [pfad] { return f_seitenpruefung(pfad); }).share();
    std::exception_ptr lesefehler;
    Datenbankinhalt inhalt;
    try {
        inhalt = f_datenbankinhaltLesen(pfad, bisher, [befund] { return befund.get(); });
    } catch (...) {
        lesefehler = std::current_exception();
    }
    if (!befund.get().isEmpty()) {
        throw Fehler(befund.get());
    }
    if (lesefehler) {
        std::rethrow_exception(lesefehler);
    }
    return inhalt;
}

void f_sortschluesselErneuern(const QString& pfad, Zufall& zufall) {
    auto db = Database::oeffnen(pfad);
    db->zufallsfunktion(QStringLiteral("elvaris_id1"), [&zufall] {
        return static_cast<double>(static_cast<int>(std::floor(zufall.naechste() * 100.0)) + 5);
    });
    db->ausfuehrenNativ(QStringLiteral("UPDATE \"01\" SET ID1 = elvaris_id1()"));
}

QStringList f_grunddatenzeilen(const Grunddaten& g) {
    QStringList zeilen;
    for (int z = 1; z <= 31; ++z) {
        zeilen << QString();
    }
    for (const Textzeile& z : kTextzeilen) {
        zeilen[z.zeile - 1] = g.*z.wert;
    }
    for (int k = 0; k < 6; ++k) {
        zeilen[1 + k] = QString::number(g.i_notengrenze[k]);
        zeilen[7 + k] = QString::number(g.i_notengrenze2[k]);
    }
    zeilen[14] = QString::number(static_cast<int>(g.b_datenbanktyp));
    return zeilen;
}

void f_grunddatenschreiben(const QString& pfad, const Grunddaten& g) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Exklusiv);
    Transaktion t(*db);
    auto rs = db->oeffneRecordset(Schema::kGrunddaten, Database::Art::Dynaset);
    const QStringList zeilen = f_grunddatenzeilen(g);
    rs->moveFirst();
    for (const QString& wert : zeilen) {
        if (rs->eof()) {
            rs->addNew();
            rs->setFeld(Schema::kGrunddatenfeld, f_verschluesseln(wert));
            rs->update();
            rs->moveLast();
        } else {
            rs->edit();
            rs->setFeld(Schema::kGrunddatenfeld, f_verschluesseln(wert));
            rs->update();
        }
        rs->moveNext();
    }
    t.bestaetigen();
}
