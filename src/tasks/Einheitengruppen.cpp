#include "tasks/Einheitengruppen.h"

#include "formula/Zahltext.h"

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
            if (faktor.startsWith(QLatin1Char('*'))) {
                einheit.versatz = true;
                faktor.remove(0, 1);
            }
            if (!f_strengLesen(faktor, einheit.faktor)) {
                einheit.faktor = 0.0;
            }
            m_einheiten.push_back(einheit);
        }
    }
}

bool Einheitengruppen::kennt(const QString& name) const {
    return name.isEmpty() || finden(name) != nullptr;
}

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
