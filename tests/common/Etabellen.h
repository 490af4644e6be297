// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// An engine with its E-series tables filled, as the program's start-up fills them.

#include "formula/Formelcompclass.h"

inline Formelcompclass mitTabellen() {
    Formelcompclass e;
    e.f_E6Fullen();
    e.f_E12Fullen();
    e.f_E24Fullen();
    e.f_E48Fullen();
    e.f_E96Fullen();
    return e;
}
