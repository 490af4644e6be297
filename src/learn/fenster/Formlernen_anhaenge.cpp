// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The attachments of the learning window: what a field of its task is written through, and the
// "&?" menu. What a click does is decided and carried out by the program's one Anhaenge.

#include <QAction>
#include <QPointer>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "learn/fenster/Formlernen.h"
#include "media/fenster/Anhaenge.h"

void Formlernen::anhaengeEinrichten() {
    const auto dokument = [this](QString Grunddaten::*name) {
        return [this, name] {
            if (m_anhaenge != nullptr) {
                m_anhaenge->dokumentZeigen(m_st.grunddaten.*name);
            }
        };
    };
    connect(menue(QStringLiteral("menuformelsammlung")), &QAction::triggered, this,
            dokument(&Grunddaten::s_formelsammlung));
    connect(menue(QStringLiteral("menuprogrammhilfe")), &QAction::triggered, this,
            dokument(&Grunddaten::s_hilfedatei));
}

Anhangkontext Formlernen::anhangkontext() {
    Anhangkontext kontext;
    kontext.code = Fenster::Lernen;
    kontext.cadTitel = QStringLiteral("Elvaris");
    kontext.datenbank = m_sitzung.pfad();
    // The note is written when its window closes, into the task this window shows then.
    kontext.feldSchreiben = [self = QPointer<Formlernen>(this)](const QString& feld,
                                                                const QString& wert) {
        if (self == nullptr || !self->m_sitzung.hatAufgabe()) {
            throw Fehler(QStringLiteral("Das Lernfenster zeigt keine Aufgabe."));
        }
        f_feldSchreiben(*self->m_sitzung.aufgaben(), feld, wert);
    };
    return kontext;
}
