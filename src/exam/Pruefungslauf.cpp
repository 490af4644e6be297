#include "exam/Pruefungslauf.h"

#include <cmath>

#include "db/Database.h"
#include "db/Fehler.h"
#include "db/Grunddaten.h"
#include "db/JetSql.h"
#include "db/Recordset.h"
#include "db/Verschluesselung.h"
#include "exam/Ergebnishistorie.h"
#include "media/Anhangaktion.h"
#include "tasks/Bewertung.h"

namespace {
// Fifteen separators: a calculation marker with every piece empty.
const QString kLeererMerker = QStringLiteral(";;;;;;;;;;;;;;;");
}  // namespace

Pruefungslauf::Pruefungslauf(Fenster fenster) : m_fenster(fenster) {}

Pruefungslauf::~Pruefungslauf() = default;

void Pruefungslauf::f_start(const QString& datei, Modus modus) {
    i_maximalpunkte = 0;
    i_gesamtpunkte = 0;
    i_aufgabenzahl = 0;
    i_pruefungsdauer = 0;
    i_restminuten = 0;
    i_offeneaufgaben = 0;
    m_modus = modus;
    m_ausgewertet = modus == Modus::Nachbereitung;
    m_rs.reset();
    m_db.reset();
    if (datei.isEmpty()) {
        throw Fehler(QStringLiteral("Es ist keine Prüfung ausgewählt."));
    }
    m_db = Database::oeffnen(datei);
    m_rs = m_db->oeffneRecordset(kSatzquelle, Database::Art::Dynaset);
    m_rs->moveLast();
    i_aufgabenzahl = m_rs->recordCount();
    i_offeneaufgaben = i_aufgabenzahl;
    m_rs->moveFirst();
    // A review shows the answers of the last run, so only a new run resets them.
    if (modus == Modus::Lauf) {
        m_db->ausfuehren(
            m_fenster == Fenster::Schwer
                ? QStringLiteral("UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, "
                                 "mark4=0, mark5=0")
                : QStringLiteral("UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, "
                                 "mark4=0, mark5 = 0"));
        m_db->ausfuehren(QStringLiteral("UPDATE 01 SET Antwortmerker=") +
                         JetSql::textLiteral(f_verschluesseln(kLeererMerker)));
    }
    auto summe = m_db->oeffneRecordset(QStringLiteral("SELECT SUM(Zeit) AS gezeit from 01"),
                                       Database::Art::Snapshot);
    summe->moveFirst();
    if (!summe->eof()) {
        i_pruefungsdauer = static_cast<int>(
            std::nearbyint(summe->feld(QStringLiteral("gezeit")).toDouble() / 60.0));
    }
    i_restminuten = i_pruefungsdauer;
}

bool Pruefungslauf::hatAufgabe() const {
    return m_rs && !m_rs->bof() && !m_rs->eof();
}

Aufgabenzeile Pruefungslauf::aktuell() const {
    if (!hatAufgabe()) {
        throw Fehler(QStringLiteral("Kein aktueller Datensatz."));
    }
    return Aufgabenzeile::lesen(*m_rs);
}

int Pruefungslauf::position() const {
    return m_rs ? m_rs->absolutePosition() : -1;
}

bool Pruefungslauf::gehe(int position) {
    if (!m_rs || position < 0 || position >= m_rs->recordCount()) {
        return false;
    }
    m_rs->moveTo(position);
    return true;
}

int Pruefungslauf::zeitDerAufgabe() const {
    if (!hatAufgabe()) {
        return 0;
    }
    try {
        return static_cast<int>(std::nearbyint(m_rs->feld(QStringLiteral("Zeit")).toDouble()));
    } catch (const Fehler&) {
        return 0;  // the clock runs its default time; the task's display says what failed
    }
}

void Pruefungslauf::zeileSetzen(const QString& feld, const QVariant& wert) {
    m_rs->edit();
    m_rs->setFeld(feld, wert);
    m_rs->update();
}

void Pruefungslauf::feldSchreiben(int position, const QString& feld, const QString& wert) {
    const int jetzt = this->position();
    if (!gehe(position)) {
        throw Fehler(QStringLiteral("Die Aufgabe ist nicht mehr in der Prüfung."));
    }
    try {
        f_feldSchreiben(*m_rs, feld, wert);
    } catch (const Fehler&) {
        gehe(jetzt);
        throw;
    }
    gehe(jetzt);
}

void Pruefungslauf::f_Antwortmerker(const Antwortboxen& boxen) {
    if (m_ausgewertet || !hatAufgabe()) {
        return;
    }
    zeileSetzen(QStringLiteral("Antwortmerker"),
                f_verschluesseln(f_antwortmerkerText(aktuell(), boxen)));
}

void Pruefungslauf::ankreuzen(int i, bool an) {
    if (m_ausgewertet || !hatAufgabe() || i < 0 || i > 4) {
        return;
    }
    const bool normal = m_fenster == Fenster::Pruefung;
    if (normal && !aktuell().mark) {
        --i_offeneaufgaben;
    }
    m_rs->edit();
    m_rs->setFeld(QStringLiteral("mark") + QString::number(i + 1), an ? 1 : 0);
    if (normal) {
        m_rs->setFeld(QStringLiteral("mark"), 1);
    }
    m_rs->update();
}

void Pruefungslauf::beantwortungsstatus(std::optional<bool> beantwortet) {
    if (!beantwortet || m_ausgewertet || !hatAufgabe()) {
        return;
    }
    const bool mark = aktuell().mark;
    if (*beantwortet && !mark) {
        --i_offeneaufgaben;
    } else if (!*beantwortet && mark) {
        ++i_offeneaufgaben;
    }
    zeileSetzen(QStringLiteral("mark"), *beantwortet ? 1 : 0);
}

bool Pruefungslauf::naechsteAufgabe(const Antwortboxen& boxen) {
    if (!hatAufgabe()) {
        return false;
    }
    f_Antwortmerker(boxen);
    if (position() + 1 >= i_aufgabenzahl) {
        return false;
    }
    zeileSetzen(QStringLiteral("mark"), 1);
    m_rs->moveNext();
    --i_offeneaufgaben;
    return true;
}

bool Pruefungslauf::minuteVorbei() {
    if (m_ausgewertet) {
        return false;
    }
    --i_restminuten;
    return i_restminuten <= 0;
}

Pruefungslauf::Ergebnis Pruefungslauf::f_Auswertung(const QStringList& einheiten,
                                                    Formelcompclass& o_formel,
                                                    const Grunddaten& g) {
    m_ausgewertet = true;
    i_maximalpunkte = 0;
    i_gesamtpunkte = 0;
    auto alle = m_db->oeffneRecordset(QStringLiteral("01"), Database::Art::Dynaset);
    for (alle->moveFirst(); !alle->eof(); alle->moveNext()) {
        const Aufgabenzeile z = Aufgabenzeile::lesen(*alle);
        const Bewertungszeilen r = f_zeilenPruefung(z, f_entschluesseln(z.antwortmerker));
        i_maximalpunkte += f_aufgabenmaximum(z, m_fenster);
        i_gesamtpunkte += f_punkte(z, r, einheiten, o_formel);
    }
    m_rs->moveFirst();
    Ergebnis e;
    e.gesamt = i_gesamtpunkte;
    e.maximal = i_maximalpunkte;
    e.note = f_note(i_gesamtpunkte, i_maximalpunkte, g);
    e.prozent = f_prozent(i_gesamtpunkte, i_maximalpunkte);
    f_historieEintragen(*m_db, e.prozent, e.note);
    return e;
}

QString Pruefungslauf::f_bewertung(const Anzeigeplan& plan, const QStringList& einheiten,
                                   Formelcompclass& o_formel) const {
    const Aufgabenzeile z = aktuell();
    const QString merker = f_entschluesseln(z.antwortmerker);
    const int punkte = f_punkte(z, f_zeilenPruefung(z, merker), einheiten, o_formel);
    return f_pruefungsergebnis(z, plan, merker, punkte, f_aufgabenmaximum(z, m_fenster));
}

QString Pruefungslauf::statuszeile() const {
    return QStringLiteral("Gesamt: ") + QString::number(i_pruefungsdauer) +
           QStringLiteral(" min ") + QString::number(i_aufgabenzahl) +
           (m_fenster == Fenster::Schwer ? QStringLiteral(" Aufgaben. Noch ")
                                         : QStringLiteral(" Aufgaben.  Noch: ")) +
           QString::number(i_restminuten) + QStringLiteral(" min ") +
           QString::number(i_offeneaufgaben) + QStringLiteral(" Aufgaben");
}

QString Pruefungslauf::ergebniszeile() const {
    return QString::number(i_gesamtpunkte) + QLatin1Char(' ') + QString::number(i_maximalpunkte) +
           QLatin1Char(' ') + QString::number(i_aufgabenzahl);
}

QString f_ergebnismeldung(const Pruefungslauf::Ergebnis& e) {
    return QStringLiteral("Sie haben ") + QString::number(e.gesamt) +
           QStringLiteral(" Punkte von ") + QString::number(e.maximal) +
           QStringLiteral(" möglichen erreicht") + QChar(13) +
           QStringLiteral("Damit erhalten Sie die Gesamtnote ") + QString::number(e.note);
}

std::optional<bool> f_beantwortet(const Anzeigeplan& plan, const Antwortboxen& boxen) {
    if (plan.typ == Grundtyp::Kurzantwort) {
        for (std::size_t i = 0; i < 5; ++i) {
            if (plan.zeilen[i].textSichtbar && boxen.texte[i].isEmpty()) {
                return false;
            }
        }
        return true;
    }
    if (plan.typ == Grundtyp::Rechnen) {
        for (std::size_t i = 0; i < 5; ++i) {
            if (plan.zeilen[i].wertSichtbar && boxen.werte[i] == QLatin1String("0")) {
                return false;
            }
        }
        return true;
    }
    return std::nullopt;
}
