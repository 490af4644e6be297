// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What a click on an attachment button of a task window does: which file is meant, where it is
// found (the local media folder of its kind first, then the same folder on the data disc), how
// it is started and which message a missing file gives. The three task windows carry out what
// comes back through media/fenster/Anhaenge.
//
// A stored name is appended to its folder and may name subfolders; a name that leaves its
// folder (absolute, or with a ".." part) counts as missing, so a task can never point the
// program at an arbitrary file to start.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "media/Multimediaplan.h"

struct Grunddaten;
struct Aufgabenzeile;
class Recordset;

struct Anhangaktion {
    enum class Art {
        Nichts,     // the window handles the click itself (pictures)
        Meldung,    // show `text` with the title "Elvaris", start nothing
        Oeffnen,    // open `adresse` with the desktop's program (browser, viewer)
        Programm,   // start `pfad` with `argumente` in the folder `ordner`
        Ton,        // play `pfad` to its end
        Video,      // the video window with the caption `titel` plays `pfad`
        Loesung,    // the document `pfad`, read-only, modal
        Notiz,      // the note window with `text`
        CadSuchen,  // message `text`, then a file dialog titled `titel` with `filter`
    };
    Art art = Art::Nichts;
    QString pfad;
    QStringList argumente;
    QString ordner;
    QUrl adresse;
    QString titel;
    QString text;
    QString filter;
};

// The messages of the attachments.
QString f_meldungDokument(const QString& name);
QString f_meldungAnimation(const QString& name);
QString f_meldungVideo(const QString& name);
QString f_meldungTon(const QString& name);
inline const QString kMeldungLoesung = QStringLiteral("Lösungsdatei konnte nicht gefunden werden");
// A program or document that was found but could not be started.
inline const QString kMeldungStart =
    QStringLiteral("Die angegebene Quelle konnte nicht gefunden werden");
inline const QString kNotizVorgabe = QStringLiteral("Hier eigene Notiz einfügen");
inline const QString kMeldungNotiz = QStringLiteral("Notiz konnte nicht gespeichert werden");

// The existing file `name` in the local folder, else in the data-disc folder; empty when it is
// in neither or leaves its folder.
QString f_anhangSuchen(const QString& lokal, const QString& cd, const QString& name);

// HTML document in the browser (also the formula collection and the help pages).
Anhangaktion f_dokumentzeigen(const Grunddaten& g, const QString& name);
// Animation: a program is started with its parameters, any other file opened like a document.
Anhangaktion f_animationstarten(const Grunddaten& g, const QString& name, const QString& parameter);
// "CAD": the stored program is started with the parameter file from the folder of other
// files; a program that does not exist is searched for by the user. A parameter file that
// leaves its folder is refused with a message.
Anhangaktion f_cadklick(const Grunddaten& g, const QString& animationspfad,
                        const QString& parameter);
// The program's name as the CAD messages show it: the last part of the stored path.
QString f_cadname(const QString& animationspfad);
Anhangaktion f_loesungzeigen(const Grunddaten& g, const QString& loesung);
Anhangaktion f_videozeigen(const Grunddaten& g, const QString& name);
Anhangaktion f_tonspielen(const Grunddaten& g, const QString& name);
Anhangaktion f_notizzeigen(const QString& notiz);
// "URL": the field opened in the browser when it is a web address (http, https, or "www.").
Anhangaktion f_urlklick(const QString& hypertextpfad);

// What a task may not start without the learner's yes: every program, and every file opened
// with the desktop's program that lies outside the program's own media folders (a database's
// own settings can point its folders anywhere). `befehl` is what would be started, the program
// or file first; `text` the question, showing it in full.
struct Startfrage {
    QStringList befehl;
    QString text;
};
inline const QString kJaImmer = QStringLiteral("Ja, immer für diese Datenbank");
std::optional<Startfrage> f_startfrage(const Anhangaktion& a, const QStringList& eigeneOrdner);
// Whether `pfad` lies inside one of the folders, links resolved.
bool f_inOrdnern(const QString& pfad, const QStringList& ordner);
// A command as the question shows it: each part quoted where it holds blanks or quotes.
QString f_befehlstext(const QStringList& befehl);

// The action of button `k` for the shown task; Nichts for the picture buttons.
Anhangaktion f_anhangklick(Medienknopf k, const Aufgabenzeile& z, const Grunddaten& g);

// Writes one text field of the current row (the note, the CAD program's path). Throws Fehler
// when there is no current row or the row cannot be written.
void f_feldSchreiben(Recordset& aufgaben, const QString& feld, const QString& wert);
