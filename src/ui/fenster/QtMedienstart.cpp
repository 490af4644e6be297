// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/QtMedienstart.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QVideoWidget>

#include "ui/Dialoge.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");

// The German message for a failed playback, with the path written in the platform's own
// separators.
QString abspielfehler(const QString& datei, const QString& grund) {
    return QStringLiteral("Die Datei %1 kann nicht abgespielt werden: %2")
        .arg(QDir::toNativeSeparators(datei), grund);
}
}  // namespace

QtMedienstart::QtMedienstart(Dialoge& dialoge) : m_dialoge(dialoge) {}

// The sound player has no parent, so it is deleted here. data() is null if the player is already
// gone, and deleting null does nothing.
QtMedienstart::~QtMedienstart() {
    delete m_ton.data();
}

bool QtMedienstart::oeffnen(const QUrl& adresse) {
    return QDesktopServices::openUrl(adresse);
}

bool QtMedienstart::starten(const QString& programm, const QStringList& argumente,
                            const QString& ordner) {
    // The program is started detached: it is not waited for, and it can outlive this one.
    return QProcess::startDetached(programm, argumente, ordner);
}

bool QtMedienstart::tonSpielen(const QString& datei) {
    // Without a device there is nothing to hear, and Qt's player must not be given an output
    // it cannot open.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        m_dialoge.meldung(QStringLiteral("Leider keine Soundkarte vorhanden"), kTitel);
        return true;
    }
    if (m_ton != nullptr && m_ton->playbackState() == QMediaPlayer::PlayingState) {
        return true;  // the sound still playing is heard to its end
    }
    if (m_ton == nullptr) {
        // One player is made on first use and reused for every later sound; its audio output is
        // its child and is deleted with it.
        m_ton = new QMediaPlayer();
        m_ton->setAudioOutput(new QAudioOutput(m_ton));
        QObject::connect(m_ton, &QMediaPlayer::errorOccurred, m_ton,
                         [this](QMediaPlayer::Error, const QString& grund) {
                             const QString datei = m_ton->source().toLocalFile();
                             // Stopping puts the player back into the stopped state, so the next
                             // request starts a new sound instead of being dropped as still
                             // playing.
                             m_ton->stop();
                             m_dialoge.meldung(abspielfehler(datei, grund), kTitel);
                         });
    }
    m_ton->stop();
    // A relative path is resolved against the current directory, so "toene/a.wav" becomes an
    // absolute file address.
    m_ton->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()));
    m_ton->play();
    return true;
}

QWidget* QtMedienstart::videoflaeche(QWidget* eltern) {
    return new QVideoWidget(eltern);
}

void QtMedienstart::videoSpielen(QWidget* flaeche, const QString& datei) {
    // Only a surface made by videoflaeche() is a QVideoWidget; any other widget is ignored without
    // a message.
    auto* video = qobject_cast<QVideoWidget*>(flaeche);
    if (video == nullptr) {
        return;
    }
    // The player lives in the surface and ends with it.
    auto* player = new QMediaPlayer(video);
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        player->setAudioOutput(new QAudioOutput(player));  // silent films need none
    }
    player->setVideoOutput(video);
    QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                     [this, datei](QMediaPlayer::Error, const QString& grund) {
                         m_dialoge.meldung(abspielfehler(datei, grund), kTitel);
                     });
    player->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()));
    player->play();
}
