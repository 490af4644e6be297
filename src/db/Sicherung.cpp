// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Sicherung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "db/Database.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"

namespace {

// Joins seconds and nanoseconds into one count, e.g. 2 s and 5 ns give 2000000005; this fits in
// qint64 for times centuries away from 1970.
qint64 nanosekunden(const timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + static_cast<qint64>(t.tv_nsec);
}

// The keys of the note's "name=value" lines; lesen() and schreiben() must agree on them.
const QString kDatenbank = QStringLiteral("datenbank");
const QString kDatei = QStringLiteral("datei");
const QString kSicherung = QStringLiteral("sicherung");
const QString kVorrat = QStringLiteral("vorrat");

}  // namespace

QString f_sicherungsmeldung(const QString& sicherung, const QString& grund) {
    return QStringLiteral("Die Sicherungskopie %1 kann nicht angelegt werden.")
               .arg(QDir::toNativeSeparators(sicherung)) +
           QLatin1Char('\n') + grund;
}

// Six numbers, one space between each, in field order; aus() reads exactly this form back.
QString Dateistand::text() const {
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(geraet)
        .arg(knoten)
        .arg(groesse)
        .arg(inhaltGeaendert)
        .arg(statusGeaendert)
        .arg(zaehler);
}

// Anything but six parts that are all whole numbers gives the default state, which is not gueltig
// because groesse stays -1; "1 2 3" has three parts and fails at once.
Dateistand Dateistand::aus(const QString& text) {
    const QStringList teile = text.split(QLatin1Char(' '));
    if (teile.size() != 6) {
        return {};
    }
    qint64 werte[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        werte[i] = teile[i].toLongLong(&ok);
        if (!ok) {
            return {};
        }
    }
    return {werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]};
}

// Both the status and the header come from the same open descriptor, so they describe one file
// even if the path is renamed meanwhile. A missing path, a file that is not regular, or one
// shorter than 28 bytes gives a state that is not gueltig.
Dateistand f_dateistand(const QString& pfad) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    struct stat info {};
    unsigned char kopf[28] = {};
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                    ::pread(fd, kopf, sizeof kopf, 0) == static_cast<ssize_t>(sizeof kopf);
    ::close(fd);
    if (!ok) {
        return {};
    }
    // Bytes 24 to 27 of an SQLite header: the counter every committed change raises.
    const qint64 zaehler =
        (static_cast<qint64>(kopf[24]) << 24) | (kopf[25] << 16) | (kopf[26] << 8) | kopf[27];
    return {static_cast<qint64>(info.st_dev),  static_cast<qint64>(info.st_ino),
            static_cast<qint64>(info.st_size), nanosekunden(info.st_mtim),
            nanosekunden(info.st_ctim),        zaehler};
}

Sicherung::Sicherung(const QString& arbeitsordner) : m_ordner(arbeitsordner) {}

QString Sicherung::pfad() const {
    return QDir(m_ordner).filePath(QStringLiteral("sicherung.sss"));
}

QString Sicherung::standPfad() const {
    return QDir(m_ordner).filePath(QStringLiteral("sicherung.stand"));
}

QString Sicherung::vorratPfad() const {
    return QDir(m_ordner).filePath(QStringLiteral("sicherung.vorrat"));
}

QString Sicherung::altPfad() const {
    return QDir(m_ordner).filePath(QStringLiteral("sicherung.alt"));
}

// Without a note every state stays not gueltig and datenbank stays empty, so bekannt() is false
// and the next opening checks and copies.
Sicherung::Stand Sicherung::lesen() const {
    Stand s;
    QFile f(standPfad());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return s;
    }
    // One "name=value" per line; whatever else is in the file is not known.
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Keys that are not known are skipped, and a later line with the same key overrides an earlier
    // one.
    for (const QString& zeile : zeilen) {
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        const QString name = zeile.left(gleich);
        const QString wert = zeile.mid(gleich + 1);
        if (name == kDatenbank) {
            s.datenbank = wert;
        } else if (name == kDatei) {
            s.datei = Dateistand::aus(wert);
        } else if (name == kSicherung) {
            s.sicherung = Dateistand::aus(wert);
        } else if (name == kVorrat) {
            s.vorrat = Dateistand::aus(wert);
        }
    }
    return s;
}

// Only states that are gueltig are written; lesen() leaves the others at their default, so an
// absent line means the same as an unknown state.
void Sicherung::schreiben(const Stand& s) const {
    QByteArray text;
    text += (kDatenbank + QLatin1Char('=') + s.datenbank + QLatin1Char('\n')).toUtf8();
    for (const auto& [name, stand] :
         {std::pair{kDatei, s.datei}, {kSicherung, s.sicherung}, {kVorrat, s.vorrat}}) {
        if (stand.gueltig()) {
            text += (name + QLatin1Char('=') + stand.text() + QLatin1Char('\n')).toUtf8();
        }
    }
    try {
        f_dateiErsetzen(standPfad(), [&](const QString& temp) {
            QFile f(temp);
            // NewOnly makes the open fail when the temporary file already exists.
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                f.write(text) != text.size()) {
                throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                                 .arg(QDir::toNativeSeparators(standPfad())));
            }
        });
    } catch (const Fehler&) {
        // Without the note nothing is known: the next opening checks and copies. The backup
        // itself is in place.
        QFile::remove(standPfad());
    }
}

// The whole state has to match, change time and counter included; a missing file is never known,
// since its state is not gueltig.
bool Sicherung::bekannt(const QString& datenbank) const {
    const Dateistand jetzt = f_dateistand(datenbank);
    return jetzt.gueltig() && lesen().datei == jetzt;
}

void Sicherung::erneuern(const QString& datenbank) const {
    Stand s = lesen();
    if (s.sicherung.gueltig() && s.sicherung == f_dateistand(pfad())) {
        return;  // the backup is this very state already
    }
    // The prepared copy counts only while its own state is exactly the one noted, so a copy that
    // was touched since is not used.
    if (s.vorrat.gueltig() && s.vorrat == f_dateistand(vorratPfad())) {
        // The copy prepared at the last end replaces the backup in one step. The backup it
        // replaces stays linked as sicherung.alt until the end: freeing a large file's pages
        // takes milliseconds, which are better spent there than before the first task.
        QFile::remove(altPfad());
        ::link(QFile::encodeName(pfad()).constData(), QFile::encodeName(altPfad()).constData());
        if (std::rename(QFile::encodeName(vorratPfad()).constData(),
                        QFile::encodeName(pfad()).constData()) != 0) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht ersetzt werden: %2.")
                             .arg(QDir::toNativeSeparators(pfad()), f_systemfehler(errno)));
        }
        f_ordnerAufPlatte(m_ordner);
    } else {
        // There is no usable prepared copy, so the backup is copied from the database under a read
        // lock.
        Lesesperre sperre(datenbank);
        f_dateiKopieren(datenbank, pfad());
    }
    // s.datei keeps the state read from the note; the prepared copy is used up or stale, so vorrat
    // is cleared.
    s.datenbank = QFileInfo(datenbank).absoluteFilePath();
    s.sicherung = f_dateistand(pfad());
    s.vorrat = {};
    schreiben(s);
}

void Sicherung::sichern(const QString& datenbank) const {
    Stand s;
    {
        Lesesperre sperre(datenbank);
        f_dateiKopieren(datenbank, pfad());
        // The state is taken inside the lock, so it is the state that was copied.
        s.datei = f_dateistand(datenbank);
    }
    s.datenbank = QFileInfo(datenbank).absoluteFilePath();
    s.sicherung = f_dateistand(pfad());
    QFile::remove(vorratPfad());  // prepared from an older state
    schreiben(s);
}

void Sicherung::verlassen(const QString& datenbank) const {
    // This runs before the try, so the old backup goes even when the rest fails.
    QFile::remove(altPfad());
    try {
        const Stand bisher = lesen();
        const Dateistand jetzt = f_dateistand(datenbank);
        if (!jetzt.gueltig() || bisher.datei == jetzt) {
            return;  // gone, or left as it was found
        }
        Stand s;
        {
            Lesesperre sperre(datenbank);
            // Any finding of the quick check counts as damage; the catch below then forgets the
            // file, and it cannot become the next backup.
            if (!sperre.db().integritaet(Database::Pruefung::Schnell).isEmpty()) {
                throw Fehler(QStringLiteral("beschädigt"));
            }
            f_dateiKopieren(datenbank, vorratPfad());
            s.datei = f_dateistand(datenbank);
        }
        s.datenbank = QFileInfo(datenbank).absoluteFilePath();
        // sicherung is left not gueltig. At the next opening erneuern() therefore skips its first
        // test and renames this prepared copy over the backup, provided the database is found in
        // state s.datei.
        s.vorrat = f_dateistand(vorratPfad());
        schreiben(s);
    } catch (const Fehler&) {
        // Nothing about the file is known any more: the next opening checks and copies it.
        QFile::remove(standPfad());
        QFile::remove(vorratPfad());
    }
}
