// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/Einheitengruppen.h"

#include "formula/Zahltext.h"

// Each group text is split at ";", and the group takes its name from the part before "=" of its
// first entry. For "A=1;mA=1000;" this gives A with factor 1 and mA with factor 1000, both in
// group "A", plus one Leer finding for the empty entry after the last ";". An entry without "=" is
// recorded as OhneGleich but is still added, with an empty factor text.
Einheitengruppen::Einheitengruppen(const QStringList& s_einheiten) {
    for (const QString& gruppe : s_einheiten) {
        const QStringList eintraege = gruppe.split(QLatin1Char(';'));
        const QString gruppenname = eintraege.first().section(QLatin1Char('='), 0, 0);
        for (const QString& e : eintraege) {
            if (e.isEmpty()) {
                m_maengel.push_back({Mangel::Art::Leer, gruppe, e});
                continue;
            }
            if (!e.contains(QLatin1Char('='))) {
                m_maengel.push_back({Mangel::Art::OhneGleich, gruppe, e});
            }
            Einheit einheit{e.section(QLatin1Char('='), 0, 0), gruppenname};
            QString faktor = e.section(QLatin1Char('='), 1);
            // The leading "*" only marks the offset. It is stripped so that the number after it is
            // read like any other factor.
            if (faktor.startsWith(QLatin1Char('*'))) {
                einheit.versatz = true;
                faktor.remove(0, 1);
            }
            // A factor text that does not read strictly as a number is stored as 0. `lesen`
            // refuses such an entry as a base for a prefix.
            if (!f_strengLesen(faktor, einheit.faktor)) {
                einheit.faktor = 0.0;
            }
            m_einheiten.push_back(einheit);
        }
    }
}

namespace {
// One spelling for signs that look alike: the Greek mu is the micro sign, the Greek omega and
// the ohm sign are "Ohm".
QString normal(const QString& name) {
    QString n = name;
    n.replace(QChar(0x03BC), QChar(0x00B5));
    n.replace(QChar(0x03A9), QStringLiteral("Ohm"));
    n.replace(QChar(0x2126), QStringLiteral("Ohm"));
    return n;
}

// Any character other than these eight gives 0, which `lesen` takes as "no prefix". The Greek mu
// needs no case of its own because `normal` has already turned it into the micro sign.
double praefixwert(QChar p) {
    switch (p.unicode()) {
        case 'p':
            return 1e-12;
        case 'n':
            return 1e-9;
        case 0x00B5:
        case 'u':
            return 1e-6;
        case 'm':
            return 1e-3;
        case 'k':
            return 1e3;
        case 'M':
            return 1e6;
        case 'G':
            return 1e9;
        case 'T':
            return 1e12;
        default:
            return 0.0;
    }
}
}  // namespace

bool Einheitengruppen::kennt(const QString& name) const {
    return name.isEmpty() || lesen(name).has_value();
}

std::optional<Einheitengruppen::Einheit> Einheitengruppen::lesen(const QString& name) const {
    if (name.isEmpty()) {
        return std::nullopt;
    }
    const QString n = normal(name);
    // The search runs backwards, so the last entry of a repeated name wins, as in `finden`. Both
    // sides are normalised, so either spelling of mu or ohm matches the other.
    const auto gelistet = [&](const QString& gesucht) -> const Einheit* {
        for (auto it = m_einheiten.rbegin(); it != m_einheiten.rend(); ++it) {
            if (normal(it->name) == gesucht) {
                return &*it;
            }
        }
        return nullptr;
    };
    if (const Einheit* e = gelistet(n)) {
        return *e;
    }
    // A prefix is tried only when no listed name matches. `front()` always has a character because
    // the name is not empty and `normal` never shortens it.
    const double p = praefixwert(n.front());
    if (n.size() < 2 || p == 0.0) {
        return std::nullopt;
    }
    const Einheit* basis = gelistet(n.mid(1));
    // A prefix is refused on an offset unit, and on a base whose factor is 0, since dividing by
    // the prefix would keep that 0.
    if (basis == nullptr || basis->versatz || basis->faktor == 0.0) {
        return std::nullopt;
    }
    // The factor divides a value into the reference unit: a thousandth (m) needs 1000 times it.
    return Einheit{name, basis->gruppe, basis->faktor / p, false};
}

// A prefixed unit reports its base's group, so "kA" in "A=1;mA=1000" gives "A, mA". Names that are
// listed twice appear once, at their first place.
QStringList Einheitengruppen::gruppeVon(const QString& name) const {
    const std::optional<Einheit> e = lesen(name);
    QStringList namen;
    if (e) {
        for (const Einheit& x : m_einheiten) {
            if (x.gruppe == e->gruppe && !namen.contains(x.name)) {
                namen << x.name;
            }
        }
    }
    return namen;
}

// Unlike `lesen`, this matches the name exactly, with no normalisation of signs and no prefixes.
const Einheitengruppen::Einheit* Einheitengruppen::finden(const QString& name) const {
    if (name.isEmpty()) {
        return nullptr;
    }
    for (auto it = m_einheiten.rbegin(); it != m_einheiten.rend(); ++it) {
        if (it->name == name) {
            return &*it;
        }
    }
    return nullptr;
}
