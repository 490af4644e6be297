// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The multimedia bar of a task window, Commandmultimedia(0..n): the buttons with their
// captions, laid out in a row. The window applies the plans of media/Multimediaplan to it and
// hears of a click by its button.

#include <QWidget>
#include <vector>

#include "media/Multimediaplan.h"

class QPushButton;

class Multimedialeiste : public QWidget {
    Q_OBJECT

public:
    // The bar of a window of kind `fenster` as it opens in a database of type `typ`.
    Multimedialeiste(Fenster fenster, Datenbanktyp typ, QWidget* eltern = nullptr);

    // nullptr for a button this bar does not have ("Formeln" in the exam windows).
    QPushButton* knopf(Medienknopf k) const;
    // Sets what the plan sets and leaves everything else as it is.
    void anwenden(const Multimediaplan& p);

signals:
    void geklickt(Medienknopf k);

private:
    std::vector<QPushButton*> m_knoepfe;
};
