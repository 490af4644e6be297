// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The task view shared by the three task windows: question box, picture frame, the
// multiple-choice area, the answer rows and the free-answer box. It applies an Anzeigeplan
// and a picture geometry; it decides nothing itself.

#include <QFrame>
#include <array>

#include "media/Bildgeometrie.h"
#include "tasks/Anzeigeplan.h"

class QLabel;
class QLineEdit;
class QTextEdit;

class Aufgabenansicht : public QFrame {
    Q_OBJECT

public:
    explicit Aufgabenansicht(QWidget* eltern = nullptr);

    // The question text (RTF or plain) at the given zoom.
    void frageSetzen(const QString& text, int zoomProzent);
    void anwenden(const Anzeigeplan& plan, bool tooltipsZeigen);
    // Places the question box: at 100 % beside the picture, at 150 and 200 % over it.
    void zoomLage(int zoomProzent);
    // The picture: a frame of the given geometry holding `bild` (may be null).
    void bildSetzen(const Bildgeometrie& g, const QPixmap* bild);
    void bildLeeren();
    void tooltipsLeeren();
    // The tick colour of multiple-choice box i.
    void mcMarkieren(int i, bool markiert);
    bool mcMarkiert(int i) const;

    QTextEdit* frage() const { return m_frage; }
    QTextEdit* mcBox(int i) const { return m_mc[static_cast<std::size_t>(i)]; }
    QLineEdit* wertBox(int i) const { return m_wert[static_cast<std::size_t>(i)]; }
    QLineEdit* textBox(int i) const { return m_text[static_cast<std::size_t>(i)]; }
    QTextEdit* freieAntwort() const { return m_frei; }
    QFrame* mcBereich() const { return m_mcBereich; }
    QFrame* zeilenBereich() const { return m_zeilenBereich; }
    // The heading of the answer rows: its first column, and the second one (over the text
    // boxes) when it has two.
    QLabel* ueberschrift() const { return m_ueberschrift; }
    QLabel* ueberschrift2() const { return m_ueberschrift2; }
    // The height of an answer row and of the heading: from the font, never less than the
    // classic 22 and 20 pixels. A heading too wide for its column wraps and grows.
    int zeilenhoehe() const;
    int kopfhoehe() const;
    QLabel* bildLabel() const { return m_bild; }
    QFrame* bildRahmen() const { return m_bildRahmen; }

signals:
    void bildGeklickt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bereichePlatzieren();
    void fokusZeigen(QTextEdit* box, bool fokus);
    void ueberschriftSetzen(const QString& text, const Anzeigeplan::Zeile& ersteZeile);

    QTextEdit* m_frage = nullptr;
    QFrame* m_bildRahmen = nullptr;
    QLabel* m_bild = nullptr;
    QFrame* m_mcBereich = nullptr;
    std::array<QTextEdit*, kAntwortzeilen> m_mc{};
    QFrame* m_zeilenBereich = nullptr;
    QLabel* m_ueberschrift = nullptr;
    QLabel* m_ueberschrift2 = nullptr;
    std::array<QLineEdit*, kAntwortzeilen> m_wert{};
    std::array<QLineEdit*, kAntwortzeilen> m_text{};
    QTextEdit* m_frei = nullptr;
    int m_frageLinks = 400;
    int m_frageBreite = 390;
    int m_frageHoehe = 500;
    int m_antwortHoehe = 0;  // what the shown answer rows need below the question box
};
