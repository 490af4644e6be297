// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// A result field of the tool windows: a sunken, selectable label at least `mindestbreite`
// pixels wide that never gets narrower than its text, so a result is always shown whole.

#include <QLabel>

class Ergebnisfeld : public QLabel {
    Q_OBJECT

public:
    Ergebnisfeld(const QString& text, int mindestbreite, QWidget* eltern);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int m_mindestbreite;
};
