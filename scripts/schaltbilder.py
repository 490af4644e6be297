#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

"""Writes the circuit drawings of the equivalent-circuit tool and the star-delta pictures as
SVG into src/tools/bilder/ (symbols after IEC 60617: resistor a rectangle, inductor four
arcs, capacitor two plates). Run it after changing a drawing; the SVGs are committed."""

import os

ZIEL = os.path.join(os.path.dirname(__file__), "..", "src", "tools", "bilder")
STRICH = 'stroke="black" stroke-width="1.6" stroke-linecap="round"'
SCHRIFT = 'font-family="DejaVu Sans, sans-serif" font-size="11" fill="black"'

ELEMENT_BREITE = 52
ZWEIG_ABSTAND = 32


def linie(x1, y1, x2, y2):
    return f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" {STRICH}/>'


def text(x, y, t, anker="middle"):
    return f'<text x="{x:g}" y="{y:g}" text-anchor="{anker}" {SCHRIFT}>{t}</text>'


def bauteil(art, x, y, name):
    """A horizontal element from x to x + ELEMENT_BREITE on the line y."""
    m = x + ELEMENT_BREITE / 2
    teile = []
    if art == "R":
        teile += [linie(x, y, m - 14, y), linie(m + 14, y, x + ELEMENT_BREITE, y),
                  f'<rect x="{m - 14:g}" y="{y - 5:g}" width="28" height="10" fill="none" {STRICH}/>']
    elif art == "C":
        teile += [linie(x, y, m - 3, y), linie(m + 3, y, x + ELEMENT_BREITE, y),
                  linie(m - 3, y - 9, m - 3, y + 9), linie(m + 3, y - 9, m + 3, y + 9)]
    else:  # L: four arcs
        teile += [linie(x, y, m - 14, y), linie(m + 14, y, x + ELEMENT_BREITE, y)]
        bogen = " ".join(f"A 3.5 3.5 0 0 1 {m - 14 + 7 * (i + 1):g} {y:g}" for i in range(4))
        teile.append(f'<path d="M {m - 14:g} {y:g} {bogen}" fill="none" {STRICH}/>')
    teile.append(text(m, y - 11, name))
    return teile


# A network: ("R1",), ("S", a, b, ...) in series, ("P", a, b, ...) in parallel.
def groesse(n):
    if n[0] == "S":
        gs = [groesse(t) for t in n[1:]]
        return sum(g[0] for g in gs), max(g[1] for g in gs)
    if n[0] == "P":
        gs = [groesse(t) for t in n[1:]]
        return max(g[0] for g in gs) + 24, sum(g[1] for g in gs) + ZWEIG_ABSTAND * (len(gs) - 1)
    return ELEMENT_BREITE, 0


def zeichnen(n, x, y, breite=None):
    """Draws n with its left end at (x, y), stretched by wire to `breite`."""
    w, _ = groesse(n)
    teile = []
    if n[0] == "S":
        sx = x
        for t in n[1:]:
            teile += zeichnen(t, sx, y)
            sx += groesse(t)[0]
    elif n[0] == "P":
        gs = [groesse(t) for t in n[1:]]
        hoehe = sum(g[1] for g in gs) + ZWEIG_ABSTAND * (len(gs) - 1)
        oben = y - hoehe / 2
        ys = []
        for t, g in zip(n[1:], gs):
            zy = oben + g[1] / 2
            ys.append(zy)
            teile.append(linie(x, zy, x + 12, zy))
            teile += zeichnen(t, x + 12, zy, w - 24)
            teile.append(linie(x + w - 12, zy, x + w, zy))
            oben += g[1] + ZWEIG_ABSTAND
        teile += [linie(x, ys[0], x, ys[-1]), linie(x + w, ys[0], x + w, ys[-1])]
        teile += [f'<circle cx="{px:g}" cy="{y:g}" r="2.2" fill="black"/>' for px in (x, x + w)]
    else:
        teile += bauteil(n[0][0], x, y, n[0])
    if breite is not None and breite > w:
        teile.append(linie(x + w, y, x + breite, y))
    return teile


def zweipol(n, datei, bw=201, bh=120):
    """The network between two terminals on the left: the upper one leads into it, the lower
    one is the return wire from its right end. The drawing is centred in the picture."""
    w, h = groesse(n)
    tiefe = max(h / 2 + 16, 30)
    mitte = bh / 2 - (tiefe - h / 2 - 14) / 2
    unten = mitte + tiefe
    links = (bw - (w + 29)) / 2 + 3
    x0 = links + 14
    rechts = x0 + w + 12
    teile = [linie(links, mitte, x0, mitte)]
    teile += zeichnen(n, x0, mitte)
    teile += [linie(x0 + w, mitte, rechts, mitte), linie(rechts, mitte, rechts, unten),
              linie(rechts, unten, links, unten)]
    for ty in (mitte, unten):
        teile.append(f'<circle cx="{links:g}" cy="{ty:g}" r="3.2" fill="white" {STRICH}/>')
    schreiben(datei, bw, bh, teile)


def schreiben(datei, bw, bh, teile):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{bw}" height="{bh}" '
           f'viewBox="0 0 {bw} {bh}">\n<rect width="{bw}" height="{bh}" fill="white"/>\n'
           + "\n".join(teile) + "\n</svg>\n")
    with open(os.path.join(ZIEL, datei), "w", encoding="utf-8") as f:
        f.write(svg)


SCHALTUNGEN = [
    ("R1",),
    ("L1",),
    ("C1",),
    ("P", ("C1",), ("C2",)),
    ("S", ("C1",), ("C2",)),
    ("P", ("R1",), ("R2",)),
    ("S", ("R1",), ("R2",)),
    ("P", ("L1",), ("L2",)),
    ("S", ("L1",), ("L2",)),
    ("S", ("C1",), ("L1",)),
    ("P", ("C1",), ("L1",)),
    ("S", ("R1",), ("C1",)),
    ("P", ("R1",), ("C1",)),
    ("P", ("R1",), ("L1",)),
    ("S", ("R1",), ("L1",)),
    ("S", ("C1",), ("L1",), ("R1",)),
    ("P", ("C1",), ("L1",), ("R1",)),
    ("P", ("S", ("R1",), ("L1",)), ("C1",)),
    ("P", ("S", ("R1",), ("C1",)), ("L1",)),
    ("P", ("S", ("L1",), ("C1",)), ("R1",)),
]

ERSATZ = {
    "ersatz-r.svg": ("R",),
    "ersatz-reihe-rc.svg": ("S", ("R",), ("C",)),
    "ersatz-reihe-rl.svg": ("S", ("R",), ("L",)),
    "ersatz-parallel-rc.svg": ("P", ("R",), ("C",)),
    "ersatz-parallel-rl.svg": ("P", ("R",), ("L",)),
}


def schraeg(x1, y1, x2, y2, name, seite, weg_von=None):
    """A resistor-shaped impedance on the line from (x1, y1) to (x2, y2), labelled on the side
    `seite` or, with `weg_von`, on the side away from that point."""
    import math
    dx, dy = x2 - x1, y2 - y1
    laenge = math.hypot(dx, dy)
    ux, uy = dx / laenge, dy / laenge
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    winkel = math.degrees(math.atan2(dy, dx))
    teile = [linie(x1, y1, mx - ux * 15, my - uy * 15), linie(mx + ux * 15, my + uy * 15, x2, y2),
             f'<rect x="{mx - 15:g}" y="{my - 5.5:g}" width="30" height="11" fill="white" {STRICH} '
             f'transform="rotate({winkel:g} {mx:g} {my:g})"/>']
    nx, ny = -uy * seite, ux * seite
    if weg_von is not None and (nx * (weg_von[0] - mx) + ny * (weg_von[1] - my)) > 0:
        nx, ny = -nx, -ny
    teile.append(text(mx + nx * 22, my + ny * 18 + 4, name))
    return teile


def knoten(x, y, nummer, dx, dy):
    return [f'<circle cx="{x:g}" cy="{y:g}" r="3.2" fill="white" {STRICH}/>',
            text(x + dx, y + dy, nummer)]


def stern_und_dreieck():
    # Nodes 1 top, 2 bottom right, 3 bottom left in both pictures.
    p1, p2, p3 = (90, 14), (150, 106), (30, 106)
    m = (90, 74)
    teile = []
    for (px, py), name, seite in ((p1, "Z1", -1), (p2, "Z2", -1), (p3, "Z3", 1)):
        teile += schraeg(m[0], m[1], px, py, name, seite)
    teile.append(f'<circle cx="{m[0]}" cy="{m[1]}" r="2.2" fill="black"/>')
    teile += knoten(*p1, "1", 12, 4) + knoten(*p2, "2", 10, 4) + knoten(*p3, "3", -10, 4)
    schreiben("stern.svg", 180, 136, teile)

    mitte = ((p1[0] + p2[0] + p3[0]) / 3, (p1[1] + p2[1] + p3[1]) / 3)
    teile = (schraeg(*p1, *p2, "Z12", 1, mitte) + schraeg(*p2, *p3, "Z23", 1, mitte) +
             schraeg(*p1, *p3, "Z13", 1, mitte))
    teile += knoten(*p1, "1", 12, 4) + knoten(*p2, "2", 10, 4) + knoten(*p3, "3", -10, 4)
    schreiben("dreieck.svg", 180, 136, teile)


def main():
    os.makedirs(ZIEL, exist_ok=True)
    for i, n in enumerate(SCHALTUNGEN, 1):
        zweipol(n, f"schaltung{i:02d}.svg")
    for datei, n in ERSATZ.items():
        zweipol(n, datei, 150, 90)
    stern_und_dreieck()


if __name__ == "__main__":
    main()
