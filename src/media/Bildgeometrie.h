// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The picture frame of a task window and the picture inside it, in pixels.

struct Bildgeometrie {
    int rahmenBreite = 0;
    int rahmenHoehe = 0;
    int bildBreite = 0;
    int bildHoehe = 0;
    int bildOben = 0;
    int bildLinks = 0;
};

// The stored size (natur), or fitted into maxBreite x maxHoehe; the picture takes 92 % of the
// frame, centred.
Bildgeometrie f_bildgroesse(int breite, int hoehe, bool natur, int maxBreite = 800,
                            int maxHoehe = 600);
