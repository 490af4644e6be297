// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/fenster/Multimedialeiste.h"

#include <QHBoxLayout>
#include <QPushButton>

Multimedialeiste::Multimedialeiste(Fenster fenster, Datenbanktyp typ, QWidget* eltern)
    : QWidget(eltern) {
    setObjectName(QStringLiteral("Multimedialeiste"));
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    // The number of buttons depends on the window kind. Index i picks the caption from
    // kMultimediaTitel and is also the Medienknopf value the button reports.
    for (int i = 0; i < f_medienknoepfe(fenster); ++i) {
        auto* k = new QPushButton(
            QString::fromLatin1(kMultimediaTitel[static_cast<std::size_t>(i)]), this);
        k->setObjectName(QStringLiteral("Commandmultimedia%1").arg(i));
        k->setMinimumWidth(40);
        k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // i is captured by value, so each button emits its own index cast to Medienknopf.
        connect(k, &QPushButton::clicked, this,
                [this, i] { emit geklickt(static_cast<Medienknopf>(i)); });
        reihe->addWidget(k);
        m_knoepfe.push_back(k);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The opening plan for this window and database type is applied only after every button
    // exists.
    anwenden(f_leisteBeimLaden(fenster, typ));
}

QPushButton* Multimedialeiste::knopf(Medienknopf k) const {
    const auto i = static_cast<std::size_t>(k);
    // A Medienknopf past this bar's button count yields nullptr instead of an out-of-range access.
    return i < m_knoepfe.size() ? m_knoepfe[i] : nullptr;
}

void Multimedialeiste::anwenden(const Multimediaplan& p) {
    for (std::size_t i = 0; i < m_knoepfe.size(); ++i) {
        // Only entries whose ...Setzen flag is true are changed; all others keep their current
        // state.
        if (p.aktivSetzen[i]) {
            m_knoepfe[i]->setEnabled(p.aktiv[i]);
        }
        if (p.sichtbarSetzen[i]) {
            m_knoepfe[i]->setVisible(p.sichtbar[i]);
        }
    }
}
