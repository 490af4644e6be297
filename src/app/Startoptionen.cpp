// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "app/Startoptionen.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

// One row of the option table; a one-letter name is written with one dash, a longer one with two.
struct Option {
    enum class Art { Schalter, Wert, Pfad };
    QStringList namen;
    Art art;
    QString wertname;  // empty for a switch
    QString text;
};

// Built once on the first call. Its order is the order of the options in --help.
const std::array<Option, 6>& optionen() {
    static const std::array<Option, 6> tabelle = {{
        {{QStringLiteral("arbeitsordner")},
         Option::Art::Pfad,
         QStringLiteral("ORDNER"),
         QStringLiteral("Arbeitsordner (Protokoll, Sicherung, Prüfungsvorlage, Medienordner);\n"
                        "ohne die Option der eigene Ordner ~/.local/share/Elvaris")},
        {{QStringLiteral("screenshot")},
         Option::Art::Pfad,
         QStringLiteral("DATEI.png"),
         QStringLiteral("Fenster als Bild speichern und beenden; mit einer Datenbank\n"
                        "zeigt das Bild das Lernfenster mit der ersten Aufgabe")},
        {{QStringLiteral("aufgabe")},
         Option::Art::Wert,
         QStringLiteral("BEZEICHNUNG"),
         QStringLiteral("im Lernfenster zu dieser Aufgabe gehen (wie \"Gehe zu\")")},
        {{QStringLiteral("zoom")},
         Option::Art::Wert,
         QStringLiteral("100|150|200"),
         QStringLiteral("Zoom des Aufgabentextes im Lernfenster")},
        {{QStringLiteral("h"), QStringLiteral("help")},
         Option::Art::Schalter,
         QString(),
         QStringLiteral("diese Hilfe zeigen")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         Option::Art::Schalter,
         QString(),
         QStringLiteral("die Version zeigen")},
    }};
    return tabelle;
}

// Example: {"h","help"} gives "-h, --help"; arbeitsordner gives "--arbeitsordner ORDNER".
QString aufruf(const Option& o) {
    QStringList teile;
    for (const QString& n : o.namen) {
        teile << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    }
    QString a = teile.join(QStringLiteral(", "));
    if (!o.wertname.isEmpty()) {
        a += QLatin1Char(' ') + o.wertname;
    }
    return a;
}

// Each line of `text` starts at column 27: two spaces, then `links` padded to 25 characters.
// Continuation lines get only padding. leftJustified does not cut, so a longer left part pushes
// that line's text further right.
QString zeile(const QString& links, const QString& text) {
    constexpr int kSpalte = 27;
    QString z;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        z += QStringLiteral("  ") + (i == 0 ? links : QString()).leftJustified(kSpalte - 2) +
             zeilen[i] + QLatin1Char('\n');
    }
    return z;
}

// The one fault of a known option (the switches win before): a value option at the end.
QString fehlerText(const QStringList& argumente) {
    // Arguments after "--" are positional, so the search stops there. Only the name before any "="
    // counts. Example: "--zoom" as the last argument gives "Nach --zoom fehlt der Wert.". With no
    // such case the general message comes back.
    for (const QString& a : argumente) {
        if (a == QLatin1String("--")) {
            break;
        }
        const QString name = a.section(QLatin1Char('='), 0, 0);
        for (const Option& o : optionen()) {
            const bool gemeint = std::any_of(o.namen.begin(), o.namen.end(), [&](const QString& n) {
                return name == QLatin1Char('-') + n || name == QStringLiteral("--") + n;
            });
            if (!gemeint) {
                continue;
            }
            if (o.art != Option::Art::Schalter && a == argumente.constLast()) {
                return QStringLiteral("Nach %1 fehlt der %2.")
                    .arg(name, o.art == Option::Art::Pfad ? QStringLiteral("Pfad")
                                                          : QStringLiteral("Wert"));
            }
        }
    }
    return QStringLiteral("Die Befehlszeile ist fehlerhaft.");
}

}  // namespace

Dateiart f_dateiart(const QString& pfad) {
    // suffix() is the part after the last dot: "Kurs.PSW" is an exam, "a.psw.bak" and a name
    // without a suffix are task databases.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == QLatin1String("psw")) {
        return Dateiart::Pruefung;
    }
    if (endung == QLatin1String("ptc")) {
        return Dateiart::Patch;
    }
    return Dateiart::Aufgabendatenbank;
}

QString f_startoptionenHilfe() {
    QString h = QStringLiteral(
        "Aufruf: elvaris [OPTIONEN] [DATENBANK.ssw | PRÜFUNG.psw | PATCH.ptc]\n"
        "Elvaris – Lernen und Prüfen in der Elektrotechnik\n\n");
    h += zeile(QStringLiteral("DATENBANK.ssw"),
               QStringLiteral("diese Aufgabendatenbank gleich öffnen"));
    h += zeile(QStringLiteral("PRÜFUNG.psw"),
               QStringLiteral("diese Prüfung im Prüfungsgenerator laden (wie „Prüfung laden“)"));
    h += zeile(QStringLiteral("PATCH.ptc"),
               QStringLiteral("eine Aufgabendatenbank mit diesem Patch aktualisieren"));
    for (const Option& o : optionen()) {
        h += zeile(aufruf(o), o.text);
    }
    return h;
}

QString f_lizenzhinweis() {
    return QStringLiteral(
        "Copyright (C) 2026 Die Elvaris-Entwickler\n"
        "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
        "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
        "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n");
}

QString f_versionstext() {
    return QStringLiteral("Elvaris %1\n").arg(QStringLiteral(ELVARIS_VERSION)) + f_lizenzhinweis();
}

std::optional<Startoptionen> f_startoptionen(const QStringList& argumente, const QString& basis,
                                             QString& fehler, bool* unbekannt) {
    QCommandLineParser p;
    // A single-dash word such as "-zoom" is read as one long option, not as letters. An unknown
    // one such as "-platform" is thus reported by its whole name.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& o : optionen()) {
        p.addOption(QCommandLineOption(o.namen, o.text, o.wertname));
    }
    // The parser expects the program name first, so one is put in front.
    const bool ok = p.parse(QStringList(QStringLiteral("elvaris")) + argumente);

    Startoptionen o;
    // Help and version are looked at before `ok`, so they win over any fault. `unbekannt` is then
    // left as it was.
    if (p.isSet(QStringLiteral("help"))) {
        o.aktion = Startoptionen::Aktion::Hilfe;
        return o;
    }
    if (p.isSet(QStringLiteral("version"))) {
        o.aktion = Startoptionen::Aktion::Version;
        return o;
    }
    if (unbekannt != nullptr) {
        *unbekannt = !ok && !p.unknownOptionNames().isEmpty();
    }
    if (!ok) {
        if (!p.unknownOptionNames().isEmpty()) {
            // Only the first unknown option is named. The number of dashes in the message follows
            // the length of the name, not what was typed.
            const QString n = p.unknownOptionNames().constFirst();
            fehler = QStringLiteral("Unbekannte Option %1%2")
                         .arg(n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), n);
        } else {
            fehler = fehlerText(argumente);
        }
        return std::nullopt;
    }

    const QDir b(basis);
    const QStringList frei = p.positionalArguments();
    if (frei.size() > 1) {
        // The second positional argument is the one named.
        fehler = QStringLiteral("Nur eine Datenbank kann geöffnet werden: %1").arg(frei[1]);
        return std::nullopt;
    }
    if (!frei.isEmpty()) {
        // Example: "kurs.ssw" with basis "/home/a" gives "/home/a/kurs.ssw".
        o.datenbank = b.absoluteFilePath(frei.front());
    }
    // An option that is not given leaves its target empty and passes. One given with an empty
    // value, such as "--arbeitsordner=", is a fault. cleanPath resolves "..": "../x" from
    // "/home/a" becomes "/home/x".
    const auto pfad = [&](const QString& name, QString& ziel) {
        if (!p.isSet(name)) {
            return true;
        }
        const QString wert = p.value(name);
        if (wert.isEmpty()) {
            fehler = QStringLiteral("Nach --%1 fehlt der Pfad.").arg(name);
            return false;
        }
        ziel = QDir::cleanPath(b.absoluteFilePath(wert));
        return true;
    };
    // The || stops at the first fault, so `fehler` names the working folder before the screenshot.
    if (!pfad(QStringLiteral("arbeitsordner"), o.arbeitsordner) ||
        !pfad(QStringLiteral("screenshot"), o.screenshot)) {
        return std::nullopt;
    }
    // An unset option yields an empty value, so `aufgabe` stays empty.
    o.aufgabe = p.value(QStringLiteral("aufgabe"));
    if (p.isSet(QStringLiteral("zoom"))) {
        bool zahl = false;
        // "150" passes. "abc" fails the conversion, and "120" is outside the three values. Without
        // the option, zoom stays 100.
        o.zoom = p.value(QStringLiteral("zoom")).toInt(&zahl);
        if (!zahl || (o.zoom != 100 && o.zoom != 150 && o.zoom != 200)) {
            fehler = QStringLiteral("Der Zoom muss 100, 150 oder 200 sein.");
            return std::nullopt;
        }
    }
    // Only the working folder has to exist. The screenshot file is one that will be written.
    if (!o.arbeitsordner.isEmpty() && !QDir(o.arbeitsordner).exists()) {
        fehler = QStringLiteral("Der Arbeitsordner %1 existiert nicht.")
                     .arg(QDir::toNativeSeparators(o.arbeitsordner));
        return std::nullopt;
    }
    return o;
}
