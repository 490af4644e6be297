// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/Datenbankpruefung.h"

#include <QDir>
#include <functional>

#include "db/Aufgabendatenbank.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Schemapruefung.h"
#include "db/Verschluesselung.h"
#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"
#include "media/MediaPfad.h"
#include "tasks/Bewertung.h"
#include "tasks/Einheitengruppen.h"

namespace {

// The task's own solution in the answer boxes and ticks.
Aufgabenzeile mitLoesung(Aufgabenzeile z, Antwortboxen& b) {
    // The row is taken by value, so the ticks set here live only in the returned copy; the boxes
    // get what a learner would have to enter.
    for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
        switch (z.grundtyp) {
            case Grundtyp::MultipleChoice:
                // Every row with positive weight is ticked, the exact set f_mcpunkte demands under
                // Ganz.
                z.marks[i] = z.wertungen[i] > 0 ? 1 : 0;
                break;
            case Grundtyp::Kurzantwort:
                // The first alternative before ';', with a "##" prefix stripped, because
                // f_textvergleich drops it from the alternative only and a box text still carrying
                // it would not match.
                b.texte[i] = z.antwort[i].section(QLatin1Char(';'), 0, 0);
                if (b.texte[i].startsWith(QLatin1String("##"))) {
                    b.texte[i] = b.texte[i].mid(2);
                }
                break;
            case Grundtyp::Rechnen:
                // The expected result as text and the row's own unit as the given unit, so group
                // and factor agree on both sides.
                b.werte[i] = f_zahlSchreiben(z.ergebnis[i]);
                b.texte[i] = z.antwort[i];
                break;
            case Grundtyp::Formel:
                // The expression before the first "//"; f_formelpunkte appends the expected second
                // part itself.
                b.texte[i] = z.antwort[i].section(QStringLiteral("//"), 0, 0);
                break;
            default:
                break;
        }
    }
    return z;
}

}  // namespace

QStringList f_datenbankPruefen(const QString& pfad, const QString& bilderordner,
                               Formelcompclass& o_formel) {
    QStringList befunde;
    const QString datei = QDir::toNativeSeparators(pfad);
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    // A damaged file is reported as such; its tasks would only give follow-up errors. What
    // SQLite says about the pages is its own English and says nothing to an author.
    if (const QStringList schaden = db->integritaet(); !schaden.isEmpty()) {
        // Counts of 20 and above all read "20 oder mehr".
        befunde << QStringLiteral(
                       "Die Datei %1 ist beschädigt: die Prüfung ihrer Seiten fand "
                       "%2 Fehler.")
                       .arg(datei)
                       .arg(schaden.size() >= 20 ? QStringLiteral("20 oder mehr")
                                                 : QString::number(schaden.size()));
        return befunde;
    }
    // What the program refuses at opening is refused here too: a missing table or field, and
    // whatever the topic tree and the keyword lists cannot read.
    if (const QStringList maengel = f_schemamaengel(*db); !maengel.isEmpty()) {
        // Schema defects are returned on their own, without the topic tree, units or tasks being
        // looked at.
        return maengel;
    }
    // Each reader runs in its own try, so an error in the topic tree still lets the keyword lists
    // be checked; a multi-line error text becomes one finding with its lines joined by ": ".
    for (const auto& lesen : std::initializer_list<std::function<void()>>{
             [&] { f_themenbaum(pfad); },
             [&] { f_stichwortlisten(pfad, Datenbanktyp::MitAntwortfeld); }}) {
        try {
            lesen();
        } catch (const Fehler& f) {
            befunde << f.text().split(QLatin1Char('\n')).join(QStringLiteral(": "));
        }
    }

    QStringList einheiten;
    auto gruppen = db->oeffneRecordset(Schema::kEinheiten, Database::Art::Snapshot);
    for (gruppen->moveFirst(); !gruppen->eof(); gruppen->moveNext()) {
        // Each entry passes through f_entschluesseln; the same list later goes to f_punkte, so the
        // self-scoring sees the groups the checks below see.
        einheiten << f_entschluesseln(gruppen->text(Schema::kEinheitenfeld));
    }
    const Einheitengruppen einheitengruppen(einheiten);
    for (const Einheitengruppen::Mangel& m : einheitengruppen.maengel()) {
        if (m.art == Einheitengruppen::Mangel::Art::Leer) {
            befunde << QStringLiteral("Einheitengruppe \"%1\": leerer Eintrag").arg(m.gruppe);
        } else {
            befunde << QStringLiteral("Einheitengruppe \"%1\": Eintrag \"%2\" ohne \"=\"")
                           .arg(m.gruppe, m.eintrag);
        }
    }

    // Findings follow the order of webtask.
    auto rs = db->oeffneRecordset(QStringLiteral("SELECT * FROM 01 ORDER BY webtask"),
                                  Database::Art::Snapshot);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const Aufgabenzeile z = Aufgabenzeile::lesen(*rs);
        const QString name =
            z.freieantwort.isEmpty() ? QStringLiteral("(ohne Bezeichnung)") : z.freieantwort;
        const auto befund = [&](const QString& text) {
            befunde << name + QStringLiteral(": ") + text;
        };
        const int typ = static_cast<int>(z.grundtyp);
        // Unknown types are reported but still checked for pictures; bewertbar below leaves them
        // out of the self-scoring.
        if (typ < 0 || typ > static_cast<int>(Grundtyp::Formel)) {
            befund(QStringLiteral("Grundtyp %1 ist unbekannt; die Aufgabe wird als "
                                  "Informationsseite gezeigt und nie bewertet")
                       .arg(typ));
        }

        for (int k = 0; k < 3; ++k) {
            const QString& bild = z.bild[static_cast<std::size_t>(k)];
            if (!bild.isEmpty() && MediaPfad::finden(bilderordner, bild).isEmpty()) {
                befund(QStringLiteral("Bilddatei %1 fehlt").arg(bild));
            }
        }
        // A data error skips the self-scoring for this task, which would only report the same
        // defect again as missing points.
        bool datenfehler = false;
        if (z.grundtyp == Grundtyp::MultipleChoice) {
            bool richtig = false;
            for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
                // At least one row needs both an answer text and a positive weight.
                richtig = richtig || (!z.antwort[i].isEmpty() && z.wertungen[i] > 0);
            }
            if (!richtig) {
                befund(QStringLiteral("Multiple Choice ohne richtige Antwort"));
                datenfehler = true;
            }
        }
        if (z.grundtyp == Grundtyp::Rechnen) {
            for (int i = 0; i < kAntwortzeilen; ++i) {
                const std::size_t n = static_cast<std::size_t>(i);
                // Rows after the first are checked only when their result is nonzero; the first
                // row is always checked.
                if (i > 0 && z.ergebnis[n] == 0.0) {
                    continue;
                }
                double re = 0, im = 0;
                // Each bound that is present must read as a value; the parsed numbers are not used
                // further.
                for (const QString* g : {&z.og[n], &z.ug[n]}) {
                    if (!g->isEmpty() && !f_wertLesen(*g, re, im)) {
                        befund(QStringLiteral("Zeile %1: Grenze \"%2\" ist keine Zahl")
                                   .arg(i + 1)
                                   .arg(*g));
                        datenfehler = true;
                    }
                }
                // The row's unit text must be one the unit groups know.
                if (!einheitengruppen.kennt(z.antwort[n])) {
                    befund(QStringLiteral("Zeile %1: Einheit \"%2\" fehlt in den Einheitengruppen")
                               .arg(i + 1)
                               .arg(z.antwort[n]));
                    datenfehler = true;
                }
            }
        }
        if (z.grundtyp == Grundtyp::Formel) {
            for (int i = 0; i < kAntwortzeilen; ++i) {
                const QString& a = z.antwort[static_cast<std::size_t>(i)];
                if (a.isEmpty()) {
                    continue;
                }
                const QStringList teile = a.split(QStringLiteral("//"));
                // Missing tolerances are reported but are no data error: f_formelpunkte reads them
                // as 0, so the self-scoring still runs.
                if (teile.size() < 3 || teile[2].split(QLatin1Char(':')).size() < 2) {
                    befund(QStringLiteral("Zeile %1: Formel ohne Toleranzen").arg(i + 1));
                }
                // The whole stored text, tolerances included, is evaluated between two
                // f_setzen(false) calls, as in f_formelpunkte.
                o_formel.f_setzen(false);
                o_formel.f_formelAuswertung(a);
                if (o_formel.bo_generalfehler) {
                    befund(QStringLiteral("Zeile %1: Formel wird nicht angenommen: %2")
                               .arg(i + 1)
                               .arg(o_formel.s_generalfehler));
                    datenfehler = true;
                }
                o_formel.f_setzen(false);
            }
        }
        // Free answers, information pages and unknown types have no solution to score.
        const bool bewertbar = z.grundtyp == Grundtyp::MultipleChoice ||
                               z.grundtyp == Grundtyp::Kurzantwort ||
                               z.grundtyp == Grundtyp::Rechnen || z.grundtyp == Grundtyp::Formel;
        if (datenfehler || !bewertbar) {
            continue;
        }
        Antwortboxen b;
        // The own solution is scored as the learning window would score it and must reach the
        // learning-window maximum; multiple choice with weights 2,1,0,0,0 ticks rows 1 and 2 and
        // must score 3.
        const Aufgabenzeile geloest = mitLoesung(z, b);
        const int punkte = f_punkte(geloest, f_zeilenLernen(geloest, b), einheiten, o_formel);
        // The maximum comes from the unsolved row; mitLoesung changes only ticks, so Punkttyp and
        // weights are the same.
        const int voll = f_aufgabenmaximum(z, Fenster::Lernen);
        if (punkte < voll) {
            befund(
                QStringLiteral("die eigene Lösung erhält %1 von %2 Punkten").arg(punkte).arg(voll));
        }
    }
    return befunde;
}
