// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Database.h"
#include "learn/Lernstatistik.h"

TEST(Lernstatistik, Wissen) {
    struct Fall {
        int gesamt, geloest, falsch;
        const char* wissen;
    };
    // The cases follow the score (solved - wrong) * 100 / total: 5/3/3 gives 0 and 10/2/5 gives a
    // negative score, both NULL. 10/3/0 gives 30 and is still Gering, while 3/1/0 gives 33 and is
    // already Mäßig. A total of 0 yields the dashes.
    const Fall faelle[] = {
        {0, 0, 0, "----"},
        {5, 3, 3, "NULL"},
        {10, 1, 0, "NULL"},
        {10, 2, 0, "Gering"},
        {10, 3, 0, "Gering"},
        {10, 5, 0, "Mäßig"},
        {10, 7, 0, "Beriedigend"},
        {10, 8, 0, "Gut"},
        {10, 9, 0, "Sehr gut"},
        {10, 10, 0, "Ausgezeichnet"},
        {10, 2, 5, "NULL"},
        {3, 1, 0, "Mäßig"},
        // Counts far beyond 16 bits are no trouble: (40000 - 1000) * 100 overflows a short.
        {40000, 40000, 1000, "Ausgezeichnet"},
        {40000, 20000, 0, "Mäßig"},
    };
    for (const Fall& f : faelle) {
        // A failing case is labelled as total/solved/wrong.
        SCOPED_TRACE(testing::Message() << f.gesamt << "/" << f.geloest << "/" << f.falsch);
        EXPECT_EQ(f_wissen(f.gesamt, f.geloest, f.falsch), QString::fromUtf8(f.wissen));
    }
}

TEST(Lernstatistik, ZaehltJeHauptgebietUndLoescht) {
    QJsonArray aufgaben;
    // Each task gets a distinct answer text from the array's current size. An empty question marks
    // a task without one.
    const auto aufgabe = [&](int gebiet, int nutzung, int unrichtig, bool frage = true) {
        aufgaben.append(QJsonObject{{"freieantwort", QStringLiteral("T%1").arg(aufgaben.size())},
                                    {"Grundtyp", 1},
                                    {"Aufgabe", frage ? QStringLiteral("Frage") : QString()},
                                    {"Gebiet1", gebiet},
                                    {"nutzung", nutzung},
                                    {"unrichtig", unrichtig}});
    };
    for (int i = 0; i < 10; ++i) {
        aufgabe(0, 1, 0);              // ten solved, none wrong
        aufgabe(1, i < 8 ? 2 : 0, 0);  // eight of ten solved
    }
    // Area 2 counts wrong per task, not per error: unrichtig 1 and 2 give falsch 2. With 2 solved
    // of 4 the score is 0, so NULL.
    aufgabe(2, 1, 1);
    aufgabe(2, 3, 2);
    aufgabe(2, 0, 0);
    aufgabe(2, 0, 0);
    aufgabe(3, 1, 0, false);  // no task of the area has a question: nothing counts
    aufgabe(3, 0, 0, false);
    aufgabe(4, 1, 1, false);  // the solved one has no question: solved and wrong count 0
    aufgabe(4, 0, 0);
    aufgabe(4, 0, 0);
    // Area 12 lies past the ten rows and shows up in none of them.
    aufgabe(12, 1, 0);  // outside the areas
    QJsonObject q = kleineQuelle();
    q.insert("aufgaben", aufgaben);
    QTemporaryDir dir;
    auto db = Database::oeffnen(bauen(dir, q));

    std::array<QString, 10> namen;
    for (int i = 0; i < 10; ++i) {
        namen[static_cast<std::size_t>(i)] = QStringLiteral("Gebiet %1").arg(i);
    }
    // Row names come straight from this array, so the last row is titled "*".
    namen[9] = "*";
    const auto zeilen = f_statistik(*db, namen);
    struct Erwartet {
        int gesamt, geloest, falsch;
        const char* wissen;
    };
    // Area 1 counts tasks used, not uses: eight tasks with nutzung 2 give 8, not 16. Area 4 still
    // totals all three of its tasks, while area 3 totals none.
    const Erwartet erwartet[10] = {{10, 10, 0, "Ausgezeichnet"},
                                   {10, 8, 0, "Gut"},
                                   {4, 2, 2, "NULL"},
                                   {0, 0, 0, "----"},
                                   {3, 0, 0, "NULL"},
                                   {0, 0, 0, "----"},
                                   {0, 0, 0, "----"},
                                   {0, 0, 0, "----"},
                                   {0, 0, 0, "----"},
                                   {0, 0, 0, "----"}};
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zeilen[i].thema, namen[i]);
        EXPECT_EQ(zeilen[i].gesamt, erwartet[i].gesamt);
        EXPECT_EQ(zeilen[i].geloest, erwartet[i].geloest);
        EXPECT_EQ(zeilen[i].falsch, erwartet[i].falsch);
        EXPECT_EQ(zeilen[i].wissen, QString::fromUtf8(erwartet[i].wissen));
    }

    // Clearing resets solved and wrong but keeps the tasks, so area 0 still totals 10.
    f_statistikLoeschen(*db);
    for (const Statistikzeile& z : f_statistik(*db, namen)) {
        EXPECT_EQ(z.geloest, 0);
        EXPECT_EQ(z.falsch, 0);
    }
    EXPECT_EQ(f_statistik(*db, namen)[0].gesamt, 10);
}
