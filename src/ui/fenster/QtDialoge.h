// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// The program's dialogs as real Qt message boxes and file dialogs.

#include <QPointer>
#include <QWidget>

#include "ui/Dialoge.h"

// Implements Dialoge with modal Qt boxes shown over m_eltern. Each call blocks until the user
// answers; cancelling ends as nullopt, or as the last button in wahl.
class QtDialoge : public Dialoge {
public:
    explicit QtDialoge(QWidget* eltern = nullptr) : m_eltern(eltern) {}
    // Sets the parent for every dialog shown after this call.
    void setEltern(QWidget* eltern) { m_eltern = eltern; }

    void meldung(const QString& text, const QString& titel) override;
    bool frage(const QString& text, const QString& titel) override;
    int wahl(const QString& text, const QString& titel, const QStringList& knoepfe) override;
    std::optional<QString> eingabe(const QString& text, const QString& titel,
                                   const QString& vorgabe) override;
    std::optional<QString> dateiOeffnen(const QString& titel, const QString& dateiname,
                                        const QString& filter, const QString& startordner) override;
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& dateiname,
                                          const QString& filter,
                                          const QString& startordner) override;
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString& startordner) override;

    // "Daten (*.ssw)|*.ssw" -> "Daten (*.ssw)"
    static QString qtFilter(const QString& filter);

private:
    // A QPointer turns null when its widget is deleted, so later dialogs open without a parent
    // instead of over a destroyed widget.
    QPointer<QWidget> m_eltern;
};

// For runs without a user (screenshots): messages go to standard error, questions are
// answered with no and every file dialog is cancelled.
class StilleDialoge : public Dialoge {
public:
    void meldung(const QString& text, const QString& titel) override;
    // frage answers no and wahl answers with its last button, each after printing the question.
    bool frage(const QString& text, const QString& titel) override;
    int wahl(const QString& text, const QString& titel, const QStringList& knoepfe) override;
    // An input box is cancelled, just as the file and folder dialogs below are.
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> dateiOeffnen(const QString&, const QString&, const QString&,
                                        const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> dateiSpeichern(const QString&, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> ordnerWaehlen(const QString&, const QString&) override {
        return std::nullopt;
    }
};
