// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The print preview "Print Preview" of a rich-text control's document: one or two pages at
// fit, 75 % or 100 %, paging, zooming by buttons or by a click on a page, and printing. The
// decisions are Vorschauplan's; the pages are painted from a Seitenlayout of the document.

#include <QDialog>
#include <memory>

#include "editor/Vorschauplan.h"

class Dialoge;
class Drucker;
class QLabel;
class QPushButton;
class QScrollBar;
class RichTextControl;
class Seitenlayout;
class Vorschauseite;

class frmPrintPreview : public QDialog {
    Q_OBJECT

public:
    frmPrintPreview(RichTextControl& tx, const QString& auftrag, Drucker& drucker, Dialoge& dialoge,
                    QWidget* eltern = nullptr);
    ~frmPrintPreview() override;

    // Opens the preview for the control, modally.
    static void ShowPreview(RichTextControl& tx, const QString& auftrag, Drucker& drucker,
                            Dialoge& dialoge, QWidget* eltern);

    const Vorschauplan& plan() const { return m_plan; }
    QPushButton* knopf(const QString& objektname) const;
    QLabel* seitenLabel() const { return m_seitenLabel; }
    Vorschauseite* ersteSeite() const { return m_erste; }
    Vorschauseite* zweiteSeite() const { return m_zweite; }
    QScrollBar* hBalken() const { return m_hBalken; }
    QScrollBar* vBalken() const { return m_vBalken; }
    QWidget* sicht() const { return m_sicht; }

    void drucken();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void aktualisieren();
    void anordnen();
    void geklickt(QPoint stelle, bool zweite, bool umschalt);

    RichTextControl& m_tx;
    QString m_auftrag;
    Drucker& m_drucker;
    Dialoge& m_dialoge;
    std::unique_ptr<Seitenlayout> m_layout;
    Vorschauplan m_plan;
    int m_gemerkterZoom;
    bool m_ordnet = false;

    QPushButton* m_zweiSeiten = nullptr;
    QPushButton* m_weiter = nullptr;
    QPushButton* m_zurueck = nullptr;
    QPushButton* m_zoomRein = nullptr;
    QPushButton* m_zoomRaus = nullptr;
    QLabel* m_seitenLabel = nullptr;
    QWidget* m_sicht = nullptr;
    Vorschauseite* m_erste = nullptr;
    Vorschauseite* m_zweite = nullptr;
    QScrollBar* m_hBalken = nullptr;
    QScrollBar* m_vBalken = nullptr;
};
