// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Everything the program starts outside itself goes through this interface: documents and web
// addresses in the desktop's browser, external programs, sound and video playback. The program
// installs QtMedienstart; tests install a fake that records what would have been started, so
// that no test opens a browser, starts a program or needs a sound card.

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

class Medienstart {
public:
    virtual ~Medienstart() = default;

    // Opens a file or a web address with the desktop's program for it; false when nothing
    // could be started.
    virtual bool oeffnen(const QUrl& adresse) = 0;
    // Starts a program with its arguments, never through a shell; false when it did not start.
    virtual bool starten(const QString& programm, const QStringList& argumente,
                         const QString& ordner) = 0;
    // Plays a sound file to its end; a sound that is still playing is not cut off, a further
    // request meanwhile is dropped. False when nothing is played.
    virtual bool tonSpielen(const QString& datei) = 0;
    // The surface a video is shown on, created inside `eltern`.
    virtual QWidget* videoflaeche(QWidget* eltern) = 0;
    // Plays a video on a surface made by videoflaeche(); the playback ends with the surface.
    virtual void videoSpielen(QWidget* flaeche, const QString& datei) = 0;
};
