// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Records what the program shows and answers from a script, in order. A question, input box
// or file dialog that the script holds no answer for fails the test: the program asked for
// something the test did not expect.

#include <gtest/gtest.h>

#include <QStringList>
#include <deque>
#include <functional>

#include "ui/Dialoge.h"

class FakeDialoge : public Dialoge {
public:
    struct Gezeigt {
        QString art;  // "meldung", "frage", "wahl", "oeffnen", ...
        QString text;
        QString titel;
        QStringList knoepfe = {};  // of a "wahl"
    };
    std::vector<Gezeigt> gezeigt;
    std::deque<bool> antwortenFrage;
    std::deque<int> antwortenWahl;  // the index of the button pressed
    std::deque<std::optional<QString>> antwortenDatei;
    std::deque<std::optional<QString>> antwortenEingabe;
    // Runs while a file dialog is open, as the event loop of a real one would (a clock ticks).
    std::function<void()> waehrendDateidialog;

    QStringList meldungen() const {
        QStringList l;
        for (const auto& g : gezeigt) {
            if (g.art == QLatin1String("meldung")) {
                l << g.text;
            }
        }
        return l;
    }

    void meldung(const QString& text, const QString& titel) override {
        gezeigt.push_back({QStringLiteral("meldung"), text, titel});
    }
    bool frage(const QString& text, const QString& titel) override {
        gezeigt.push_back({QStringLiteral("frage"), text, titel});
        if (antwortenFrage.empty()) {
            ADD_FAILURE() << "unerwartete Frage: " << text.toStdString();
            return false;
        }
        const bool a = antwortenFrage.front();
        antwortenFrage.pop_front();
        return a;
    }
    int wahl(const QString& text, const QString& titel, const QStringList& knoepfe) override {
        gezeigt.push_back({QStringLiteral("wahl"), text, titel, knoepfe});
        if (antwortenWahl.empty()) {
            ADD_FAILURE() << "unerwartete Frage: " << text.toStdString();
            return static_cast<int>(knoepfe.size()) - 1;
        }
        const int a = antwortenWahl.front();
        antwortenWahl.pop_front();
        return a;
    }
    std::optional<QString> eingabe(const QString& text, const QString& titel,
                                   const QString&) override {
        gezeigt.push_back({QStringLiteral("eingabe"), text, titel});
        if (antwortenEingabe.empty()) {
            ADD_FAILURE() << "unerwartete Eingabe: " << text.toStdString();
            return std::nullopt;
        }
        return nimm(antwortenEingabe);
    }
    std::optional<QString> dateiOeffnen(const QString& titel, const QString& dateiname,
                                        const QString& filter, const QString&) override {
        gezeigt.push_back(
            {QStringLiteral("oeffnen"), dateiname + QLatin1Char('|') + filter, titel});
        return naechsteDatei();
    }
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& dateiname,
                                          const QString& filter, const QString&) override {
        gezeigt.push_back(
            {QStringLiteral("speichern"), dateiname + QLatin1Char('|') + filter, titel});
        return naechsteDatei();
    }
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString&) override {
        gezeigt.push_back({QStringLiteral("ordner"), QString(), titel});
        return naechsteDatei();
    }

private:
    // GCC's -O3 takes a copied std::optional<QString> for maybe uninitialised; moving the
    // front out keeps the release build of the tests free of that false warning.
    template <typename Schlange>
    static std::optional<QString> nimm(Schlange& s) {
        std::optional<QString> a(std::move(s.front()));
        s.pop_front();
        return a;
    }
    std::optional<QString> naechsteDatei() {
        if (waehrendDateidialog) {
            waehrendDateidialog();
        }
        if (antwortenDatei.empty()) {
            ADD_FAILURE() << "unerwarteter Dateidialog: " << gezeigt.back().titel.toStdString();
            return std::nullopt;
        }
        return nimm(antwortenDatei);
    }
};
