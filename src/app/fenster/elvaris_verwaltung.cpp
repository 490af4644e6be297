// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The main window's administration: the settings behind their password, the update from a
// patch file and the help page.

#include <QMdiSubWindow>

#include "app/AppState.h"
#include "app/Einstellungen.h"
#include "app/fenster/Formeinstellung.h"
#include "app/fenster/elvaris.h"
#include "db/Fehler.h"
#include "db/Patch.h"
#include "learn/fenster/Formlernen.h"
#include "media/fenster/Anhaenge.h"
#include "ui/Dialoge.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
}  // namespace

Formeinstellung* elvaris::einstellungen() const {
    return m_einstellungsfenster.data();
}

void elvaris::einstellungenBefehl() {
    if (m_laufOffen || !urteilAbwarten()) {
        return;
    }
    if (m_einstellungsfenster != nullptr) {
        m_einstellungsfenster->raise();
        m_einstellungsfenster->activateWindow();
        return;
    }
    const QString& passwort = m_st.grunddaten.s_passwort;
    if (Einstellungen::passwortNoetig(passwort)) {
        const auto antwort =
            m_dialoge.eingabe(QStringLiteral("Bitte Passwort angeben!"), kTitel, QString());
        if (!Einstellungen::passwortRichtig(antwort.value_or(QString()), passwort)) {
            m_dialoge.meldung(QStringLiteral("Falsches Passwort!"), kTitel);
            return;
        }
    }
    m_einstellungsfenster = new Formeinstellung(m_st, m_dialoge, m_umgebung.laufwerke, this);
    connect(m_einstellungsfenster, &Formeinstellung::geschlossen, this,
            &elvaris::einstellungenGeschlossen);
    m_einstellungsfenster->show();
}

void elvaris::einstellungenGeschlossen() {
    if (m_schliesst) {
        return;
    }
    // Saved or not, the tree and the lists are read anew and the learning window is hidden;
    // "&Lernen" shows it again.
    m_st.themenErneuern(m_dialoge);
    m_st.listenErneuern(m_dialoge);
    if (m_lernSub == nullptr) {
        lernfensterLaden();
    }
    if (m_lernSub != nullptr) {
        m_lernSub->hide();
        m_letzteAktive = nullptr;
    }
    statusZeigen();
}

void elvaris::patchBefehl() {
    if (m_laufOffen) {
        return;
    }
    if (!m_datenbankOffen) {
        return;
    }
    const auto pfad =
        m_dialoge.dateiOeffnen(QStringLiteral("Datenbank öffnen"), QStringLiteral("patch.ptc"),
                               QStringLiteral("Daten (*.ptc)|*.ptc"), m_st.s_startpfad);
    if (!pfad || pfad->isEmpty()) {
        return;
    }
    patchEinspielen(*pfad);
}

bool elvaris::patchEinspielen(const QString& patchdatei) {
    if (!urteilAbwarten()) {
        return false;
    }
    // The learning run ends on the old database just before the new one takes its place, and a
    // new run starts on the new tasks, in a window shown as before.
    const bool sichtbar = m_lernSub != nullptr && !m_lernSub->isHidden();
    // What was typed into the composition is kept unless the learner lets it go.
    if (!lernfensterFreigeben()) {
        return false;
    }
    bool beendet = false;
    Datenbankinhalt inhalt;
    try {
        inhalt = f_patch(patchdatei, m_st.s_datenbank, m_st.grunddaten, [&] {
            if (!lernfensterSchliessen()) {
                throw Fehler(QStringLiteral("Das Lernfenster konnte nicht geschlossen werden."));
            }
            beendet = true;
        });
    } catch (const Fehler& f) {
        if (beendet) {  // the replacement itself failed: the run goes on on the old database
            lernfensterLaden();
            if (sichtbar) {
                lernenBefehl();
            }
        }
        m_dialoge.meldung(QStringLiteral("Die Datenbank wurde nicht aktualisiert.\n") + f.text(),
                          kTitel);
        return false;
    }
    m_st.uebernehmen(m_st.s_datenbank, std::move(inhalt));
    lernfensterLaden();
    if (sichtbar) {
        lernenBefehl();
    }
    statusZeigen();
    m_dialoge.meldung(QStringLiteral("Daten wurden aktualisiert"), kTitel);
    return true;
}

void elvaris::hilfeBefehl() {
    if (m_datenbankOffen) {
        m_anhaenge->dokumentZeigen(m_st.grunddaten.s_hilfedatei);
    }
}
