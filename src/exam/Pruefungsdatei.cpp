// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Pruefungsdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "db/Aufgabenquelle.h"
#include "db/Database.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "exam/Pruefungsauswahl.h"
#include "exam/Pruefungsdaten.h"

namespace {

const QString kAufgabeDa = QStringLiteral("[Aufgabe] <>'' ");

QString nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

int minutenVon(Database& db, const QString& zeitsumme) {
    auto rs = db.oeffneRecordset(zeitsumme, Database::Art::Snapshot);
    rs->moveFirst();
    return rs->eof() ? 0 : f_minuten(rs->feld(QStringLiteral("gezeit")).toDouble());
}

}  // namespace

QString f_pruefungsvorlage(const QString& s_startpfad) {
    const QString pfad = QDir(s_startpfad).filePath(QStringLiteral("exec.dll"));
    if (!QFileInfo::exists(pfad)) {
        f_pruefungsvorlageBauen(pfad);
    }
    return pfad;
}

QString f_arbeitskopie(const QString& s_startpfad) {
    return QDir(s_startpfad).filePath(QStringLiteral("prufung.mdb"));
}

Auswahlzahlen f_auswahlZaehlen(Database& aufgaben, const Pruefungsanweisungen& a) {
    Auswahlzahlen z;
    // The key set is enough to count and to find a task with a question.
    auto rs = aufgaben.oeffneRecordset(a.satzquelle, Database::Art::Dynaset);
    if (!rs->findFirst(kAufgabeDa)) {
        return z;
    }
    z.gefunden = true;
    z.anzahl = rs->recordCount();
    z.minuten = minutenVon(aufgaben, a.zeitsumme);
    return z;
}

namespace {
// The table stru-4-1 must hold the row the history goes into; `keine` makes the Fehler.
void ergebniszeilePruefen(Database& db, const std::function<Fehler(const QString&)>& keine) {
    if (!db.hatTabelle(Schema::kZugang)) {
        throw keine(QStringLiteral("die Tabelle stru-4-1 fehlt."));
    }
    auto zugang = db.oeffneRecordset(Schema::kZugang, Database::Art::Dynaset);
    if (!zugang->hatFeld(Schema::kHistorienfeld) || zugang->recordCount() < 1) {
        throw keine(QStringLiteral("die Tabelle stru-4-1 hat keine Ergebniszeile."));
    }
}
}  // namespace

void f_vorlagePruefen(const QString& vorlage) {
    // Read under its own name: a damaged template is reported as the template, not as the
    // working copy made from it.
    auto db = Database::oeffnen(vorlage, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    ergebniszeilePruefen(*db, [&](const QString& grund) {
        return Fehler(QStringLiteral("Die Prüfungsvorlage %1 ist unbrauchbar: %2")
                          .arg(nativ(vorlage), grund));
    });
}

QString f_pruefungZusammenstellen(Database& aufgaben, const QString& s_startpfad,
                                  const Pruefungsanweisungen& a, int gewuenscht,
                                  const Pruefungsdaten& daten) {
    const QString vorlage = f_pruefungsvorlage(s_startpfad);
    f_vorlagePruefen(vorlage);
    // The working copy is scratch: an earlier one goes, and nothing here waits for the disk.
    // Only the exam file made from it is written safely (f_pruefungAblegen).
    const QString kopie = f_arbeitskopie(s_startpfad);
    QFile::remove(kopie);
    f_kopieren(vorlage, kopie);
    try {
        {
            auto db = Database::oeffnen(kopie);
            db->ausfuehrenNativ(QStringLiteral("PRAGMA synchronous = OFF"));
            if (db->hatTabelle(Schema::kAufgaben)) {
                db->ausfuehren(QStringLiteral(" DROP TABLE 01"));
            }
        }
        aufgaben.ausfuehren(a.kopie);
        auto db = Database::oeffnen(kopie);
        db->ausfuehrenNativ(QStringLiteral("PRAGMA synchronous = OFF"));
        auto rs = db->oeffneRecordset(QStringLiteral("SELECT * FROM 01 ORDER BY ID1"),
                                      Database::Art::Dynaset);
        const int zuviel = rs->recordCount() - gewuenscht;
        Transaktion t(*db);
        rs->moveFirst();
        for (int k = 0; k < zuviel; ++k) {
            rs->deleteRow();
            rs->moveNext();
        }
        t.bestaetigen();
        rs.reset();
        // The exam carries what scores it; its solutions are not readable in the file.
        Pruefungsdaten d = daten;
        d.verschluesselt = true;
        d.stand = Laufstand::Neu;
        f_loesungenVerschluesseln(*db);
        f_pruefungsdatenSchreiben(*db, d);
        // The copy started from the template and the choice of the whole database: only the
        // exam's own tasks stay, in a file without free pages.
        db->ausfuehrenNativ(QStringLiteral("VACUUM"));
    } catch (...) {
        QFile::remove(kopie);
        throw;
    }
    return kopie;
}

void f_pruefungAblegen(const QString& arbeitskopie, const QString& ziel) {
    // Renaming over a file needs only the folder's permission; a file the user protected
    // stays as it is.
    // The owner's write bit counts too: the superuser may write anything, yet a file its owner
    // protected is still meant to stay.
    const QFileInfo info(ziel);
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) {
        throw Fehler(QStringLiteral(
                         "Die Datei %1 ist schreibgeschützt; die Prüfung wurde nicht gespeichert.")
                         .arg(nativ(ziel)));
    }
    f_dateiKopieren(arbeitskopie, ziel);
    if (QFileInfo(arbeitskopie).canonicalFilePath() != QFileInfo(ziel).canonicalFilePath()) {
        QFile::remove(arbeitskopie);
    }
}

Pruefungswerte f_werte(const QString& pfad) {
    auto db = Database::oeffnen(pfad);
    Pruefungswerte w;
    w.anzahl = db->oeffneRecordset(QStringLiteral("Select * from 01"), Database::Art::Dynaset)
                   ->recordCount();
    const Pruefungszeit z = f_pruefungszeit(*db);
    w.minuten = z.minuten;
    w.begrenzt = z.begrenzt;
    w.nachbereitbar = f_nachbereitbar(*db);
    return w;
}

void f_pruefungsdateiPruefen(const QString& pfad) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    const auto keine = [&](const QString& grund) {
        return Fehler(QStringLiteral("Die Datei %1 ist keine Prüfung: %2").arg(nativ(pfad), grund));
    };
    if (!db->hatTabelle(Schema::kAufgaben)) {
        throw keine(QStringLiteral("die Tabelle 01 fehlt."));
    }
    auto aufgaben = db->oeffneRecordset(Schema::kAufgaben, Database::Art::Dynaset);
    for (const Schema::Feld& f : Schema::aufgabenfelder()) {
        if (!aufgaben->hatFeld(f.name)) {
            throw keine(QStringLiteral("das Feld %1 fehlt in der Tabelle 01.").arg(f.name));
        }
    }
    ergebniszeilePruefen(*db, keine);
}
