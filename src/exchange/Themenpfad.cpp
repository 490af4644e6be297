// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Themenpfad.h"

#include <QJsonObject>

namespace {

// Doubles every slash, so that ebenen reads it back as one slash inside a name: "A/B" becomes
// "A//B".
QString maskiert(QString name) {
    return name.replace(QLatin1Char('/'), QLatin1String("//"));
}

}  // namespace

// Entries come from the JSON as written. A main or sub area listed there counts as taken even when
// its name is free ("*"). A topic counts as taken only when it carries a real name.
Themenpfad::Themenpfad(const QJsonArray& themen) {
    for (int a = 0; a < themen.size(); ++a) {
        const QJsonObject ho = themen[a].toObject();
        // Without "nr" the position in the array is the slot; a number outside 0..9 drops the
        // entry with everything below it.
        const int i = ho.value(QLatin1String("nr")).toInt(a);
        if (i < 0 || i > 9) {
            continue;
        }
        m_h[i] = ho.value(QLatin1String("name")).toString();
        m_hBelegt[i] = true;
        const QJsonArray teile = ho.value(QLatin1String("teilgebiete")).toArray();
        for (int b = 0; b < teile.size(); ++b) {
            const QJsonObject to = teile[b].toObject();
            const int j = to.value(QLatin1String("nr")).toInt(b);
            if (j < 0 || j > 9) {
                continue;
            }
            m_t[i][j] = to.value(QLatin1String("name")).toString();
            m_tBelegt[i][j] = true;
            const QJsonArray unter = to.value(QLatin1String("themen")).toArray();
            // Topics have no "nr": their position is the slot, and entries past the tenth are
            // ignored.
            for (int k = 0; k < unter.size() && k < 10; ++k) {
                m_u[i][j][k] = unter[k].toString();
                m_uBelegt[i][j][k] = !frei(m_u[i][j][k]);
            }
        }
    }
}

// A place with any index outside 0..9 is ignored as a whole; otherwise all three levels along it
// become taken.
void Themenpfad::belegen(const Ort& o) {
    const auto gueltig = [](int n) { return n >= 0 && n <= 9; };
    if (!gueltig(o.gebiet1) || !gueltig(o.gebiet2) || !gueltig(o.gebiet3)) {
        return;
    }
    m_hBelegt[o.gebiet1] = true;
    m_tBelegt[o.gebiet1][o.gebiet2] = true;
    m_uBelegt[o.gebiet1][o.gebiet2][o.gebiet3] = true;
}

// Example: "$course$/A//B/ C/" gives "A/B", "C" and an empty part, and the empty part is removed
// at the end.
QStringList Themenpfad::ebenen(const QString& pfad) {
    // "//" is a slash inside a name; a single "/" separates levels.
    QStringList teile;
    QString teil;
    for (qsizetype n = 0; n < pfad.size(); ++n) {
        if (pfad[n] == QLatin1Char('/')) {
            if (n + 1 < pfad.size() && pfad[n + 1] == QLatin1Char('/')) {
                teil += QLatin1Char('/');
                ++n;
                continue;
            }
            teile << teil.trimmed();
            teil.clear();
        } else {
            teil += pfad[n];
        }
    }
    teile << teil.trimmed();
    // Only the first part is dropped as a course prefix, and only when it both starts and ends
    // with "$".
    if (!teile.isEmpty() && teile.first().startsWith(QLatin1Char('$')) &&
        teile.first().endsWith(QLatin1Char('$'))) {
        teile.removeFirst();
    }
    if (!teile.isEmpty() && teile.first() == QLatin1String("top")) {
        teile.removeFirst();
    }
    teile.removeAll(QString());
    for (QString& t : teile) {
        // A leading "*" would mark the slot unused.
        while (t.startsWith(QLatin1Char('*'))) {
            t = t.mid(1).trimmed();
        }
    }
    // A name made only of stars is empty now and is removed like an empty level.
    teile.removeAll(QString());
    return teile;
}

// Two passes. The first reuses a slot, where an empty name means the slot that is taken but has a
// free name. The second takes the first slot that is neither taken nor named. An empty name is
// stored as "*", so the slot stays free by name yet taken, and no real name can match it.
int Themenpfad::platz(std::array<QString, 10>& namen, std::array<bool, 10>& belegt,
                      const QString& name) {
    for (int n = 0; n < 10; ++n) {
        // Questions without this level share one reserved slot.
        if (name.isEmpty() ? belegt[n] && frei(namen[n]) : namen[n] == name) {
            belegt[n] = true;
            return n;
        }
    }
    for (int n = 0; n < 10; ++n) {
        if (!belegt[n] && frei(namen[n])) {
            belegt[n] = true;
            namen[n] = name.isEmpty() ? QStringLiteral("*") : name;
            return n;
        }
    }
    return -1;
}

// Example: "A/B/C/D" gives A, B, "C / D".
QStringList Themenpfad::stufen(const QString& pfad) {
    QStringList e = ebenen(pfad);
    if (e.isEmpty()) {
        e << QStringLiteral("Allgemein");
    }
    if (e.size() > 3) {
        e = QStringList{e[0], e[1], e.mid(2).join(QStringLiteral(" / "))};
    }
    return e;
}

// The key holds all three levels, so two paths that differ only below the topic are still both
// noted. A new path clears m_geplant, so the next zuordnen plans again with it.
void Themenpfad::vormerken(const QString& pfad) {
    const QStringList e = stufen(pfad);
    const QString schluessel = e.join(QLatin1Char('\n'));
    if (!m_bekannt.contains(schluessel)) {
        m_bekannt.insert(schluessel, true);
        m_vorgemerkt.push_back(e);
        m_geplant = false;
    }
}

// This only reads the tree and never takes a slot. When a name on the prefix has no slot yet, the
// node is new, and falten then counts all ten of its slots as free. The last slot found stays in
// `namen` and `belegt` even when false is returned.
bool Themenpfad::knoten(const QStringList& praefix, std::array<QString, 10>*& namen,
                        std::array<bool, 10>*& belegt) {
    // The slot a name has at a node, without taking a new one.
    const auto slot = [](const std::array<QString, 10>& n, const std::array<bool, 10>& b,
                         const QString& name) {
        for (int k = 0; k < 10; ++k) {
            if (name.isEmpty() ? b[k] && frei(n[k]) : n[k] == name) {
                return k;
            }
        }
        return -1;
    };
    namen = &m_h;
    belegt = &m_hBelegt;
    if (praefix.isEmpty()) {
        return true;
    }
    const int i = slot(m_h, m_hBelegt, praefix[0]);
    if (i < 0) {
        return false;
    }
    namen = &m_t[i];
    belegt = &m_tBelegt[i];
    if (praefix.size() == 1) {
        return true;
    }
    const int j = slot(m_t[i], m_tBelegt[i], praefix[1]);
    if (j < 0) {
        return false;
    }
    namen = &m_u[i][j];
    belegt = &m_uBelegt[i][j];
    return true;
}

// Works on pointers into the noted paths and rewrites them in place, one node at a time, from the
// top level down to the topic level.
void Themenpfad::falten(std::vector<QStringList*>& pfade, const QStringList& praefix) {
    const qsizetype d = praefix.size();
    if (d >= 3 || pfade.empty()) {
        return;
    }
    // The names below this node, questions of the node itself ("") first.
    QStringList namen;
    for (const QStringList* p : pfade) {
        if (!namen.contains(p->value(d))) {
            namen << p->value(d);
        }
    }
    // Putting "" first means that, when names must fold, the reserved slot for the node's own
    // questions is among those kept.
    if (namen.removeAll(QString()) > 0) {
        namen.prepend(QString());
    }
    std::array<QString, 10>* plaetze = nullptr;
    std::array<bool, 10>* belegt = nullptr;
    QStringList neu;
    // A node not yet in the tree has all ten slots free.
    int freie = 10;
    bool weitere = false;
    if (knoten(praefix, plaetze, belegt)) {
        freie = 0;
        for (int k = 0; k < 10; ++k) {
            freie += !(*belegt)[k] && frei((*plaetze)[k]) ? 1 : 0;
            weitere = weitere || (*plaetze)[k] == kWeitere;
        }
        for (const QString& n : namen) {
            bool da = false;
            for (int k = 0; k < 10; ++k) {
                da = da || (n.isEmpty() ? (*belegt)[k] && frei((*plaetze)[k]) : (*plaetze)[k] == n);
            }
            if (!da) {
                neu << n;
            }
        }
    } else {
        neu = namen;
    }
    // An existing "Weitere Kategorien" name goes first, so it is kept and becomes the target of
    // the folded names.
    if (neu.removeAll(kWeitere) > 0) {
        neu.prepend(kWeitere);
        weitere = true;
    }
    // Example: 3 free slots, no "Weitere Kategorien", and new names A to E. behalten is 2, so A
    // and B keep slots, the last free slot is left for "Weitere Kategorien", and C, D and E fold
    // under it. With no free slot and no such name, nothing folds here, and zuordnen later reports
    // the level as full.
    if (neu.size() > freie && (weitere || freie > 0)) {
        const qsizetype behalten = weitere ? freie : freie - 1;
        const QStringList gefaltet = neu.mid(behalten);
        for (QStringList* p : pfade) {
            if (!gefaltet.contains(p->value(d))) {
                continue;
            }
            // The topic level has nothing below it, so the folded topic name is dropped.
            if (d == 2) {
                *p = QStringList{p->value(0), p->value(1), kWeitere};
                continue;
            }
            QStringList e = p->mid(0, d);
            // The folded name moves one level down: at depth 1, [A, C, D] becomes [A, Weitere
            // Kategorien, C, D] and then [A, Weitere Kategorien, "C / D"].
            e << kWeitere << p->mid(d);
            if (e.size() > 3) {
                e = QStringList{e[0], e[1], e.mid(2).join(QStringLiteral(" / "))};
            }
            *p = e;
        }
    }
    // On to the nodes below, each with its own paths.
    QStringList kinder;
    // Children are collected after the rewrite, so the folded paths are planned together below
    // "Weitere Kategorien".
    for (const QStringList* p : pfade) {
        if (!kinder.contains(p->value(d))) {
            kinder << p->value(d);
        }
    }
    for (const QString& k : kinder) {
        std::vector<QStringList*> teil;
        for (QStringList* p : pfade) {
            if (p->value(d) == k) {
                teil.push_back(p);
            }
        }
        falten(teil, praefix + QStringList{k});
    }
}

// The plan works on a copy and only records the paths it changed. It takes no slot itself:
// zuordnen takes them later, in the order of its calls.
void Themenpfad::planen() {
    m_geplant = true;
    std::vector<QStringList> neu = m_vorgemerkt;
    std::vector<QStringList*> zeiger;
    for (QStringList& p : neu) {
        zeiger.push_back(&p);
    }
    falten(zeiger, {});
    for (std::size_t n = 0; n < neu.size(); ++n) {
        if (neu[n] != m_vorgemerkt[n]) {
            m_umleitung.insert(m_vorgemerkt[n].join(QLatin1Char('\n')), neu[n]);
        }
    }
}

std::optional<Themenpfad::Ort> Themenpfad::zuordnen(const QString& pfad, QString& warnung) {
    if (!m_geplant) {
        planen();
    }
    warnung.clear();
    // The redirect is looked up by the original levels joined with "\n", the same key that planen
    // uses.
    const QStringList original = stufen(pfad);
    QStringList e = m_umleitung.value(original.join(QLatin1Char('\n')), original);
    // Empty levels below the last name mean the reserved slot of a path that stops early.
    while (!e.isEmpty() && e.last().isEmpty()) {
        e.removeLast();
    }
    if (e != original) {
        warnung = QStringLiteral(
                      "Kategorie „%1“: auf ihrer Ebene sind alle zehn Plätze des Themenbaums "
                      "belegt; die Aufgabe steht unter „%2“")
                      .arg(original.join(QLatin1Char('/')), e.join(QStringLiteral(" / ")));
    }
    // A full level replaces any folding warning, since the question is then not placed at all.
    const auto voll = [&]() -> std::optional<Ort> {
        warnung = QStringLiteral(
                      "Kategorie „%1“ passt nicht mehr in den Themenbaum (je Ebene höchstens "
                      "10 Einträge, alle belegt)")
                      .arg(original.join(QLatin1Char('/')));
        return std::nullopt;
    };
    Ort o;
    const int i = platz(m_h, m_hBelegt, e[0]);
    if (i < 0) {
        return voll();
    }
    o.gebiet1 = i;
    // A path with fewer levels gets "" here, which platz turns into the node's reserved slot. So
    // "$course$/A" takes a slot in A and then reserved slots in the two levels below it.
    const int j = platz(m_t[i], m_tBelegt[i], e.value(1));
    if (j < 0) {
        return voll();
    }
    o.gebiet2 = j;
    const int k = platz(m_u[i][j], m_uBelegt[i][j], e.value(2));
    if (k < 0) {
        return voll();
    }
    o.gebiet3 = k;
    return o;
}

// The path stops at the first level that is out of range or has a free name. A place in a reserved
// slot therefore gives back the shorter path it was made for. Example: {2, 0, 5} with main area 2
// named "A" and sub area 0 named "*" gives "$course$/A".
QString Themenpfad::pfad(const Ort& o) const {
    const Themenpfad& t = *this;
    QString pfad = QStringLiteral("$course$");
    const auto gueltig = [](int n) { return n >= 0 && n <= 9; };
    if (!gueltig(o.gebiet1) || frei(t.m_h[o.gebiet1])) {
        return pfad;
    }
    pfad += QLatin1Char('/') + maskiert(t.m_h[o.gebiet1]);
    if (!gueltig(o.gebiet2) || frei(t.m_t[o.gebiet1][o.gebiet2])) {
        return pfad;
    }
    pfad += QLatin1Char('/') + maskiert(t.m_t[o.gebiet1][o.gebiet2]);
    if (!gueltig(o.gebiet3) || frei(t.m_u[o.gebiet1][o.gebiet2][o.gebiet3])) {
        return pfad;
    }
    return pfad + QLatin1Char('/') + maskiert(t.m_u[o.gebiet1][o.gebiet2][o.gebiet3]);
}

QJsonArray Themenpfad::themen() const {
    QJsonArray themen;
    for (int i = 0; i < 10; ++i) {
        // A main area is written when it is taken or named; a free name is written as "*".
        if (!m_hBelegt[i] && frei(m_h[i])) {
            continue;
        }
        QJsonArray teile;
        for (int j = 0; j < 10; ++j) {
            if (!m_tBelegt[i][j] && frei(m_t[i][j])) {
                continue;
            }
            QJsonArray unter;
            // Topics are written by position up to the last named one, with "*" in the gaps, so
            // the constructor reads each name back into the same slot.
            int letzte = -1;
            for (int k = 0; k < 10; ++k) {
                if (!frei(m_u[i][j][k])) {
                    letzte = k;
                }
            }
            for (int k = 0; k <= letzte; ++k) {
                unter.append(frei(m_u[i][j][k]) ? QStringLiteral("*") : m_u[i][j][k]);
            }
            teile.append(QJsonObject{
                {QStringLiteral("nr"), j},
                {QStringLiteral("name"), frei(m_t[i][j]) ? QStringLiteral("*") : m_t[i][j]},
                {QStringLiteral("themen"), unter}});
        }
        themen.append(
            QJsonObject{{QStringLiteral("nr"), i},
                        {QStringLiteral("name"), frei(m_h[i]) ? QStringLiteral("*") : m_h[i]},
                        {QStringLiteral("teilgebiete"), teile}});
    }
    return themen;
}
