// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/Zufall.h"

#include <chrono>

// Seeded from the clock's ticks, so unseeded runs differ.
Zufall::Zufall()
    : m_gen(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

Zufall::Zufall(std::uint64_t saat) : m_gen(saat) {}

void Zufall::setzeSaat(std::uint64_t saat) {
    m_gen.seed(saat);
    // Resetting the distribution drops any state it cached, so the same seed gives the same
    // sequence again.
    m_vert.reset();
}

double Zufall::naechste() {
    return m_vert(m_gen);
}
