// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "app/Einstellungen.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "formula/Codeseite.h"

bool Einstellungen::passwortNoetig(const QString& s_passwort) {
    // Only the exact stored value "ZZZZ" means no password is asked; unlike passwortRichtig, this
    // test is case-sensitive.
    return s_passwort != QLatin1String("ZZZZ");
}

bool Einstellungen::passwortRichtig(const QString& antwort, const QString& s_passwort) {
    // Both sides are upper-cased, so "abc" matches a stored "ABC".
    return antwort.toUpper() == s_passwort.toUpper();
}

QString Einstellungen::notentext(int wert) {
    return QString::number(wert) + QStringLiteral(" %");
}

int Einstellungen::notenwert(const QString& text) {
    // The number at the start, as far as it goes: blanks, a sign, digits, a decimal point.
    qsizetype i = 0;
    // Only spaces are skipped; a tab or another character first leaves zahl empty, and the result
    // is 0.
    while (i < text.size() && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    QString zahl;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        zahl += text[i++];
    }
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits count; a second point ends the number, so "12.5.3" reads as 12.5.
        if (c.isDigit() && c.unicode() < 128) {
            zahl += c;
        } else if (c == QLatin1Char('.') && !punkt) {
            punkt = true;
            zahl += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double d = zahl.toDouble(&ok);
    // Nothing readable, such as "abc" or a lone "-", gives 0.
    if (!ok) {
        return 0;
    }
    // Rounded in the default rounding mode (halves to even) and clamped: "85.6 %" gives 86, "84.5"
    // gives 84, "150" gives 100, "-5" gives 0.
    return static_cast<int>(std::clamp(std::nearbyint(d), 0.0, 100.0));
}

QString Einstellungen::ordnerteil(const QString& datei) {
    // Either separator counts, whichever comes last: "a/b\c.txt" gives "a/b\"; a bare name gives
    // an empty string.
    const qsizetype letzter =
        std::max(datei.lastIndexOf(QLatin1Char('/')), datei.lastIndexOf(QLatin1Char('\\')));
    return letzter < 0 ? QString() : datei.left(letzter + 1);
}

QString Einstellungen::auswahltitel(const QString& s_auswahlpfad) {
    return QStringLiteral("Aktueller Mutimediapfad: ") +
           (s_auswahlpfad.isEmpty() ? QStringLiteral("nicht gewählt!") : s_auswahlpfad);
}

QString Einstellungen::ordnerwert(const QString& ordner) {
    // An empty folder becomes "/".
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

Einstellungen::Werte Einstellungen::werte(const Grunddaten& g) {
    Werte w;
    for (std::size_t k = 0; k < w.noten.size(); ++k) {
        w.noten[k] = notentext(g.i_notengrenze[k]);
    }
    w.anrede = g.s_anrede;
    w.name = g.s_name;
    w.vorname = g.s_vorname;
    w.geburtsdatum = g.s_geburtsdatum;
    w.bilder = g.s_pfadbilder;
    w.ton = g.s_pfadton;
    w.video = g.s_pfadvideo;
    w.animation = g.s_pfadanimation;
    w.dateien = g.s_pfaddateien;
    w.html = g.s_pfadhtml;
    return w;
}

// g comes by value, so every basic datum the settings do not show keeps its value in the returned
// copy.
Grunddaten Einstellungen::uebernehmen(Grunddaten g, const Werte& w) {
    for (std::size_t k = 0; k < w.noten.size(); ++k) {
        g.i_notengrenze[k] = notenwert(w.noten[k]);
    }
    g.s_anrede = w.anrede;
    g.s_name = w.name;
    g.s_vorname = w.vorname;
    g.s_geburtsdatum = w.geburtsdatum;
    g.s_pfadbilder = w.bilder;
    g.s_pfadton = w.ton;
    g.s_pfadvideo = w.video;
    g.s_pfadanimation = w.animation;
    g.s_pfaddateien = w.dateien;
    g.s_pfadhtml = w.html;
    return g;
}

QString Einstellungen::nichtSpeicherbar(const Werte& w) {
    const std::pair<const char*, const QString*> boxen[] = {
        {"Anrede", &w.anrede},   {"Name", &w.name},
        {"Vorname", &w.vorname}, {"Geburtsdatum", &w.geburtsdatum},
        {"Bilder", &w.bilder},   {"Sound", &w.ton},
        {"Video", &w.video},     {"Animation", &w.animation},
        {"Dateien", &w.dateien}, {"Html", &w.html}};
    QStringList zeilen;
    for (const auto& [name, wert] : boxen) {
        QStringList zeichen;
        // Characters beyond the 16-bit range come as two halves; both belong to one.
        for (qsizetype i = 0; i < wert->size(); ++i) {
            QString z(wert->at(i));
            if (wert->at(i).isHighSurrogate() && i + 1 < wert->size()) {
                z += wert->at(++i);
            }
            // A surrogate pair is always listed, since only single units are tested with
            // f_ansicode; a lone high surrogate at the end is tested as a single unit.
            if ((z.size() > 1 || !f_ansicode(z.front())) && !zeichen.contains(z)) {
                zeichen << z;
            }
        }
        if (!zeichen.isEmpty()) {
            zeilen << QString::fromUtf8(name) + QStringLiteral(": ") +
                          zeichen.join(QStringLiteral(" "));
        }
    }
    // An empty text means every box can be stored.
    if (zeilen.isEmpty()) {
        return {};
    }
    return QStringLiteral("Diese Zeichen kann Elvaris nicht speichern:\n") +
           zeilen.join(QLatin1Char('\n')) +
           QStringLiteral("\nBitte schreiben Sie sie anders (zum Beispiel ohne Akzent).");
}
