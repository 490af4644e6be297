// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Text scrambling of the task database and the usage log. Both transformations work on
// Windows-1252 codes (formula/Codeseite.h) and are their own inverse.

#include <QString>

QString f_verschluesseln(const QString& text);
QString f_entschluesseln(const QString& text);
QString f_logverschluesseln(const QString& text);
