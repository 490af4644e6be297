// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The settings window "Einstellungen": grade thresholds, personal data for the certificate,
// media folders and the shuffling of multiple-choice answers. Einstellungen decides; saving
// writes the basic data into the open database and takes them over only when that worked.

#include <QWidget>
#include <array>
#include <functional>

#include "app/Datentraeger.h"

struct AppState;
class Dialoge;
class UpDown;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

class Formeinstellung : public QWidget {
    Q_OBJECT

public:
    // The folder rows, in the order the window shows them.
    enum Ordner { Bilder, Sound, Video, Animation, Dateien, Html, kOrdnerzahl };

    Formeinstellung(AppState& st, Dialoge& dialoge, std::function<QList<Laufwerk>()> laufwerke,
                    QWidget* eltern = nullptr);

    QLineEdit* note(int k) const { return m_note[static_cast<std::size_t>(k)]; }
    UpDown* aufab(int k) const { return m_aufab[static_cast<std::size_t>(k)]; }
    // 0 "Anrede", 1 "Name", 2 "Vorname", 3 "Geburtsdatum"
    QLineEdit* person(int i) const { return m_person[static_cast<std::size_t>(i)]; }
    QLabel* ordnername(Ordner o) const { return m_ordnername[o]; }
    QLabel* ordner(Ordner o) const { return m_ordner[o]; }
    QLabel* disk(Ordner o) const { return m_disk[o]; }
    QCheckBox* schuetteln() const { return m_schuetteln; }
    QPushButton* speichernKnopf() const { return m_speichern; }
    QPushButton* abbrechenKnopf() const { return m_abbrechen; }
    QGroupBox* ordnerwahl() const { return m_wahl; }
    QComboBox* laufwerksliste() const { return m_laufwerke; }
    QListWidget* ordnerliste() const { return m_ordnerliste; }
    QLabel* pfad() const { return m_pfad; }
    QPushButton* wahlAbbruch() const { return m_wahlAbbruch; }
    const QString& auswahlpfad() const { return m_auswahlpfad; }

    void speichern();
    void abbrechen();

signals:
    // The window closed; `gespeichert` when the values were written.
    void geschlossen(bool gespeichert);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QGroupBox* zensurenAnlegen();
    QGroupBox* personAnlegen();
    QGroupBox* pfadeAnlegen();
    QGroupBox* wahlAnlegen();
    void laden();
    void ordnerDoppelklick(Ordner o);
    void ordnerKlick(Ordner o);
    void laufwerkGewaehlt(int index);
    void ordnerZeigen(const QString& ordner);
    void ordnerGewaehlt(QListWidgetItem* eintrag);
    void schliessen(bool gespeichert);

    AppState& m_st;
    Dialoge& m_dialoge;
    std::function<QList<Laufwerk>()> m_laufwerkeLesen;
    QList<Laufwerk> m_laufwerksdaten;
    // The folder chosen but not taken over yet, and the row it was chosen for.
    QString m_auswahlpfad;
    int m_auswahlzeile = -1;
    QString m_listenordner;
    int m_laufwerk = -1;

    std::array<QLineEdit*, 5> m_note{};
    std::array<UpDown*, 5> m_aufab{};
    std::array<QLineEdit*, 4> m_person{};
    std::array<QLabel*, kOrdnerzahl> m_ordnername{};
    std::array<QLabel*, kOrdnerzahl> m_ordner{};
    std::array<QLabel*, kOrdnerzahl> m_disk{};  // none for "Dateien:"
    QCheckBox* m_schuetteln = nullptr;
    QPushButton* m_speichern = nullptr;
    QPushButton* m_abbrechen = nullptr;
    QStackedWidget* m_links = nullptr;
    QGroupBox* m_wahl = nullptr;
    QComboBox* m_laufwerke = nullptr;
    QListWidget* m_ordnerliste = nullptr;
    QLabel* m_pfad = nullptr;
    QPushButton* m_wahlAbbruch = nullptr;
};
