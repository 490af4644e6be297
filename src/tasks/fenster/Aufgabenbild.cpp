// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/fenster/Aufgabenbild.h"

#include <QDir>

#include "media/Bildgeometrie.h"
#include "media/MediaPfad.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Dialoge.h"

namespace {
// Loads and places the task picture in the shared task view. zeigen walks the task's three picture
// slots from the requested one and searches the given folders. It shows the loaded picture, a
// frame of the stored size without an image, or a message. With no named slot left, it shows the
// pause picture, which pause reads on first use. The last width and height stay in members, so
// umschalten can resize the frame later.
const QString kTitel = QStringLiteral("Elvaris");
constexpr int kPauseBreite = 380;
constexpr int kPauseHoehe = 290;
}  // namespace

// If Qt cannot read the path, the same name with .png and then .svg is tried. The first that loads
// wins; otherwise the pixmap stays null.
QPixmap f_bildLaden(const QString& pfad) {
    QPixmap p(pfad);
    if (p.isNull()) {
        for (const char* endung : {".png", ".svg"}) {
            if (p.load(MediaPfad::mitEndung(pfad, QString::fromLatin1(endung)))) {
                break;
            }
        }
    }
    return p;
}

Aufgabenbild::Aufgabenbild(Aufgabenansicht& ansicht, Dialoge& dialoge)
    : m_ansicht(ansicht), m_dialoge(dialoge) {}

void Aufgabenbild::pauseLaden(const QString& ordner) {
    m_pause = QPixmap();
    m_pausedatei = QDir(ordner).filePath(QStringLiteral("pause.wmf"));
}

const QPixmap& Aufgabenbild::pause() {
    // Read at most once: clearing the name stops later calls from reloading, even when loading
    // failed and the pixmap is null.
    if (!m_pausedatei.isEmpty()) {
        m_pause = f_bildLaden(m_pausedatei);
        m_pausedatei.clear();
    }
    return m_pause;
}

void Aufgabenbild::zeigen(const Aufgabenzeile& z, int nummer, const QStringList& ordner) {
    // Nummer 0 skips the loop and goes to the pause picture. For example, nummer 2 with an empty
    // second name tries slot 3 and then the pause picture.
    for (int k = std::max(1, nummer); nummer != 0 && k <= 3; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        m_breite = z.bildBreite[i];
        m_hoehe = z.bildHoehe[i];
        if (z.bild[i].isEmpty()) {
            continue;
        }
        const QString pfad = MediaPfad::suchen(ordner, z.bild[i]);
        const QPixmap bild =
            pfad.isEmpty() || !z.bildGroesseLesbar[i] ? QPixmap() : f_bildLaden(pfad);
        // An unreadable stored size, or a found file that fails to load, gives a message and shows
        // nothing new.
        if (!z.bildGroesseLesbar[i] || (!pfad.isEmpty() && bild.isNull())) {
            m_dialoge.meldung(
                k == 1 ? QStringLiteral("Bitte Bildpfad korrekt einstellen, oder CD einlegen")
                       : QStringLiteral("Bildpfad oder Bildname nicht korrekt"),
                kTitel);
            return;
        }
        if (pfad.isEmpty()) {
            // Found in neither folder: the frame takes the stored size, the image stays.
            m_ansicht.bildSetzen(f_bildgroesse(m_breite, m_hoehe, true), nullptr);
            return;
        }
        m_ansicht.bildSetzen(f_bildgroesse(m_breite, m_hoehe, true), &bild);
        return;
    }
    m_breite = kPauseBreite;
    m_hoehe = kPauseHoehe;
    m_ansicht.bildSetzen(f_bildgroesse(m_breite, m_hoehe, true), &pause());
}

void Aufgabenbild::umschalten() {
    m_ansicht.bildSetzen(f_bildgroesse(m_breite, m_hoehe, m_naturgroesse), nullptr);
    // The flag flips after use, so the first click passes false.
    m_naturgroesse = !m_naturgroesse;
}
