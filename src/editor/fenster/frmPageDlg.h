// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The page setup dialog "Page Setup" for the document of a rich-text control: paper size,
// paper width and height, the four margins (shown in centimetres), and the stylesheet
// options kept with the document. "Ok" writes back, "Cancel" changes nothing. The rules
// (paper recognition, conversion, when "Ok" may be pressed) are those of Seitenwerte.

#include <QDialog>
#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextControl;

class frmPageDlg : public QDialog {
    Q_OBJECT

public:
    enum class Feld { Breite, Hoehe, Links, Oben, Rechts, Unten };

    explicit frmPageDlg(RichTextControl& tx, QWidget* eltern = nullptr);
    ~frmPageDlg() override;

    QComboBox* papier() const { return m_papier; }
    QLineEdit* feld(Feld f) const { return m_felder[static_cast<std::size_t>(f)]; }
    QLabel* einheit(Feld f) const { return m_einheiten[static_cast<std::size_t>(f)]; }
    QPushButton* ok() const { return m_ok; }
    QPushButton* abbrechen() const { return m_abbrechen; }
    QButtonGroup* stiloptionen() const { return m_stil; }
    QLineEdit* stilDatei() const { return m_stilDatei; }
    QLabel* stilDateiLabel() const { return m_stilDateiLabel; }

    // Handlers of the controls: a paper size chosen, width or height left, any box changed.
    void papierGewaehlt(int index);
    void papierfeldVerlassen();
    void okPruefen();
    void stilGewaehlt();
    void okGedrueckt();

private:
    RichTextControl& m_tx;
    QComboBox* m_papier = nullptr;
    std::array<QLineEdit*, 6> m_felder{};
    std::array<QLabel*, 6> m_einheiten{};
    QButtonGroup* m_stil = nullptr;
    QLineEdit* m_stilDatei = nullptr;
    QLabel* m_stilDateiLabel = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_abbrechen = nullptr;
};
