#include "db/Dateiersetzung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

void f_dateiErsetzen(const QString& ziel,
                     const std::function<void(const QString& temp)>& schreiben) {
    const QString temp = tempName(ziel);
    try {
        schreiben(temp);
        if (!aufPlatte(temp)) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2.")
                             .arg(nativ(ziel), f_systemfehler(errno)));
        }
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(ziel).constData()) !=
            0) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht ersetzt werden: %2.")
                             .arg(nativ(ziel), f_systemfehler(errno)));
        }
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    aufPlatte(QFileInfo(ziel).absolutePath());  // the rename itself reaches the disk
}

void f_dateienSchreiben(const QString& ordner,
                        const std::vector<std::pair<QString, QByteArray>>& dateien) {
    const QDir dir(ordner);
    for (const auto& [name, inhalt] : dateien) {
        const QString ziel = dir.filePath(name);
        const QString temp = tempName(ziel);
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
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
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
