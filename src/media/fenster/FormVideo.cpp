// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "media/fenster/FormVideo.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "ui/Medienstart.h"

FormVideo::FormVideo(Medienstart& medien, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_medien(medien) {
    setObjectName(QStringLiteral("FormVideo"));
    // The window deletes itself on close, so anyone keeping it must use a guarded pointer
    // (Anhaenge holds it in a QPointer).
    setAttribute(Qt::WA_DeleteOnClose);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    // Medienstart creates the playback surface; videoSpielen later plays into that same widget.
    m_flaeche = m_medien.videoflaeche(this);
    m_flaeche->setObjectName(QStringLiteral("MMControl1"));
    spalte->addWidget(m_flaeche);
    setFixedSize(480, 360);
}

void FormVideo::abspielen(const QString& pfad, const QString& titel) {
    m_datei = pfad;
    setWindowTitle(titel);
    // The window is shown and raised before playback starts on its surface.
    show();
    raise();
    m_medien.videoSpielen(m_flaeche, pfad);
}

void FormVideo::closeEvent(QCloseEvent* e) {
    // Signals the holder before the base close handling, while the object still exists.
    emit geschlossen();
    QWidget::closeEvent(e);
}
