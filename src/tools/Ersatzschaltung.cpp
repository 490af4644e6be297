// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tools/Ersatzschaltung.h"

#include <algorithm>
#include <complex>

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"
#include "tools/Werkzeuganzeige.h"

namespace Ersatzschaltung {

Einheit einheit(Eingabe e, int wert) {
    // Resistances and frequency share the factors 1e-3..1e9, while capacitances and inductances
    // use 1e-12..1; for example C1 at up-down 3 gives "µF" and 1e-6.
    static const double kFaktoren[] = {1e-3, 1.0, 1e3, 1e6, 1e9};
    static const double kKlein[] = {1e-12, 1e-9, 1e-6, 1e-3, 1.0};
    static const char* const kR[] = {"mOhm", "Ohm", "kOhm", "MOhm", "GOhm"};
    static const char* const kC[] = {"pF", "nF", "µF", "mF", "F"};
    static const char* const kL[] = {"pH", "nH", "µH", "mH", "H"};
    static const char* const kF[] = {"mHz", "Hz", "kHz", "MHz", "GHz"};
    // Clamping keeps every up-down value inside the five-entry tables: 0 acts as 1 and 9 as 5.
    const std::size_t i = static_cast<std::size_t>(std::clamp(wert, 1, 5) - 1);
    switch (e) {
        case Eingabe::R1:
        case Eingabe::R2:
            return {QString::fromUtf8(kR[i]), kFaktoren[i]};
        case Eingabe::C1:
        case Eingabe::C2:
            return {QString::fromUtf8(kC[i]), kKlein[i]};
        case Eingabe::L1:
        case Eingabe::L2:
            return {QString::fromUtf8(kL[i]), kKlein[i]};
        case Eingabe::F:
            break;
    }
    // Eingabe::F falls out of the switch and reaches this return with the frequency units.
    return {QString::fromUtf8(kF[i]), kFaktoren[i]};
}

int starteinheit(Eingabe e) {
    // Up-down value 4 is mH for the inductors, and 3 is kOhm, µF or kHz for the other entries.
    return e == Eingabe::L1 || e == Eingabe::L2 ? 4 : 3;
}

QString stellenbeispiel(int stellen) {
    static const char* const kBeispiele[] = {"1",      "1,1",     "1,12",    "1,123",
                                             "1,1234", "1,12345", "1,123456"};
    // Clamping means a decimals count below 0 shows "1" and one above 6 shows "1,123456".
    return QString::fromLatin1(kBeispiele[std::clamp(stellen, 0, 6)]);
}

QStringList nichtNull(int schaltung) {
    // Which parts each circuit 1..20 uses, in window order R1 R2 C1 C2 L1 L2.
    static const char* const kTeile[] = {
        "R1",   "L1",   "C1",   "C1C2", "C1C2", "R1R2",   "R1R2",   "L1L2",   "L1L2",   "C1L1",
        "C1L1", "R1C1", "R1C1", "R1L1", "R1L1", "R1C1L1", "R1C1L1", "R1C1L1", "R1C1L1", "R1C1L1"};
    // An unknown circuit number requires nothing, so f_rechnen finds no forbidden zero for it.
    if (schaltung < 1 || schaltung > kSchaltungen) {
        return {};
    }
    const QString teile = QString::fromLatin1(kTeile[schaltung - 1]);
    QStringList namen;
    // Walking the fixed list rather than the table string gives the window order; contains() on
    // the table string tests each two-letter name, as in "R1C1L1" containing "L1".
    for (const char* teil : {"R1", "R2", "C1", "C2", "L1", "L2"}) {
        const QString t = QString::fromLatin1(teil);
        const bool zweites = t == QLatin1String("R2") || t == QLatin1String("L2");
        // R2 and L2 only where a zero shorts the parallel circuit.
        if (teile.contains(t) && (!zweites || schaltung == 6 || schaltung == 8)) {
            namen << t;
        }
    }
    // Only circuits with a capacitor or an inductor depend on frequency, so pure resistor circuits
    // accept f = 0.
    if (teile.contains(QLatin1Char('C')) || teile.contains(QLatin1Char('L'))) {
        namen << QStringLiteral("f");
    }
    return namen;
}

Ergebnis f_rechnen(Formelcompclass& o_formel, int schaltung,
                   const std::array<QString, kEingaben>& texte,
                   const std::array<int, kEingaben>& einheiten, int b_nachkomma) {
    using namespace Werkzeuganzeige;
    o_formel.f_setzen(false);
    Ergebnis e;
    std::array<double, kEingaben> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        double x = 0.0;
        // All seven texts must read as numbers, even those of parts the circuit does not use; this
        // is the only refusal that sets `eingabefehler`.
        if (!f_strengLesen(texte[i], x)) {
            e.fehler = QStringLiteral("Ungültige Eingabe");
            e.eingabefehler = true;
            return e;
        }
        // The SI value is the number times the unit factor: 4,7 with C1 at up-down 3 becomes
        // 4,7e-6 F.
        w[i] = x * einheit(static_cast<Eingabe>(i), einheiten[i]).faktor;
    }
    static const char* const kNamen[] = {"R1", "R2", "C1", "C2", "L1", "L2", "f"};
    QStringList null;
    // Collects, in nichtNull's order, every required part whose SI value is exactly 0.
    for (const QString& teil : nichtNull(schaltung)) {
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (teil == QLatin1String(kNamen[i]) && w[i] == 0.0) {
                null << teil;
            }
        }
    }
    if (!null.isEmpty()) {
        // One part gives "darf R1 nicht 0 sein"; several join all but the last with ", " and add
        // the last after "und", as in "R1, C1 und f".
        e.fehler =
            null.size() == 1
                ? QStringLiteral("In Schaltung %1 darf %2 nicht 0 sein.")
                      .arg(schaltung)
                      .arg(null[0])
                : QStringLiteral("In Schaltung %1 dürfen %2 und %3 nicht 0 sein.")
                      .arg(schaltung)
                      .arg(null.mid(0, null.size() - 1).join(QStringLiteral(", ")), null.back());
        return e;
    }
    const double f = w[static_cast<std::size_t>(Eingabe::F)];
    const auto zwert =
        Formelcompclass::f_RLCNWwert(schaltung, w[0], w[1], w[2], w[3], w[4], w[5], f);
    if (!zwert || *zwert == 0.0) {
        // A circuit exactly in resonance: the impedance is 0 or has no finite value.
        e.fehler = QStringLiteral(
                       "Bei diesen Werten hat Schaltung %1 keine endliche "
                       "Impedanz und Admittanz (Resonanz).")
                       .arg(schaltung);
        return e;
    }
    // Y is the reciprocal of Z, formed only after a missing or zero Z has been refused.
    const std::complex<double> ywert = 1.0 / *zwert;
    const Komplex z = entrauscht({zwert->real(), zwert->imag()});
    const Komplex y = entrauscht({ywert.real(), ywert.imag()});
    const QString ohm = QStringLiteral("Ohm");
    const QString siemens = QStringLiteral("S");
    e.ok = true;
    e.zkart = kartesisch(z, ohm, b_nachkomma);
    e.zpol = polar(z, ohm, b_nachkomma);
    e.ykart = kartesisch(y, siemens, b_nachkomma);
    e.ypol = polar(y, siemens, b_nachkomma);

    // Series: R and the reactance of Z; parallel: 1/G and the susceptance of Y. A pure
    // reactance has no parallel resistance; as ever it is taken as 1/(1E-11 S).
    constexpr double kZweiPi = 6.2831854;
    // In series, a positive reactance is an inductor, L = X/(2πf), and a negative one a capacitor,
    // C = -1/(X·2πf). In parallel the susceptance reverses this: B > 0 gives C = B/(2πf). For
    // example, X = -159,15 Ohm at 1 kHz gives about 1 µF.
    const auto ersatz = [&](double r, double x, bool parallel, Bild& bild) {
        QString text = mitEinheit(r, ohm, b_nachkomma);
        bild = Bild::Widerstand;
        if (x != 0.0) {
            const bool spule = (x > 0.0) != parallel;
            const double wert = x > 0.0 ? x / (kZweiPi * f) : -1.0 / (x * kZweiPi * f);
            text +=
                QStringLiteral(" , ") +
                mitEinheit(wert, spule ? QStringLiteral("H") : QStringLiteral("F"), b_nachkomma);
            bild = spule ? Bild::Spule : Bild::Kondensator;
        }
        return text;
    };
    e.reihe = ersatz(z.re, z.im, false, e.reihebild);
    // The series equivalent takes R and X from Z; the parallel one takes 1/G and B from Y.
    e.parallel = ersatz(1.0 / (y.re == 0.0 ? 1e-11 : y.re), y.im, true, e.parallelbild);
    return e;
}

}  // namespace Ersatzschaltung
