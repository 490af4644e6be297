// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The exam windows as a user reaches them: the main window with the demo database open, the
// exam compiler from "&Prüfung", exam files loaded through its "Prüfung laden".

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/FakeDrucker.h"
#include "common/FakeMedienstart.h"
#include "common/Fixture.h"
#include "exam/Pruefungsfixture.h"
#include "exam/fenster/Pruefungsfenster.h"
#include "exam/fenster/frmselect.h"
#include "ui/Zufall.h"

class PruefungGui : public ::testing::Test {
protected:
    void SetUp() override {
        demo = demoKopieren(arbeit);
        ASSERT_FALSE(demo.isEmpty());
        QFile::copy(QDir(ELVARIS_DEMO_BILDER).filePath("../pause.png"),
                    arbeit.filePath("pause.png"));
        elvaris::Umgebung u{[] { return QList<Laufwerk>{}; }, [] { return true; }, medien};
        u.drucker = &drucker;
        haupt = std::make_unique<elvaris>(st, dialoge, zufall, u);
        haupt->starten(arbeit.path());
        ASSERT_TRUE(haupt->datenbankOeffnen(demo));
        haupt->show();
        QApplication::setActiveWindow(haupt.get());
        dialoge.gezeigt.clear();
    }

    // "&Prüfung" in the main window.
    frmselect* compiler() {
        haupt->aktion(elvaris::Menue::Pruefung)->trigger();
        return haupt->pruefungsauswahl();
    }
    // "Prüfung laden" with the exam of the six task types.
    QString pruefungLaden(frmselect* a) {
        const QString datei = bauen(arbeit, pruefungsquelle(), "sechs.psw");
        dialoge.antwortenDatei.push_back(datei);
        klick(a->knopf("Command2"));
        return datei;
    }
    void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    QStringList logzeilen() const { return logereignisse(arbeit.path()); }
    // Saves a picture of a window for the documentation when ELVARIS_BILDER names a folder.
    static void bild(QWidget* w, const char* name) {
        const QString ordner = qEnvironmentVariable("ELVARIS_BILDER");
        if (!ordner.isEmpty()) {
            w->grab().save(ordner + QLatin1Char('/') + QLatin1String(name) + ".png");
        }
    }

    // Keeps a copy of a file written by the program in the same folder.
    static void ablegen(const QString& pfad, const char* name) {
        const QString ordner = qEnvironmentVariable("ELVARIS_BILDER");
        if (!ordner.isEmpty()) {
            QFile::remove(ordner + QLatin1Char('/') + QLatin1String(name));
            QFile::copy(pfad, ordner + QLatin1Char('/') + QLatin1String(name));
        }
    }

    QTemporaryDir arbeit;
    QString demo;
    AppState st;
    FakeDialoge dialoge;
    // Documents, programs, sound and video are recorded, never started.
    std::shared_ptr<FakeMedienstart> medien = std::make_shared<FakeMedienstart>();
    Zufall zufall{5};
    // Printouts, the certificate among them, go into this file.
    FakeDrucker drucker{arbeit.filePath("druck.pdf")};
    QString druckdatei() const { return arbeit.filePath("druck.pdf"); }
    std::unique_ptr<elvaris> haupt;
};
