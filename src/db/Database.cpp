// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Database.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstring>

#include "db/Fehler.h"
#include "db/JetSql.h"
#include "db/Recordset.h"

namespace {

// Converts the path to the platform's own separators so that messages show it the way the user's
// system writes it.
QString nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

}  // namespace

// Runs every statement in the string through sqlite3_exec without reading any rows. SQLite's
// English message is freed unread, and fehler builds the thrown Fehler from the connection's error
// code instead.
void Database::einfach(const Database& db, const QString& sql) {
    char* meldung = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_exec(db.handle(), u.constData(), nullptr, nullptr, &meldung) != SQLITE_OK) {
        sqlite3_free(meldung);
        db.fehler(sql);
    }
}

// Prepares only the first statement in sql and steps it once, so the answer is whether at least
// one row exists. The statement is finalized before rc is checked, so an error does not leave it
// open.
bool Database::findetZeile(const Database& db, const QString& sql) {
    sqlite3_stmt* st = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), u.constData(), -1, &st, nullptr) != SQLITE_OK) {
        db.fehler(sql);
    }
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        db.fehler(sql);
    }
    return rc == SQLITE_ROW;
}

namespace {}  // namespace

// Takes over an already opened connection. The destructor closes it.
Database::Database(QString pfad, Modus modus, sqlite3* db)
    : m_pfad(std::move(pfad)), m_modus(modus), m_db(db) {}

// Cached statements are finalized before the handle is closed. If any were still live,
// sqlite3_close_v2 would only defer the close. An outer transaction still counted by beginnen is
// rolled back rather than left to SQLite.
Database::~Database() {
    for (sqlite3_stmt* st : std::as_const(m_vorbereitet)) {
        sqlite3_finalize(st);
    }
    if (m_db != nullptr) {
        if (m_transaktionen > 0) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(m_db);
    }
}

// Compares the first 16 bytes with SQLite's magic text, including its closing NUL. An unreadable
// or shorter file gives false.
bool Database::istDatenbankdatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray kopf = f.read(16);
    return kopf == QByteArray("SQLite format 3\0", 16);
}

namespace {

// Why a file cannot be a database, before SQLite touches it; empty when it may be one. The
// header tells the page size and, when it is current, the page count: a shorter file was cut.
QString dateiPruefen(const QString& pfad, Database::Modus modus) {
    const QFileInfo info(pfad);
    // An empty path counts as not found.
    if (pfad.isEmpty() || !info.exists()) {
        return QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(nativ(pfad));
    }
    if (info.isDir()) {
        return QStringLiteral("%1 ist ein Ordner und keine Datenbankdatei.").arg(nativ(pfad));
    }
    QFile f(pfad);
    // Anything that is not a regular file, such as a device, is reported as unreadable.
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        return QStringLiteral("Die Datei %1 kann nicht gelesen werden (keine Leseberechtigung).")
            .arg(nativ(pfad));
    }
    // Only a writing open needs write permission. A reading open of a read-only file passes.
    if (modus == Database::Modus::Schreiben && !info.isWritable()) {
        return QStringLiteral("Die Datei %1 ist schreibgeschützt (keine Schreibberechtigung).")
            .arg(nativ(pfad));
    }
    const qint64 groesse = f.size();
    if (groesse == 0) {
        return QStringLiteral("Die Datei %1 ist leer (0 Byte).").arg(nativ(pfad));
    }
    // SQLite's file header is 100 bytes long, and every field used below lies inside it.
    const QByteArray kopf = f.read(100);
    if (!kopf.startsWith(QByteArray("SQLite format 3\0", 16))) {
        return QStringLiteral("Die Datei %1 ist keine Elvaris-Datenbank.").arg(nativ(pfad));
    }
    // The file carries the magic text but ends before its header is complete.
    if (kopf.size() < 100) {
        return QStringLiteral("Die Datei %1 ist unvollständig (abgeschnitten).").arg(nativ(pfad));
    }
    // Reads an unsigned big-endian integer of laenge bytes at pos. For example, bytes 0x10 0x00 at
    // offset 16 give 4096.
    const auto wert = [&](int pos, int laenge) {
        quint32 v = 0;
        for (int i = 0; i < laenge; ++i) {
            v = (v << 8) | static_cast<quint8>(kopf[pos + i]);
        }
        return v;
    };
    // In the SQLite header, the stored value 1 stands for a page size of 65536, which does not fit
    // in two bytes.
    const qint64 seite = wert(16, 2) == 1 ? 65536 : wert(16, 2);
    const qint64 seiten = wert(28, 4);
    // The page count at offset 28 is current only when the change counter at 24 equals the version
    // at 92. A count of 0 is ignored.
    const bool zahlGilt = seiten > 0 && wert(24, 4) == wert(92, 4);
    // The page size must be a power of two of at least 512; for 4096, 4096 & 4095 is 0. The file
    // must be whole pages. With 4096-byte pages and a count of 3, the file needs at least 12288
    // bytes, so 8192 bytes means it was cut.
    if (seite < 512 || (seite & (seite - 1)) != 0 || groesse % seite != 0 ||
        (zahlGilt && groesse < seiten * seite)) {
        return QStringLiteral("Die Datei %1 ist unvollständig (abgeschnitten) oder beschädigt.")
            .arg(nativ(pfad));
    }
    return {};
}

}  // namespace

std::unique_ptr<Database> Database::oeffnen(const QString& pfad, Zugriff zugriff, Modus modus) {
    if (const QString grund = dateiPruefen(pfad, modus); !grund.isEmpty()) {
        throw Fehler(grund);
    }
    // Opens a connection without SQLite's per-connection mutex, so one Database must not be used
    // by two threads at once.
    const auto verbinden = [&](Modus m) {
        sqlite3* db = nullptr;
        const int flags = (m == Modus::NurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                          SQLITE_OPEN_NOMUTEX;
        const QByteArray u = pfad.toUtf8();
        // A failed open can still hand back a handle, and it must be closed. Closing null does
        // nothing.
        if (sqlite3_open_v2(u.constData(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            throw Fehler(
                QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden.").arg(nativ(pfad)));
        }
        // Waits up to 3 seconds for a lock held elsewhere before reporting the database as busy.
        sqlite3_busy_timeout(db, 3000);
        // Extended codes let SQLITE_READONLY_ROLLBACK be told apart below. fehler masks them back
        // to the base code.
        sqlite3_extended_result_codes(db, 1);
        return std::unique_ptr<Database>(new Database(pfad, m, db));
    };
    Q_UNUSED(zugriff);
    std::unique_ptr<Database> d = verbinden(modus);
    // Reading the schema proves the file is a healthy database before anyone relies on it.
    const QByteArray pruefung("SELECT count(*) FROM sqlite_master");
    // The schema was read, so the connection is usable as opened.
    if (sqlite3_exec(d->m_db, pruefung.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        return d;
    }
    // Any failure other than a hot journal that a reading connection cannot roll back ends here
    // with a Fehler.
    if (sqlite3_extended_errcode(d->m_db) != SQLITE_READONLY_ROLLBACK) {
        d->fehler(QString::fromLatin1(pruefung));
    }
    // A crash left a transaction half written (a hot journal). A reading connection cannot
    // roll it back; a writing one does so when it first reads.
    d.reset();
    // Rolling back the journal needs to write both the file and its folder, where the journal file
    // lies.
    if (!QFileInfo(pfad).isWritable() || !QFileInfo(QFileInfo(pfad).absolutePath()).isWritable()) {
        throw Fehler(QStringLiteral("Die Datenbank %1 wurde bei einem Absturz nicht sauber "
                                    "geschlossen. Sie wird wiederhergestellt, sobald sie einmal "
                                    "mit Schreibrecht geöffnet wird.")
                         .arg(nativ(pfad)));
    }
    {
        // A short-lived writing connection reads the schema, which rolls the journal back. It
        // closes at the end of this block, before the requested connection is opened again.
        auto schreibend = verbinden(Modus::Schreiben);
        einfach(*schreibend, QString::fromLatin1(pruefung));
    }
    // The connection is reopened in the mode the caller asked for, and the schema is read once
    // more to prove the repair.
    d = verbinden(modus);
    einfach(*d, QString::fromLatin1(pruefung));
    return d;
}

// Runs integrity_check or quick_check, stopping at 20 findings. A healthy database answers with
// the single row "ok", so the returned list is empty.
QStringList Database::integritaet(Pruefung art) {
    QStringList befunde;
    sqlite3_stmt* st = nullptr;
    const char* sql =
        art == Pruefung::Voll ? "PRAGMA integrity_check(20)" : "PRAGMA quick_check(20)";
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK) {
        fehler(QStringLiteral("PRAGMA integrity_check"));
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QString zeile =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (zeile != QLatin1String("ok")) {
            befunde << zeile;
        }
    }
    sqlite3_finalize(st);
    // If stepping failed before any finding was collected, SQLite's message becomes the only
    // finding. This way a failed check does not return an empty list.
    if (rc != SQLITE_DONE && befunde.isEmpty()) {
        befunde << QString::fromUtf8(sqlite3_errmsg(m_db));
    }
    return befunde;
}

// Refuses an existing path, so nothing is overwritten. Only here is SQLITE_OPEN_CREATE used.
std::unique_ptr<Database> Database::anlegen(const QString& pfad) {
    if (QFileInfo::exists(pfad)) {
        throw Fehler(QStringLiteral("Die Datei %1 gibt es schon.").arg(nativ(pfad)));
    }
    sqlite3* db = nullptr;
    const QByteArray u = pfad.toUtf8();
    if (sqlite3_open_v2(u.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        throw Fehler(QStringLiteral("Die Datei %1 kann nicht angelegt werden.").arg(nativ(pfad)));
    }
    sqlite3_busy_timeout(db, 3000);
    // Larger pages make the whole-table updates of every opening cheaper.
    sqlite3_exec(db, "PRAGMA page_size = 16384", nullptr, nullptr, nullptr);
    return std::unique_ptr<Database>(new Database(pfad, Modus::Schreiben, db));
}

// Turns the connection's last error into a German message and throws it, so fehler never returns.
void Database::fehler(const QString& was) const {
    // Masking drops the extended bits. For example, SQLITE_READONLY_ROLLBACK (776) becomes
    // SQLITE_READONLY (8).
    const int code = sqlite3_errcode(m_db) & 0xFF;
    const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
    QString meldung;
    // 15 is the length of "no such table: ", and 16 below is the length of "no such column: "; the
    // rest of the text is the name.
    if (text.startsWith(QLatin1String("no such table: "))) {
        meldung = QStringLiteral("Die Tabelle %1 fehlt in der Datenbank %2.")
                      .arg(text.mid(15), nativ(m_pfad));
    } else if (text.startsWith(QLatin1String("no such column: "))) {
        meldung = QStringLiteral("Das Feld %1 fehlt in der Datenbank %2.")
                      .arg(text.mid(16), nativ(m_pfad));
    } else if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
        meldung = QStringLiteral("Die Datei %1 ist keine Elvaris-Datenbank oder beschädigt.")
                      .arg(nativ(m_pfad));
    } else if (code == SQLITE_AUTH && m_freigabe == Freigabe::Verweigert) {
        meldung = m_verweigerung;
    } else if (code == SQLITE_READONLY) {
        meldung = QStringLiteral("Die Datenbank %1 ist schreibgeschützt.").arg(nativ(m_pfad));
    } else if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        meldung =
            QStringLiteral("Die Datenbank %1 wird gerade anderweitig benutzt.").arg(nativ(m_pfad));
    } else if (code == SQLITE_FULL || code == SQLITE_IOERR) {
        meldung =
            QStringLiteral("Die Datenbank %1 kann nicht geschrieben werden.").arg(nativ(m_pfad));
    } else if (code == SQLITE_CANTOPEN) {
        meldung = QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden.").arg(nativ(m_pfad));
    } else {
        // SQLite's own text is English and means nothing to a learner; its number helps support.
        meldung = QStringLiteral("Datenbankfehler in %1 (Fehlernummer %2).")
                      .arg(nativ(m_pfad))
                      .arg(sqlite3_extended_errcode(m_db));
    }
    Q_UNUSED(was);
    throw Fehler(meldung);
}

// Statements are cached by their SQL text and finalized in the destructor. A cached statement that
// is still mid-step is not handed out again: the caller gets nullptr and must use another way. If
// prepare fails, fehler throws before anything is cached.
sqlite3_stmt* Database::vorbereitet(const QString& sql) {
    const auto it = m_vorbereitet.constFind(sql);
    if (it != m_vorbereitet.constEnd()) {
        return sqlite3_stmt_busy(it.value()) ? nullptr : it.value();
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v3(m_db, u.constData(), static_cast<int>(u.size()),
                           SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        fehler(sql);
    }
    m_vorbereitet.insert(sql, st);
    return st;
}

// Converts each row to QVariants and passes them to zeile. The same vector is overwritten for the
// next row, so zeile must copy what it keeps. BLOBs fall into the text branch.
void Database::abfragenNativ(const QString& sql,
                             const std::function<void(const std::vector<QVariant>& werte)>& zeile) {
    sqlite3_stmt* st = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, u.constData(), static_cast<int>(u.size()), &st, nullptr) !=
        SQLITE_OK) {
        fehler(sql);
    }
    std::vector<QVariant> werte(static_cast<std::size_t>(sqlite3_column_count(st)));
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const int spalte = static_cast<int>(i);
            switch (sqlite3_column_type(st, spalte)) {
                case SQLITE_INTEGER:
                    werte[i] = static_cast<qlonglong>(sqlite3_column_int64(st, spalte));
                    break;
                case SQLITE_FLOAT:
                    werte[i] = sqlite3_column_double(st, spalte);
                    break;
                case SQLITE_NULL:
                    werte[i] = QVariant();
                    break;
                default:
                    // The byte count is taken after sqlite3_column_text, so it is the UTF-8
                    // length, and embedded NULs are kept.
                    werte[i] = QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(st, spalte)),
                        sqlite3_column_bytes(st, spalte));
                    break;
            }
        }
        zeile(werte);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        fehler(sql);
    }
}

// Lists the distinct non-NULL values of a field in sorted order. Each step asks for the smallest
// value above the last one found. For rows B, A, B, C, binding "" gives A, A gives B, B gives C,
// and C gives DONE: four index searches instead of reading every row. std::nullopt tells the
// caller to use another way.
std::optional<QStringList> Database::werteUeberIndex(const QString& tabelle, const QString& feld) {
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 > ?1 ORDER BY %1 LIMIT 1")
                            .arg(JetSql::name(feld), JetSql::name(tabelle));
    {
        // The jump must be one search in an index that holds the field.
        sqlite3_stmt* plan = nullptr;
        const QByteArray u = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
        if (sqlite3_prepare_v2(m_db, u.constData(), -1, &plan, nullptr) != SQLITE_OK) {
            sqlite3_finalize(plan);
            return std::nullopt;  // a missing field: the plain query reports it
        }
        bool suche = false;
        int schritte = 0;
        while (sqlite3_step(plan) == SQLITE_ROW) {
            // Column 3 of an EXPLAIN QUERY PLAN row is the text that describes that step.
            const QString schritt =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            // suche reflects only the last row. Together with schritte == 1, it describes the only
            // step.
            suche = schritt.startsWith(QLatin1String("SEARCH")) &&
                    schritt.contains(QLatin1String("COVERING INDEX"));
            ++schritte;
        }
        sqlite3_finalize(plan);
        if (!suche || schritte != 1) {
            return std::nullopt;
        }
    }
    // vorbereitet returns nullptr while the same statement is in use further up the call stack.
    sqlite3_stmt* st = vorbereitet(sql);
    if (st == nullptr) {
        return std::nullopt;
    }
    QStringList werte;
    QByteArray letzter;  // starts empty: every value sorts after the empty text
    for (;;) {
        sqlite3_bind_text(st, 1, letzter.constData(), static_cast<int>(letzter.size()),
                          SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // The text is copied before sqlite3_reset, because reset invalidates the column
            // pointer.
            letzter = QByteArray(text, sqlite3_column_bytes(st, 0));
        }
        // Reset happens before rc is judged, so even on an error the cached statement goes back
        // unbusy.
        sqlite3_reset(st);
        if (rc == SQLITE_DONE) {
            break;
        }
        if (rc != SQLITE_ROW) {
            fehler(sql);
        }
        werte << QString::fromUtf8(letzter);
    }
    return werte;
}

void Database::ausfuehrenNativ(const QString& sql) {
    einfach(*this, sql);
}

// Translates the Jet text and acts by its kind, returning the number of rows changed. Queries that
// return rows are refused.
int Database::ausfuehren(const QString& jet) {
    const JetSql::Anweisung a = JetSql::uebersetzen(jet);
    switch (a.art) {
        case JetSql::Anweisung::Art::Abfrage:
            throw Fehler(
                QStringLiteral("Eine Abfrage liefert Datensätze und wird nicht ausgeführt: %1")
                    .arg(jet.simplified()));
        case JetSql::Anweisung::Art::SelectInto: {
            // The difference in total_changes counts the rows inserted into the attached target,
            // which sqlite3_changes on the main database would not show.
            const int vorher = sqlite3_total_changes(m_db);
            selectInto(a.sql, a.tabelle, a.zielDatei, a.zielTabelle);
            return sqlite3_total_changes(m_db) - vorher;
        }
        case JetSql::Anweisung::Art::DropTable:
            // Checking first gives a missing table the same German message as elsewhere, instead
            // of SQLite's error.
            if (!hatTabelle(a.tabelle)) {
                throw Fehler(QStringLiteral("Die Tabelle %1 fehlt in der Datenbank %2.")
                                 .arg(a.tabelle, nativ(m_pfad)));
            }
            einfach(*this, a.sql);
            return 0;
        case JetSql::Anweisung::Art::Aenderung: {
            // Nothing to change: no transaction, so the file is neither locked nor written.
            if (!a.vorpruefungSql.isEmpty() && !findetZeile(*this, a.vorpruefungSql)) {
                return 0;
            }
            // Many rows change at once: one transaction, so a failure leaves all of them.
            Transaktion t(*this);
            einfach(*this, a.sql);
            // Read before the commit: the count of the one statement just run.
            const int n = sqlite3_changes(m_db);
            t.bestaetigen();
            return n;
        }
    }
    return 0;
}

// True when the statement has no prepass, or when its prepass finds a row to change. No
// transaction is started and nothing is written.
bool Database::aendertEtwas(const QString& jet) {
    const JetSql::Anweisung a = JetSql::uebersetzen(jet);
    return a.vorpruefungSql.isEmpty() || findetZeile(*this, a.vorpruefungSql);
}

void Database::selectInto(const QString& quellSql, const QString& quellTabelle,
                          const QString& zielDatei, const QString& zielTabelle) {
    // ATTACH would create a missing file, so existence and the magic header are checked first.
    if (!QFileInfo::exists(zielDatei) || !istDatenbankdatei(zielDatei)) {
        throw Fehler(QStringLiteral("Die Zieldatenbank %1 fehlt oder ist keine Elvaris-Datenbank.")
                         .arg(nativ(zielDatei)));
    }
    // The copy gets the source table's own definition, so types and collation stay.
    sqlite3_stmt* st = nullptr;
    QString definition;
    // NOCASE matches SQLite's case-insensitive table names, as hatTabelle does.
    if (sqlite3_prepare_v2(m_db,
                           "SELECT sql FROM main.sqlite_master WHERE type='table' AND name=? "
                           "COLLATE NOCASE",
                           -1, &st, nullptr) != SQLITE_OK) {
        fehler(quellSql);
    }
    const QByteArray qt = quellTabelle.toUtf8();
    sqlite3_bind_text(st, 1, qt.constData(), static_cast<int>(qt.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
        definition = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    // From "CREATE TABLE t (a TEXT, b INT)", mid(klammer) keeps "(a TEXT, b INT)" to reuse under
    // the new name. A missing table leaves definition empty, klammer becomes -1, and the code
    // throws.
    const qsizetype klammer = definition.indexOf(QLatin1Char('('));
    if (klammer < 0) {
        throw Fehler(QStringLiteral("Die Tabelle %1 fehlt in der Datenbank %2.")
                         .arg(quellTabelle, nativ(m_pfad)));
    }

    // textLiteral quotes the path as an SQL text literal.
    einfach(*this,
            QStringLiteral("ATTACH DATABASE %1 AS ziel").arg(JetSql::textLiteral(zielDatei)));
    // On any failure the target is detached before rethrowing, so the next call can attach it
    // again under the same name.
    try {
        // The target is the exam compiler's working copy, a scratch file that is built anew
        // after any failure: its writes need not wait for the disk.
        einfach(*this, QStringLiteral("PRAGMA ziel.synchronous = OFF"));
        Transaktion t(*this);
        einfach(*this, QStringLiteral("CREATE TABLE ziel.%1 %2")
                           .arg(JetSql::name(zielTabelle), definition.mid(klammer)));
        einfach(*this,
                QStringLiteral("INSERT INTO ziel.%1 %2").arg(JetSql::name(zielTabelle), quellSql));
        t.bestaetigen();
    } catch (...) {
        sqlite3_exec(m_db, "DETACH DATABASE ziel", nullptr, nullptr, nullptr);
        throw;
    }
    einfach(*this, QStringLiteral("DETACH DATABASE ziel"));
}

// Installs the authorizer and resets the answer to Offen. The question is therefore asked at the
// first attempt to write the main database, and at most once per call of schreibfreigabe.
void Database::schreibfreigabe(std::function<QString()> frage) {
    m_freigabefrage = std::move(frage);
    m_freigabe = Freigabe::Offen;
    sqlite3_set_authorizer(m_db, &Database::zugriff, this);
}

// Only actions that change data or schema are checked. Reads and every other action pass with
// SQLITE_OK.
int Database::zugriff(void* selbst, int aktion, const char*, const char*, const char* datenbank,
                      const char*) {
    switch (aktion) {
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_ALTER_TABLE:
        case SQLITE_REINDEX:
        case SQLITE_ANALYZE:
            break;
        default:
            return SQLITE_OK;
    }
    if (datenbank == nullptr || std::strcmp(datenbank, "main") != 0) {
        return SQLITE_OK;  // temporary objects, the attached working copy of an exam
    }
    auto* db = static_cast<Database*>(selbst);
    // An empty answer grants writing. Any other text is kept as the reason for the denial, which
    // fehler later reports when SQLite returns SQLITE_AUTH.
    if (db->m_freigabe == Freigabe::Offen) {
        try {
            db->m_verweigerung = db->m_freigabefrage();
        } catch (const Fehler& f) {
            db->m_verweigerung = f.text();  // nothing may leave through SQLite's callback
        }
        db->m_freigabe = db->m_verweigerung.isEmpty() ? Freigabe::Erteilt : Freigabe::Verweigert;
    }
    // SQLITE_DENY makes SQLite refuse the statement with SQLITE_AUTH.
    return db->m_freigabe == Freigabe::Erteilt ? SQLITE_OK : SQLITE_DENY;
}

// Registers a zero-argument SQL function that returns quelle's value. Not being declared
// deterministic, it is evaluated afresh at each call.
void Database::zufallsfunktion(const QString& name, std::function<double()> quelle) {
    // Each function sits in its own heap object, so its address given to SQLite stays fixed while
    // m_funktionen grows. It lives as long as the Database.
    m_funktionen.push_back(std::make_unique<std::function<double()>>(std::move(quelle)));
    const QByteArray u = name.toUtf8();
    const auto aufruf = [](sqlite3_context* c, int, sqlite3_value**) {
        const auto* f = static_cast<std::function<double()>*>(sqlite3_user_data(c));
        sqlite3_result_double(c, (*f)());
    };
    if (sqlite3_create_function_v2(m_db, u.constData(), 0, SQLITE_UTF8, m_funktionen.back().get(),
                                   aufruf, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fehler(name);
    }
}

// The lookup ignores case, as SQLite does for table names.
bool Database::hatTabelle(const QString& tabelle) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db,
                           "SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE "
                           "NOCASE",
                           -1, &st, nullptr) != SQLITE_OK) {
        fehler(QStringLiteral("sqlite_master"));
    }
    const QByteArray u = tabelle.toUtf8();
    sqlite3_bind_text(st, 1, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        fehler(QStringLiteral("sqlite_master"));
    }
    return rc == SQLITE_ROW;
}

// A bare table name reads the whole table, with rowids in ascending order as keys. Anything else
// must translate to a Jet query that returns rows.
std::unique_ptr<Recordset> Database::oeffneRecordset(const QString& quelle, Art art) {
    QString sql;
    QString schluessel;
    QString tabelle;
    if (JetSql::istTabellenname(quelle)) {
        tabelle = quelle.trimmed();
        // Checking first gives a missing table the German message instead of SQLite's own text.
        if (!hatTabelle(tabelle)) {
            throw Fehler(QStringLiteral("Die Tabelle %1 fehlt in der Datenbank %2.")
                             .arg(tabelle, nativ(m_pfad)));
        }
        sql = QStringLiteral("SELECT * FROM %1").arg(JetSql::name(tabelle));
        schluessel =
            QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(JetSql::name(tabelle));
    } else {
        const JetSql::Anweisung a = JetSql::uebersetzen(quelle);
        if (a.art != JetSql::Anweisung::Art::Abfrage) {
            throw Fehler(QStringLiteral("Diese Anweisung liefert keine Datensätze: %1")
                             .arg(quelle.simplified()));
        }
        sql = a.sql;
        schluessel = a.schluesselSql;
        tabelle = a.tabelle;
    }
    std::unique_ptr<Recordset> rs(new Recordset(
        *this, art == Art::Dynaset ? Recordset::Art::Dynaset : Recordset::Art::Snapshot, tabelle));
    // A dynaset loads only its row keys and needs key SQL to find rows again. A snapshot loads all
    // rows of sql at once.
    if (art == Art::Dynaset) {
        if (schluessel.isEmpty()) {
            throw Fehler(QStringLiteral("Diese Abfrage kann nicht bearbeitet werden: %1")
                             .arg(quelle.simplified()));
        }
        rs->ladeSchluessel(schluessel);
    } else {
        rs->ladeSnapshot(sql);
    }
    return rs;
}

// Only the outermost call begins a transaction. IMMEDIATE takes the write lock at once, so the
// later writes do not have to wait for it.
void Database::beginnen() {
    if (m_transaktionen++ == 0) {
        einfach(*this, QStringLiteral("BEGIN IMMEDIATE"));
    }
}

// Inner calls only count down. The outermost call commits, and the counter never goes below zero.
void Database::bestaetigen() {
    if (m_transaktionen > 0 && --m_transaktionen == 0) {
        einfach(*this, QStringLiteral("COMMIT"));
    }
}

// An inner verwerfen only counts down, so the outermost call decides whether everything is kept or
// dropped.
void Database::verwerfen() {
    if (m_transaktionen > 0 && --m_transaktionen == 0) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// Opens its own read-only connection, apart from any writing one.
Lesesperre::Lesesperre(const QString& pfad)
    : m_db(Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen)) {
    // A read inside an open transaction keeps its lock until the transaction ends.
    Database::einfach(*m_db, QStringLiteral("BEGIN"));
    // BEGIN alone takes no lock. This read takes the shared lock that the open transaction then
    // holds until the destructor, so no writer can commit meanwhile.
    Database::einfach(*m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

Lesesperre::~Lesesperre() {
    // Ends the read transaction, releasing the lock. m_db then closes the connection.
    sqlite3_exec(m_db->handle(), "COMMIT", nullptr, nullptr, nullptr);
}
