// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/Anhangaktion.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "db/Fehler.h"
#include "db/Grunddaten.h"
#include "db/Recordset.h"
#include "media/MediaPfad.h"
#include "tasks/Aufgabenzeile.h"

namespace {

// Backslashes become slashes, so stored names with backslash separators split and compare like
// local paths, for example "bilder\a.png" becomes "bilder/a.png".
QString schraegstriche(QString pfad) {
    return pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A stored name stays inside its folder.
bool bleibtImOrdner(const QString& name) {
    // Rejects empty names, names starting with a slash, absolute paths and drive forms with ':' as
    // second character, then any whole ".." segment. For example, "sub/../x" is rejected, but
    // "a..b/x" passes.
    const QString n = schraegstriche(name);
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(n) ||
        (n.size() > 1 && n[1] == QLatin1Char(':'))) {
        return false;
    }
    return !n.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// An action of type Meldung that carries only its text.
Anhangaktion meldung(const QString& text) {
    Anhangaktion a;
    a.art = Anhangaktion::Art::Meldung;
    a.text = text;
    return a;
}

// Files the desktop opens with a viewer even when the medium marks every file executable (as
// data discs often do).
bool istDokument(const QFileInfo& datei) {
    // Compared on the lowercased suffix, so "BILD.PNG" counts, and a file without suffix never
    // does.
    static const QStringList kDokumente = {
        QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("xhtml"),
        QStringLiteral("svg"), QStringLiteral("gif"),  QStringLiteral("png"),
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("pdf"),
        QStringLiteral("swf"), QStringLiteral("avi"),  QStringLiteral("mp4"),
        QStringLiteral("mpg"), QStringLiteral("webm"), QStringLiteral("txt"),
        QStringLiteral("rtf")};
    return kDokumente.contains(datei.suffix().toLower());
}

}  // namespace

QString f_meldungDokument(const QString& name) {
    return QStringLiteral("Das Dokument ") + name + QStringLiteral(" konnte nicht gefunden werden");
}

QString f_meldungAnimation(const QString& name) {
    return QStringLiteral("Die Animation ") + name +
           QStringLiteral(" konnte nicht gefunden werden");
}

QString f_meldungVideo(const QString& name) {
    return QStringLiteral("Das Video ") + name + QStringLiteral(" konnte nicht gefunden werden");
}

QString f_meldungTon(const QString& name) {
    return QStringLiteral("Die Sequenz ") + name + QStringLiteral(" konnte nicht gefunden werden");
}

// A name that fails bleibtImOrdner yields an empty path, which callers treat like a file not
// found. Otherwise both folders, local first in the list, go to MediaPfad::suchen.
QString f_anhangSuchen(const QString& lokal, const QString& cd, const QString& name) {
    if (!bleibtImOrdner(name)) {
        return {};
    }
    return MediaPfad::suchen({lokal, cd}, name);
}

// A found document opens by a file URL built from its absolute path, so a relative folder setting
// still gives a complete URL.
Anhangaktion f_dokumentzeigen(const Grunddaten& g, const QString& name) {
    const QString pfad = f_anhangSuchen(g.s_pfadhtml, g.s_cdhtml, name);
    if (pfad.isEmpty()) {
        return meldung(f_meldungDokument(name));
    }
    Anhangaktion a;
    a.art = Anhangaktion::Art::Oeffnen;
    a.pfad = pfad;
    a.adresse = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath());
    return a;
}

// An executable file outside the document list becomes a Programm action started in its own
// folder. Every other file opens by URL and ignores the parameter.
Anhangaktion f_animationstarten(const Grunddaten& g, const QString& name,
                                const QString& parameter) {
    const QString pfad = f_anhangSuchen(g.s_pfadanimation, g.s_cdanimation, name);
    if (pfad.isEmpty()) {
        return meldung(f_meldungAnimation(name));
    }
    const QFileInfo datei(pfad);
    Anhangaktion a;
    a.pfad = datei.absoluteFilePath();
    if (datei.isExecutable() && !istDokument(datei)) {
        a.art = Anhangaktion::Art::Programm;
        // The parameter text is split like a command line, but no shell ever sees it.
        a.argumente = QProcess::splitCommand(parameter);
        a.ordner = datei.absolutePath();
    } else {
        a.art = Anhangaktion::Art::Oeffnen;
        a.adresse = QUrl::fromLocalFile(a.pfad);
    }
    return a;
}

// The last segment after normalising, for example "C:\cad\x.exe" gives "x.exe".
QString f_cadname(const QString& animationspfad) {
    return schraegstriche(animationspfad).section(QLatin1Char('/'), -1);
}

// If the stored path is not an absolute existing file, the CadSuchen action carries message, title
// and filter for choosing the program by hand. Otherwise the program runs with the folder of other
// files as its working folder.
Anhangaktion f_cadklick(const Grunddaten& g, const QString& animationspfad,
                        const QString& parameter) {
    const QFileInfo programm(schraegstriche(animationspfad));
    if (!programm.isAbsolute() || !programm.isFile()) {
        const QString n = f_cadname(animationspfad);
        Anhangaktion a;
        a.art = Anhangaktion::Art::CadSuchen;
        a.text = QStringLiteral(" CAD-Programm ") + n + QStringLiteral(" nicht gefunden!\n") +
                 QStringLiteral("Suchen Sie bitte selbst bzw. installieren Sie es auf Ihrem PC!");
        a.titel = QStringLiteral("CAD-Programm ") + n + QStringLiteral(" suchen");
        // Programs on this system carry no ".exe"; every file can be chosen as well.
        a.filter = QStringLiteral("Daten (*.exe)|*.exe|Alle Dateien (*)|*");
        return a;
    }
    Anhangaktion a;
    a.art = Anhangaktion::Art::Programm;
    a.pfad = programm.absoluteFilePath();
    a.ordner = g.s_pfaddateien;
    if (!parameter.isEmpty()) {
        // The parameter file lies in the folder of other files and never outside it, not even
        // through a link.
        QString datei = MediaPfad::finden(g.s_pfaddateien, parameter);
        if (datei.isEmpty()) {
            // Joins folder value and name directly, adding no separator.
            datei = schraegstriche(g.s_pfaddateien + parameter);
        }
        // Refused when the name could leave the folder, or when the file exists and its resolved
        // path lies outside the folder. A file that does not exist yet and keeps the naming rules
        // passes.
        if (!bleibtImOrdner(parameter) ||
            (QFileInfo::exists(datei) && !f_inOrdnern(datei, {g.s_pfaddateien}))) {
            return meldung(QStringLiteral("Die Parameterdatei %1 liegt nicht im Ordner %2; "
                                          "das Programm wird nicht gestartet.")
                               .arg(parameter, QDir::toNativeSeparators(g.s_pfaddateien)));
        }
        a.argumente << datei;
    }
    return a;
}

// Solution pictures are searched in the picture folders; if none is found, the fixed
// kMeldungLoesung text is shown.
Anhangaktion f_loesungzeigen(const Grunddaten& g, const QString& loesung) {
    const QString pfad = f_anhangSuchen(g.s_pfadbilder, g.s_cdbilder, loesung);
    if (pfad.isEmpty()) {
        return meldung(kMeldungLoesung);
    }
    Anhangaktion a;
    a.art = Anhangaktion::Art::Loesung;
    a.pfad = pfad;
    return a;
}

// The local folder is searched alone first, then the data disc alone, so the caption can tell
// which one matched. If neither finds the file, the not-found message is returned.
Anhangaktion f_videozeigen(const Grunddaten& g, const QString& name) {
    Anhangaktion a;
    a.art = Anhangaktion::Art::Video;
    // Found locally the caption is the stored name, found on the data disc the whole path.
    a.pfad = f_anhangSuchen(g.s_pfadvideo, QString(), name);
    a.titel = name;
    if (a.pfad.isEmpty()) {
        a.pfad = f_anhangSuchen(QString(), g.s_cdvideo, name);
        a.titel = QDir::toNativeSeparators(a.pfad);
    }
    if (a.pfad.isEmpty()) {
        return meldung(f_meldungVideo(name));
    }
    return a;
}

Anhangaktion f_tonspielen(const Grunddaten& g, const QString& name) {
    const QString pfad = f_anhangSuchen(g.s_pfadton, g.s_cdton, name);
    if (pfad.isEmpty()) {
        return meldung(f_meldungTon(name));
    }
    Anhangaktion a;
    a.art = Anhangaktion::Art::Ton;
    a.pfad = pfad;
    return a;
}

Anhangaktion f_notizzeigen(const QString& notiz) {
    Anhangaktion a;
    a.art = Anhangaktion::Art::Notiz;
    // An empty note shows kNotizVorgabe.
    a.text = notiz.isEmpty() ? kNotizVorgabe : notiz;
    return a;
}

Anhangaktion f_urlklick(const QString& hypertextpfad) {
    QString text = hypertextpfad.trimmed();
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        text.prepend(QStringLiteral("http://"));
    }
    const QUrl adresse(text, QUrl::StrictMode);
    const QString schema = adresse.scheme().toLower();
    if (!adresse.isValid() || adresse.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        return meldung(QStringLiteral("Die Adresse ") + hypertextpfad +
                       QStringLiteral(" ist keine Webadresse"));
    }
    Anhangaktion a;
    a.art = Anhangaktion::Art::Oeffnen;
    a.adresse = adresse;
    return a;
}

Anhangaktion f_anhangklick(Medienknopf k, const Aufgabenzeile& z, const Grunddaten& g) {
    // Picture buttons get a default action. Formeln opens the formula collection named in the base
    // data rather than a row field; the return after the switch covers values outside these cases.
    switch (k) {
        case Medienknopf::Bild1:
        case Medienknopf::Bild2:
        case Medienknopf::Bild3:
            return {};
        case Medienknopf::Ton:
            return f_tonspielen(g, z.wave);
        case Medienknopf::Video:
            return f_videozeigen(g, z.avi);
        case Medienknopf::Html:
            return f_dokumentzeigen(g, z.hypertext);
        case Medienknopf::Animation:
            return f_animationstarten(g, z.animation, z.parameter);
        case Medienknopf::Cad:
            return f_cadklick(g, z.animationspfad, z.parameter);
        case Medienknopf::Tip:
            return f_loesungzeigen(g, z.loesung);
        case Medienknopf::Notiz:
            return f_notizzeigen(z.notiz);
        case Medienknopf::Url:
            return f_urlklick(z.hypertextpfad);
        case Medienknopf::Formeln:
            return f_dokumentzeigen(g, g.s_formelsammlung);
    }
    return {};
}

// Writes one field of the current record by edit, set and update in that order. It throws Fehler
// when the recordset stands before the first or after the last record.
void f_feldSchreiben(Recordset& aufgaben, const QString& feld, const QString& wert) {
    if (aufgaben.bof() || aufgaben.eof()) {
        throw Fehler(QStringLiteral("Kein aktueller Datensatz."));
    }
    aufgaben.edit();
    aufgaben.setFeld(feld, wert);
    aufgaben.update();
}

// Compares resolved paths: the target is canonical when it exists, with links followed, and
// absolute otherwise. An empty or missing folder is skipped, since its canonical path is empty.
// The trailing slash keeps "/d/bild" from matching "/d/bilder/x".
bool f_inOrdnern(const QString& pfad, const QStringList& ordner) {
    const QFileInfo info(pfad);
    const QString echt = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    for (const QString& o : ordner) {
        const QString basis = QFileInfo(schraegstriche(o)).canonicalFilePath();
        if (!o.isEmpty() && !basis.isEmpty() &&
            echt.startsWith(basis.endsWith(QLatin1Char('/')) ? basis : basis + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}

// Quotes parts that are empty or contain a space, quote or tab, and escapes inner quotes as \".
// For example, "/bin/p" and "a b" give /bin/p "a b".
QString f_befehlstext(const QStringList& befehl) {
    QStringList teile;
    for (QString t : befehl) {
        if (t.isEmpty() || t.contains(QLatin1Char(' ')) || t.contains(QLatin1Char('"')) ||
            t.contains(QLatin1Char('\t'))) {
            t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
                QLatin1Char('"');
        }
        teile << t;
    }
    return teile.join(QLatin1Char(' '));
}

// A program always gets a question showing its full command. A local file outside eigeneOrdner
// gets a question too. Web addresses, local files inside those folders and every other kind return
// nullopt, meaning no question.
std::optional<Startfrage> f_startfrage(const Anhangaktion& a, const QStringList& eigeneOrdner) {
    if (a.art == Anhangaktion::Art::Programm) {
        Startfrage f;
        f.befehl = QStringList{a.pfad} + a.argumente;
        f.text = QStringLiteral(
                     "Die Aufgabe möchte ein Programm starten:\n\n%1\n\nStarten Sie "
                     "es nur, wenn Sie der Datenbank vertrauen. Starten?")
                     .arg(f_befehlstext(f.befehl));
        return f;
    }
    if (a.art == Anhangaktion::Art::Oeffnen && a.adresse.isLocalFile() &&
        !f_inOrdnern(a.adresse.toLocalFile(), eigeneOrdner)) {
        Startfrage f;
        f.befehl = QStringList{a.adresse.toLocalFile()};
        f.text = QStringLiteral(
                     "Die Aufgabe möchte eine Datei außerhalb der Medienordner von "
                     "Elvaris öffnen:\n\n%1\n\nSie wird mit dem Programm geöffnet, das "
                     "der Desktop dafür vorsieht. Öffnen?")
                     .arg(QDir::toNativeSeparators(f.befehl.first()));
        return f;
    }
    return std::nullopt;
}
