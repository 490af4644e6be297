// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The learning window as a user reaches it: the program started in a fresh working folder,
// a copy of the demo opened with "Öffnen", "&Lernen". Documents, programs, sound and video are
// recorded, never started; printouts go into a PDF file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/AppState.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/FakeDrucker.h"
#include "common/FakeMedienstart.h"
#include "common/Fixture.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"

template <class Basis = ::testing::Test>
class LernGuiT : public Basis {
protected:
    // `saat` seeds the program's random source (the shuffle of multiple-choice answers).
    explicit LernGuiT(std::uint64_t saat) : zufall(saat) {}

    void SetUp() override {
        demo = demoKopieren(arbeit);
        ASSERT_FALSE(demo.isEmpty());
        vorbereiten();
        haupt = programm(st, dialoge);
        ASSERT_TRUE(haupt->datenbankOeffnen(demo));
        haupt->show();
        haupt->lernenBefehl();
        lernen = haupt->lernfenster();
        ASSERT_NE(lernen, nullptr);
        dialoge.gezeigt.clear();
    }
    // Before the program starts: the demo is copied, nothing is open yet.
    virtual void vorbereiten() {}

    // A program on the working folder (a second one for a later start).
    std::unique_ptr<elvaris> programm(AppState& s, FakeDialoge& d) {
        elvaris::Umgebung u{[this] { return laufwerke; }, [] { return true; }, medien};
        u.drucker = &drucker;
        auto w = std::make_unique<elvaris>(s, d, zufall, u);
        w->starten(arbeit.path());
        return w;
    }

    QString aktuell() { return lernen->sitzung().aktuell().freieantwort; }
    void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    QTreeWidgetItem* knoten(const QString& text) {
        const auto treffer = lernen->baum()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return treffer.isEmpty() ? nullptr : treffer.first();
    }
    QStringList logzeilen() const { return logereignisse(arbeit.path()); }
    // Keys with any character, as a keyboard layout with Greek letters sends them.
    static void zeichenTippen(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &druck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &los);
        }
    }
    QString pdfDatei() const { return arbeit.filePath("druck.pdf"); }

    QTemporaryDir arbeit;
    QString demo;
    QList<Laufwerk> laufwerke;
    AppState st;
    FakeDialoge dialoge;
    Zufall zufall;
    std::shared_ptr<FakeMedienstart> medien = std::make_shared<FakeMedienstart>();
    FakeDrucker drucker{arbeit.filePath("druck.pdf")};
    std::unique_ptr<elvaris> haupt;
    Formlernen* lernen = nullptr;
};

using LernGui = LernGuiT<>;
