// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Records what the program would have started outside itself, and starts nothing. Each kind
// answers `gelingt` (true unless a test makes starting fail).

#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "ui/Medienstart.h"

class FakeMedienstart : public Medienstart {
public:
    struct Programm {
        QString programm;
        QStringList argumente;
        QString ordner;
    };
    std::vector<QUrl> geoeffnet;
    std::vector<Programm> gestartet;
    QStringList toene;
    QStringList videos;
    bool gelingt = true;

    // Everything started, in one list for a quick look at "nothing happened".
    int anzahl() const {
        return static_cast<int>(geoeffnet.size() + gestartet.size()) +
               static_cast<int>(toene.size() + videos.size());
    }

    // Forgets what was started so far.
    void vergessen() {
        geoeffnet.clear();
        gestartet.clear();
        toene.clear();
        videos.clear();
    }

    bool oeffnen(const QUrl& adresse) override {
        geoeffnet.push_back(adresse);
        return gelingt;
    }
    bool starten(const QString& programm, const QStringList& argumente,
                 const QString& ordner) override {
        gestartet.push_back({programm, argumente, ordner});
        return gelingt;
    }
    bool tonSpielen(const QString& datei) override {
        toene << datei;
        return gelingt;
    }
    QWidget* videoflaeche(QWidget* eltern) override { return new QWidget(eltern); }
    void videoSpielen(QWidget*, const QString& datei) override { videos << datei; }
};
