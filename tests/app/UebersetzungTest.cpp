// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "ui/fenster/QtDialoge.h"
#include "ui/fenster/Uebersetzung.h"

namespace {

// Collects a widget's visible wording from all its labels and push buttons, with "&" removed so
// that a shortcut-marked "&Öffnen" compares as "Öffnen".
QStringList texte(const QWidget& w) {
    QStringList t;
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        t << QString(l->text()).remove(QLatin1Char('&'));
    }
    for (const QPushButton* k : w.findChildren<QPushButton*>()) {
        t << QString(k->text()).remove(QLatin1Char('&'));
    }
    return t;
}

}  // namespace

// The file dialog, as a learner opens a database: every word of it German.
TEST(Uebersetzung, DateidialogSprichtDeutsch) {
    // Kept so the default locale can be put back once the translator is gone, leaving later tests
    // the same default.
    const QLocale vorher;
    // Gives the installed translator, or nullptr when Qt's German file is not found; the test owns
    // it and deletes it below.
    QTranslator* t = f_qtDeutschLaden(*QApplication::instance());
    ASSERT_NE(t, nullptr) << "qtbase_de.qm fehlt (Paket qt6-translations-l10n)";
    EXPECT_TRUE(t->filePath().endsWith(QStringLiteral("qtbase_de.qm")))
        << t->filePath().toStdString();
    {
        QTemporaryDir ordner;
        for (const char* n : {"demo.ssw", "Grundlagen.ssw"}) {
            QFile f(ordner.filePath(QString::fromLatin1(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QFileDialog d(nullptr, QStringLiteral("Datenbank öffnen"), ordner.path(),
                      QStringLiteral("Daten (*.ssw)"));
        // Forces Qt's own widget dialog, whose labels and buttons are child widgets that texte can
        // read.
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.resize(640, 400);
        d.show();
        const QStringList t2 = texte(d);
        for (const char* deutsch :
             {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Öffnen", "Abbrechen"}) {
            EXPECT_TRUE(t2.contains(QString::fromUtf8(deutsch))) << deutsch;
        }
        for (const char* englisch :
             {"Look in:", "File name:", "Files of type:", "Open", "Cancel"}) {
            EXPECT_FALSE(t2.contains(QString::fromUtf8(englisch))) << englisch;
        }
        // A screenshot is saved only when ELVARIS_BILDER names a folder.
        const QString bilder = qEnvironmentVariable("ELVARIS_BILDER");
        if (!bilder.isEmpty()) {
            // The folder's files are read in the background.
            auto* modell = d.findChild<QFileSystemModel*>();
            // Waits up to 100 × 20 ms, about 2 s, for the model to list both files, and stops
            // early once it holds two rows or when no model is found.
            for (int i = 0;
                 i < 100 && modell != nullptr && modell->rowCount(modell->index(ordner.path())) < 2;
                 ++i) {
                QTest::qWait(20);
            }
            QTest::qWait(50);
            d.grab().save(bilder + QStringLiteral("/dateidialog-deutsch.png"));
        }
    }
    // Removed before it is deleted, so the application keeps no pointer to a deleted translator.
    QApplication::removeTranslator(t);
    delete t;
    QLocale::setDefault(vorher);
    // A folder without Qt's translations: English texts, and the caller learns of it.
    QTemporaryDir leer;
    // The second argument names the folder searched; an empty folder gives nullptr.
    EXPECT_EQ(f_qtDeutschLaden(*QApplication::instance(), leer.path()), nullptr);
}

// The program's own question box: the question as the learner reads it, German buttons, "Nein"
// answers no.
TEST(Uebersetzung, FrageMitJaUndNein) {
    QtDialoge dialoge;
    QStringList knoepfe;
    QString text;
    // frage blocks in the modal box, so the answer comes from a zero-delay timer that runs inside
    // the box's event loop, records its text and buttons, and presses "Nein".
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        QPushButton* nein = nullptr;
        for (QAbstractButton* k : box->buttons()) {
            knoepfe << k->text();
            // Button texts keep their "&" shortcut markers, so the match is on "&Nein".
            if (k->text() == QStringLiteral("&Nein")) {
                nein = qobject_cast<QPushButton*>(k);
            }
        }
        const QString bilder = qEnvironmentVariable("ELVARIS_BILDER");
        if (!bilder.isEmpty()) {
            box->grab().save(bilder + QStringLiteral("/frage-schreibgeschuetzt.png"));
        }
        ASSERT_NE(nein, nullptr);
        nein->click();
    });
    const QString frage = QStringLiteral(
        "Diese Datenbank ist schreibgeschützt. Eine eigene Kopie im Arbeitsordner anlegen und "
        "damit lernen?");
    // Pressing "Nein" must make frage return false.
    EXPECT_FALSE(dialoge.frage(frage, QStringLiteral("Elvaris")));
    EXPECT_EQ(text, frage);
    EXPECT_EQ(knoepfe, QStringList({"&Ja", "&Nein"}));
}
