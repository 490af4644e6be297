// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// Feeds arbitrary bytes to the RTF reader as a file is read (Windows-1252), lays the document
// out at the width of the question box and in pages, writes it with the RTF writer and reads
// that back. Every input must end without crash or hang, and the written RTF must give the
// same text again.

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"
#include "editor/fenster/Seitenlayout.h"
#include "formula/Codeseite.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    const QString text =
        f_ausAnsi(QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge)));
    QTextDocument erst;
    const Seitenwerte seite = RtfLeser::lesen(text, erst);
    erst.setTextWidth(390);
    erst.documentLayout()->documentSize();
    Seitenwerte s = Seitenwerte::standard();
    s.uebernehmen(seite);
    Seitenlayout seiten(erst, s, 150);
    seiten.seiteVon(erst.characterCount() / 2);

    QTextDocument zweit;
    RtfLeser::lesen(RtfSchreiber::schreiben(erst, seite), zweit);
    if (zweit.toRawText() != erst.toRawText()) {
        std::fprintf(stderr, "Rundreise verändert den Text:\n[%s]\n[%s]\n",
                     erst.toRawText().toUtf8().constData(), zweit.toRawText().toUtf8().constData());
        std::abort();
    }
    return 0;
}
