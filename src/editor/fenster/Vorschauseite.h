// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// One page picture of the print preview: white paper with the page painted at the
// page-painting zoom that fits the picture. A left click is reported with the Shift state.

#include <QWidget>
#include <optional>

class Seitenlayout;

class Vorschauseite : public QWidget {
    Q_OBJECT

public:
    explicit Vorschauseite(QWidget* eltern = nullptr);

    // The page to paint (from 1); 0 paints nothing.
    void setSeite(const Seitenlayout* layout, int seite);
    int seite() const { return m_seite; }
    // The zoom the page was last painted at (nullopt: too small to paint).
    std::optional<int> malzoom() const;

signals:
    void geklickt(QPoint stelle, bool umschalt);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const Seitenlayout* m_layout = nullptr;
    int m_seite = 0;
};
