#pragma once
// What the two exam windows (formprufung, Formtrouble) share: the task view with answer entry,
// the navigation bar, "Auswertung"/"Ergebnis drucken", the evaluation frame that can be dragged
// by its corner, the points column (Ctrl+A), the picture, the multimedia bar, zoom, the formula
// calculator, the final evaluation with its message and the certificate. Pruefungslauf decides;
// this window shows and forwards.

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "exam/Pruefungslauf.h"
#include "media/Multimediaplan.h"
#include "tasks/Anzeigeplan.h"

struct AppState;
class Dialoge;
class Zufall;
class Aufgabenansicht;
class Aufgabenbild;
class Antworteingabe;
class Anhaenge;
class Multimedialeiste;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QHBoxLayout;

class Pruefungsfenster : public QMainWindow {
    Q_OBJECT

public:
    ~Pruefungsfenster() override;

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
    // The program ends: the answer on screen is recorded and the window closes whatever state
    // the run is in.
    void programmende();

    void zoom(int prozent);
    void rechnerZeigen(bool einsetzbar, int zeile);
    void ankreuzen(int i);
    // f_urkunde on the program's current printer.
    void urkundeDrucken();

    // The attachments of the shown task go through the program's one Anhaenge.
    void anhaengeSetzen(Anhaenge& anhaenge);
    // Commandmultimedia_Click: a picture is shown here, any other attachment by Anhaenge.
    void medienKlick(Medienknopf k);

    Pruefungslauf& lauf() { return m_lauf; }
    Aufgabenansicht* ansicht() const { return m_ansicht; }
    QPushButton* navigationsknopf(int k) const { return m_nav[static_cast<std::size_t>(k)]; }
    QPushButton* losungsknopf() const { return m_losung; }
    // nullptr for "Formeln", which the exam windows do not have.
    QPushButton* mmKnopf(Medienknopf k) const;
    QGroupBox* auswertungsrahmen() const { return m_frame3; }
    QLabel* auswertung() const { return m_auswertung; }
    QGroupBox* punkte() const { return m_frame2; }
    QTimer* uhr() { return &m_uhr; }
    QAction* menue(const QString& objektname) const;
    QWidget* rechner() const { return m_rechner; }
    const Anzeigeplan& plan() const { return m_plan; }

protected:
    Pruefungsfenster(Fenster fenster, AppState& st, Dialoge& dialoge, Zufall& zufall,
                     QWidget* eltern);

    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    // Shows the current task: plan, question, answers, points column, picture 1, multimedia bar.
    void anzeigen();
    // f_multimedia: the bar follows the shown task; its key hides buttons while the exam runs.
    void multimediaSetzen(const Aufgabenzeile& z);
    Antwortboxen boxen() const;
    // The folders searched for the task pictures, in order.
    QStringList bildordner() const;
    // f_Antwortmerker for the task on screen; a failure is shown.
    void merkerSpeichern();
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
    // Calls `schritt`; a Fehler is shown as a message and false returned.
    bool versuchen(const std::function<void()>& schritt);
    void log(const QString& ereignis);
    void beendenMenue();

    AppState& m_st;
    Dialoge& m_dialoge;
    Zufall& m_zufall;
    Pruefungslauf m_lauf;
    Anzeigeplan m_plan;
    int m_zoom = 100;
    bool m_programmende = false;
    QTimer m_uhr;

    Aufgabenansicht* m_ansicht = nullptr;
    std::unique_ptr<Aufgabenbild> m_bild;
    Antworteingabe* m_eingabe = nullptr;
    QHBoxLayout* m_navLeiste = nullptr;
    std::array<QPushButton*, 5> m_nav{};  // index 2 stays empty
    Multimedialeiste* m_leiste = nullptr;
    QPointer<Anhaenge> m_anhaenge;
    QPushButton* m_losung = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QLabel* m_auswertung = nullptr;
    QGroupBox* m_frame2 = nullptr;
    std::array<QLabel*, 6> m_wertung{};
    QLabel* m_punkttyp = nullptr;
    QAction* m_beenden = nullptr;
    QPointer<QWidget> m_rechner;
    bool m_ziehen = false;
};
