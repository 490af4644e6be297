// The multimedia bar of the exam windows. The pictures are shown here; every other attachment
// is decided and carried out by the program's one Anhaenge, as in the learning window.

#include <QPointer>

#include "db/Fehler.h"
#include "exam/Pruefungsfenster.h"
#include "media/Anhaenge.h"
#include "media/Multimedialeiste.h"
#include "tasks/Aufgabenbild.h"

QPushButton* Pruefungsfenster::mmKnopf(Medienknopf k) const {
    return m_leiste->knopf(k);
}

void Pruefungsfenster::anhaengeSetzen(Anhaenge& anhaenge) {
    m_anhaenge = &anhaenge;
    // A CAD program chosen by the user is stored in the task; its button follows the field.
    connect(m_anhaenge, &Anhaenge::cadGespeichert, this, [this] {
        if (m_lauf.hatAufgabe()) {
            versuchen([&] { multimediaSetzen(m_lauf.aktuell()); });
        }
    });
}

void Pruefungsfenster::multimediaSetzen(const Aufgabenzeile& z) {
    m_leiste->anwenden(f_multimediaplan(z, !m_lauf.ausgewertet()));
}

void Pruefungsfenster::medienKlick(Medienknopf k) {
    if (!m_lauf.hatAufgabe()) {
        return;
    }
    if (k == Medienknopf::Bild1 || k == Medienknopf::Bild2 || k == Medienknopf::Bild3) {
        versuchen([&] { m_bild->zeigen(m_lauf.aktuell(), static_cast<int>(k) + 1, bildordner()); });
        return;
    }
    if (m_anhaenge == nullptr) {
        return;
    }
    Aufgabenfenster fenster;
    fenster.code = m_lauf.fenster();
    fenster.cadTitel = QStringLiteral("Elvaris");
    // What the user chose goes into the task whose button was pressed: the hard run's clock
    // may move on to the next task while a dialog is open.
    fenster.feldSchreiben = [self = QPointer<Pruefungsfenster>(this), position = m_lauf.position()](
                                const QString& feld, const QString& wert) {
        if (self == nullptr) {
            throw Fehler(QStringLiteral("Die Prüfung ist geschlossen; ") + feld +
                         QStringLiteral(" wurde nicht gespeichert."));
        }
        self->m_lauf.feldSchreiben(position, feld, wert);
    };
    versuchen([&] { m_anhaenge->klick(k, m_lauf.aktuell(), fenster); });
}
