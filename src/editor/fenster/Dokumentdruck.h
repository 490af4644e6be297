// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// f_dokumentdrucken: prints the document of a rich-text control at a zoom, after the print
// dialog. Used by "&Drucken" of the document editor (100 %) and by the learning window's
// question-text print (100, 150, 200 %).

#include <QString>
#include <vector>

// The left and top margin of a question text printed from the learning window, twips.
inline constexpr int kFragedruckRand = 300;

class Dialoge;
class Drucker;
class RichTextControl;
class Seitenlayout;
class QWidget;

// The print dialog offers pages 1..n of the document as it will print, laid out with the
// control's page values at `zoomProzent`; cancelling ends silently. The control is not changed.
// The job is named `auftrag` (the caption of the window that holds the control). A printer
// that cannot be started is reported (title "Elvaris"). True when something was printed.
bool f_dokumentdrucken(RichTextControl& tx, int zoomProzent, const QString& auftrag,
                       Drucker& drucker, Dialoge& dialoge, QWidget* eltern);

// Prints pages chosen in a dialog already shown; shared by the editor and the preview.
// Reports a printer that cannot be started.
bool f_seitenDrucken(const Seitenlayout& layout, const std::vector<int>& seiten,
                     const QString& auftrag, Drucker& drucker, Dialoge& dialoge);
