// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The teacher's class overview of an exam room ("Klassenübersicht"): every candidate with
// status, answered tasks, time, points, percent and grade, per task how many solved it, and the
// files not counted with their reason; read anew every 10 seconds while the window is open and
// on "Aktualisieren". Saves the overview as CSV, prints the class report and every handed-in
// candidate's certificate in one job. Klassenuebersicht and Klassenauswertung decide; this
// window shows and forwards.

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "exam/Klassenuebersicht.h"

struct AppState;
class Dialoge;
class Drucker;
class Formelcompclass;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextDocument;

class FormKlassenuebersicht : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kIntervall = 10000;  // ms between two readings of the room

    // Reads the room `raum` (the folder of the released exam) at once; whether that worked,
    // gelesen() tells.
    FormKlassenuebersicht(AppState& st, Dialoge& dialoge, Drucker& drucker, const QString& raum,
                          QWidget* eltern = nullptr);
    ~FormKlassenuebersicht() override;

    // "Aktualisieren": reads the room anew. A room that cannot be read is reported with a
    // message; the last overview stays on screen. False then.
    bool aktualisieren();
    // The clock's tick: reads anew, and a failure shows in the status line only (the teacher
    // is not interrupted every 10 seconds while the network folder is away).
    void uhrTick();
    // "Als CSV speichern…", "Klassenbericht drucken", "Alle Urkunden drucken".
    void csvSpeichern();
    void berichtDrucken();
    void urkundenDrucken();

    // The class report as it prints.
    std::unique_ptr<QTextDocument> bericht() const;

    bool gelesen() const { return m_uebersicht.has_value(); }
    const QString& fehler() const { return m_fehler; }
    const QString& raum() const { return m_raum; }
    const Klassenuebersicht* uebersicht() const { return m_uebersicht ? &*m_uebersicht : nullptr; }
    QTableWidget* prueflinge() const { return m_prueflinge; }
    QTableWidget* aufgaben() const { return m_aufgaben; }
    QTableWidget* abgelehnt() const { return m_abgelehnt; }
    QLabel* zusammenfassung() const { return m_zusammenfassung; }
    QLabel* stand() const { return m_stand; }
    QPushButton* knopf(const QString& objektname) const;
    QTimer& uhr() { return m_uhr; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Reads the room; the failure's text, or empty.
    QString lesen();
    void anzeigen();

    AppState& m_st;
    Dialoge& m_dialoge;
    Drucker& m_drucker;
    QString m_raum;
    std::unique_ptr<Formelcompclass> m_eigeneFormel;  // when the program has none
    std::optional<Klassenuebersicht> m_uebersicht;
    QString m_fehler;
    QTimer m_uhr;

    QLabel* m_zusammenfassung = nullptr;
    QLabel* m_stand = nullptr;
    QTableWidget* m_prueflinge = nullptr;
    QTableWidget* m_aufgaben = nullptr;
    QTableWidget* m_abgelehnt = nullptr;
    QLabel* m_abgelehntTitel = nullptr;
};

// "Klassenübersicht" of the exam compiler: asks for the exam-room folder (the dialog starts in
// `startordner`) and opens the overview as a window of its own that deletes itself when closed.
// nullptr when the choice was cancelled or the folder holds no released exam (then a message
// says why).
FormKlassenuebersicht* f_klassenuebersichtOeffnen(AppState& st, Dialoge& dialoge, Drucker& drucker,
                                                  const QString& startordner, QWidget* eltern);
