// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Window tests run offscreen in one application, the program's own: an exception that leaves
// an event handler fails the running test with its message instead of ending the run.
#include <gtest/gtest.h>

#include "ui/fenster/Anwendung.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung app(argc, argv);
    Anwendung::melderSetzen([](const QString& text) {
        ADD_FAILURE() << "Ausnahme aus einer Ereignisbehandlung: " << text.toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
