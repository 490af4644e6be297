#pragma once
// An up-down control: two arrow buttons that step a whole number within a range. It shows no
// number itself; its buddy box does.

#include <QWidget>

class QToolButton;

class Aufab : public QWidget {
    Q_OBJECT

public:
    Aufab(int minimum, int maximum, QWidget* eltern = nullptr);

    int wert() const { return m_wert; }
    // Sets the value without a signal, clamped to the range.
    void setWert(int wert);
    QToolButton* hoch() const { return m_hoch; }
    QToolButton* runter() const { return m_runter; }

signals:
    // The user stepped the value.
    void geaendert(int wert);

private:
    void schritt(int delta);

    int m_min;
    int m_max;
    int m_wert;
    QToolButton* m_hoch = nullptr;
    QToolButton* m_runter = nullptr;
};
