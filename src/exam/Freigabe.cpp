// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Freigabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "db/Aufgabendatenbank.h"
#include "db/Database.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "db/JetSql.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "exam/Pruefungsdatei.h"
#include "exam/Pruefungsdaten.h"
#include "media/MediaPfad.h"
#include "tasks/Aufgabenzeile.h"

namespace {

// Paths in messages are shown with the platform's separators.
QString nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

// A compact copy of an open database at `ziel`, written beside it and renamed over it.
void kompaktKopieren(Database& db, const QString& ziel) {
    // VACUUM INTO writes a compacted copy of the open database to the temporary path that
    // f_dateiErsetzen hands in; the open database itself is not changed.
    f_dateiErsetzen(ziel, [&](const QString& temp) {
        db.ausfuehrenNativ(QStringLiteral("VACUUM INTO ") + JetSql::textLiteral(temp));
    });
}

// The pictures the tasks of an exam file show, as the tasks name them.
QStringList bildnamen(Database& db) {
    // Collects the names from all three picture columns of every row, trimmed, with empty names
    // and duplicates left out, in the order they first appear.
    QStringList namen;
    db.abfragenNativ(QStringLiteral("SELECT Bild1, Bild2, Pausenbild FROM \"01\""),
                     [&](const std::vector<QVariant>& w) {
                         for (const QVariant& v : w) {
                             const QString n = v.toString().trimmed();
                             if (!n.isEmpty() && !namen.contains(n)) {
                                 namen << n;
                             }
                         }
                     });
    return namen;
}

}  // namespace

QString f_ergebnisordner(const QString& raum) {
    return QDir(raum).filePath(QStringLiteral("Ergebnisse"));
}

QString f_lehrerordner(const QString& s_startpfad, const QString& id) {
    return QDir(s_startpfad).filePath(QStringLiteral("Freigaben/") + id);
}

void f_ordnerBeschreibbar(const QString& ordner) {
    const QFileInfo info(ordner);
    // A missing path and a file standing where the folder should be both fail this check.
    if (!info.isDir()) {
        throw Fehler(QStringLiteral("Der Ordner %1 ist nicht vorhanden.").arg(nativ(ordner)));
    }
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)) {
        throw Fehler(QStringLiteral("In den Ordner %1 kann nicht geschrieben werden "
                                    "(schreibgeschützt).")
                         .arg(nativ(ordner)));
    }
}

QString f_versionsbuchstabe(int index, int versionen) {
    // QChar arithmetic turns index 0 into "A" and 3 into "D"; a single version gets no letter, so
    // its file stem has no suffix.
    return versionen <= 1 ? QString() : QString(QChar(u'A' + index));
}

void f_loesungenEntfernen(Database& db) {
    const QString platzhalter = f_verschluesseln(QStringLiteral("?"));
    auto rs = db.oeffneRecordset(QStringLiteral("01"), Database::Art::Dynaset);
    // All row changes below are committed together by bestaetigen after the loop.
    Transaktion t(db);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        // The row is read before it is edited, so z still holds the unscrambled answers and
        // results that the loop then overwrites.
        const Aufgabenzeile z = f_pruefungszeile(*rs, true);
        rs->edit();
        for (int i = 0; i < kAntwortzeilen; ++i) {
            const auto n = static_cast<std::size_t>(i);
            const QString k = QString::number(i + 1);
            // The display shows a row when its field is set: a placeholder keeps it shown.
            rs->setFeld(QStringLiteral("Wertung") + k, f_verschluesseln(QStringLiteral("0")));
            rs->setFeld(QStringLiteral("OG") + k, QString());
            rs->setFeld(QStringLiteral("UG") + k, QString());
            // Of the expected result only whether it was non-zero is kept, stored as a scrambled
            // "1" or "0".
            rs->setFeld(
                QStringLiteral("Ergebnis") + k,
                f_verschluesseln(z.ergebnis[n] != 0.0 ? QStringLiteral("1") : QStringLiteral("0")));
            QString antwort = z.antwort[n];
            if (z.grundtyp == Grundtyp::Formel && !antwort.isEmpty()) {
                // The variable names stay for the row's tooltip; the formula goes.
                const QStringList teile = antwort.split(QStringLiteral("//"));
                // Example: "a+b//a,b//" keeps only its second piece and becomes "?//a,b//".
                antwort = QStringLiteral("?//") + teile.value(1) + QStringLiteral("//");
            } else if (z.grundtyp != Grundtyp::MultipleChoice && !antwort.isEmpty()) {
                // Any other answer that is not multiple choice becomes "?"; multiple-choice
                // answers and empty answers are kept as they are.
                antwort = QStringLiteral("?");
            }
            rs->setFeld(QStringLiteral("Antwort") + k, f_verschluesseln(antwort));
        }
        // The solution document is removed completely.
        rs->setFeld(QStringLiteral("Loesung"), QString());
        rs->update();
    }
    t.bestaetigen();
}

Freigabe f_freigeben(Database& aufgaben, const QString& s_startpfad, const QStringList& bildordner,
                     const Pruefungsanweisungen& a, int gewuenscht, const Pruefungsdaten& daten,
                     const Freigabeauftrag& auftrag, Zufall& zufall) {
    // All checks run before any folder is created, so a rejected order leaves nothing behind.
    if (auftrag.name.trimmed().isEmpty()) {
        throw Fehler(QStringLiteral("Die Prüfung braucht einen Namen."));
    }
    if (!auftrag.normalErlaubt && !auftrag.schwerErlaubt) {
        throw Fehler(QStringLiteral("Mindestens ein Prüfungslauf muss erlaubt sein."));
    }
    f_ordnerBeschreibbar(auftrag.ordner);
    // Example: 0 versions becomes 1, and 7 becomes kHoechstensVersionen, which is 4.
    const int versionen = std::clamp(auftrag.versionen, 1, kHoechstensVersionen);
    Freigabe f;
    // A fresh UUID without braces names the teacher's folder and is written into every version as
    // its release.
    f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString lehrer = f_lehrerordner(s_startpfad, f.id);
    const QString ergebnisse = f_ergebnisordner(auftrag.ordner);
    if (!QDir().mkpath(lehrer) || !QDir().mkpath(ergebnisse)) {
        throw Fehler(QStringLiteral("Die Ordner %1 und %2 können nicht angelegt werden.")
                         .arg(nativ(lehrer), nativ(ergebnisse)));
    }
    QStringList bilder;
    for (int v = 0; v < versionen; ++v) {
        // Every version draws its tasks anew from the same choice.
        f_sortschluesselErneuern(aufgaben.pfad(), zufall);
        // Each version starts from a copy of the caller's data, with the release fields set here.
        Pruefungsdaten d = daten;
        d.freigabe = f.id;
        d.version = f_versionsbuchstabe(v, versionen);
        d.name = auftrag.name.trimmed();
        d.ergebnisZeigen = auftrag.ergebnisZeigen;
        d.normalErlaubt = auftrag.normalErlaubt;
        d.schwerErlaubt = auftrag.schwerErlaubt;
        // The stem is the name alone, or for several versions the name followed by "_A", "_B" and
        // so on.
        const QString stamm =
            d.name + (d.version.isEmpty() ? QString() : QLatin1Char('_') + d.version);
        // kopie is a freshly assembled file that this loop removes on both paths, after success
        // and after a throw.
        const QString kopie = f_pruefungZusammenstellen(aufgaben, s_startpfad, a, gewuenscht, d);
        try {
            auto db = Database::oeffnen(kopie);
            const QString voll = QDir(lehrer).filePath(stamm + QStringLiteral(".psw"));
            // The teacher's copy is taken first, while the file still holds the solutions.
            kompaktKopieren(*db, voll);
            f.lehrerdateien << voll;
            if (!auftrag.ergebnisZeigen) {
                f_loesungenEntfernen(*db);
                // The data just stored are read back and their solution flag is cleared, so the
                // released file itself records that it holds no solutions.
                Pruefungsdaten ohne = *f_pruefungsdatenLesen(*db);
                ohne.mitLoesungen = false;
                f_pruefungsdatenSchreiben(*db, ohne);
            }
            const QString raus = QDir(auftrag.ordner).filePath(stamm + QStringLiteral(".psw"));
            kompaktKopieren(*db, raus);
            f.dateien << raus;
            // Pictures are collected across all versions, and each name is taken only once.
            for (const QString& b : bildnamen(*db)) {
                if (!bilder.contains(b)) {
                    bilder << b;
                }
            }
        } catch (...) {
            QFile::remove(kopie);
            throw;
        }
        QFile::remove(kopie);
    }
    // The pictures go beside the released files, under the names the tasks give them.
    const QString bilderziel = QDir(auftrag.ordner).filePath(QStringLiteral("Bilder"));
    for (const QString& name : bilder) {
        // A picture found in none of the bildordner is listed in fehlendeBilder instead of
        // stopping the release.
        const QString quelle = MediaPfad::suchen(bildordner, name);
        if (quelle.isEmpty()) {
            f.fehlendeBilder << name;
            continue;
        }
        // Backslashes in a task's picture name become "/", so "sub\a.png" lands in
        // Bilder/sub/a.png; its folder is created first.
        const QString ziel =
            QDir(bilderziel).filePath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        f_dateiKopieren(quelle, ziel);
        // Only pictures that were actually copied are counted.
        ++f.bilder;
    }
    return f;
}
