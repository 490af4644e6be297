// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// elvaris-bild: renders an SVG drawing to PNG: at its own size on white (the demo pictures), or
// at a given square size on a transparent ground (the program's icon).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    bool zahl = args.size() == 3;
    const int groesse = args.size() == 4 ? args[3].toInt(&zahl) : 0;
    if (!zahl || (args.size() == 4 && (groesse < 1 || groesse > 4096))) {
        err << "Aufruf: elvaris-bild QUELLE.svg ZIEL.png [GROESSE]\n";
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        err << "elvaris-bild: " << args[1] << " ist kein lesbares SVG.\n";
        return 1;
    }
    QImage bild(groesse > 0 ? QSize(groesse, groesse) : svg.defaultSize(), QImage::Format_ARGB32);
    bild.fill(groesse > 0 ? Qt::transparent : Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    if (!bild.save(args[2], "PNG")) {
        err << "elvaris-bild: " << args[2] << " kann nicht geschrieben werden.\n";
        return 1;
    }
    return 0;
}
