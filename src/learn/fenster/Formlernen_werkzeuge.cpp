// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The "&Tools" menu of the learning window: each entry opens its engineering tool, which
// disables this window until it hands back.

#include <QAction>

#include "app/AppState.h"
#include "learn/fenster/Formlernen.h"
#include "tools/fenster/Form1.h"
#include "tools/fenster/Form2.h"
#include "tools/fenster/Form3.h"
#include "tools/fenster/Form4.h"
#include "tools/fenster/Formgauss.h"
#include "tools/fenster/Formzweige.h"

void Formlernen::werkzeugeEinrichten() {
    const Werkzeugfenster::Rueckgabe zurueck = [this](bool uebernehmen, const QString& formel,
                                                      const QString& wert, const QString& einheit) {
        toolergebnis(uebernehmen, formel, wert, einheit);
    };
    // The engine is looked up when a tool opens: it exists from the program's start-up on.
    const auto o = [this]() -> Formelcompclass& { return *m_st.o_formel; };
    const std::pair<const char*, std::function<Werkzeugfenster*()>> werkzeuge[] = {
        {"menusterndreieck", [=, this] { return new Form1(o(), m_dialoge, zurueck, this); }},
        {"menufarbcode", [=, this] { return new Form2(m_st.farbtabelle, zurueck, this); }},
        {"menuereihen",
         [=, this] { return new Form4(o(), m_st.farbtabelle, m_dialoge, zurueck, this); }},
        {"menuzweitore", [=, this] { return new Form3(o(), m_dialoge, zurueck, this); }},
        {"menunetzwerke", [=, this] { return new Formgauss(o(), m_dialoge, zurueck, this); }},
        {"menuaquischal", [=, this] { return new Formzweige(o(), m_dialoge, zurueck, this); }},
    };
    for (const auto& [name, erzeugen] : werkzeuge) {
        if (QAction* a = menue(QString::fromLatin1(name))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, [this, e = erzeugen] { werkzeugZeigen(e); });
        }
    }
}

void Formlernen::werkzeugZeigen(const std::function<Werkzeugfenster*()>& erzeugen) {
    if (!m_st.o_formel) {
        return;
    }
    // The tool hands back into the row the calculator was last opened for, of this task.
    m_rechnerposition = aufgabenposition();
    // Disabled before the tool exists: a window created under a disabled parent stays enabled.
    setEnabled(false);
    Werkzeugfenster* fenster = erzeugen();
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    m_werkzeug = fenster;
    fenster->show();
}
