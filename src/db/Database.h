// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A task database, exam file or exam template: an SQLite file opened with the flags the caller
// asks for. Statements arrive in the Jet dialect and pass through JetSql before they run.
//
// Several Database objects may be open on one file within the process (the learning window
// keeps its own connection while the basic-data procedures open theirs); the exclusive flag is
// therefore recorded but only keeps other processes out while a write is under way.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class Recordset;

class Database {
public:
    enum class Zugriff { Gemeinsam, Exklusiv };
    enum class Modus { Schreiben, NurLesen };

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file. A missing file is never created; a file that is not
    // a database (empty, cut short, a folder, unreadable) is refused before anything touches
    // it, with the reason in the Fehler. A half-written transaction left by a crash is rolled
    // back first, also for a reading connection.
    static std::unique_ptr<Database> oeffnen(const QString& pfad,
                                             Zugriff zugriff = Zugriff::Gemeinsam,
                                             Modus modus = Modus::Schreiben);
    // Creates a new, empty database file (the file must not exist yet). Throws Fehler.
    static std::unique_ptr<Database> anlegen(const QString& pfad);

    // True when the file starts like an SQLite database.
    static bool istDatenbankdatei(const QString& pfad);

    const QString& pfad() const { return m_pfad; }
    bool nurLesen() const { return m_modus == Modus::NurLesen; }

    // Runs one Jet statement (UPDATE, DROP TABLE, SELECT ... INTO). Returns the rows changed.
    int ausfuehren(const QString& jet);
    // Whether ausfuehren(jet) would change anything, found without writing: false only for an
    // update to constants whose rows all hold those values already.
    bool aendertEtwas(const QString& jet);
    // Runs native SQLite text; for schema creation and the tools, never for user input.
    void ausfuehrenNativ(const QString& sql);
    // Runs a native SELECT of the program's own and hands each row's values to `zeile`.
    void abfragenNativ(const QString& sql,
                       const std::function<void(const std::vector<QVariant>& werte)>& zeile);

    // The different non-empty values of a text field in the order of its index, found by
    // jumping from one value to the next in the index (values equal but for case once, as the
    // field compares them). nullopt when no index serves the jumps.
    std::optional<QStringList> werteUeberIndex(const QString& tabelle, const QString& feld);

    enum class Art { Dynaset, Snapshot };
    // A table name or a Jet SELECT statement.
    std::unique_ptr<Recordset> oeffneRecordset(const QString& quelle, Art art);

    bool hatTabelle(const QString& tabelle);
    // Registers an SQL function without arguments that calls `quelle` for every row, so that
    // set-based statements draw their numbers from the program's one random source.
    void zufallsfunktion(const QString& name, std::function<double()> quelle);
    // Asked before the first statement that would change this file is prepared on this
    // connection; it may wait (for the check of a file just opened). An answer other than empty
    // refuses that change and every later one with its text as the reason; reads, temporary
    // tables and attached files stay free.
    void schreibfreigabe(std::function<QString()> frage);

    // What SQLite's integrity check finds wrong with the file; empty when it is sound. The
    // quick check reads every page but leaves out the agreement of indexes and rows.
    enum class Pruefung { Schnell, Voll };
    QStringList integritaet(Pruefung art = Pruefung::Voll);

    // Groups many writes into one transaction; nests by counting.
    void beginnen();
    void bestaetigen();
    void verwerfen();

    // A prepared statement for native SQL, kept for reuse; nullptr when the cached one is in use.
    sqlite3_stmt* vorbereitet(const QString& sql);
    // Throws Fehler with a German text for an SQLite result code.
    [[noreturn]] void fehler(const QString& was) const;

private:
    // The raw connection stays inside the database layer: a record set prepares its statements
    // on it; everyone else goes through the functions above.
    friend class Recordset;
    friend class Lesesperre;
    sqlite3* handle() const { return m_db; }
    // Runs a statement without result rows; throws with the database's message on failure.
    static void einfach(const Database& db, const QString& sql);
    // True when a query returns at least one row.
    static bool findetZeile(const Database& db, const QString& sql);

    Database(QString pfad, Modus modus, sqlite3* db);
    void selectInto(const QString& quellSql, const QString& quellTabelle, const QString& zielDatei,
                    const QString& zielTabelle);

    QString m_pfad;
    Modus m_modus;
    sqlite3* m_db = nullptr;
    int m_transaktionen = 0;
    QHash<QString, sqlite3_stmt*> m_vorbereitet;
    std::vector<std::unique_ptr<std::function<double()>>> m_funktionen;
    // The release of writes: asked once; its answer stays.
    std::function<QString()> m_freigabefrage;
    enum class Freigabe { Offen, Erteilt, Verweigert };
    Freigabe m_freigabe = Freigabe::Erteilt;
    QString m_verweigerung;
    static int zugriff(void* selbst, int aktion, const char*, const char*, const char* datenbank,
                       const char*);
};

// Commits on bestaetigen(), rolls back when left without.
class Transaktion {
public:
    explicit Transaktion(Database& db) : m_db(db) { m_db.beginnen(); }
    ~Transaktion() {
        if (!m_fertig) {
            m_db.verwerfen();
        }
    }
    void bestaetigen() {
        m_db.bestaetigen();
        m_fertig = true;
    }
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;

private:
    Database& m_db;
    bool m_fertig = false;
};

// Holds a read lock on a database file while it lives: no connection, of this program or
// another, can change the file meanwhile, so what is read or copied now is one state.
class Lesesperre {
public:
    explicit Lesesperre(const QString& pfad);  // throws Fehler
    ~Lesesperre();
    Lesesperre(const Lesesperre&) = delete;
    Lesesperre& operator=(const Lesesperre&) = delete;
    Database& db() { return *m_db; }

private:
    std::unique_ptr<Database> m_db;
};
