// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Reading the complex entries of the network solver, the two-port and the star-delta
// windows: "i" and "j" both mean the imaginary unit, before or after the number, and an empty
// field is named rather than read as 0.

#include <QString>
#include <QStringList>

namespace Werkzeugeingabe {

// The entry in the form the engine's complex parser reads: "i", "I" and "J" become "j", and
// an imaginary part written with the unit behind it moves the unit in front: "3+4i" ->
// "3+j4", "2j" -> "j2", "-1,5E-3j" -> "-j1,5E-3". "3+j", "j" and the polar "5Ej0,9" stay.
QString komplex(const QString& eingabe);

// The names of the fields whose text is empty or blank, in the order given.
QStringList leereFelder(const QStringList& texte, const QStringList& namen);

// "Das Feld Z12 ist leer." or "Die Felder Z1, Z2 und Z3 sind leer."; empty for no names.
QString leermeldung(const QStringList& namen);

}  // namespace Werkzeugeingabe
