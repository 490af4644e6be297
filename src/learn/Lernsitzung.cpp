// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "learn/Lernsitzung.h"

#include "app/AppState.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "db/JetSql.h"
#include "db/Pruefauftrag.h"
#include "db/Recordset.h"
#include "tasks/Bewertung.h"

Lernsitzung::Lernsitzung(AppState& st, Zufall& zufall) : m_st(st), m_zufall(zufall) {}

Lernsitzung::~Lernsitzung() = default;

void Lernsitzung::f_start(const QString& pfad, const QString& auswahl) {
    if (pfad.isEmpty()) {
        throw Fehler(QStringLiteral("Es ist keine Datenbank geöffnet."));
    }
    // The new connection and recordset replace the old ones only when all of it worked.
    auto db = Database::oeffnen(pfad);
    if (const std::shared_ptr<Pruefauftrag> p = m_st.datenbankpruefung;
        p && p->datenbank() == pfad) {
        // The file is still being checked and backed up: its changes wait for the verdict.
        db->schreibfreigabe([p] {
            const Urteil u = p->urteil();
            return u.gesund ? QString() : u.meldung;
        });
    }
    auto rs = db->oeffneRecordset(auswahl, Database::Art::Dynaset);
    db->ausfuehren(kMerkerLoeschen);
    db->ausfuehren(kAntwortmerkerSetzen);
    // The count comes from the task recordset's own key set: a second recordset on the same
    // statement would read the same keys again (100 000 tasks: several milliseconds).
    rs->moveLast();
    const int anzahl = rs->recordCount();
    rs->moveFirst();

    i_maximalpunkte = 0;
    i_gesamtpunkte = 0;
    m_modus.s_stichwort.reset();
    m_modus.bo_modusbaum = true;
    m_rs = std::move(rs);
    m_db = std::move(db);
    m_pfad = pfad;
    m_st.i_aufgabenzahl = anzahl;
    m_knoepfe = {false, false, true, true, true};
}

bool Lernsitzung::startSchreibt(const QString& pfad) {
    auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
    return db->aendertEtwas(kMerkerLoeschen) || db->aendertEtwas(kAntwortmerkerSetzen);
}

void Lernsitzung::laufstandZuruecksetzen(const QString& pfad) {
    auto db = Database::oeffnen(pfad);
    db->ausfuehren(kMerkerLoeschen);
    db->ausfuehren(kAntwortmerkerSetzen);
}

Lernsitzung::Auswahl Lernsitzung::auswahlOeffnen(const QString& sql) {
    if (!m_db) {
        throw Fehler(QStringLiteral("Es ist keine Datenbank geöffnet."));
    }
    auto neu = m_db->oeffneRecordset(sql, Database::Art::Dynaset);
    if (!neu->findFirst(QStringLiteral("[Aufgabe] <>'' "))) {
        // The task on screen stays the one that is scored: the previous selection stays.
        return Auswahl::Leer;
    }
    m_rs = std::move(neu);
    m_st.s_auswahlsql = sql;
    m_rs->moveLast();
    m_rs->moveFirst();
    m_st.i_aufgabenzahl = m_rs->recordCount();
    m_knoepfe = f_knoepfeNachAuswahl(m_st.i_aufgabenzahl);
    return Auswahl::Gefunden;
}

bool Lernsitzung::bewegen(Bewegung k) {
    if (!m_rs) {
        return false;
    }
    const int ziel = f_zielzeile(k, zeile(), m_st.i_aufgabenzahl, m_zufall);
    if (ziel < 0 || ziel >= m_rs->recordCount()) {
        m_rs->moveFirst();
        return false;
    }
    // The task moved to must be readable before it becomes the current one; otherwise the
    // task on screen stays current with its answer.
    const int vorher = zeile();
    m_rs->moveTo(ziel);
    try {
        Aufgabenzeile::lesen(*m_rs);
    } catch (const Fehler&) {
        if (vorher >= 0) {
            m_rs->moveTo(vorher);
        }
        throw;
    }
    f_knoepfeNachBewegung(m_knoepfe, k, ziel, m_st.i_aufgabenzahl);
    return true;
}

bool Lernsitzung::geheZu(const QString& text, const QString& merker) {
    if (!m_rs) {
        throw Fehler(QStringLiteral("Es ist keine Datenbank geöffnet."));
    }
    const int vorher = m_rs->absolutePosition();
    // The designation is quoted as a text literal, so an apostrophe in it is found too.
    if (!m_rs->findFirst(QStringLiteral("[freieantwort] >= ") + JetSql::textLiteral(text))) {
        return false;
    }
    const int z = m_rs->absolutePosition();
    if (vorher >= 0) {
        m_rs->moveTo(vorher);
        antwortmerkerSpeichern(merker);
        m_rs->moveTo(z);
    }
    f_knoepfeNachSprung(m_knoepfe, z, m_st.i_aufgabenzahl);
    return true;
}

bool Lernsitzung::hatAufgabe() const {
    return m_rs && !m_rs->bof() && !m_rs->eof();
}

Aufgabenzeile Lernsitzung::aktuell() const {
    if (!hatAufgabe()) {
        throw Fehler(QStringLiteral("Kein aktueller Datensatz."));
    }
    return Aufgabenzeile::lesen(*m_rs);
}

int Lernsitzung::zeile() const {
    return m_rs ? m_rs->absolutePosition() : -1;
}

int Lernsitzung::anzahl() const {
    return m_st.i_aufgabenzahl;
}

void Lernsitzung::antwortmerkerSpeichern(const QString& merker) {
    if (!hatAufgabe()) {
        return;
    }
    m_rs->edit();
    m_rs->setFeld(QStringLiteral("Antwortmerker"), merker);
    m_rs->update();
}

void Lernsitzung::markeSetzen(int i, int wert) {
    if (!hatAufgabe() || i < 0 || i > 4) {
        return;
    }
    m_rs->edit();
    m_rs->setFeld(QStringLiteral("mark") + QString::number(i + 1), wert);
    m_rs->update();
}

void Lernsitzung::alsAusgewertet() {
    if (!hatAufgabe()) {
        return;
    }
    m_rs->edit();
    m_rs->setFeld(QStringLiteral("mark"), 1);
    m_rs->update();
}

void Lernsitzung::zaehlerWeiter(bool unrichtig) {
    if (!hatAufgabe()) {
        return;
    }
    m_rs->edit();
    if (unrichtig) {
        m_rs->setFeld(QStringLiteral("unrichtig"),
                      f_zaehlerWeiter(
                          static_cast<int>(m_rs->feld(QStringLiteral("unrichtig")).toLongLong())));
    }
    m_rs->setFeld(
        QStringLiteral("nutzung"),
        f_zaehlerWeiter(static_cast<int>(m_rs->feld(QStringLiteral("nutzung")).toLongLong())));
    m_rs->update();
}
