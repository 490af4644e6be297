// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What a task window shares with the program: the open database's data, the settings and the
// one formula engine. The main window's AppState hands them out; the windows read them when
// they need them, so they always see what is open now.

#include <QString>
#include <QStringList>
#include <memory>

class Formelcompclass;
struct Grunddaten;

struct Aufgabenumgebung {
    const QString& s_startpfad;
    const Grunddaten& grunddaten;
    const QStringList& s_einheiten;
    const std::unique_ptr<Formelcompclass>& o_formel;
    const int& i_rechnerliste;
    const bool& bo_mcfest;
};
