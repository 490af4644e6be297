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
        orte.push_back(t.zuordnen(pfad, w));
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

TEST(Themenpfad, VollerBaumWirdGemeldet) {
    Themenpfad t;
    QString w;
    for (int n = 0; n < 10; ++n) {
        t.zuordnen(QStringLiteral("$course$/H%1").arg(n), w);
    }
    const Themenpfad::Ort o = t.zuordnen("$course$/Elftes", w);
    EXPECT_TRUE(w.contains("passt nicht mehr in den Themenbaum")) << w.toStdString();
    EXPECT_TRUE(w.contains("„H0“")) << w.toStdString();
    EXPECT_EQ(o.gebiet1, 0);
    for (int n = 0; n < 10; ++n) {
        t.zuordnen(QStringLiteral("$course$/H1/T%1").arg(n), w);
    }
    t.zuordnen("$course$/H1/T10", w);
    EXPECT_TRUE(w.contains("steht unter „H1“")) << w.toStdString();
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
    const Themenpfad::Ort o = t.zuordnen("$course$/Gleichstrom/Neu", w);
    EXPECT_EQ(o.gebiet1, 0);
    EXPECT_EQ(o.gebiet2, 2);
}

}  // namespace
