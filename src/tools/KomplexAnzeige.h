// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The display of an engine complex text in the two-port and star-delta windows.

#include <QString>

// «rejim» -> real part, then "+j" or "-j" and the imaginary part, each written as
// Werkzeuganzeige::zahl writes it, so that no nonzero part reads 0; an imaginary 0 (or noise
// beside the real part) is left out. 3 and 4 give "3+j4", 3 and -4 "3-j4", 3 and 0 "3",
// 0 and 4 "0+j4", 2700 and 1,5E-4 "2700+j1,5E-04". A text that is not a complex number gives
// an empty text.
QString f_KomplexAnzeige(const QString& s_s, int stellen);
