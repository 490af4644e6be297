// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The program's Medienstart: QDesktopServices for documents and web addresses, QProcess for
// programs, Qt Multimedia for sound and video.

#include <QPointer>

#include "ui/Medienstart.h"

class Dialoge;
class QMediaPlayer;

class QtMedienstart : public Medienstart {
public:
    // Playback failures that show only once the file is read are reported through `dialoge`.
    explicit QtMedienstart(Dialoge& dialoge);
    ~QtMedienstart() override;

    bool oeffnen(const QUrl& adresse) override;
    bool starten(const QString& programm, const QStringList& argumente,
                 const QString& ordner) override;
    bool tonSpielen(const QString& datei) override;
    QWidget* videoflaeche(QWidget* eltern) override;
    void videoSpielen(QWidget* flaeche, const QString& datei) override;

private:
    Dialoge& m_dialoge;
    QPointer<QMediaPlayer> m_ton;
};
