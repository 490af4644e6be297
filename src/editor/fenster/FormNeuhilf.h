// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The document editor "Hilfe-Editor": shows a rich-text document (a task's solution file, or
// a composition of question text and picture for printing), lets it be edited and saved as
// RTF, and prints it with page setup and print preview. The page arithmetic lives in
// Seitenwerte and Vorschauplan, the layout in pages in Seitenlayout, the file formats in
// RtfLeser and RtfSchreiber; this window wires them to its menus and status bar.

#include <QMainWindow>
#include <QTimer>

class Dialoge;
class Drucker;
class QLabel;
class RichTextControl;

class FormNeuhilf : public QMainWindow {
    Q_OBJECT

public:
    // File formats of f_dateioffnen; the numbers are those callers pass.
    enum class Dateiformat { Text = 1, Rtf = 5 };

    FormNeuhilf(Dialoge& dialoge, Drucker& drucker, QWidget* eltern = nullptr);
    ~FormNeuhilf() override;

    // Loads the file into the window; the document's stored page values (those above 0)
    // replace the window's. False (after a message) when the file cannot be read.
    bool f_dateioffnen(const QString& FileName, Dateiformat FileType);
    // Completes a task print composition: pastes the clipboard when bo_zusammenstellen is
    // set, inserts the picture `s_Bild` (full path, or empty) below it, page width 11500.
    void f_Aufgabedrucken(const QString& s_Bild);
    // Set by the learning window just before it asks for a composition.
    bool bo_zusammenstellen = false;

    // A document shown to be read (a task's solution): it can be printed, set up and
    // previewed, but neither typed into nor saved, nor replaced by another file.
    void setNurLesen(bool nurLesen);
    bool nurLesen() const { return m_nurLesen; }

    // Menu commands.
    void oeffnenBefehl();
    bool speichern();
    bool speichernUnter();
    void seiteEinrichten();
    void vorschau();
    void drucken();

    // The status timer's tick: page, line and column of the cursor.
    void statusZeigen();

    RichTextControl* text() const { return m_text; }
    const QString& datei() const { return m_datei; }
    QLabel* seiteLabel() const { return m_seiteLabel; }
    QLabel* zeileLabel() const { return m_zeileLabel; }
    QLabel* spalteLabel() const { return m_spalteLabel; }
    QTimer& statusTimer() { return m_statusTimer; }

signals:
    // The window was closed (the learning window is enabled again).
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void menuesAnlegen();
    bool schreiben(const QString& pfad);

    Dialoge& m_dialoge;
    Drucker& m_drucker;
    RichTextControl* m_text = nullptr;
    QLabel* m_seiteLabel = nullptr;
    QLabel* m_zeileLabel = nullptr;
    QLabel* m_spalteLabel = nullptr;
    QTimer m_statusTimer;
    QString m_datei;
    bool m_nurLesen = false;
};
