// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// f_urkunde: the certificate printed on the program's current printer, one page with the
// background picture and the eight lines of the evaluated exam.

#include <QImage>
#include <QString>
#include <array>
#include <vector>

class QPrinter;

// The background: a certificate frame of A4 size at 300 dots per inch.
QImage f_urkundenbild();

// Prints one page. Throws Fehler when the printer cannot be used.
void f_urkunde(QPrinter& drucker, const std::array<QString, 8>& zeilen, const QImage& hintergrund);
// Prints one page per certificate, all in one print job (a class's certificates). Nothing is
// printed for an empty list. Throws Fehler when the printer cannot be used.
void f_urkunden(QPrinter& drucker, const std::vector<std::array<QString, 8>>& seiten,
                const QImage& hintergrund);
