// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "db/Fehler.h"
#include "ui/fenster/Anwendung.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt's widgets are not written for exceptions: unwinding through a button's release handler
// leaves a few of its event objects behind. The net is the last resort against ending the
// program; those bytes are its price, and the leak check is told so for the button's life.
struct QtLecksErlaubt {
    QtLecksErlaubt() {
#ifdef __SANITIZE_ADDRESS__
        __lsan_disable();
#endif
    }
    ~QtLecksErlaubt() {
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
    }
    QtLecksErlaubt(const QtLecksErlaubt&) = delete;
    QtLecksErlaubt& operator=(const QtLecksErlaubt&) = delete;
};

// Collects the messages of the running application while it lives.
struct Meldungen {
    QStringList texte;
    std::function<void(const QString&)> vorher;
    Meldungen() : vorher(Anwendung::melderSetzen([this](const QString& t) { texte << t; })) {}
    ~Meldungen() { Anwendung::melderSetzen(vorher); }
};

}  // namespace

// Whatever a click's handler throws ends as one German message, and the window goes on taking
// clicks; a library's English never reaches the learner.
TEST(Anwendung, AusnahmeEinerEreignisbehandlungWirdZurMeldung) {
    struct Fall {
        const char* name;
        std::function<void()> werfen;
        QString meldung;
    };
    const QString unerwartet = QStringLiteral(
        "Ein unerwarteter Fehler ist aufgetreten; der letzte Schritt wurde nicht ausgeführt.");
    const std::vector<Fall> faelle = {
        {"Fehler",
         [] {
             throw Fehler(
                 QStringLiteral("Die Datenbank /tmp/k.ssw wird gerade anderweitig "
                                "benutzt."));
         },
         QStringLiteral("Die Datenbank /tmp/k.ssw wird gerade anderweitig benutzt.")},
        {"Speicher", [] { throw std::bad_alloc(); },
         QStringLiteral("Der Arbeitsspeicher reicht nicht aus; der letzte Schritt wurde nicht "
                        "ausgeführt.")},
        {"englisch", [] { throw std::runtime_error("database disk image is malformed"); },
         unerwartet},
        {"keine Ausnahmeklasse", [] { throw 42; }, unerwartet},
    };
    const QtLecksErlaubt erlaubt;
    Meldungen m;
    QPushButton knopf(QStringLiteral("&Weiter"));
    knopf.show();
    int klicks = 0;
    const Fall* aktuell = nullptr;
    QObject::connect(&knopf, &QPushButton::clicked, [&] {
        ++klicks;
        if (aktuell != nullptr) {
            aktuell->werfen();
        }
    });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m.texte.clear();
        aktuell = &f;
        QTest::mouseClick(&knopf, Qt::LeftButton);
        EXPECT_EQ(m.texte, QStringList({f.meldung}));
    }
    // The button is not left pressed: the next click goes through without a message.
    aktuell = nullptr;
    m.texte.clear();
    QTest::mouseClick(&knopf, Qt::LeftButton);
    EXPECT_EQ(klicks, static_cast<int>(faelle.size()) + 1);
    EXPECT_TRUE(m.texte.isEmpty());
}

// A posted event goes through the event loop the same way.
TEST(Anwendung, AusnahmeImEreignisablauf) {
    struct Werfer : QObject {
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) {
                throw Fehler(QStringLiteral("Die Aufgabe kann nicht gelesen werden."));
            }
            return QObject::event(e);
        }
    } werfer;
    Meldungen m;
    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(m.texte, QStringList({QStringLiteral("Die Aufgabe kann nicht gelesen werden.")}));
}
