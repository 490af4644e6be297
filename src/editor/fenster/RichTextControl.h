// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The rich-text control of the document editor: a text edit that carries the document's page
// values, its print zoom and the stylesheet settings of the page setup, lays the document out
// in pages for printing and preview, and moves rich text through the clipboard as RTF,
// pictures included.

#include <QTextEdit>
#include <memory>

#include "editor/Seitenwerte.h"

class Seitenlayout;

class RichTextControl : public QTextEdit {
    Q_OBJECT

public:
    // The options of the frame "HTML stylesheet save options"; the numbers are stored.
    enum class Stilvorlage { Keine = 0, Eingebettet = 1, EigeneDatei = 2, NichtUeberschreiben = 3 };

    explicit RichTextControl(QWidget* eltern = nullptr);
    ~RichTextControl() override;

    const Seitenwerte& seite() const { return m_seite; }
    void setSeite(const Seitenwerte& s);
    // The zoom in percent used for printing and for painting pages.
    int zoom() const { return m_zoom; }
    void setZoom(int prozent) { m_zoom = prozent; }
    Stilvorlage stilvorlage() const { return m_stilvorlage; }
    const QString& stilvorlageDatei() const { return m_stilvorlageDatei; }
    void setStilvorlage(Stilvorlage s, const QString& datei);

    // The document in pages at the page values and the zoom; built anew after each change.
    const Seitenlayout& seitenlayout() const;
    int seitenzahl() const;

    // The document (or the selection) as RTF with the page values.
    QString rtf(bool nurAuswahl = false) const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;

private:
    Seitenwerte m_seite = Seitenwerte::standard();
    int m_zoom = 100;
    Stilvorlage m_stilvorlage = Stilvorlage::Eingebettet;
    QString m_stilvorlageDatei;
    mutable std::unique_ptr<Seitenlayout> m_layout;
    mutable int m_layoutZoom = 0;
};
