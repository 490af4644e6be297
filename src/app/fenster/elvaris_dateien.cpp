// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Files handed to the program from the command line or the file manager: each kind opens as its
// name promises.

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMdiSubWindow>

#include "app/AppState.h"
#include "app/Arbeitsordner.h"
#include "app/Startoptionen.h"
#include "app/fenster/elvaris.h"
#include "db/Fehler.h"
#include "exam/Pruefungsplatz.h"
#include "exam/fenster/frmselect.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Dialoge.h"

namespace {
// What a handed file opened, for whoever looks (QT_LOGGING_RULES="elvaris.start.info=true").
Q_LOGGING_CATEGORY(kStart, "elvaris.start", QtWarningMsg)
const QString kTitel = QStringLiteral("Elvaris");
}  // namespace

void elvaris::startdateiOeffnen(const QString& pfad) {
    switch (f_dateiart(pfad)) {
        case Dateiart::Pruefung:
            pruefungsdateiOeffnen(pfad);
            if (m_st.pruefung.s_pruefungsdatei == pfad) {
                qCInfo(kStart).noquote() << "Prüfung im Prüfungsgenerator geladen:" << pfad;
            } else if (pruefungsstart() != nullptr) {
                qCInfo(kStart).noquote() << "Prüfung ablegen:" << pfad;
            }
            return;
        case Dateiart::Patch: {
            const bool aktualisiert = patchAnbieten(pfad);
            qCInfo(kStart).noquote()
                << (aktualisiert ? "Datenbank aktualisiert mit:" : "Nicht aktualisiert mit:")
                << pfad;
            return;
        }
        case Dateiart::Aufgabendatenbank:
            // The learner came to learn: the learning window with the first task, at once.
            if (datenbankOeffnen(pfad)) {
                lernenBefehl();
            }
            if (m_lernfenster != nullptr && m_lernfenster->isVisible()) {
                qCInfo(kStart).noquote()
                    << "Lernfenster mit der ersten Aufgabe:" << m_st.s_datenbank;
            }
            return;
    }
}

void elvaris::pruefungsdateiOeffnen(const QString& pfad) {
    if (m_laufOffen) {
        return;
    }
    // An exam released for an exam room is a candidate's to take, not the compiler's to load.
    try {
        f_freigabeLesen(pfad);
        pruefungAblegen(pfad);
        return;
    } catch (const Fehler&) {
        // an exam of one seat
    }
    auswahlZeigen();
    m_auswahl->pruefungsdateiLaden(pfad);
}

bool elvaris::patchAnbieten(const QString& patchdatei) {
    if (m_laufOffen) {
        return false;
    }
    // The open database is offered first; the learner may pick another one or cancel.
    const QString vorschlag =
        m_datenbankOffen ? QFileInfo(m_st.s_datenbank).fileName() : QStringLiteral("*.ssw");
    const QString ordner =
        m_datenbankOffen ? QFileInfo(m_st.s_datenbank).absolutePath() : m_st.s_startpfad;
    const auto datenbank =
        m_dialoge.dateiOeffnen(QStringLiteral("Welche Datenbank mit %1 aktualisieren?")
                                   .arg(QFileInfo(patchdatei).fileName()),
                               vorschlag, QStringLiteral("Daten (*.ssw)|*.ssw"), ordner);
    if (!datenbank || datenbank->isEmpty()) {
        return false;
    }
    const bool schonOffen =
        m_datenbankOffen && QFileInfo(*datenbank) == QFileInfo(m_st.s_datenbank);
    if (!schonOffen && !datenbankOeffnen(*datenbank)) {
        return false;
    }
    if (!patchEinspielen(patchdatei)) {
        return false;
    }
    lernenBefehl();
    return true;
}

bool elvaris::demoAnbieten(const QString& programmdaten) {
    const QString ordner = m_st.s_startpfad;
    if (!f_neuereDemo(ordner, programmdaten)) {
        return false;
    }
    const QString alt = f_demoAlterName(ordner, QDate::currentDate());
    if (!m_dialoge.frage(
            QStringLiteral("Mit dieser Programmversion ist eine neuere Demo-Datenbank gekommen. "
                           "Die neue Demo übernehmen?\n\nIhre bisherige Demo mit Ihrem Lernstand "
                           "bleibt als %1 im Arbeitsordner erhalten.")
                .arg(QFileInfo(alt).fileName()),
            kTitel)) {
        try {
            f_demoVermerken(ordner, programmdaten);
        } catch (const Fehler&) {
            // then it is asked again at the next start
        }
        return false;
    }
    try {
        f_demoErneuern(ordner, programmdaten, QDate::currentDate());
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return false;
    }
    qCInfo(kStart).noquote() << "Neue Demo übernommen, die bisherige:" << alt;
    return true;
}
