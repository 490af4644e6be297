// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Moodleimport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "db/Aufgabenquelle.h"
#include "exchange/Bildablage.h"
#include "exchange/MoodleLeser.h"
#include "exchange/UnlesbareDatei.h"

namespace {

QJsonObject neueDatenbank() {
    QJsonObject q;
    q.insert(QStringLiteral("format"), QStringLiteral("elvaris-aufgaben 1"));
    q.insert(QStringLiteral("datenbanktyp"), 0);
    q.insert(QStringLiteral("letztenote"), 6);
    q.insert(QStringLiteral("zugang"), QStringLiteral("MO"));
    q.insert(QStringLiteral("grunddaten"),
             QJsonObject{{QStringLiteral("titel"), QStringLiteral("Aus Moodle übernommen")}});
    q.insert(QStringLiteral("themen"), QJsonArray());
    q.insert(QStringLiteral("einheiten"), f_standardEinheiten());
    q.insert(QStringLiteral("aufgaben"), QJsonArray());
    return q;
}

// Two passes over the file: first the categories (so that a full level of the topic tree can be
// folded before its slots are given away), then the questions one by one.
void abbilden(QIODevice& quelle, Moodleuebernahme& u) {
    for (const QString& pfad : MoodleLeser::kategorien(quelle)) {
        u.kategorieVormerken(pfad);
    }
    quelle.seek(0);
    MoodleLeser::lesen(quelle, [&](MoodleFrage& f) { u.frage(f); });
}

}  // namespace

QJsonArray f_standardEinheiten() {
    return QJsonArray{
        QStringLiteral("V=1;mV=1000;kV=0,001;µV=1000000"),
        QStringLiteral("A=1;mA=1000;µA=1000000;kA=0,001"),
        QStringLiteral("Ohm=1;mOhm=1000;kOhm=0,001;MOhm=0,000001"),
        QStringLiteral("W=1;mW=1000;kW=0,001;MW=0,000001"),
        QStringLiteral("F=1;mF=1000;µF=1000000;nF=1000000000;pF=1000000000000"),
        QStringLiteral("H=1;mH=1000;µH=1000000"),
        QStringLiteral("Hz=1;kHz=0,001;MHz=0,000001"),
        QStringLiteral("s=1;ms=1000;µs=1000000;min=0,0166666666666667"),
        QStringLiteral("J=1;kJ=0,001;Ws=1;kWh=0,000000277777777777778;Wh=0,000277777777777778"),
        QStringLiteral("C=1;mC=1000;µC=1000000;As=1"),
        QStringLiteral("S=1;mS=1000;µS=1000000"),
        QStringLiteral("K=*0;°C=*273,15"),
    };
}

Moodlebericht f_moodleImport(const QString& quelle, const QString& ziel,
                             const QString& bilderordner) {
    QFile datei(quelle);
    // Only ordinary files: a device or a pipe would never end.
    if (!QFileInfo(quelle).isFile() || !datei.open(QIODevice::ReadOnly)) {
        throw UnlesbareDatei(QStringLiteral("Die Datei %1 kann nicht gelesen werden.")
                                 .arg(QDir::toNativeSeparators(quelle)));
    }
    const QJsonObject basis = QFileInfo::exists(ziel) ? f_datenbankAuslesen(ziel) : neueDatenbank();
    Moodlebericht bericht;
    Bildablage ablage(bilderordner);
    Moodleuebernahme u(basis, ablage, bericht);
    try {
        abbilden(datei, u);
    } catch (const UnlesbareDatei& e) {
        throw UnlesbareDatei(QDir::toNativeSeparators(quelle) + QStringLiteral(", ") + e.text());
    }
    if (bericht.anzahlUebernommen() == 0) {
        return bericht;
    }
    ablage.schreiben();
    f_datenbankBauen(u.ergebnis(), ziel);
    return bericht;
}

QJsonObject f_moodleAbbilden(const QByteArray& xml, Moodlebericht& bericht) {
    QBuffer puffer;
    puffer.setData(xml);
    puffer.open(QIODevice::ReadOnly);
    // A folder that does not exist: no name is ever taken from this machine.
    Bildablage ablage(QString{});
    Moodleuebernahme u(neueDatenbank(), ablage, bericht);
    abbilden(puffer, u);
    return u.ergebnis();
}
