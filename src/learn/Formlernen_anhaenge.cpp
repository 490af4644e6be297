// The attachments of the learning window: the multimedia bar from "Ton" on and the "&?" menu.
// What a click does is decided and carried out by the program's one Anhaenge.

#include <QAction>
#include <QPointer>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "learn/Formlernen.h"
#include "media/Anhaenge.h"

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

void Formlernen::anhaengeSetzen(Anhaenge& anhaenge) {
    m_anhaenge = &anhaenge;
    // A CAD program chosen by the user is stored in the task; its button follows the field.
    connect(m_anhaenge, &Anhaenge::cadGespeichert, this, [this] {
        if (m_sitzung.hatAufgabe()) {
            multimediaSetzen();
        }
    });
}

void Formlernen::anhangKlick(Medienknopf k) {
    if (m_anhaenge == nullptr) {
        return;
    }
    if (!m_sitzung.hatAufgabe()) {
        if (k == Medienknopf::Formeln) {
            m_anhaenge->dokumentZeigen(m_st.grunddaten.s_formelsammlung);
        }
        return;
    }
    Aufgabenfenster fenster;
    fenster.code = Fenster::Lernen;
    fenster.cadTitel = QStringLiteral("Elvaris");
    // The note is written when its window closes, into the task this window shows then.
    fenster.feldSchreiben = [self = QPointer<Formlernen>(this)](const QString& feld,
                                                                const QString& wert) {
        if (self == nullptr || !self->m_sitzung.hatAufgabe()) {
            throw Fehler(QStringLiteral("Das Lernfenster zeigt keine Aufgabe."));
        }
        f_feldSchreiben(*self->m_sitzung.aufgaben(), feld, wert);
    };
    m_anhaenge->klick(k, m_sitzung.aktuell(), fenster);
}
