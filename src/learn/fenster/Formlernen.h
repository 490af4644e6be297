// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The learning window: works through a selection of tasks with immediate evaluation.
// Lernsitzung owns the connection, the recordset and the run's decisions; the task-window base
// shows the current task and takes the answers; this window adds the navigation, the selector,
// the evaluation with its totals, the tools and the printouts.

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "editor/fenster/FormNeuhilf.h"
#include "learn/Lernregeln.h"
#include "learn/Lernsitzung.h"
#include "media/fenster/Multimedialeiste.h"
#include "tasks/fenster/Aufgabenfenster.h"

struct AppState;
class Dialoge;
class Zufall;
class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;
class Werkzeugfenster;
class QTableWidget;
class Drucker;

class Formlernen : public Aufgabenfenster {
    Q_OBJECT

public:
    Formlernen(AppState& st, Dialoge& dialoge, Zufall& zufall, QWidget* eltern = nullptr);
    ~Formlernen() override;

    // Loading: starts a learning run on the open database. False when it could not start.
    bool laden();
    // The database this window's run works on.
    const QString& datenbank() const { return m_sitzung.pfad(); }
    // Activation as the active child window: log, lists and topic tree anew.
    void aktivieren();

    // Navigation buttons "<<", "<", "<>", ">", ">>".
    void bewegen(Bewegung k);
    void geheZu();
    void geheZuBezeichnung(const QString& bezeichnung);
    // "Select": shows the selector panel; "OK" and "Abbruch" of the panel.
    void selectZeigen();
    void auswahlOk();
    void auswahlAbbruch();
    void oeffnen();
    // "Auswertung" of the current task.
    void auswerten();
    // The "&Drucken" menu (Formlernen_drucken.cpp): enabled once a printer is set.
    void setDrucker(Drucker* drucker);
    void druckeinstellungen();
    void aktuellesBildDrucken();
    void aufgabeDrucken(int zoomProzent);
    void aufgabeUndBildZusammenstellen();
    FormNeuhilf* dokumentfenster() const { return m_dokument; }
    // Closes the composition, which asks about its changes; false when the learner keeps it.
    bool dokumentSchliessen();

    // The text of the evaluation panel.
    QLabel* loesung() const { return m_rahmentext; }
    QLabel* gesamtLabel() const { return m_gesamt; }
    QLabel* noteLabel() const { return m_note; }
    // The engineering tool opened from "&Tools", while it is open.
    QWidget* werkzeug() const { return m_werkzeug; }

    Lernsitzung& sitzung() { return m_sitzung; }
    QPushButton* navigationsknopf(int k) const { return m_nav[static_cast<std::size_t>(k)]; }
    QPushButton* multimediaknopf(int k) const { return mmKnopf(static_cast<Medienknopf>(k)); }
    QPushButton* auswertungsknopf() const { return m_auswertung; }
    QFrame* selektor() const { return m_selektor; }
    QTreeWidget* baum() const { return m_baum; }
    QListWidget* stichworte() const { return m_stichworte; }
    QCheckBox* haken(int i) const { return m_haken[static_cast<std::size_t>(i)]; }
    QSpinBox* stufe(int i) const { return m_stufe[static_cast<std::size_t>(i)]; }

    // The selector's controls: tree node click, "Auswahl löschen", the modes.
    void knotenGeklickt(QTreeWidgetItem* item);
    void auswahlLoeschen();
    void modusBaum();
    void modusStichwort();
    void hakenGeklickt(int i);

    // "Statistik" and "Statistik löschen" of the selector.
    void statistikZeigen();
    void statistikLoeschen();
    QTableWidget* statistik() const { return m_statistik; }
    QPushButton* statistikLoeschenKnopf() const { return m_statistikLoeschen; }
    // The folders searched for the task pictures, in order: local, data disc, beside the
    // database (the original of a learner's copy).
    QStringList bildordner() const override;

signals:
    // "Ö&ffnen" of this window made another database the open one.
    void datenbankGewechselt();

protected:
    void closeEvent(QCloseEvent* e) override;

    bool hatAufgabe() const override { return m_sitzung.hatAufgabe(); }
    Aufgabenzeile aktuelleAufgabe() const override { return m_sitzung.aktuell(); }
    int aufgabenposition() const override { return m_sitzung.zeile(); }
    bool eingabenOffen() const override;
    void neuAnzeigen() override { anzeigen(true); }
    void markeSpeichern(int i, bool angekreuzt) override;
    Anhangkontext anhangkontext() override;
    void multimediaSetzen(const Aufgabenzeile& z) override;

private:
    void menuesAnlegen();
    void selektorAnlegen();
    void listenZeigen();
    void knopfleisteSetzen();
    // Display of the current task: plan, picture 1, multimedia bar. A task that cannot be
    // read gives a message (false).
    bool anzeigen(bool tooltips);
    // Starts the run on `pfad` with the selection `auswahl`; shows the failure and keeps the
    // previous run then.
    bool starten(const QString& pfad, const QString& auswahl);
    // Another task is shown: what belonged to the one before (its solution's "Tip", the
    // evaluation panel, its picture) goes.
    void andereAufgabe();
    // What follows a run start: captions, totals, first task, lists.
    void nachStart();
    // Records the answer on screen in the current task; a message and false when it cannot.
    bool merkerSpeichern();
    QString merkerText() const;
    void zeitZeigen();
    void antwortenEinrichten();
    void werkzeugeEinrichten();
    // Disables this window, then creates the tool and shows it.
    void werkzeugZeigen(const std::function<Werkzeugfenster*()>& erzeugen);
    int freieAuswertung(const Aufgabenzeile& z);
    void bewertung(const Aufgabenzeile& z, int punkte);
    void anhaengeEinrichten();
    QTableWidget* statistikAnlegen(QWidget* eltern);
    void statistikFuellen();

    AppState& m_st;
    Lernsitzung m_sitzung;

    std::array<QPushButton*, 5> m_nav{};
    QPushButton* m_auswertung = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_geheZu = nullptr;
    QLabel* m_gesamt = nullptr;
    QLabel* m_maximal = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_zeit = nullptr;

    QFrame* m_selektor = nullptr;
    QTreeWidget* m_baum = nullptr;
    QListWidget* m_stichworte = nullptr;
    QListWidget* m_touren = nullptr;
    QFrame* m_filter = nullptr;
    std::array<QCheckBox*, 8> m_haken{};
    std::array<QSpinBox*, 2> m_stufe{};
    std::array<QLabel*, 2> m_stufenLabel{};
    QPushButton* m_statistikLoeschen = nullptr;
    QPointer<QWidget> m_werkzeug;
    QTableWidget* m_statistik = nullptr;
    Drucker* m_drucker = nullptr;
    QPointer<FormNeuhilf> m_dokument;
    bool m_bildDruckenAktiv = false;
};
