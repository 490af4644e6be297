// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The exam compiler "Selector": topics, types, levels, difficulties and the number of tasks
// make an exam from the open task database; it is saved as an exam file, loaded again, run as
// a normal or a hard run, reviewed, and its grade chart shown. Pruefungsauswahl and
// Pruefungsdatei decide; this window shows and forwards.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <optional>

#include "db/Themenbaum.h"
#include "exam/Freigabe.h"
#include "exam/Pruefungsauswahl.h"
#include "exam/Pruefungslauf.h"

struct AppState;
class Dialoge;
class Zufall;
class Notengrafik;
class Anhaenge;
class Drucker;
class Pruefungsfenster;
class FormKlassenuebersicht;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmselect : public QMainWindow {
    Q_OBJECT

public:
    // The exam windows open in `mdi`, or as windows of their own without one.
    frmselect(AppState& st, Dialoge& dialoge, Zufall& zufall, QMdiArea* mdi,
              QWidget* eltern = nullptr);
    ~frmselect() override;

    // Form_Load: the tree and every control as the window opens.
    void laden();
    // The choice became a statement: count, minutes, Label4.
    void f_selector();
    void knotenGeklickt(QTreeWidgetItem* item);
    // "Prüfung speichern", "Prüfung laden", "Prüfung zusammenstellen".
    void speichern();
    void pruefungLaden();
    // Loads the exam file `pfad` as "Prüfung laden" does after its dialog.
    void pruefungsdateiLaden(const QString& pfad);
    // A task database was opened while the window was open without one: it can now compile.
    void datenbankGeoeffnet();
    void zusammenstellen();
    // "Normaler Prüfungslauf", "Prüfung nachbereiten", "Schwerer Prüfungslauf".
    void laufStarten(Fenster fenster, Pruefungslauf::Modus modus);
    // "Beenden" (button) and "&Beenden" (menu).
    void beendenKnopf();
    void beendenMenue();
    void f_werte();
    void f_graf();
    // The program ends: a running exam records its answer and closes.
    void programmende();
    // The attachments of the exam windows go through the program's one Anhaenge.
    void anhaengeSetzen(Anhaenge& anhaenge);
    // The program's printer: the exam windows print their certificate on it.
    void druckerSetzen(Drucker& drucker) { m_drucker = &drucker; }
    // "Prüfung freigeben" with the dialog's choices: the current choice of tasks released into
    // an exam-room folder. The result is said; nullopt when it failed (said too).
    std::optional<Freigabe> freigeben(const Freigabeauftrag& auftrag);
    // "Klassenübersicht": asks for an exam-room folder and opens its overview as a window of
    // its own; nullptr when cancelled or the folder holds no released exam.
    FormKlassenuebersicht* klassenuebersicht();
    // Whether an exam run is under way (started and not yet evaluated).
    bool laufOffen() const { return m_laufOffen; }

    QTreeWidget* baum() const { return m_baumWidget; }
    QTreeWidgetItem* knoten(const QString& text) const;
    QCheckBox* haken(int i) const { return m_haken[static_cast<std::size_t>(i)]; }
    QLineEdit* fragenzahl() const { return m_fragenzahl; }
    QLineEdit* person(int i) const { return m_person[static_cast<std::size_t>(i)]; }
    QLabel* pruefungslabel() const { return m_label4; }
    QPushButton* nachbereitenKnopf() const { return m_nachbereiten; }
    QGroupBox* themenrahmen() const { return m_frametree; }
    QGroupBox* grafikrahmen() const { return m_framegraph; }
    Notengrafik* grafik() const { return m_grafik; }
    QPushButton* knopf(const QString& objektname) const;
    Pruefungsfenster* laufFenster() const;

signals:
    // A run started (true) or was evaluated or closed (false): while one is under way the
    // candidate must not reach the learning window, the settings or another database.
    void laufGeaendert(bool offen);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baumZeigen();
    void themenbaumLesen();
    void bilderSetzen();
    Pruefungsfilter filter() const;
    void labelSetzen(const QString& text);
    void schliessen();
    void laufknoepfe(bool an, bool nachbereiten);
    void laufOffenSetzen(bool offen);
    void freigebenKlick();
    void klassenuebersichtKlick();

    AppState& m_st;
    Dialoge& m_dialoge;
    Zufall& m_zufall;
    QMdiArea* m_mdi;
    Themenbaum m_baum;
    Pruefungsanweisungen m_anweisungen;
    // Tasks the last choice matched; none before a choice has counted any.
    std::optional<int> m_gefunden;
    QPointer<Pruefungsfenster> m_lauf;
    QPointer<Anhaenge> m_anhaenge;
    Drucker* m_drucker = nullptr;
    bool m_laufOffen = false;

    QGroupBox* m_frametree = nullptr;
    QTreeWidget* m_baumWidget = nullptr;
    QGroupBox* m_framegraph = nullptr;
    Notengrafik* m_grafik = nullptr;
    std::array<QCheckBox*, Pruefungsfilter::kAnzahl> m_haken{};
    QLineEdit* m_fragenzahl = nullptr;
    std::array<QLineEdit*, 4> m_person{};
    QLabel* m_label4 = nullptr;
    QPushButton* m_speichern = nullptr;
    QPushButton* m_freigeben = nullptr;
    QPushButton* m_laden = nullptr;
    QPushButton* m_zusammenstellen = nullptr;
    QPushButton* m_nachbereiten = nullptr;
    QPushButton* m_normal = nullptr;
    QPushButton* m_schwer = nullptr;
    QPushButton* m_beenden = nullptr;
};
