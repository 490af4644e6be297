// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Elvaris: learning and examining electrical engineering.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "app/AppState.h"
#include "app/Arbeitsordner.h"
#include "app/Startoptionen.h"
#include "app/fenster/elvaris.h"
#include "db/Fehler.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"
#include "ui/fenster/Anwendung.h"
#include "ui/fenster/QtDialoge.h"
#include "ui/fenster/Uebersetzung.h"

namespace {
// What the start-up found, for whoever looks (QT_LOGGING_RULES="elvaris.start.info=true").
Q_LOGGING_CATEGORY(kStart, "elvaris.start", QtWarningMsg)

int falscherAufruf(const QString& fehler) {
    // Exit code 2 marks a wrong call, after the error and a hint on stderr.
    QTextStream(stderr) << "elvaris: " << fehler << "\nMehr mit: elvaris --help\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    // Qt Multimedia of Debian's Qt 6.4 prefers GStreamer, whose decoders for WAV and AVI come in
    // separate packages; its FFmpeg backend ships with Qt Multimedia itself.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
        // Only set when unset, so a backend chosen in the environment wins.
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
    // Help and version are answered before the window system starts, so that they work
    // without a display.
    {
        QStringList roh;
        for (int i = 1; i < argc; ++i) {
            roh << QString::fromLocal8Bit(argv[i]);
        }
        QString fehler;
        bool unbekannt = false;
        // This first pass runs on the raw argv before any QApplication exists. An error caused by
        // an unknown option is not reported here; the second pass below decides it.
        const auto vorab = f_startoptionen(roh, QDir::currentPath(), fehler, &unbekannt);
        if (vorab && vorab->aktion != Startoptionen::Aktion::Starten) {
            QTextStream(stdout) << (vorab->aktion == Startoptionen::Aktion::Hilfe
                                        ? f_startoptionenHilfe()
                                        : f_versionstext());
            // Help or version is printed and the program ends with 0 without a window.
            return 0;
        }
        if (!vorab && !unbekannt) {
            return falscherAufruf(fehler);
        }
    }

    Anwendung app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Elvaris"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.elvaris.Elvaris"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/elvaris.svg")));
    // A null result means no German Qt translation was loaded; start-up continues with a note
    // only.
    if (const QTranslator* t = f_qtDeutschLaden(app)) {
        qCInfo(kStart).noquote() << "Qt-Texte:" << t->filePath();
    } else {
        QTextStream(stderr) << "elvaris: Die deutschen Texte der Standarddialoge fehlen (Paket "
                               "qt6-translations-l10n); sie erscheinen englisch.\n";
    }

    QString fehler;
    const auto optionen =
        f_startoptionen(QApplication::arguments().mid(1), QDir::currentPath(), fehler);
    if (!optionen) {
        return falscherAufruf(fehler);
    }
    QString arbeitsordner = optionen->arbeitsordner;
    QString einrichtfehler;
    // Only without a given work folder is the user's own folder used and set up from the program
    // data. A failure there does not stop start-up: it is kept and shown once the window is
    // visible.
    if (arbeitsordner.isEmpty()) {
        arbeitsordner = f_eigenerArbeitsordner();
        try {
            f_arbeitsordnerEinrichten(arbeitsordner,
                                      f_programmdaten(QApplication::applicationDirPath()));
        } catch (const Fehler& f) {
            einrichtfehler = f.text();
        }
    }
    // The learning window reads the pause picture from the current folder.
    QDir::setCurrent(arbeitsordner);

    AppState st;
    Zufall zufall;
    std::unique_ptr<Dialoge> dialoge;
    QtDialoge* qtDialoge = nullptr;
    // A screenshot target replaces the Qt dialogs with StilleDialoge.
    if (optionen->screenshot.isEmpty()) {
        auto d = std::make_unique<QtDialoge>();
        qtDialoge = d.get();
        dialoge = std::move(d);
    } else {
        dialoge = std::make_unique<StilleDialoge>();
    }

    elvaris fenster(st, *dialoge, zufall, elvaris::echteUmgebung());
    if (qtDialoge != nullptr) {
        // qtDialoge still points at the object after the move, because moving the unique_ptr moves
        // ownership, not the object.
        qtDialoge->setEltern(&fenster);
    }
    fenster.show();
    if (!einrichtfehler.isEmpty()) {
        dialoge->meldung(einrichtfehler, QStringLiteral("Elvaris"));
    }
    fenster.starten(arbeitsordner);
    // The demo is offered only for the default work folder set up without error, and never when
    // taking a screenshot.
    if (optionen->arbeitsordner.isEmpty() && einrichtfehler.isEmpty() &&
        optionen->screenshot.isEmpty()) {
        fenster.demoAnbieten(f_programmdaten(QApplication::applicationDirPath()));
    }
    if (!optionen->screenshot.isEmpty()) {
        fenster.resize(1000, 860);  // large enough to show the whole learning window
    }
    if (!optionen->datenbank.isEmpty()) {
        fenster.startdateiOeffnen(optionen->datenbank);
        // The task and zoom options apply only if opening the database left a visible learning
        // window.
        Formlernen* lernen = fenster.lernfenster();
        if (lernen != nullptr && lernen->isVisible()) {
            if (!optionen->aufgabe.isEmpty()) {
                lernen->geheZuBezeichnung(optionen->aufgabe);
            }
            if (optionen->zoom != 100) {
                lernen->zoom(optionen->zoom);
            }
        }
    }

    if (!optionen->screenshot.isEmpty()) {
        // Handles pending events so layout and painting are done before the window is grabbed.
        QApplication::processEvents();
        // The format follows the file's suffix (PNG for an unknown one).
        const QString format = QFileInfo(optionen->screenshot).suffix().toLower();
        const bool ok = fenster.grab().save(optionen->screenshot,
                                            format == QLatin1String("bmp") ? "BMP" : "PNG");
        if (!ok) {
            QTextStream(stderr) << "elvaris: Das Bild " << optionen->screenshot
                                << " kann nicht gespeichert werden.\n";
        }
        // Screenshot mode never enters the event loop: it returns 0 when saved and 1 otherwise.
        return ok ? 0 : 1;
    }
    return QApplication::exec();
}
