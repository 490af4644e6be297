// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The base of the three task windows (learning window Formlernen, exam windows formprufung
// and Formtrouble through Pruefungsfenster). It owns what every task window has: the task view
// with the answer boxes and their input handling, the points panel (Ctrl+A), the evaluation
// frame, the picture, the multimedia bar and the hand-back of the formula calculator and the
// tools into an answer row. Everything that belongs to one window lives here, per window: its
// display flags (bo_matheaufgabe among them), its display plan, its code (which window called a
// tool) and the answer row a tool hands back to. AppState holds only what the open database and
// the selection own.
//
// A derived window says where its tasks come from (hatAufgabe, aktuelleAufgabe), whether the
// answers on screen may still change, where the pictures are and how a field of its current
// task is written; it adds its navigation bar below the task view.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "db/Grunddaten.h"
#include "media/Multimediaplan.h"
#include "media/fenster/Anhaenge.h"
#include "tasks/Antwortboxen.h"
#include "tasks/Anzeigeplan.h"
#include "tasks/Aufgabenumgebung.h"

class Dialoge;
class Zufall;
class Aufgabenansicht;
class Aufgabenbild;
class Antworteingabe;
class Multimedialeiste;
class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QVBoxLayout;

class Aufgabenfenster : public QMainWindow {
    Q_OBJECT

public:
    ~Aufgabenfenster() override;

    Fenster fenster() const { return m_fenster; }
    Aufgabenansicht* ansicht() const { return m_ansicht; }
    const Anzeigeplan& plan() const { return m_plan; }
    // The display flags of this window; no other window reads or writes them.
    const Anzeigeflags& anzeigeflags() const { return m_flags; }
    // nullptr for a button this window's bar does not have ("Formeln" in the exam windows).
    QPushButton* mmKnopf(Medienknopf k) const;
    // The points of the task's rows (Ctrl+A).
    QGroupBox* punkte() const { return m_punkte; }
    // The evaluation frame and its text.
    QGroupBox* auswertungsrahmen() const { return m_rahmen; }
    QLabel* auswertung() const { return m_rahmentext; }
    // The formula calculator while it is open.
    QWidget* rechner() const { return m_rechner; }
    QAction* menue(const QString& objektname) const;
    // The answer row a tool hands its result back to.
    int aktiveZeile() const { return m_aktivezeile; }

    void zoom(int prozent);
    // Ticks or unticks multiple-choice answer i.
    void ankreuzen(int i);
    // Opens the formula calculator; `einsetzbar`: it may hand its result into row `zeile`.
    void rechnerZeigen(bool einsetzbar, int zeile);
    // A tool window hands back (f_toolergebnis): this window is enabled again and, when
    // `uebernehmen`, the result goes into the active row of the task it was opened for.
    void toolergebnis(bool uebernehmen, const QString& formel, const QString& wert,
                      const QString& einheit);
    // The attachments of the shown task go through the program's one Anhaenge.
    void anhaengeSetzen(Anhaenge& anhaenge);
    // A click on a button of the multimedia bar: pictures are shown here, every other
    // attachment by Anhaenge.
    void medienKlick(Medienknopf k);

protected:
    Aufgabenfenster(Fenster fenster, const Aufgabenumgebung& umgebung, Dialoge& dialoge,
                    Zufall& zufall, QWidget* eltern);

    // Where the tasks come from.
    virtual bool hatAufgabe() const = 0;
    virtual Aufgabenzeile aktuelleAufgabe() const = 0;
    // The position of the current task in the window's list: a tool's result belongs to the
    // task it was opened for.
    virtual int aufgabenposition() const = 0;
    // Whether the answers on screen may still change (not evaluated yet).
    virtual bool eingabenOffen() const = 0;
    // The folders searched for the task pictures, in order.
    virtual QStringList bildordner() const = 0;
    // The current task is displayed anew (zoom).
    virtual void neuAnzeigen() = 0;
    // Stores the tick of answer i in the current task. Throws Fehler.
    virtual void markeSpeichern(int i, bool angekreuzt) = 0;
    // What the attachments need of this window (its code, a way to write a field of the task
    // whose button was pressed).
    virtual Anhangkontext anhangkontext() = 0;
    // The multimedia bar for the shown task.
    virtual void multimediaSetzen(const Aufgabenzeile& z);
    // The unit groups and the database type the shown tasks are checked and shown with.
    virtual const QStringList& einheiten() const { return m_umgebung.s_einheiten; }
    virtual Datenbanktyp datenbanktyp() const { return m_umgebung.grunddaten.b_datenbanktyp; }
    // Whether Ctrl+A may show the points of the rows.
    virtual bool punkteZeigbar() const { return true; }

    // Shows task `z`: plan, question, answer rows, points panel, picture 1, multimedia bar.
    void zeigen(const Aufgabenzeile& z, bool pruefungAusgewertet, bool tooltips);
    // What the learner entered into the answer boxes.
    Antwortboxen antwortboxen() const;
    // The evaluation frame with `text` (line breaks as character 13), in front.
    void rahmenZeigen(const QString& text);
    // Calls `schritt`; a Fehler is shown as a message and false returned.
    bool versuchen(const std::function<void()>& schritt);
    void log(const QString& ereignis);

    bool eventFilter(QObject* o, QEvent* e) override;
    // Alt and a letter while the focus is in this window: its own menu with that access key.
    bool eigenesMenue(QKeyEvent* k);

    const Aufgabenumgebung m_umgebung;
    Dialoge& m_dialoge;
    Zufall& m_zufall;
    const Fenster m_fenster;
    Anzeigeflags m_flags;
    Anzeigeplan m_plan;
    int m_zoom = 100;
    int m_aktivezeile = 0;
    int m_rechnerposition = -1;  // the task the calculator or tool was opened for

    QVBoxLayout* m_spalte = nullptr;  // the bar, the task view; the window adds its own rows
    QWidget* m_mitte = nullptr;
    Aufgabenansicht* m_ansicht = nullptr;
    std::unique_ptr<Aufgabenbild> m_bild;
    Antworteingabe* m_eingabe = nullptr;
    Multimedialeiste* m_leiste = nullptr;
    QPointer<Anhaenge> m_anhaenge;
    QGroupBox* m_punkte = nullptr;
    std::array<QLabel*, kAntwortzeilen + 1> m_wertung{};  // the rows, then the task
    QLabel* m_punkttyp = nullptr;
    QGroupBox* m_rahmen = nullptr;
    QLabel* m_rahmentext = nullptr;
    // The learning window's frame goes with a click; the exam windows' frame is dragged by
    // its top left corner.
    bool m_rahmenZiehen = false;
    QPointer<QWidget> m_rechner;

private:
    bool m_ziehen = false;
};
