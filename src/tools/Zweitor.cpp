// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Zweitor.h"

#include "formula/Formelcompclass.h"
#include "tools/KomplexAnzeige.h"
#include "tools/Werkzeugeingabe.h"

namespace Zweitor {

namespace {
const QString kU = QStringLiteral("U   /V  =");
const QString kI = QStringLiteral("I     /A  =");
const QString kIPlus = QStringLiteral("I     /A +");
const QString kUPlus = QStringLiteral("U   /V  +");
const QString kIEnde = QStringLiteral("I     /A");
const QString kUEnde = QStringLiteral("U   /V");
const QString k1 = QStringLiteral("1");
const QString k2 = QStringLiteral("2");
const char* const kIndizes[] = {"11", "12", "21", "22"};

using Methode = QString (Formelcompclass::*)(const QString&);
}  // namespace

QString buchstabe(Parameter p) {
    static const char* const kBuchstaben[] = {"Z", "Y", "A", "H"};
    return QString::fromLatin1(kBuchstaben[static_cast<int>(p) & 3]);
}

std::array<Gleichungsteil, 6> gleichung(Parameter p) {
    switch (p) {
        case Parameter::Z:
            return {{{kU, k1}, {kIPlus, k1}, {kIEnde, k2}, {kU, k2}, {kIPlus, k1}, {kIEnde, k2}}};
        case Parameter::Y:
            return {{{kI, k1}, {kUPlus, k1}, {kUEnde, k2}, {kI, k2}, {kUPlus, k1}, {kUEnde, k2}}};
        case Parameter::A:
            return {{{kU, k1}, {kUPlus, k2}, {kIEnde, k2}, {kI, k1}, {kUPlus, k2}, {kIEnde, k2}}};
        case Parameter::H:
            break;
    }
    return {{{kU, k1}, {kIPlus, k1}, {kUEnde, k2}, {kI, k2}, {kIPlus, k1}, {kUEnde, k2}}};
}

Ergebnis umrechnen(Formelcompclass& o_formel, const std::array<QString, 4>& eingaben, Parameter von,
                   Parameter nach, int b_nachkomma) {
    // Indexed by b_umrechnung = 4 * output set + input set; null: the same set.
    static const Methode kMethoden[16] = {nullptr,
                                          &Formelcompclass::f_ZausY,
                                          &Formelcompclass::f_ZausA,
                                          &Formelcompclass::f_ZausH,
                                          &Formelcompclass::f_YausZ,
                                          nullptr,
                                          &Formelcompclass::f_YausA,
                                          &Formelcompclass::f_YausH,
                                          &Formelcompclass::f_AausZ,
                                          &Formelcompclass::f_AausY,
                                          nullptr,
                                          &Formelcompclass::f_AausH,
                                          &Formelcompclass::f_HausZ,
                                          &Formelcompclass::f_HausY,
                                          &Formelcompclass::f_HausA,
                                          nullptr};
    Ergebnis e;
    QStringList texte;
    QStringList namen;
    for (std::size_t i = 0; i < eingaben.size(); ++i) {
        texte << eingaben[i];
        namen << buchstabe(von) + QString::fromLatin1(kIndizes[i]);
    }
    e.fehler = Werkzeugeingabe::leermeldung(Werkzeugeingabe::leereFelder(texte, namen));
    if (!e.fehler.isEmpty()) {
        return e;
    }
    o_formel.f_setzen(false);
    QStringList elemente;
    for (const QString& t : texte) {
        elemente << o_formel.f_komplexzerleger(Werkzeugeingabe::komplex(t));
    }
    const QString matrix = elemente.join(QLatin1Char('/'));
    const int b_umrechnung = 4 * (static_cast<int>(nach) & 3) + (static_cast<int>(von) & 3);
    const Methode m = kMethoden[b_umrechnung];
    const QString ergebnis = m != nullptr ? (o_formel.*m)(matrix) : o_formel.f_einsZueins(matrix);
    if (o_formel.bo_generalfehler) {
        e.fehler = o_formel.s_generalfehler;
        return e;
    }
    const QStringList teile = ergebnis.split(QLatin1Char('/'));
    for (int i = 0; i < 4; ++i) {
        // A missing part of the reply gives an empty string and so an empty display.
        e.anzeige[static_cast<std::size_t>(i)] = f_KomplexAnzeige(teile.value(i), b_nachkomma);
    }
    e.ok = true;
    return e;
}

}  // namespace Zweitor
