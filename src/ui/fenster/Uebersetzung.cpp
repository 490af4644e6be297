// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/Uebersetzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* f_qtDeutschLaden(QCoreApplication& app, const QString& ordner) {
    // Sizes and dates in the file dialogs the German way too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString wo =
        ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
    // qtbase holds the dialogs and widgets; the translator lives as long as the application.
    auto* t = new QTranslator(&app);
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                 QStringLiteral("_"), wo)) {
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
}
