// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/fenster/Anhaenge.h"

#include <QDir>
#include <QWidget>

#include "app/AppState.h"
#include "app/Datentraeger.h"
#include "db/Fehler.h"
#include "editor/fenster/FormNeuhilf.h"
#include "media/Freigaben.h"
#include "media/fenster/FormVideo.h"
#include "media/fenster/Formnotiz.h"
#include "tasks/Aufgabenzeile.h"
#include "ui/Dialoge.h"
#include "ui/Medienstart.h"

namespace {
// Title of every message shown here except the CAD search message, which takes the window's
// cadTitel.
const QString kTitel = QStringLiteral("Elvaris");
}  // namespace

// Parented to the main window, so it is deleted with it; m_haupt may be null, which the enabling
// steps below check.
Anhaenge::Anhaenge(AppState& st, Dialoge& dialoge, Medienstart& medien, Drucker& drucker,
                   QWidget* hauptfenster)
    : QObject(hauptfenster),
      m_st(st),
      m_dialoge(dialoge),
      m_medien(medien),
      m_drucker(drucker),
      m_haupt(hauptfenster) {}

// The three windows are children of the main window, not of this object, so they are deleted here;
// a pointer that is already null makes its delete do nothing.
Anhaenge::~Anhaenge() {
    delete m_video.data();
    delete m_notiz.data();
    delete m_loesung.data();
}

FormVideo* Anhaenge::video() const {
    return m_video.data();
}

Formnotiz* Anhaenge::notiz() const {
    return m_notiz.data();
}

FormNeuhilf* Anhaenge::loesung() const {
    return m_loesung.data();
}

// The row and the base data decide the action; the window's context supplies the database and the
// field writer.
void Anhaenge::klick(Medienknopf k, const Aufgabenzeile& z, const Anhangkontext& fenster) {
    ausfuehren(f_anhangklick(k, z, m_st.grunddaten), fenster);
}

// Without a task window the empty context has no database and no field writer, so consent falls
// back to the current database.
void Anhaenge::dokumentZeigen(const QString& name) {
    ausfuehren(f_dokumentzeigen(m_st.grunddaten, name), Anhangkontext{});
}

void Anhaenge::ausfuehren(const Anhangaktion& a, const Anhangkontext& fenster) {
    // Oeffnen, Programm and Ton all pass through starten, so each of them goes through the
    // learner's consent first.
    switch (a.art) {
        case Anhangaktion::Art::Nichts:
            return;
        case Anhangaktion::Art::Meldung:
            m_dialoge.meldung(a.text, kTitel);
            return;
        case Anhangaktion::Art::Oeffnen:
        case Anhangaktion::Art::Programm:
        case Anhangaktion::Art::Ton:
            starten(a, fenster);
            return;
        case Anhangaktion::Art::Video:
            videoZeigen(a);
            return;
        case Anhangaktion::Art::Loesung:
            loesungZeigen(a);
            return;
        case Anhangaktion::Art::Notiz:
            notizZeigen(a, fenster);
            return;
        case Anhangaktion::Art::CadSuchen:
            cadSuchen(a, fenster);
            return;
    }
}

// The local folders are rebuilt from the start path rather than taken from the base data, which a
// database's settings may have moved; the data-disc folders come from the base data.
QStringList Anhaenge::eigeneOrdner() const {
    Grunddaten lokal;
    f_lokaleOrdnerSetzen(lokal, m_st.s_startpfad);
    const Grunddaten& g = m_st.grunddaten;
    return {lokal.s_pfadbilder, lokal.s_pfadton, lokal.s_pfadvideo, lokal.s_pfadanimation,
            lokal.s_pfadhtml,   g.s_cdbilder,    g.s_cdton,         g.s_cdvideo,
            g.s_cdanimation,    g.s_cdhtml};
}

// True at once when f_startfrage asks nothing, or when this command was remembered for this
// database.
bool Anhaenge::zugestimmt(const Anhangaktion& a, const Anhangkontext& fenster) {
    const auto frage = f_startfrage(a, eigeneOrdner());
    if (!frage) {
        return true;
    }
    // A window's own database comes first; an empty one means the current database.
    const QString datenbank = fenster.datenbank.isEmpty() ? m_st.s_datenbank : fenster.datenbank;
    // Kept in the working folder: the database cannot answer for the learner.
    Freigaben freigaben(Freigaben::imArbeitsordner(m_st.s_startpfad));
    if (freigaben.erlaubt(datenbank, frage->befehl)) {
        return true;
    }
    // Index 0 is "Ja", 1 "Ja, immer", 2 "Nein"; any other value counts as no.
    const int antwort = m_dialoge.wahl(frage->text, kTitel,
                                       {QStringLiteral("&Ja"), kJaImmer, QStringLiteral("&Nein")});
    if (antwort == 1) {
        // When the answer cannot be kept, the command still starts this once; the learner is told
        // the question returns.
        try {
            freigaben.merken(datenbank, frage->befehl);
        } catch (const Fehler& f) {
            m_dialoge.meldung(
                f.text() + QStringLiteral("\nDie Frage kommt beim nächsten Mal wieder."), kTitel);
        }
    }
    return antwort == 0 || antwort == 1;
}

void Anhaenge::starten(const Anhangaktion& a, const Anhangkontext& fenster) {
    if (!zugestimmt(a, fenster)) {
        return;  // nothing is started
    }
    bool ok = false;
    if (a.art == Anhangaktion::Art::Oeffnen) {
        ok = m_medien.oeffnen(a.adresse);
    } else if (a.art == Anhangaktion::Art::Programm) {
        ok = m_medien.starten(a.pfad, a.argumente, a.ordner);
    } else {
        ok = m_medien.tonSpielen(a.pfad);
    }
    // Every failed start gives the same message, whatever its cause.
    if (!ok) {
        m_dialoge.meldung(kMeldungStart, kTitel);
    }
}

void Anhaenge::hauptfensterFreigeben() {
    if (m_haupt != nullptr) {
        m_haupt->setEnabled(true);
    }
}

void Anhaenge::videoZeigen(const Anhangaktion& a) {
    // An earlier video window is deleted first, so one video window exists at a time.
    delete m_video.data();
    // The main window stays disabled until the geschlossen handler below enables it again.
    if (m_haupt != nullptr) {
        m_haupt->setEnabled(false);
    }
    m_video = new FormVideo(m_medien, m_haupt);
    m_video->setEnabled(true);  // a window of its own, usable while the main window is not
    connect(m_video, &FormVideo::geschlossen, this, [this] {
        m_video.clear();  // deleted later; the next video gets a window of its own
        hauptfensterFreigeben();
    });
    m_video->abspielen(a.pfad, a.titel);
}

void Anhaenge::notizZeigen(const Anhangaktion& a, const Anhangkontext& fenster) {
    // An open note window is only raised, not replaced, so there is one note window at a time.
    if (m_notiz != nullptr) {
        m_notiz->raise();
        return;
    }
    if (m_haupt != nullptr) {
        m_haupt->setEnabled(false);
    }
    m_notiz = new Formnotiz(m_haupt);
    m_notiz->setEnabled(true);
    // The writer is copied because the context is only a reference for this call, while the
    // handler runs when the note closes.
    const auto schreiben = fenster.feldSchreiben;
    connect(m_notiz, &Formnotiz::geschlossen, this, [this, schreiben](const QString& text) {
        m_notiz.clear();
        hauptfensterFreigeben();
        // The note belongs to the task of the window that opened it.
        if (!schreiben) {
            return;
        }
        // A failed write becomes a message rather than an exception leaving the signal handler.
        try {
            schreiben(QStringLiteral("Notiz"), text);
        } catch (const Fehler&) {
            m_dialoge.meldung(kMeldungNotiz, kTitel);
        }
    });
    // The second argument tells the window whether the text is just the default placeholder.
    m_notiz->zeigen(a.text, a.text == kNotizVorgabe);
}

void Anhaenge::loesungZeigen(const Anhangaktion& a) {
    // The solution opens in the document editor, modally and read-only: the course's file is
    // read and printed, never changed from here.
    delete m_loesung.data();
    // Any earlier solution window was deleted above; WA_DeleteOnClose makes closing this one
    // delete it.
    m_loesung = new FormNeuhilf(m_dialoge, m_drucker, m_haupt);
    m_loesung->setNurLesen(true);
    m_loesung->setAttribute(Qt::WA_DeleteOnClose);
    m_loesung->setWindowModality(Qt::ApplicationModal);
    // A file that cannot be opened leaves the window deleted without ever being shown.
    if (!m_loesung->f_dateioffnen(a.pfad, FormNeuhilf::Dateiformat::Rtf)) {
        delete m_loesung.data();  // its message was shown
        return;
    }
    m_loesung->show();
}

void Anhaenge::cadSuchen(const Anhangaktion& a, const Anhangkontext& fenster) {
    m_dialoge.meldung(a.text, fenster.cadTitel);
    // The file dialog starts in the working folder, after the learner has seen the message.
    const auto pfad = m_dialoge.dateiOeffnen(a.titel, QString(), a.filter, m_st.s_startpfad);
    // A null and an empty result both mean cancelled.
    if (!pfad || pfad->isEmpty()) {
        return;  // cancelled: nothing is stored
    }
    try {
        // A missing field writer is reported through the same message as a failed write.
        if (!fenster.feldSchreiben) {
            throw Fehler(QStringLiteral("Kein Aufgabenfenster."));
        }
        fenster.feldSchreiben(QStringLiteral("Animationspfad"), QDir::toNativeSeparators(*pfad));
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return;
    }
    // Emitted only after the path was written.
    emit cadGespeichert();
}

void Anhaenge::schliessen() {
    // Each open window is closed; the solution window deletes itself on closing.
    if (m_video != nullptr) {
        m_video->close();
    }
    if (m_notiz != nullptr) {
        m_notiz->close();
    }
    if (m_loesung != nullptr) {
        m_loesung->close();
    }
}
