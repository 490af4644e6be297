// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The video window: a fixed-size window whose surface plays one video. The playback ends with
// the window.

#include <QWidget>

class Medienstart;

class FormVideo : public QWidget {
    Q_OBJECT

public:
    FormVideo(Medienstart& medien, QWidget* eltern = nullptr);

    // Shows the window with `titel` as caption and plays `pfad`.
    void abspielen(const QString& pfad, const QString& titel);
    QWidget* flaeche() const { return m_flaeche; }
    const QString& datei() const { return m_datei; }

signals:
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Medienstart& m_medien;
    QWidget* m_flaeche = nullptr;
    QString m_datei;
};
