// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The topic trees choose a node with a click on it; a keyboard user presses Space on the
// current node instead, as on a check box.

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// Space on `baum` calls `klick` with the current node, as a click on it would.
void f_leertasteWieKlick(QTreeWidget* baum, std::function<void(QTreeWidgetItem*)> klick);
