// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Bildablage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "db/Dateiersetzung.h"
#include "db/Fehler.h"

namespace {

// Letters, digits, ".", "-" and "_"; no folder and no leading dot.
QString sicher(const QString& name) {
    // Backslashes become slashes first so that fileName() also drops Windows folders:
    // "C:\bilder\mein bild.png" becomes "mein_bild.png".
    QString kurz = name;
    kurz.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString aus;
    for (const QChar c : QFileInfo(kurz).fileName()) {
        aus += c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
                       c == QLatin1Char('_')
                   ? c
                   : QChar(QLatin1Char('_'));
    }
    // Leading dots go so the name can be neither hidden nor a folder reference: "..x.png" becomes
    // "x.png". At most 120 characters are kept.
    while (aus.startsWith(QLatin1Char('.'))) {
        aus = aus.mid(1);
    }
    return aus.left(120);
}

// A file is identified by its SHA-256 sum, so the same content always gets the same name.
QByteArray summe(const QByteArray& inhalt) {
    return QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256);
}

}  // namespace

Bildablage::Bildablage(QString ordner) : m_ordner(std::move(ordner)) {}

// The folder's names are keyed in lower case, so "Image.PNG" already in the folder also blocks
// "image.png".
void Bildablage::ordnerLesen() {
    m_gelesen = true;
    const QDir dir(m_ordner);
    if (m_ordner.isEmpty() || !dir.exists()) {
        return;
    }
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        m_vorhanden.insert(n.toLower(), n);
    }
}

// The sum of each folder file is read at most once and cached. A file that is not ordinary or
// cannot be opened gets an empty sum, which never equals a 32-byte SHA-256 sum, so ablegen passes
// over that name.
QByteArray Bildablage::vorhandenerInhalt(const QString& datei) {
    const QString klein = datei.toLower();
    if (const auto it = m_vorhandenSumme.find(klein); it != m_vorhandenSumme.end()) {
        return it.value();
    }
    QFile f(QDir(m_ordner).filePath(m_vorhanden.value(klein)));
    QByteArray s;
    // Only ordinary files are compared; anything else is simply taken.
    if (QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly)) {
        s = summe(f.readAll());
    }
    m_vorhandenSumme.insert(klein, s);
    return s;
}

// m_naechste keeps, per stem and extension, the last number tried, so the search resumes there.
// Three different "image.png" contents give image.png, then image-2.png (1 is taken), then
// image-3.png (starting at 2).
QString Bildablage::ablegen(const QString& name, const QByteArray& inhalt, const QString& endung) {
    if (!m_gelesen) {
        ordnerLesen();
    }
    const QByteArray s = summe(inhalt);
    if (const auto it = m_nachInhalt.find(s); it != m_nachInhalt.end()) {
        return it.value();
    }
    QString basis = sicher(name);
    if (basis.isEmpty() || basis == QLatin1String(".")) {
        basis = QStringLiteral("bild");
    }
    const QFileInfo fi(basis);
    // "a.b.jpg" gives stem "a.b" and extension "jpg"; "foto" gives stem "foto" and extension
    // `endung`.
    const QString ende = fi.suffix().isEmpty() ? endung : fi.suffix();
    const QString stamm = fi.suffix().isEmpty() ? basis : fi.completeBaseName();
    const QString schluessel = (stamm + QLatin1Char('.') + ende).toLower();
    for (int n = m_naechste.value(schluessel, 1);; ++n) {
        const QString kandidat =
            (n == 1 ? stamm : QStringLiteral("%1-%2").arg(stamm).arg(n)) + QLatin1Char('.') + ende;
        const QString klein = kandidat.toLower();
        m_naechste.insert(schluessel, n);
        if (m_vergeben.contains(klein)) {
            continue;  // another content of this import
        }
        // A folder file with the same content is reused as it is named there and is not added to
        // m_neu, so it is never rewritten.
        if (m_vorhanden.contains(klein)) {
            if (vorhandenerInhalt(kandidat) != s) {
                continue;
            }
            const QString da = m_vorhanden.value(klein);
            m_vergeben.insert(klein, s);
            m_nachInhalt.insert(s, da);
            m_vorgemerkt << klein;
            return da;
        }
        m_vergeben.insert(klein, s);
        m_nachInhalt.insert(s, kandidat);
        m_vorgemerkt << klein;
        m_neu.emplace_back(kandidat, inhalt);
        return kandidat;
    }
}

void Bildablage::uebernehmen() {
    m_vorgemerkt.clear();
    m_uebernommen = m_neu.size();
}

// The current question's names and sums are released for later files, and m_neu is cut back to
// what was taken over.
void Bildablage::verwerfen() {
    for (const QString& klein : m_vorgemerkt) {
        m_nachInhalt.remove(m_vergeben.value(klein));
        m_vergeben.remove(klein);
    }
    m_vorgemerkt.clear();
    m_neu.resize(m_uebernommen);
}

void Bildablage::schreiben() const {
    // Nothing was taken over, so the folder is not even created.
    if (m_uebernommen == 0) {
        return;
    }
    if (!QDir().mkpath(m_ordner)) {
        throw Fehler(QStringLiteral("Der Bilderordner %1 kann nicht angelegt werden.")
                         .arg(QDir::toNativeSeparators(m_ordner)));
    }
    // Each question either took its files or dropped them, so all of m_neu is taken over.
    f_dateienSchreiben(m_ordner, m_neu);
}
