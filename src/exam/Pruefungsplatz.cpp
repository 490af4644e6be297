// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/Pruefungsplatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <csignal>

#include "db/Database.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "exam/Freigabe.h"

namespace {

QString nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

// A result file as it is on disk, if it is one of this release.
struct Vorhanden {
    QString pfad;
    Ergebnisstand stand;
};

// This returns nullopt when no file exists. An existing file opens shared and read-only; one that
// cannot be read, has no result state, or belongs to another release throws with a message for the
// teacher.
std::optional<Vorhanden> vorhanden(const QString& pfad, const QString& freigabe) {
    if (!QFileInfo::exists(pfad)) {
        return std::nullopt;
    }
    std::optional<Ergebnisstand> e;
    try {
        auto db = Database::oeffnen(pfad, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
        e = f_ergebnisstandLesen(*db);
    } catch (const Fehler& f) {
        throw Fehler(QStringLiteral("Die Ergebnisdatei %1 ist beschädigt; bitte melden Sie das "
                                    "der Lehrkraft.\n%2")
                         .arg(nativ(pfad), f.text()));
    }
    if (!e || e->freigabe != freigabe) {
        throw Fehler(QStringLiteral("Die Ergebnisdatei %1 gehört nicht zu dieser Prüfung; bitte "
                                    "melden Sie das der Lehrkraft.")
                         .arg(nativ(pfad)));
    }
    return Vorhanden{pfad, *e};
}

// Signal 0 only probes whether the process exists. An id of 0 or below is refused, because kill
// would then address a process group or every process.
bool prozessLebt(qint64 prozess) {
    return prozess > 0 && ::kill(static_cast<pid_t>(prozess), 0) == 0;
}

QString laufname(Fenster f) {
    return f == Fenster::Schwer ? QStringLiteral("den schweren Prüfungslauf")
                                : QStringLiteral("den normalen Prüfungslauf");
}

}  // namespace

// The database lives in its own block, so it is closed before the check throws or the data is
// returned.
Pruefungsdaten f_freigabeLesen(const QString& datei) {
    std::optional<Pruefungsdaten> d;
    {
        auto db = Database::oeffnen(datei, Database::Zugriff::Gemeinsam, Database::Modus::NurLesen);
        d = f_pruefungsdatenLesen(*db);
    }
    if (!d || !d->freigegeben()) {
        throw Fehler(
            QStringLiteral("Die Datei %1 ist keine freigegebene Prüfung.").arg(nativ(datei)));
    }
    return *d;
}

// The order of steps is fixed: the release is read and checked, the candidate and run type are
// checked, the result folder is tested, the room's and the local copies are compared, then the
// chosen state is written to the local copy and published to the room.
Pruefungsplatz f_platzBeginnen(const QString& freigegeben, const Pruefling& p, Fenster laufart,
                               const QString& s_startpfad, const QString& rechner, qint64 prozess,
                               const QDateTime& jetzt) {
    Pruefungsplatz platz;
    platz.freigegeben = QFileInfo(freigegeben).absoluteFilePath();
    platz.daten = f_freigabeLesen(freigegeben);
    if (p.name.trimmed().isEmpty() || p.vorname.trimmed().isEmpty()) {
        throw Fehler(QStringLiteral("Bitte Name und Vorname eintragen."));
    }
    if ((laufart == Fenster::Schwer && !platz.daten.schwerErlaubt) ||
        (laufart != Fenster::Schwer && !platz.daten.normalErlaubt)) {
        throw Fehler(
            QStringLiteral("Für diese Prüfung ist %1 nicht vorgesehen.").arg(laufname(laufart)));
    }
    const QString ergebnisse = f_ergebnisordner(QFileInfo(platz.freigegeben).absolutePath());
    f_ordnerBeschreibbar(ergebnisse);
    const QString datei = f_ergebnisdateiname(p);
    platz.ergebnis = QDir(ergebnisse).filePath(datei);
    const QString lokalOrdner = QDir(s_startpfad).filePath(QStringLiteral("Pruefungsraum"));
    if (!QDir().mkpath(lokalOrdner)) {
        throw Fehler(
            QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(nativ(lokalOrdner)));
    }
    // The local name is prefixed with the release id, so the same candidate in two exams gets two
    // local files.
    platz.lokal = QDir(lokalOrdner).filePath(platz.daten.freigabe + QLatin1Char('_') + datei);

    // A damaged file in the room aborts the start with its message, while a damaged local copy is
    // dropped.
    std::optional<Vorhanden> imRaum = vorhanden(platz.ergebnis, platz.daten.freigabe);
    std::optional<Vorhanden> hier;
    try {
        hier = vorhanden(platz.lokal, platz.daten.freigabe);
    } catch (const Fehler&) {
        hier.reset();  // a broken copy of our own is replaced by the room's
    }
    // The copy with the later heartbeat wins; on an equal heartbeat the larger `sekunden` wins.
    // The room's copy is checked first and only a strictly greater value replaces it, so on a full
    // tie the room's copy is used.
    const Vorhanden* neuer = nullptr;
    for (std::optional<Vorhanden>* k : {&imRaum, &hier}) {
        if (*k && (neuer == nullptr || (*k)->stand.lebenszeichen > neuer->stand.lebenszeichen ||
                   ((*k)->stand.lebenszeichen == neuer->stand.lebenszeichen &&
                    (*k)->stand.sekunden > neuer->stand.sekunden))) {
            neuer = &**k;
        }
    }
    if (neuer != nullptr) {
        const Ergebnisstand& e = neuer->stand;
        if (e.status == Ergebnisstand::Status::Abgegeben) {
            throw Fehler(QStringLiteral("%1 hat diese Prüfung bereits abgegeben; sie lässt sich "
                                        "nicht noch einmal beginnen.")
                             .arg(f_prueflingText(e.pruefling)));
        }
        // A heartbeat counts as fresh when it is less than kLebenszeichenSekunden old; an invalid
        // one is never fresh.
        const bool frisch =
            e.lebenszeichen.isValid() && e.lebenszeichen.secsTo(jetzt) < kLebenszeichenSekunden;
        const bool andererPlatz = e.rechner != rechner;
        // A running file is refused only while its heartbeat is fresh and it was written on
        // another computer, or on this one by a different process that still exists. A stale
        // heartbeat or a dead process lets the run be continued.
        if (e.status == Ergebnisstand::Status::Laeuft && frisch &&
            (andererPlatz || (e.prozess != prozess && prozessLebt(e.prozess)))) {
            throw Fehler(QStringLiteral("Unter dem Namen %1 schreibt gerade ein anderer Platz "
                                        "(%2). Bitte melden Sie sich bei der Lehrkraft.")
                             .arg(f_prueflingText(e.pruefling), e.rechner));
        }
        if (e.version != platz.daten.version) {
            throw Fehler(QStringLiteral("%1 hat bereits Version %2 dieser Prüfung begonnen.")
                             .arg(f_prueflingText(e.pruefling), e.version));
        }
        if (e.laufart != laufart) {
            throw Fehler(
                QStringLiteral("%1 hat %2 begonnen; er wird fortgesetzt, nicht gewechselt.")
                    .arg(f_prueflingText(e.pruefling), laufname(e.laufart)));
        }
        // The newer copy is copied over the local one unless it already is the local one.
        if (neuer->pfad != platz.lokal) {
            f_dateiKopieren(neuer->pfad, platz.lokal);
        }
        platz.stand = e;
        platz.fortgesetzt = true;
    } else {
        // For a new run, any old local file is removed and the released exam is copied fresh; the
        // state gets the release, version, candidate and run type.
        QFile::remove(platz.lokal);
        f_kopieren(platz.freigegeben, platz.lokal);
        platz.stand.freigabe = platz.daten.freigabe;
        platz.stand.version = platz.daten.version;
        platz.stand.pruefling = p;
        platz.stand.laufart = laufart;
    }
    // On both paths the state now records a running exam on this computer, in this process, as of
    // `jetzt`.
    platz.stand.status = Ergebnisstand::Status::Laeuft;
    platz.stand.rechner = rechner;
    platz.stand.prozess = prozess;
    platz.stand.lebenszeichen = jetzt;
    {
        // The database is closed at the end of its block, before the local file is copied into the
        // room.
        auto db = Database::oeffnen(platz.lokal);
        f_ergebnisstandSchreiben(*db, platz.stand);
    }
    if (!f_platzVeroeffentlichen(platz)) {
        throw Fehler(QStringLiteral("Die Ergebnisdatei %1 kann nicht geschrieben werden.")
                         .arg(nativ(platz.ergebnis)));
    }
    return platz;
}

// The local file is copied over the room's result file. A Fehler is turned into false, so the
// caller decides whether that aborts.
bool f_platzVeroeffentlichen(const Pruefungsplatz& platz) {
    try {
        f_dateiKopieren(platz.lokal, platz.ergebnis);
        return true;
    } catch (const Fehler&) {
        return false;
    }
}

// A missing or unreadable file gives an empty list. Each line is `name;vorname;x`, and the third
// field goes into the fourth member of Pruefling. A first line whose first field is "Name" in any
// case is skipped as a header. Blank lines and rows without a name are dropped.
QList<Pruefling> f_klassenliste(const QString& raum) {
    QFile f(QDir(raum).filePath(QStringLiteral("klasse.csv")));
    QList<Pruefling> liste;
    if (!f.open(QIODevice::ReadOnly)) {
        return liste;
    }
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen[i].trimmed();
        if (zeile.isEmpty()) {
            continue;
        }
        const QStringList t = zeile.split(QLatin1Char(';'));
        if (i == 0 &&
            t.value(0).trimmed().compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        Pruefling p{t.value(0).trimmed(), t.value(1).trimmed(), QString(), t.value(2).trimmed()};
        if (!p.name.isEmpty()) {
            liste << p;
        }
    }
    return liste;
}
