// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The attachment buttons of the three task windows, carried out in one place: the window hands
// in the button, the shown task and what the actions need of it (its code, the title of the
// CAD message, a way to write a field of its current task); the core (media/Anhangaktion)
// decides, this class shows the messages, starts through Medienstart and runs the video, note
// and solution windows. One instance for the program, owned by the main window; the video and
// note windows are single instances that disable the main window while they are open.

#include <QObject>
#include <QPointer>
#include <functional>

#include "media/Anhangaktion.h"
#include "tasks/Aufgabentyp.h"

struct AppState;
struct Aufgabenzeile;
class Dialoge;
class Medienstart;
class FormVideo;
class Formnotiz;
class Drucker;
class FormNeuhilf;
class QWidget;

// What the attachment actions need of the task window whose button was pressed.
struct Anhangkontext {
    Fenster code = Fenster::Lernen;
    QString cadTitel;  // the title of the "CAD-Programm ... nicht gefunden!" box
    // The file the task comes from (task database or exam file); what the learner allows for
    // good is allowed for it. Empty: the open database.
    QString datenbank;
    // Writes a text field of the window's current task (the note, the CAD program's path) at
    // the time it is called. Throws Fehler when it cannot.
    std::function<void(const QString& feld, const QString& wert)> feldSchreiben;
};

class Anhaenge : public QObject {
    Q_OBJECT

public:
    Anhaenge(AppState& st, Dialoge& dialoge, Medienstart& medien, Drucker& drucker,
             QWidget* hauptfenster);
    ~Anhaenge() override;

    // A click on button `k` of a task window that shows task `z`. The picture buttons are the
    // window's own business.
    void klick(Medienknopf k, const Aufgabenzeile& z, const Anhangkontext& fenster);
    // An HTML document by its stored name: the formula collection and the help pages.
    void dokumentZeigen(const QString& name);
    // The main window closes: the video and note windows close first, the note is stored.
    void schliessen();

    // The open video, note and solution windows, or nullptr.
    FormVideo* video() const;
    Formnotiz* notiz() const;
    FormNeuhilf* loesung() const;

signals:
    // The user chose the CAD program; its path is stored in the task.
    void cadGespeichert();

private:
    void ausfuehren(const Anhangaktion& a, const Anhangkontext& fenster);
    void videoZeigen(const Anhangaktion& a);
    void notizZeigen(const Anhangaktion& a, const Anhangkontext& fenster);
    void loesungZeigen(const Anhangaktion& a);
    void cadSuchen(const Anhangaktion& a, const Anhangkontext& fenster);
    void starten(const Anhangaktion& a, const Anhangkontext& fenster);
    // Asks before a program starts or a file outside the media folders opens; false when the
    // learner says no.
    bool zugestimmt(const Anhangaktion& a, const Anhangkontext& fenster);
    // The media folders the program sets itself: those of the working folder and of the data
    // disc, never those a database's settings name.
    QStringList eigeneOrdner() const;
    void hauptfensterFreigeben();

    AppState& m_st;
    Dialoge& m_dialoge;
    Medienstart& m_medien;
    Drucker& m_drucker;
    QPointer<QWidget> m_haupt;
    QPointer<FormVideo> m_video;
    QPointer<Formnotiz> m_notiz;
    QPointer<FormNeuhilf> m_loesung;
};
