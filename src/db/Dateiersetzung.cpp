// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "db/Dateiersetzung.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>

#include "db/Fehler.h"

namespace {

QString nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

// Closes a descriptor when it goes out of scope.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Flushes a file or folder to the disk; false when that failed.
bool aufPlatte(const QString& pfad) {
    Deskriptor d{::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC)};
    return d.fd >= 0 && ::fsync(d.fd) == 0;
}

// The temporary files this process is writing now; any other one with its number is a
// leftover of an earlier process that had the same number.
std::mutex g_inArbeitSperre;
QSet<QString> g_inArbeit;

struct InArbeit {
    QString pfad;
    explicit InArbeit(QString p) : pfad(std::move(p)) {
        const std::lock_guard<std::mutex> sperre(g_inArbeitSperre);
        g_inArbeit.insert(pfad);
    }
    ~InArbeit() {
        const std::lock_guard<std::mutex> sperre(g_inArbeitSperre);
        g_inArbeit.remove(pfad);
    }
    InArbeit(const InArbeit&) = delete;
    InArbeit& operator=(const InArbeit&) = delete;
};

QString tempName(const QString& ziel) {
    static std::atomic<int> zaehler{0};
    const QFileInfo info(ziel);
    for (;;) {
        const QString name = info.dir().filePath(QStringLiteral(".%1.neu-%2-%3")
                                                     .arg(info.fileName())
                                                     .arg(::getpid())
                                                     .arg(zaehler.fetch_add(1)));
        if (!QFileInfo::exists(name)) {
            return name;
        }
    }
}

// ".NAME.neu-PID-N": the name of the file it was to replace and the writer's process number.
const QRegularExpression& restMuster() {
    static const QRegularExpression muster(QStringLiteral("^\\.(.+)\\.neu-(\\d{1,10})-\\d{1,10}$"));
    return muster;
}

// A temporary file whose writer no longer runs (or is this process, which is not writing it).
bool verlassen(const QString& pfad, qint64 pid) {
    if (pid == ::getpid()) {
        const std::lock_guard<std::mutex> sperre(g_inArbeitSperre);
        return !g_inArbeit.contains(pfad);
    }
    return pid <= 0 || pid > std::numeric_limits<pid_t>::max() ||
           (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Removes the leftovers in `ordner`; `name`: only those of this file, empty: of every file.
void resteEntfernen(const QString& ordner, const QString& name) {
    QDir dir(ordner);
    // The pattern keeps the listing short; the expression decides.
    const QStringList kandidaten =
        dir.entryList({QStringLiteral(".*.neu-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& k : kandidaten) {
        const QRegularExpressionMatch m = restMuster().match(k);
        if (!m.hasMatch() || (!name.isEmpty() && m.captured(1) != name)) {
            continue;
        }
        const QString pfad = dir.filePath(k);
        if (verlassen(pfad, m.captured(2).toLongLong())) {
            QFile::remove(pfad);
        }
    }
}

// The replacement keeps the mode of the file it replaces, and its owner where that is allowed
// (a file of another user stays theirs when the superuser writes it).
void rechteUebernehmen(const QString& ziel, const QString& temp) {
    struct stat alt {};
    if (::stat(QFile::encodeName(ziel).constData(), &alt) != 0) {
        return;  // a new file: the mode the user's umask gives
    }
    const QByteArray t = QFile::encodeName(temp);
    if (::chown(t.constData(), alt.st_uid, alt.st_gid) != 0) {
        // Only the superuser may give a file away; the group alone may still be allowed.
        [[maybe_unused]] const int r = ::chown(t.constData(), static_cast<uid_t>(-1), alt.st_gid);
    }
    if (::chmod(t.constData(), alt.st_mode & 07777) != 0) {
        throw Fehler(QStringLiteral("Die Zugriffsrechte der Datei %1 können nicht übernommen "
                                    "werden: %2.")
                         .arg(nativ(ziel), f_systemfehler(errno)));
    }
}

}  // namespace

QString f_systemfehler(int fehlernummer) {
    switch (fehlernummer) {
        case ENOENT:
            return QStringLiteral("Datei oder Ordner nicht gefunden");
        case EACCES:
        case EPERM:
            return QStringLiteral("keine Berechtigung");
        case EROFS:
            return QStringLiteral("der Datenträger ist schreibgeschützt");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("der Datenträger ist voll");
        case EISDIR:
            return QStringLiteral("das ist ein Ordner");
        case ENOTDIR:
            return QStringLiteral("ein Teil des Pfades ist kein Ordner");
        case EIO:
            return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
        default:
            return QString::fromLocal8Bit(std::strerror(fehlernummer));
    }
}

void f_resteEntfernen(const QString& ziel) {
    const QFileInfo info(ziel);
    resteEntfernen(info.absolutePath(), info.fileName());
}

void f_resteImOrdnerEntfernen(const QString& ordner) {
    resteEntfernen(ordner, QString());
}

void f_dateiErsetzen(const QString& ziel,
                     const std::function<void(const QString& temp)>& schreiben) {
    f_resteEntfernen(ziel);
    const InArbeit temp(tempName(ziel));
    try {
        schreiben(temp.pfad);
        rechteUebernehmen(ziel, temp.pfad);
        if (!aufPlatte(temp.pfad)) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2.")
                             .arg(nativ(ziel), f_systemfehler(errno)));
        }
        if (std::rename(QFile::encodeName(temp.pfad).constData(),
                        QFile::encodeName(ziel).constData()) != 0) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht ersetzt werden: %2.")
                             .arg(nativ(ziel), f_systemfehler(errno)));
        }
    } catch (...) {
        QFile::remove(temp.pfad);
        throw;
    }
    aufPlatte(QFileInfo(ziel).absolutePath());  // the rename itself reaches the disk
}

void f_dateienSchreiben(const QString& ordner,
                        const std::vector<std::pair<QString, QByteArray>>& dateien) {
    const QDir dir(ordner);
    for (const auto& [name, inhalt] : dateien) {
        const QString ziel = dir.filePath(name);
        const InArbeit arbeit(tempName(ziel));  // not a leftover for another thread
        const QString& temp = arbeit.pfad;
        try {
            Deskriptor d{::open(QFile::encodeName(temp).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
            if (d.fd < 0) {
                throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2.")
                                 .arg(nativ(ziel), f_systemfehler(errno)));
            }
            for (qsizetype geschrieben = 0; geschrieben < inhalt.size();) {
                const ssize_t w = ::write(d.fd, inhalt.constData() + geschrieben,
                                          static_cast<size_t>(inhalt.size() - geschrieben));
                if (w < 0) {
                    throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2.")
                                     .arg(nativ(ziel), f_systemfehler(errno)));
                }
                geschrieben += w;
            }
            if (std::rename(QFile::encodeName(temp).constData(),
                            QFile::encodeName(ziel).constData()) != 0) {
                throw Fehler(QStringLiteral("Die Datei %1 kann nicht ersetzt werden: %2.")
                                 .arg(nativ(ziel), f_systemfehler(errno)));
            }
        } catch (...) {
            QFile::remove(temp);
            throw;
        }
    }
    // One flush of the whole file system holds every file and every rename.
    Deskriptor d{::open(QFile::encodeName(dir.absolutePath()).constData(), O_RDONLY | O_CLOEXEC)};
    if (d.fd < 0 || ::syncfs(d.fd) != 0) {
        throw Fehler(QStringLiteral("Die Dateien in %1 können nicht geschrieben werden: %2.")
                         .arg(nativ(ordner), f_systemfehler(errno)));
    }
}

void f_ordnerAufPlatte(const QString& ordner) {
    aufPlatte(ordner);
}

void f_dateiKopieren(const QString& quelle, const QString& ziel) {
    f_dateiErsetzen(ziel, [&](const QString& temp) { f_kopieren(quelle, temp); });
}

void f_kopieren(const QString& quelle, const QString& neu) {
    {
        Deskriptor ein{::open(QFile::encodeName(quelle).constData(), O_RDONLY | O_CLOEXEC)};
        if (ein.fd < 0) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2.")
                             .arg(nativ(quelle), f_systemfehler(errno)));
        }
        struct stat info {};
        if (::fstat(ein.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            throw Fehler(QStringLiteral("%1 ist keine Datei.").arg(nativ(quelle)));
        }
        Deskriptor aus{::open(QFile::encodeName(neu).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
        const auto schreibfehler = [&] {
            return Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2.")
                              .arg(nativ(neu), f_systemfehler(errno)));
        };
        if (aus.fd < 0) {
            throw schreibfehler();
        }
        // The kernel copies (copy_file_range); plain reads and writes where it cannot.
        bool kernel = true;
        for (;;) {
            ssize_t n = 0;
            if (kernel) {
                n = ::copy_file_range(ein.fd, nullptr, aus.fd, nullptr, 1 << 30, 0);
                if (n < 0 &&
                    (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                    kernel = false;
                    continue;
                }
            } else {
                char puffer[1 << 16];
                n = ::read(ein.fd, puffer, sizeof puffer);
                for (ssize_t geschrieben = 0; n > 0 && geschrieben < n;) {
                    const ssize_t w =
                        ::write(aus.fd, puffer + geschrieben, static_cast<size_t>(n - geschrieben));
                    if (w < 0) {
                        throw schreibfehler();
                    }
                    geschrieben += w;
                }
            }
            if (n == 0) {
                break;
            }
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw schreibfehler();
            }
        }
    }
}
