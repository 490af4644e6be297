// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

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

// Every counter and both handles are cleared before anything can throw, so a failed start leaves a
// run with no task and zero counts. The recordset, which is opened from the connection, is dropped
// before the connection.
void Pruefungslauf::f_start(const QString& datei, Modus modus, const Pruefungsdaten& ersatz) {
    i_maximalpunkte = 0;
    i_gesamtpunkte = 0;
    i_aufgabenzahl = 0;
    i_pruefungsdauer = 0;
    i_restminuten = 0;
    i_offeneaufgaben = 0;
    m_modus = modus;
    // A review starts evaluated, so f_Antwortmerker, ankreuzen, beantwortungsstatus and
    // minuteVorbei do nothing in it.
    m_ausgewertet = modus == Modus::Nachbereitung;
    m_rs.reset();
    m_db.reset();
    if (datei.isEmpty()) {
        throw Fehler(QStringLiteral("Es ist keine Prüfung ausgewählt."));
    }
    m_db = Database::oeffnen(datei);
    // The exam file's own scoring data wins; `ersatz` is used only when the file carries none.
    const std::optional<Pruefungsdaten> eigene = f_pruefungsdatenLesen(*m_db);
    m_daten = eigene.value_or(ersatz);
    // The connection is closed before throwing, so a refused review keeps no file open.
    if (modus == Modus::Nachbereitung && !f_nachbereitbar(*m_db)) {
        m_db.reset();
        throw Fehler(
            QStringLiteral("Diese Prüfung wurde noch nicht ausgewertet; nachbereiten "
                           "lässt sich nur ein ausgewerteter Durchgang."));
    }
    m_rs = m_db->oeffneRecordset(kSatzquelle, Database::Art::Dynaset);
    // The count is taken with the cursor on the last row, and the cursor then goes back to the
    // first task. All tasks start as open.
    m_rs->moveLast();
    i_aufgabenzahl = m_rs->recordCount();
    i_offeneaufgaben = i_aufgabenzahl;
    m_rs->moveFirst();
    // A review shows the answers of the last run, and a continued run keeps its own, so only a
    // new run resets them.
    if (modus == Modus::Lauf) {
        // This clears `mark` and the five tick columns of every row, not only those of the current
        // task.
        m_db->ausfuehren(
            m_fenster == Fenster::Schwer
                ? QStringLiteral("UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, "
                                 "mark4=0, mark5=0")
                : QStringLiteral("UPDATE 01 SET mark = false,  mark1 = 0 , mark2 = 0, mark3 = 0, "
                                 "mark4=0, mark5 = 0"));
        // Each row gets the scrambled marker with fifteen empty pieces rather than an empty text,
        // so every marker read later has the same shape.
        m_db->ausfuehren(QStringLiteral("UPDATE 01 SET Antwortmerker=") +
                         JetSql::textLiteral(f_verschluesseln(kLeererMerker)));
        // The run's state in the file becomes Laeuft; a review is refused until ergebnisEintragen
        // has set it to Ausgewertet.
        f_laufstandSchreiben(*m_db, Laufstand::Laeuft);
    }
    // Every task counts with the time the run gives it, so the total is the time the run
    // really takes (a task without a time has a minute, an absurd time is cut to an hour).
    i_pruefungsdauer = f_pruefungsminuten(*m_db);
    i_restminuten = i_pruefungsdauer;
    // A continued run takes its open count from the rows whose `mark` is still 0, replacing the
    // full count set above.
    if (modus == Modus::Fortsetzen) {
        int offen = 0;
        m_db->abfragenNativ(QStringLiteral("SELECT COUNT(*) FROM \"01\" WHERE mark = 0"),
                            [&](const std::vector<QVariant>& w) { offen = w[0].toInt(); });
        i_offeneaufgaben = offen;
    }
}

// False without a recordset and when the cursor is before the first or after the last row, as in
// an exam file with no tasks.
bool Pruefungslauf::hatAufgabe() const {
    return m_rs && !m_rs->bof() && !m_rs->eof();
}

Aufgabenzeile Pruefungslauf::aktuell() const {
    if (!hatAufgabe()) {
        throw Fehler(QStringLiteral("Kein aktueller Datensatz."));
    }
    return f_pruefungszeile(*m_rs, m_daten.verschluesselt);
}

// -1 when no file is open; otherwise the cursor's row index, starting at 0.
int Pruefungslauf::position() const {
    return m_rs ? m_rs->absolutePosition() : -1;
}

// Only 0 to recordCount()-1 is accepted. With 20 tasks, 20 is refused and the cursor does not
// move.
bool Pruefungslauf::gehe(int position) {
    if (!m_rs || position < 0 || position >= m_rs->recordCount()) {
        return false;
    }
    m_rs->moveTo(position);
    return true;
}

// If the `Zeit` field cannot be read, the same function is given an empty value, so the clock
// still gets the default time.
int Pruefungslauf::zeitDerAufgabe() const {
    if (!hatAufgabe()) {
        return 0;
    }
    try {
        return f_aufgabenzeit(m_rs->feld(QStringLiteral("Zeit")));
    } catch (const Fehler&) {
        // the clock runs its default time; the task's display says what failed
        return f_aufgabenzeit(QVariant());
    }
}

// This does one edit/update on the current row. `geschrieben` fires only after update returned, so
// a write that throws is never published.
void Pruefungslauf::zeileSetzen(const QString& feld, const QVariant& wert) {
    m_rs->edit();
    m_rs->setFeld(feld, wert);
    m_rs->update();
    if (geschrieben) {
        geschrieben();
    }
}

// The current row is remembered and restored on both the success and the failure path, so the task
// on screen stays current even while the clock has moved on.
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

// The marker is written only while the run is open and a task is current; it is scrambled before
// it is stored.
void Pruefungslauf::f_Antwortmerker(const Antwortboxen& boxen) {
    if (m_ausgewertet || !hatAufgabe()) {
        return;
    }
    zeileSetzen(QStringLiteral("Antwortmerker"),
                f_verschluesseln(f_antwortmerkerText(aktuell(), boxen)));
}

// Index i maps to column mark(i+1), so 0 is mark1 and 4 is mark5. Out-of-range indexes are
// ignored. The hard run writes only the tick column.
void Pruefungslauf::ankreuzen(int i, bool an) {
    if (m_ausgewertet || !hatAufgabe() || i < 0 || i > 4) {
        return;
    }
    const bool normal = m_fenster == Fenster::Pruefung;
    // Only the first tick of a task lowers the open count, because `mark` is then still false.
    // Unticking later leaves both `mark` and the count as they are.
    if (normal && !aktuell().mark) {
        --i_offeneaufgaben;
    }
    m_rs->edit();
    m_rs->setFeld(QStringLiteral("mark") + QString::number(i + 1), an ? 1 : 0);
    if (normal) {
        m_rs->setFeld(QStringLiteral("mark"), 1);
    }
    m_rs->update();
    if (geschrieben) {
        geschrieben();
    }
}

// The count changes only when the state flips. For example, answered with `mark` 0 turns 7 open
// tasks into 6; unanswered with `mark` 1 turns 6 back into 7. `mark` is written in every case.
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

// The answer is recorded before the last-task check, so the last task's answer is kept too. With
// 20 tasks at position 19, 19+1 >= 20 returns false and the task is neither marked nor left.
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

// After the evaluation the clock never ends the run. Otherwise it reports true once the remaining
// minutes reach 0 or less.
bool Pruefungslauf::minuteVorbei() {
    if (m_ausgewertet) {
        return false;
    }
    --i_restminuten;
    return i_restminuten <= 0;
}

// For example, a task whose wrong ticks give -2 scores 0.
int Pruefungslauf::punkte(const Aufgabenzeile& z, Formelcompclass& o_formel) const {
    const Bewertungszeilen r = f_zeilenPruefung(z, f_entschluesseln(z.antwortmerker));
    // Wrong ticks cost points within a task, never more than the task has.
    return std::max(0, f_punkte(z, r, m_daten.s_einheiten, o_formel));
}

// The run is marked evaluated first and the totals are zeroed, so a second call does not add on
// top of the first. A separate snapshot is walked, so the task cursor moves only by the final
// moveFirst.
Pruefungslauf::Ergebnis Pruefungslauf::f_Auswertung(Formelcompclass& o_formel) {
    m_ausgewertet = true;
    i_maximalpunkte = 0;
    i_gesamtpunkte = 0;
    auto alle = m_db->oeffneRecordset(QStringLiteral("01"), Database::Art::Snapshot);
    for (alle->moveFirst(); !alle->eof(); alle->moveNext()) {
        const Aufgabenzeile z = f_pruefungszeile(*alle, m_daten.verschluesselt);
        i_maximalpunkte += f_aufgabenmaximum(z, m_fenster);
        i_gesamtpunkte += punkte(z, o_formel);
    }
    m_rs->moveFirst();
    Ergebnis e;
    e.gesamt = i_gesamtpunkte;
    e.maximal = i_maximalpunkte;
    e.note = f_note(i_gesamtpunkte, i_maximalpunkte, m_daten.grunddaten());
    e.prozent = f_prozent(i_gesamtpunkte, i_maximalpunkte);
    m_ergebnis = e;
    return e;
}

// The history entry and the Ausgewertet state are written inside one Transaktion, which is
// confirmed only after both writes have returned.
void Pruefungslauf::ergebnisEintragen() {
    if (!m_db) {
        throw Fehler(QStringLiteral("Die Prüfungsdatei ist nicht geöffnet."));
    }
    Transaktion t(*m_db);
    f_historieEintragen(*m_db, m_ergebnis.prozent, m_ergebnis.note);
    f_laufstandSchreiben(*m_db, Laufstand::Ausgewertet);
    t.bestaetigen();
}

// The task's verdict is built from its unscrambled marker, its clamped points and its maximum for
// this window.
QString Pruefungslauf::f_bewertung(const Anzeigeplan& plan, Formelcompclass& o_formel) const {
    const Aufgabenzeile z = aktuell();
    return f_pruefungsergebnis(z, plan, f_entschluesseln(z.antwortmerker), punkte(z, o_formel),
                               f_aufgabenmaximum(z, m_fenster));
}

// With 90 minutes, 20 tasks, 45 minutes left and 7 open, the normal run shows "Gesamt: 90 min 20
// Aufgaben.  Noch: 45 min 7 Aufgaben". The hard run has one space and no colon after "Aufgaben.".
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

// QChar(13) separates the two lines of the message.
QString f_ergebnismeldung(const Pruefungslauf::Ergebnis& e) {
    return QStringLiteral("Sie haben ") + QString::number(e.gesamt) +
           QStringLiteral(" Punkte von ") + QString::number(e.maximal) +
           QStringLiteral(" möglichen erreicht") + QChar(13) +
           QStringLiteral("Damit erhalten Sie die Gesamtnote ") + QString::number(e.note);
}

std::optional<bool> f_beantwortet(const Anzeigeplan& plan, const Antwortboxen& boxen) {
    if (plan.typ == Grundtyp::Kurzantwort || plan.typ == Grundtyp::Formel) {
        for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
            if (plan.zeilen[i].textSichtbar && boxen.texte[i].isEmpty()) {
                return false;
            }
        }
        return true;
    }
    if (plan.typ == Grundtyp::Rechnen) {
        for (std::size_t i = 0; i < kAntwortzeilen; ++i) {
            // Only the exact text "0" counts as unanswered, so "0.0" or an empty box count as
            // answered.
            if (plan.zeilen[i].wertSichtbar && boxen.werte[i] == QLatin1String("0")) {
                return false;
            }
        }
        return true;
    }
    // A hidden free-answer box falls through to nullopt, like any other type.
    if (plan.typ == Grundtyp::FreieAntwort && plan.freiSichtbar) {
        const QString t = boxen.frei.trimmed();
        return !t.isEmpty() && t != kFreieAntwortVorgabe;
    }
    return std::nullopt;
}
