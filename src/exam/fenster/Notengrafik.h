// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The compiler's grade chart: five bars of the newest results on the base line 107, the grade
// under each bar.

#include <QFrame>
#include <array>
#include <vector>

#include "exam/Ergebnishistorie.h"

class QLabel;

class Notengrafik : public QFrame {
    Q_OBJECT

public:
    explicit Notengrafik(QWidget* eltern = nullptr);

    void setzen(const std::vector<Notenbalken>& balken);
    void leeren();
    const std::vector<Notenbalken>& balken() const { return m_balken; }
    // Label3(0..5): "Noten:" and the grades under the bars.
    QLabel* notenlabel(int i) const { return m_label[static_cast<std::size_t>(i)]; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QRectF balkenRechteck(int i) const;
    std::vector<Notenbalken> m_balken;
    std::array<QLabel*, 6> m_label{};
};
