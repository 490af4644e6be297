// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// An up-down control: two arrow buttons that step a whole number within a range. It shows
// no number of its own; the window shows what the value means in a label beside it. With the
// focus it is framed, and the arrow keys step it.

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* eltern = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_wert; }
    // Clamped into the range; valueChanged only when the value changes.
    void setValue(int wert);
    void stepUp() { setValue(m_wert + 1); }
    void stepDown() { setValue(m_wert - 1); }

    QToolButton* hoch() const { return m_hoch; }
    QToolButton* runter() const { return m_runter; }

    QSize sizeHint() const override;

signals:
    void valueChanged(int wert);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    static constexpr int kRand = 2;  // width of the focus mark
    QToolButton* m_hoch = nullptr;
    QToolButton* m_runter = nullptr;
    int m_minimum = 0;
    int m_maximum = 10;
    int m_wert = 0;
};
