#include "db/Gebietszaehlung.h"

#include <sqlite3.h>

#include "db/Database.h"

namespace {

// Each count comes with the number of its tasks that have a question text.
const char* const kAbfrage =
    "SELECT Gebiet1, COUNT(*), TOTAL(Aufgabe <> ''),"
    " TOTAL(nutzung > 0), TOTAL(nutzung > 0 AND Aufgabe <> ''),"
    " TOTAL(unrichtig > 0), TOTAL(unrichtig > 0 AND Aufgabe <> '')"
    " FROM \"01\" WHERE Gebiet1 BETWEEN 0 AND 9 AND Gebiet1 = CAST(Gebiet1 AS INTEGER)"
    " GROUP BY CAST(Gebiet1 AS INTEGER)";

int zahl(sqlite3_stmt* st, int spalte) {
    return static_cast<int>(sqlite3_column_int64(st, spalte));
}

// All rows of the count, or none when none of them has a question.
int gezaehlt(sqlite3_stmt* st, int alle, int mitFrage) {
    return zahl(st, mitFrage) > 0 ? zahl(st, alle) : 0;
}

}  // namespace

std::array<Gebietszaehlung, 10> f_gebietszaehlung(Database& db) {
    std::array<Gebietszaehlung, 10> z{};
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.handle(), kAbfrage, -1, &st, nullptr) != SQLITE_OK) {
        db.fehler(QString::fromLatin1(kAbfrage));
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int i = zahl(st, 0);
        if (i < 0 || i > 9) {
            continue;
        }
        Gebietszaehlung& g = z[static_cast<std::size_t>(i)];
        g.gesamt = gezaehlt(st, 1, 2);
        g.geloest = gezaehlt(st, 3, 4);
        g.falsch = gezaehlt(st, 5, 6);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        db.fehler(QString::fromLatin1(kAbfrage));
    }
    return z;
}
