// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A source file that cannot be read at all (missing, not XML, not a question bank), as
// opposed to one whose questions could merely not be used: the command line tells the two
// apart by its exit code.

#include "db/Fehler.h"

class UnlesbareDatei : public Fehler {
public:
    using Fehler::Fehler;
};
