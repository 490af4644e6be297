// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The page-by-page check of a database the program does not know (Sicherung::bekannt) and its
// backup, on a thread of their own, so that the first task shows while they run.
//
// Nothing is written into the file before the verdict: the program's connections to it ask
// for it before their first change (Database::schreibfreigabe: the reading's padding waits for
// the check, everything later for check and backup). Besides, the thread holds a read lock on
// the file while it checks, and keeps it when it found damage, so that no connection, of this
// program or another, can change the file meanwhile.

#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "db/Sicherung.h"

class Lesesperre;

struct Urteil {
    bool gesund = false;  // sound, and (after a successful reading) backed up
    QString meldung;      // otherwise the message to show
    QString titel;        // and its title
};

class Pruefauftrag {
public:
    // Starts the check of `datenbank` at once.
    Pruefauftrag(Sicherung sicherung, QString datenbank);
    // Waits for the thread; a damaged file's lock ends here.
    ~Pruefauftrag();
    Pruefauftrag(const Pruefauftrag&) = delete;
    Pruefauftrag& operator=(const Pruefauftrag&) = delete;

    const QString& datenbank() const { return m_datenbank; }

    // The reading of lists, tree and basic data ended. Only after a successful one is the
    // backup taken (once the file was found sound): a file that cannot be opened never
    // replaces it.
    void lesenBeendet(bool gelungen);

    // Waits for the check: the message when the file is damaged, else empty.
    QString befund();
    // Waits for check and backup.
    Urteil urteil();
    bool fertig() const;
    // `f` runs once when the verdict is there: on the check's thread, or at once when it is.
    void beiFertig(std::function<void()> f);

private:
    void laufen();
    void urteilSetzen(Urteil u);

    const Sicherung m_sicherung;
    const QString m_datenbank;
    mutable std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_befundDa = false;
    QString m_befund;
    bool m_lesenDa = false;
    bool m_gelesen = false;
    bool m_urteilDa = false;
    Urteil m_urteil;
    std::vector<std::function<void()>> m_beiFertig;
    std::unique_ptr<Lesesperre> m_sperre;  // held while a damaged file stays open
    std::thread m_faden;
};
