// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The unit groups of a task database, read from their texts: each group is a list of entries
// "name=factor" separated by ";", named by its first entry. The unit check of the answer
// entry, the conversion in the scoring and the database check all read them through here.
//
// A factor converts a value to the group's reference unit by division (factor 1000: a unit
// a thousand times smaller); a factor text that begins with "*" is an offset to add instead.
// Factor texts use the decimal comma.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Einheitengruppen {
public:
    struct Einheit {
        QString name;
        QString gruppe;        // the name of its group's first entry
        double faktor = 0.0;   // 0 when the factor text is missing or no number
        bool versatz = false;  // the factor text began with "*"
    };

    // An entry the unit check and the scoring cannot rely on.
    struct Mangel {
        enum class Art { Leer, OhneGleich };
        Art art;
        QString gruppe;   // the group's whole text
        QString eintrag;  // the entry as written
    };

    explicit Einheitengruppen(const QStringList& s_einheiten);

    // The unit check: true for an empty text or a unit `lesen` reads.
    bool kennt(const QString& name) const;
    // The entry of exactly that name; where a name occurs more than once, the last one.
    // Nothing for an empty or unknown name.
    const Einheit* finden(const QString& name) const;
    // A unit as a learner types it: a listed entry (with case; "μ" and "µ" are one sign, "Ω"
    // is "Ohm"), else one of the SI prefixes p, n, µ (also μ and u), m, k, M, G, T in front
    // of a listed unit without offset, with the prefix's factor ("22 µA" in a group "A;mA").
    // A listed entry keeps its own factor: a listed "min" is never milli-"in".
    std::optional<Einheit> lesen(const QString& name) const;
    // The names of the group that the unit `name` belongs to, in their order; empty when
    // `name` is no unit.
    QStringList gruppeVon(const QString& name) const;
    // Every entry, in the order of the texts.
    const std::vector<Einheit>& einheiten() const { return m_einheiten; }
    // Empty entries and entries without "=", in the order of the texts.
    const std::vector<Mangel>& maengel() const { return m_maengel; }

private:
    std::vector<Einheit> m_einheiten;
    std::vector<Mangel> m_maengel;
};
