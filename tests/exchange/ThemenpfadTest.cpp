// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Themenpfad.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace {

TEST(Themenpfad, Ebenen) {
    const std::pair<const char*, QStringList> faelle[] = {
        {"$course$/A/B", {"A", "B"}},
        {"$course$/top/A", {"A"}},
        {"$system$/top/Standard für X/B", {"Standard für X", "B"}},
        {"A//B/C", {"A/B", "C"}},
        {"$course$/ A /*B/", {"A", "B"}},
        {"$course$", {}},
        {"", {}},
    };
    for (const auto& [pfad, soll] : faelle) {
        EXPECT_EQ(Themenpfad::ebenen(pfad), soll) << pfad;
    }
}

// Paths in, places out, and the tree gives the same paths back.
TEST(Themenpfad, OrteUndPfadeZurueck) {
    Themenpfad t;
    QString w;
    const std::pair<const char*, const char*> faelle[] = {
        {"$course$/A/B/C", "$course$/A/B/C"},   {"$course$/A/B/D/E/F", "$course$/A/B/D // E // F"},
        {"$course$/A/B", "$course$/A/B"},       {"$course$/A", "$course$/A"},
        {"$course$/A/B//C", "$course$/A/B//C"}, {"$course$", "$course$/Allgemein"},
        {"$course$/A/B/C", "$course$/A/B/C"},
    };
    std::vector<Themenpfad::Ort> orte;
    for (const auto& [pfad, soll] : faelle) {
        orte.push_back(t.zuordnen(pfad, w).value());
        EXPECT_TRUE(w.isEmpty()) << pfad;
    }
    const QJsonArray baum = t.themen();
    for (std::size_t n = 0; n < orte.size(); ++n) {
        EXPECT_EQ(Themenpfad::pfadVon(baum, orte[n]), faelle[n].second) << faelle[n].first;
    }
    EXPECT_EQ(orte[0].gebiet3, orte[6].gebiet3);
    // A/B holds topics and tasks of its own: theirs is a reserved slot, not topic C.
    EXPECT_NE(orte[2].gebiet3, orte[0].gebiet3);
}

// Eleven main areas do not fit: the tenth slot becomes "Weitere Kategorien" and takes the last
// two, whose names move one level down; nothing lands under a topic of another name.
TEST(Themenpfad, VolleEbeneWirdGefaltet) {
    Themenpfad t;
    QStringList pfade;
    for (int n = 0; n < 11; ++n) {
        pfade << QStringLiteral("$course$/H%1/T0").arg(n);
    }
    for (int n = 0; n < 11; ++n) {
        pfade << QStringLiteral("$course$/H1/T%1").arg(n);
    }
    for (const QString& p : pfade) {
        t.vormerken(p);
    }
    std::vector<Themenpfad::Ort> orte;
    QStringList warnungen;
    for (const QString& p : pfade) {
        QString w;
        orte.push_back(t.zuordnen(p, w).value());
        warnungen << w;
    }
    const QJsonArray baum = t.themen();
    const std::pair<int, const char*> faelle[] = {
        {0, "$course$/H0/T0"},
        {8, "$course$/H8/T0"},
        {9, "$course$/Weitere Kategorien/H9/T0"},
        {10, "$course$/Weitere Kategorien/H10/T0"},
        {11 + 8, "$course$/H1/T8"},
        {11 + 9, "$course$/H1/Weitere Kategorien/T9"},
        {11 + 10, "$course$/H1/Weitere Kategorien/T10"},
    };
    for (const auto& [n, soll] : faelle) {
        EXPECT_EQ(Themenpfad::pfadVon(baum, orte[static_cast<std::size_t>(n)]), soll) << n;
    }
    EXPECT_TRUE(warnungen[8].isEmpty());
    EXPECT_EQ(warnungen[10],
              "Kategorie „H10/T0“: auf ihrer Ebene sind alle zehn Plätze des Themenbaums belegt; "
              "die Aufgabe steht unter „Weitere Kategorien / H10 / T0“");
    // Without a plan, or in a tree the database already fills, there is no place at all.
    Themenpfad voll;
    QString w;
    for (int n = 0; n < 10; ++n) {
        ASSERT_TRUE(voll.zuordnen(QStringLiteral("$course$/H%1").arg(n), w));
    }
    EXPECT_FALSE(voll.zuordnen("$course$/Elftes", w));
    EXPECT_TRUE(w.contains("passt nicht mehr in den Themenbaum")) << w.toStdString();
}

// Slots that tasks of the database use keep their meaning.
TEST(Themenpfad, BelegteSlotsBleiben) {
    const QJsonArray baum{
        QJsonObject{{"nr", 0},
                    {"name", "Gleichstrom"},
                    {"teilgebiete",
                     QJsonArray{QJsonObject{{"nr", 1}, {"name", "*"}, {"themen", QJsonArray{}}}}}}};
    Themenpfad t(baum);
    t.belegen({0, 0, 0});
    QString w;
    const Themenpfad::Ort o = t.zuordnen("$course$/Gleichstrom/Neu", w).value();
    EXPECT_EQ(o.gebiet1, 0);
    EXPECT_EQ(o.gebiet2, 2);
}

}  // namespace
