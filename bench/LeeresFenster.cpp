// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The yardstick of the start benchmark: an empty Qt main window, shown, its picture taken and
// saved as `elvaris --screenshot` does it, then the end. Argument: the picture file (BMP).

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    QMainWindow fenster;
    fenster.resize(1000, 860);
    fenster.show();
    QApplication::processEvents();
    return fenster.grab().save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
