// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Ctrl+A shows and hides a task window's points panel. The window installs its event filter on
// the application and hands every event here first, so the keys reach it before its boxes (a
// text box would select all instead).

class QEvent;
class QObject;
class QWidget;

// True when `e` was Ctrl+A for `fenster` or one of its children; the key press toggles `tafel`.
bool f_strgATafel(QWidget* fenster, QObject* o, QEvent* e, QWidget* tafel);
