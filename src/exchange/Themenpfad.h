// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Moodle category paths and the topic tree (main area, sub area, topic; ten slots each).
// "$course$/A/B/C" puts a question into main area A, sub area B, topic C; levels below the
// topic fold into the topic's name. A path that stops early places its questions at the
// higher node: a slot is reserved for them that keeps no name, so a later category never
// takes it over. Where a level would need more than its ten slots, the last free slot becomes
// "Weitere Kategorien" and takes the rest, whose names move one level down: a question never
// lands in a topic of another name.

#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class Themenpfad {
public:
    struct Ort {
        int gebiet1 = 0, gebiet2 = 0, gebiet3 = 0;
    };

    // Starts from the topics of a task database in its JSON form (may be empty).
    explicit Themenpfad(const QJsonArray& themen = {});

    // A slot that tasks of the database already use, so it is not given away.
    void belegen(const Ort& ort);

    // Every category path that will be placed, in their order, before the first `zuordnen`: only
    // then can a full level be folded before its slots are given away.
    void vormerken(const QString& pfad);
    // The place of a category path, adding slots as needed. `warnung` says where a folded path
    // went; nothing when even folding finds no room (a level the database already fills).
    std::optional<Ort> zuordnen(const QString& pfad, QString& warnung);

    inline static const QString kWeitere = QStringLiteral("Weitere Kategorien");

    // The names of the levels of a category path (course prefix and "top" removed, "//"
    // read as a slash inside a name).
    static QStringList ebenen(const QString& pfad);
    // The path of a place in this tree: "$course$/A/B/C", as far as the levels are named.
    QString pfad(const Ort& ort) const;
    // The same in the given tree.
    static QString pfadVon(const QJsonArray& themen, const Ort& ort) {
        return Themenpfad(themen).pfad(ort);
    }

    QJsonArray themen() const;

private:
    // The levels of a path as they are placed: at most three, "Allgemein" for none.
    static QStringList stufen(const QString& pfad);
    void planen();
    // The slots of the node at `praefix` (a level list), or nothing for a node not yet in the tree.
    bool knoten(const QStringList& praefix, std::array<QString, 10>*& namen,
                std::array<bool, 10>*& belegt);
    void falten(std::vector<QStringList*>& pfade, const QStringList& praefix);

    static bool frei(const QString& name) { return name.isEmpty() || name.startsWith('*'); }
    // The slot of that name among `namen`, or a free one (marked taken); -1 when full.
    static int platz(std::array<QString, 10>& namen, std::array<bool, 10>& belegt,
                     const QString& name);

    std::array<QString, 10> m_h;
    std::array<std::array<QString, 10>, 10> m_t;
    std::array<std::array<std::array<QString, 10>, 10>, 10> m_u;
    std::array<bool, 10> m_hBelegt{};
    std::array<std::array<bool, 10>, 10> m_tBelegt{};
    std::array<std::array<std::array<bool, 10>, 10>, 10> m_uBelegt{};

    // Paths noted for planning, and where the plan sends them (levels joined by "\n").
    std::vector<QStringList> m_vorgemerkt;
    QHash<QString, QStringList> m_umleitung;
    QHash<QString, bool> m_bekannt;
    bool m_geplant = true;
};
