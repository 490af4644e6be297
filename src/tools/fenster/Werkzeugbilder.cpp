// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/fenster/Werkzeugbilder.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: they are registered by name, once. Outside any
// namespace, as the registration function is declared where it is called.
static void registrieren() {
    static const bool einmal = [] {
        Q_INIT_RESOURCE(Werkzeugbilder);
        return true;
    }();
    (void)einmal;
}

QPixmap f_werkzeugbild(const QString& name, int breite) {
    registrieren();
    QSvgRenderer svg(QStringLiteral(":/werkzeuge/bilder/%1.svg").arg(name));
    if (!svg.isValid() || breite <= 0) {
        return {};
    }
    const QSize natur = svg.defaultSize();
    QPixmap bild(QSize(breite, breite * natur.height() / std::max(1, natur.width())));
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return bild;
}
