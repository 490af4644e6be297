// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The learning window's "&Drucken" menu: printer set-up, the current picture, the question
// text at 100, 150 and 200 %, and the composition of question text and picture 1 in the
// document editor.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTextDocument>

#include "app/AppState.h"
#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"
#include "editor/fenster/Dokumentdruck.h"
#include "editor/fenster/FormNeuhilf.h"
#include "editor/fenster/RichTextControl.h"
#include "learn/fenster/Formlernen.h"
#include "media/MediaPfad.h"
#include "media/fenster/Bilddrucken.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Drucker.h"

void Formlernen::setDrucker(Drucker* drucker) {
    m_drucker = drucker;
    for (const char* name : {"menudruckeinstellungen", "menudrucken100", "menudrucken150",
                             "menudrucken200", "menuaufgabeundBilddrucken"}) {
        menue(QString::fromLatin1(name))->setEnabled(m_drucker != nullptr);
    }
    menue(QStringLiteral("menuaktbilddrucken"))
        ->setEnabled(m_drucker != nullptr && m_bildDruckenAktiv);
}

void Formlernen::druckeinstellungen() {
    if (m_drucker != nullptr) {
        m_drucker->einrichten(this);
    }
}

void Formlernen::aktuellesBildDrucken() {
    if (m_drucker == nullptr || !m_sitzung.hatAufgabe()) {
        return;
    }
    const QImage bild = m_ansicht->bildLabel()->pixmap().toImage();
    QString name;
    if (!versuchen([&] { name = m_sitzung.aktuell().freieantwort; })) {
        return;
    }
    if (!Bilddrucken::drucken(m_drucker->printer(), name, bild, windowTitle())) {
        m_dialoge.meldung(QStringLiteral("Der Drucker kann nicht angesprochen werden.\n"
                                         "Bitte prüfen Sie die Druckeinstellungen."),
                          QStringLiteral("Elvaris"));
    }
}

void Formlernen::aufgabeDrucken(int zoomProzent) {
    if (m_drucker == nullptr || !m_sitzung.hatAufgabe()) {
        return;
    }
    // The question text at its own size; the zoom of the print enlarges it, not the zoom
    // the window shows it at.
    QString frage;
    if (!versuchen([&] { frage = m_sitzung.aktuell().aufgabe; })) {
        return;
    }
    RichTextControl tx;
    RtfLeser::lesen(frage, *tx.document(), 100);
    // A question text has no page of its own: it prints close to the paper's top left corner.
    Seitenwerte seite = tx.seite();
    seite.links = kFragedruckRand;
    seite.oben = kFragedruckRand;
    tx.setSeite(seite);
    f_dokumentdrucken(tx, zoomProzent, windowTitle(), *m_drucker, m_dialoge, this);
}

bool Formlernen::dokumentSchliessen() {
    return m_dokument == nullptr || m_dokument->close();
}

void Formlernen::aufgabeUndBildZusammenstellen() {
    if (m_drucker == nullptr || !m_sitzung.hatAufgabe()) {
        return;
    }
    Aufgabenzeile z;
    if (!versuchen([&] { z = m_sitzung.aktuell(); })) {
        return;
    }
    QString s_Bild;
    if (!z.bild[0].isEmpty()) {
        s_Bild = MediaPfad::suchen({m_st.grunddaten.s_pfadbilder, m_st.grunddaten.s_cdbilder},
                                   z.bild[0]);
    }
    // The whole question text goes to the clipboard as RTF (pictures included) and as text.
    QTextDocument frage;
    RtfLeser::lesen(z.aufgabe, frage, 100);
    auto* daten = new QMimeData();
    daten->setData(QStringLiteral("text/rtf"), RtfSchreiber::schreiben(frage).toLatin1());
    daten->setText(frage.toPlainText());
    QGuiApplication::clipboard()->setMimeData(daten);

    if (m_dokument == nullptr) {
        m_dokument = new FormNeuhilf(m_dialoge, *m_drucker, this);
        m_dokument->setAttribute(Qt::WA_DeleteOnClose);
        // A closed window is gone (deleted on close): the next composition starts anew.
        connect(m_dokument, &FormNeuhilf::geschlossen, this, [this] {
            m_dokument = nullptr;
            setEnabled(true);
        });
    }
    m_dokument->bo_zusammenstellen = true;
    m_dokument->show();
    m_dokument->raise();
    m_dokument->f_Aufgabedrucken(s_Bild);
}
