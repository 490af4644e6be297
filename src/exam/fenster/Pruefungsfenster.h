// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// What the two exam windows (formprufung, Formtrouble) add to the task-window base: the exam
// run, the navigation bar, "Auswertung"/"Ergebnis drucken", the evaluation frame that is
// dragged by its corner, the final evaluation with its message and the certificate.
// Pruefungslauf decides; this window shows and forwards.

#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "exam/Pruefungslauf.h"
#include "exam/Pruefungsplatz.h"
#include "tasks/fenster/Aufgabenfenster.h"

struct AppState;
class Drucker;
class QHBoxLayout;

class Pruefungsfenster : public Aufgabenfenster {
    Q_OBJECT

public:
    // Starts the run, or the review of the last run. False when the exam file could not be
    // opened (the message was shown).
    virtual bool starten(Pruefungslauf::Modus modus) = 0;
    // Timer1's tick.
    virtual void uhrTick() = 0;
    // CommandMove(0, 1, 3, 4): "<<", "<", ">", ">>".
    virtual void bewegen(int knopf) = 0;
    // "Auswertung" / "Ergebnis drucken".
    virtual void losungKlick() = 0;

    // Called after the window was closed with "&Beenden" (the compiler shows its chart).
    std::function<void()> beendet;
    // Called when the window closes, in any way.
    std::function<void()> geschlossen;
    // Called when the run was evaluated.
    std::function<void()> ausgewertet;
    // The program ends: the answer on screen is recorded and the window closes whatever state
    // the run is in.
    void programmende();

    // A candidate's seat in an exam room: the run works on the seat's copy and publishes every
    // answer to the room. Set before starten().
    void platzSetzen(Pruefungsplatz platz);
    const std::optional<Pruefungsplatz>& platz() const { return m_platz; }

    // The certificate on the program's printer (through the Drucker service).
    void urkundeDrucken();
    void setDrucker(Drucker* drucker) { m_drucker = drucker; }

    Pruefungslauf& lauf() { return m_lauf; }
    QPushButton* navigationsknopf(int k) const { return m_nav[static_cast<std::size_t>(k)]; }
    QPushButton* losungsknopf() const { return m_losung; }
    QTimer* uhr() { return &m_uhr; }

protected:
    Pruefungsfenster(Fenster fenster, AppState& st, Dialoge& dialoge, Zufall& zufall,
                     QWidget* eltern);

    void closeEvent(QCloseEvent* e) override;

    bool hatAufgabe() const override { return m_lauf.hatAufgabe(); }
    Aufgabenzeile aktuelleAufgabe() const override { return m_lauf.aktuell(); }
    int aufgabenposition() const override { return m_lauf.position(); }
    bool eingabenOffen() const override { return !m_lauf.ausgewertet(); }
    QStringList bildordner() const override;
    void neuAnzeigen() override { anzeigen(); }
    void markeSpeichern(int i, bool angekreuzt) override { m_lauf.ankreuzen(i, angekreuzt); }
    Anhangkontext anhangkontext() override;
    const QStringList& einheiten() const override { return m_lauf.daten().s_einheiten; }
    Datenbanktyp datenbanktyp() const override { return m_lauf.daten().b_datenbanktyp; }
    bool punkteZeigbar() const override { return m_lauf.ausgewertet(); }
    // "Prüfung jetzt beenden und auswerten?" before the candidate ends the run.
    bool beendenBestaetigt();
    // What scores an exam file that does not carry it: the open database's data.
    Pruefungsdaten ersatzdaten() const;
    // Opens the run: the exam file of one seat, or the seat's copy of a released exam (a new
    // run or one that goes on). Shows a failure; false then.
    bool laufOeffnen(Pruefungslauf::Modus modus);
    // The exam room: the candidate's state written into the seat's copy and published. A room
    // that cannot be reached is said once; the answers stay on this computer meanwhile.
    void platzSichern();
    // The seconds this run has used, including those of a run broken off before: the clock's
    // ticks, and in the normal run the part of the minute since the last one.
    int verbrauchteSekunden() const;
    // One tick of the clock: `sekunden` more are used.
    void zeitVerbraucht(int sekunden);
    // The hard run keeps the seconds of the task on screen; the normal run has none.
    virtual void restzeitMerken(Ergebnisstand& stand) const { stand.restsekunden = 0; }
    // A release whose results the candidates do not see: handed in, the window closes.
    bool abgeben();
    QString abgabeNichtImRaum() const;

    // Shows the current task; a free answer typed earlier in this run comes back.
    void anzeigen();
    // f_Antwortmerker for the task on screen; a failure is shown.
    // Records the answer on screen; a message and false when it cannot.
    bool merkerSpeichern();
    // Locks the answer boxes after the evaluation and in a review.
    void sperren(bool gesperrt);
    // f_bewertung: the verdict of the task on screen in the evaluation frame.
    void bewertungZeigen();
    // f_Auswertung: scores the run, shows the message with the grade, stores the history.
    // False when it failed (the message was shown).
    bool auswerten();
    // Moves after the evaluation: first, previous, next, last with their enabling.
    void nachAuswertungBewegen(int knopf);
    void knoepfeNachPosition();
    void beendenMenue();

    AppState& m_st;
    Pruefungslauf m_lauf;
    bool m_programmende = false;
    QTimer m_uhr;
    Drucker* m_drucker = nullptr;

    QHBoxLayout* m_navLeiste = nullptr;
    std::array<QPushButton*, 5> m_nav{};  // index 2 stays empty
    QPushButton* m_losung = nullptr;
    QAction* m_beenden = nullptr;

    std::optional<Pruefungsplatz> m_platz;
    QElapsedTimer m_seitTick;
    int m_sekundenGezaehlt = 0;
    bool m_raumGemeldet = false;
};
