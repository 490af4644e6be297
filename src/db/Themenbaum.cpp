// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Themenbaum.h"

#include "db/Fehler.h"

// All three containers are cleared together, because the indices in m_oberste, in each node's
// kinder and in m_nachSchluessel all point into m_knoten.
void Themenbaum::leeren() {
    m_knoten.clear();
    m_oberste.clear();
    m_nachSchluessel.clear();
}

int Themenbaum::neu(const QString& schluessel, const QString& text, int bild, int eltern) {
    // A taken key throws before anything is stored, so a failed call leaves the tree as it was.
    if (knoten(schluessel) != nullptr) {
        throw Fehler(
            QStringLiteral("Der Schlüssel %1 ist im Themenbaum schon vergeben.").arg(schluessel));
    }
    // bild and anfangsbild start equal; auswahlZuruecksetzen later copies anfangsbild back into
    // bild. A node's index is its position in m_knoten and stays put, because nodes are only
    // appended.
    m_knoten.push_back({schluessel, text, bild, bild, eltern, {}});
    const int index = static_cast<int>(m_knoten.size()) - 1;
    m_nachSchluessel.insert(schluessel, index);
    return index;
}

void Themenbaum::auswahlZuruecksetzen() {
    for (Themenknoten& k : m_knoten) {
        k.bild = k.anfangsbild;
    }
}

void Themenbaum::wurzelHinzufuegen(const QString& schluessel, const QString& text) {
    m_oberste.push_back(neu(schluessel, text, 0, -1));
}

void Themenbaum::nachWurzelEinfuegen(const QString& schluessel, const QString& text, int bild) {
    const int n = neu(schluessel, text, bild, -1);
    // Position 1 is right after the first top-level node, and an empty list takes the node as its
    // first. Example: [root, A] becomes [root, N, A], so each later call puts its node ahead of
    // the earlier ones.
    m_oberste.insert(m_oberste.begin() + (m_oberste.empty() ? 0 : 1), n);
}

void Themenbaum::kindHinzufuegen(const QString& eltern, const QString& schluessel,
                                 const QString& text, int bild) {
    const Themenknoten* e = knoten(eltern);
    if (e == nullptr) {
        throw Fehler(QStringLiteral("Der Knoten %1 fehlt im Themenbaum.").arg(eltern));
    }
    const int elternIndex = static_cast<int>(e - m_knoten.data());
    const int n = neu(schluessel, text, bild, elternIndex);
    m_knoten[static_cast<std::size_t>(elternIndex)].kinder.push_back(n);
}

// The returned pointers point into m_knoten and hold only until the next node is added or the tree
// is cleared.
std::vector<const Themenknoten*> Themenbaum::inReihenfolge() const {
    std::vector<const Themenknoten*> liste;
    liste.reserve(m_knoten.size());
    // A generic lambda cannot name itself, so it gets itself as selbst in order to recurse; each
    // node is pushed before its children.
    auto besuche = [&](auto&& selbst, int i) -> void {
        const Themenknoten& k = m_knoten[static_cast<std::size_t>(i)];
        liste.push_back(&k);
        for (int kind : k.kinder) {
            selbst(selbst, kind);
        }
    };
    for (int i : m_oberste) {
        besuche(besuche, i);
    }
    return liste;
}

const Themenknoten* Themenbaum::knoten(const QString& schluessel) const {
    const auto it = m_nachSchluessel.constFind(schluessel);
    return it == m_nachSchluessel.constEnd() ? nullptr : &m_knoten[static_cast<std::size_t>(*it)];
}

Themenknoten* Themenbaum::knoten(const QString& schluessel) {
    // Reuses the const lookup; casting const away is sound here because *this is not const in this
    // overload.
    return const_cast<Themenknoten*>(std::as_const(*this).knoten(schluessel));
}
