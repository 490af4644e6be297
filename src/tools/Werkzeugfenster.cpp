/*
 * Closing the window without an earlier report calls the callback once, with false and empty
 * texts.
 */
#include "tools/Werkzeugfenster.h"

#include <QCloseEvent>

Werkzeugfenster::Werkzeugfenster(Rueckgabe rueckgabe, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window), m_rueckgabe(std::move(rueckgabe)) {}

void Werkzeugfenster::closeEvent(QCloseEvent* e) {
    if (!m_zurueckgegeben) {
        m_zurueckgegeben = true;
        if (m_rueckgabe) {
            m_rueckgabe(false, QString(), QString(), QString());
        }
    }
    QMainWindow::closeEvent(e);
}
