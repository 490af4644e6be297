// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// elvaris-db: builds task databases from readable JSON and prints them back; reads the results
// of an exam room.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QStringList>
#include <QTextStream>
#include <memory>

#include <QDir>
#include <QFileInfo>

#include "app/Arbeitsordner.h"
#include "app/Startoptionen.h"
#include "db/Aufgabenquelle.h"
#include "db/Fehler.h"
#include "exam/Klassenuebersicht.h"
#include "exchange/Moodleexport.h"
#include "exchange/Moodleimport.h"
#include "exchange/UnlesbareDatei.h"
#include "formula/Formelcompclass.h"
#include "media/MediaPfad.h"
#include "tasks/Datenbankpruefung.h"

namespace {

// This text goes to stderr with exit code 2 on any misuse, and to stdout with exit code 0 for
// `--help` or `hilfe`.
const char* const kHilfe =
    "Aufruf:\n"
    "  elvaris-db build QUELLE.json ZIEL.ssw   Aufgabendatenbank aus JSON bauen\n"
    "  elvaris-db patch QUELLE.json ZIEL.ptc   Patch-Datei (neue Ausgabe) aus JSON bauen\n"
    "  elvaris-db dump DATENBANK [ZIEL.json]   Aufgabendatenbank als JSON ausgeben\n"
    "  elvaris-db vorlage ZIEL                 leere Prüfungsvorlage (exec.dll) anlegen\n"
    "  elvaris-db check DATENBANK [BILDER]     jede Aufgabe mit ihrer eigenen Lösung prüfen\n"
    "                                          (Bilder: Ordner der Bilder, sonst Bilder/ daneben)\n"
    "  elvaris-db formel [--einfach] TEXT      Formel wie bei der Auswertung berechnen,\n"
    "                                          z. B. \"U=R*I//R;2;3;4:I;5;6;7//1:1\"\n"
    "  elvaris-db moodle-import QUELLE.xml ZIEL.ssw [--bilder ORDNER]\n"
    "                                          Moodle-XML-Fragensammlung übernehmen (Bilder:\n"
    "                                          Bilderordner, sonst Bilder/ neben ZIEL)\n"
    "  elvaris-db moodle-export DATENBANK ZIEL.xml [--bilder ORDNER]\n"
    "                                          Aufgaben als Moodle-XML ausgeben\n"
    "  elvaris-db ergebnisse ORDNER [--csv DATEI] [--arbeitsordner ORDNER]\n"
    "                                          Klassenübersicht eines Prüfungsraums ausgeben\n"
    "                                          (Arbeitsordner: wo die vollständigen Prüfungen\n"
    "                                          der Lehrkraft liegen, sonst der eigene)\n"
    "  elvaris-db --help | --version\n";

// Returning 2 gives every usage error the same exit code.
int hilfe(QTextStream& err) {
    err << kHilfe;
    return 2;
}

// Takes "--name VALUE" out of `rest`. False when the option has no value.
bool option(QStringList& rest, const QString& name, QString& wert) {
    // An absent option succeeds and leaves `wert` untouched, so callers treat an empty value as
    // "not given".
    const qsizetype n = rest.indexOf(name);
    if (n < 0) {
        return true;
    }
    // An option given as the last word has no value, which is a usage error.
    if (n + 1 >= rest.size()) {
        return false;
    }
    wert = rest[n + 1];
    // Both the name and its value are removed, so callers can check the count of positional words.
    // Only the first occurrence is taken; a repeated option stays in `rest` and fails that count.
    rest.remove(n, 2);
    return true;
}

// moodle-import / moodle-export: 0 when something went over, 1 when nothing could, 2 for a
// source that cannot be read at all.
int moodle(const QStringList& args, QTextStream& out, QTextStream& err) {
    QStringList rest = args.mid(1);
    QString bilder;
    if (!option(rest, QStringLiteral("--bilder"), bilder) || rest.size() != 2) {
        return hilfe(err);
    }
    const bool import = args.first() == QLatin1String("moodle-import");
    // The database is the target on import and the source on export. For example, "moodle-import
    // q.xml d.ssw" looks for pictures in Bilder beside d.ssw.
    const QString datenbank = import ? rest[1] : rest[0];
    if (bilder.isEmpty()) {
        bilder = MediaPfad::nebenDatenbank(datenbank, QStringLiteral("Bilder"));
    }
    try {
        const Moodlebericht b = import ? f_moodleImport(rest[0], rest[1], bilder)
                                       : f_moodleExport(rest[0], rest[1], bilder);
        const QString kopf =
            import ? QStringLiteral("Moodle-Import von %1 nach %2").arg(rest[0], rest[1])
                   : QStringLiteral("Moodle-Export von %1 nach %2").arg(rest[0], rest[1]);
        out << b.text(kopf);
        // A report that took nothing over gives exit code 1, even though the run itself raised no
        // error.
        if (b.anzahlUebernommen() == 0) {
            out << (import ? "Nichts übernommen; die Datenbank bleibt unverändert.\n"
                           : "Nichts ausgegeben; es wurde keine Datei geschrieben.\n");
            return 1;
        }
        return 0;
    } catch (const UnlesbareDatei& f) {
        err << "elvaris-db: " << f.text() << '\n';
        return 2;
    } catch (const Fehler& f) {
        err << "elvaris-db: " << f.text() << '\n';
        return 1;
    }
}

// ergebnisse: the class overview of an exam room as text, and as CSV on request.
int ergebnisse(const QStringList& args, QTextStream& out, QTextStream& err) {
    QStringList rest = args.mid(1);
    QString csv;
    QString arbeitsordner;
    // Both options are removed first; exactly one word must remain, and it must not look like an
    // option. A trailing "--csv" with no file therefore leads to the help text.
    if (!option(rest, QStringLiteral("--csv"), csv) ||
        !option(rest, QStringLiteral("--arbeitsordner"), arbeitsordner) || rest.size() != 1 ||
        rest[0].startsWith(QLatin1String("--"))) {
        return hilfe(err);
    }
    if (arbeitsordner.isEmpty()) {
        // The teacher's own working folder, as the program finds it.
        QCoreApplication::setApplicationName(QStringLiteral("Elvaris"));
        arbeitsordner = f_eigenerArbeitsordner();
    }
    Formelcompclass o_formel;
    const Klassenuebersicht k = f_klassenuebersicht(rest[0], arbeitsordner, o_formel);
    out << f_klassenText(k);
    // The text overview is flushed to stdout before the CSV file is written.
    out.flush();
    if (!csv.isEmpty()) {
        f_klassenCsvSchreiben(k, csv);
    }
    // Errors inside the overview are not caught here; they reach main's `Fehler` handler and exit
    // with 1.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Rich text needs QtGui; a command-line tool never shows a window.
    const bool mitText = argc > 1 && QByteArray(argv[1]).startsWith("moodle-");
    if (mitText && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QCoreApplication> app = mitText
                                                ? std::make_unique<QGuiApplication>(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app->arguments().mid(1);
    if (args.isEmpty()) {
        return hilfe(err);
    }
    const QString befehl = args.first();
    // The moodle commands run outside main's try block because `moodle` catches its own errors and
    // picks its own exit codes.
    if (mitText) {
        return moodle(args, out, err);
    }
    try {
        // A patch is a whole task database; the program carries the learner's settings over.
        if ((befehl == QLatin1String("build") || befehl == QLatin1String("patch")) &&
            args.size() == 3) {
            f_datenbankBauen(f_jsonLesen(args[1]), args[2]);
            return 0;
        }
        if (befehl == QLatin1String("dump") && (args.size() == 2 || args.size() == 3)) {
            const QByteArray json =
                QJsonDocument(f_datenbankAuslesen(args[1])).toJson(QJsonDocument::Indented);
            if (args.size() == 3) {
                QFile f(args[2]);
                // A write shorter than the JSON counts as failure and raises `Fehler`, so the
                // command exits with 1.
                if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                    f.write(json) != json.size()) {
                    throw Fehler(
                        QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(args[2]));
                }
            } else {
                out << QString::fromUtf8(json);
            }
            return 0;
        }
        if (befehl == QLatin1String("vorlage") && args.size() == 2) {
            f_pruefungsvorlageBauen(args[1]);
            return 0;
        }
        if (befehl == QLatin1String("check") && (args.size() == 2 || args.size() == 3)) {
            // The picture folder is the third argument, or otherwise Bilder beside the database.
            const QString bilder =
                args.size() == 3 ? args[2]
                                 : MediaPfad::nebenDatenbank(args[1], QStringLiteral("Bilder"));
            Formelcompclass o_formel;
            const QStringList befunde = f_datenbankPruefen(args[1], bilder, o_formel);
            for (const QString& b : befunde) {
                out << b << '\n';
            }
            // Exit code 0 means no findings; any finding is printed and gives exit code 1.
            if (befunde.isEmpty()) {
                out << "Keine Befunde.\n";
                return 0;
            }
            out << befunde.size() << " Befunde.\n";
            return 1;
        }
        if (befehl == QLatin1String("formel") && (args.size() == 2 || args.size() == 3)) {
            // "formel" accepts either TEXT or "--einfach TEXT"; with three words anything other
            // than --einfach is a usage error. The formula is always the last word.
            const bool einfach = args.size() == 3 && args[1] == QLatin1String("--einfach");
            if (args.size() == 3 && !einfach) {
                return hilfe(err);
            }
            Formelcompclass o_formel;
            bool gemeldet = false;
            // Every message from the engine is passed to stderr and marks the run as failed.
            o_formel.setMeldung([&](const QString& text) {
                err << text << '\n';
                gemeldet = true;
            });
            const QString ergebnis = einfach ? o_formel.f_formelAuswertungEinfach(args.last())
                                             : o_formel.f_formelAuswertung(args.last());
            // The engine's general error flag is checked before the value sets.
            if (o_formel.bo_generalfehler) {
                err << "elvaris-db: " << o_formel.s_generalfehler << '\n';
                return 1;
            }
            // A value set without a value failed too, whether or not the engine said why.
            const QStringList werte = ergebnis.split(QLatin1Char(';')).mid(1);
            if (gemeldet || werte.isEmpty() || werte.contains(QString())) {
                if (!gemeldet) {
                    err << "elvaris-db: Die Formel liefert nicht für jeden Wertesatz einen Wert.\n";
                }
                // The partial result is still printed to stdout, so a failing formula can be
                // inspected.
                out << ergebnis << '\n';
                return 1;
            }
            out << ergebnis << '\n';
            return 0;
        }
        if (befehl == QLatin1String("ergebnisse")) {
            return ergebnisse(args, out, err);
        }
        // `--version` is accepted only on its own.
        if (befehl == QLatin1String("--version") && args.size() == 1) {
            out << "elvaris-db " << ELVARIS_VERSION << '\n' << f_lizenzhinweis();
            return 0;
        }
        if (befehl == QLatin1String("--help") || befehl == QLatin1String("hilfe")) {
            out << kHilfe;
            return 0;
        }
    } catch (const Fehler& f) {
        err << "elvaris-db: " << f.text() << '\n';
        return 1;
    }
    // An unknown command, or a known one with the wrong number of words, falls through to the help
    // text with exit code 2.
    return hilfe(err);
}
