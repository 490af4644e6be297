// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Pruefauftrag.h"

#include "db/Aufgabendatenbank.h"
#include "db/Database.h"
#include "db/Fehler.h"

Pruefauftrag::Pruefauftrag(Sicherung sicherung, QString datenbank)
    : m_sicherung(std::move(sicherung)), m_datenbank(std::move(datenbank)) {
    // The thread starts only in the constructor body, after every member is initialized, and
    // m_faden is declared last. So laufen() never sees a half-built object.
    m_faden = std::thread([this] { laufen(); });
}

Pruefauftrag::~Pruefauftrag() {
    // Only the first call to lesenBeendet counts. If the reader already reported, this call
    // changes nothing. Otherwise it releases laufen(), which may be waiting for m_lesenDa; without
    // it, join() would never return.
    lesenBeendet(false);  // when nobody said so: then there is nothing to back up
    m_faden.join();
}

void Pruefauftrag::laufen() {
    std::unique_ptr<Lesesperre> sperre;
    // f_seitenpruefung may hand over a read lock through sperre. Moving it into m_sperre keeps it
    // held until this object is destroyed.
    const QString befund = f_seitenpruefung(m_datenbank, &sperre);
    {
        std::lock_guard lock(m_mutex);
        m_befundDa = true;
        m_befund = befund;
        m_sperre = std::move(sperre);
    }
    // This wakes the callers blocked in befund(). It does not wait for the reading, because the
    // check result is already complete.
    m_signal.notify_all();
    if (!befund.isEmpty()) {
        urteilSetzen({false, befund, QString()});  // the procedure's message has no title
        return;
    }
    bool gelesen = false;
    {
        std::unique_lock lock(m_mutex);
        // The backup depends on the reading's outcome, so the thread waits here until lesenBeendet
        // has been called once.
        m_signal.wait(lock, [this] { return m_lesenDa; });
        gelesen = m_gelesen;
    }
    if (!gelesen) {
        urteilSetzen({true, {}, {}});
        return;
    }
    try {
        m_sicherung.sichern(m_datenbank);
        urteilSetzen({true, {}, {}});
    } catch (const Fehler& f) {
        urteilSetzen(
            {false, f_sicherungsmeldung(m_sicherung.pfad(), f.text()), QStringLiteral("Elvaris")});
    }
}

void Pruefauftrag::urteilSetzen(Urteil u) {
    // The callbacks are taken out under the lock but called after it is released. A callback may
    // therefore call fertig(), urteil() or beiFertig() without deadlocking on m_mutex.
    std::vector<std::function<void()>> aufrufe;
    {
        std::lock_guard lock(m_mutex);
        m_urteil = std::move(u);
        m_urteilDa = true;
        aufrufe.swap(m_beiFertig);
    }
    m_signal.notify_all();
    for (const auto& f : aufrufe) {
        f();
    }
}

void Pruefauftrag::lesenBeendet(bool gelungen) {
    {
        std::lock_guard lock(m_mutex);
        if (m_lesenDa) {
            return;
        }
        m_lesenDa = true;
        m_gelesen = gelungen;
    }
    m_signal.notify_all();
}

QString Pruefauftrag::befund() {
    std::unique_lock lock(m_mutex);
    m_signal.wait(lock, [this] { return m_befundDa; });
    return m_befund;
}

Urteil Pruefauftrag::urteil() {
    std::unique_lock lock(m_mutex);
    m_signal.wait(lock, [this] { return m_urteilDa; });
    return m_urteil;
}

bool Pruefauftrag::fertig() const {
    std::lock_guard lock(m_mutex);
    return m_urteilDa;
}

void Pruefauftrag::beiFertig(std::function<void()> f) {
    {
        std::lock_guard lock(m_mutex);
        // The test and the push share one lock with the swap in urteilSetzen, so a callback is
        // either queued before the verdict or run at once, never lost. Once the verdict is there,
        // f runs on the caller's thread.
        if (!m_urteilDa) {
            m_beiFertig.push_back(std::move(f));
            return;
        }
    }
    f();
}
