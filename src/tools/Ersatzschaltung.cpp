#include "tools/Ersatzschaltung.h"

#include <algorithm>

#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"

namespace Ersatzschaltung {

namespace {

Bild bildVon(const QString& text) {
    if (text.endsWith(QLatin1Char('H'))) {
        return Bild::Spule;
    }
    if (text.endsWith(QLatin1Char('F'))) {
        return Bild::Kondensator;
    }
    return Bild::Widerstand;
}

QString polar(const QString& text) {
    return text.isEmpty() ? QString() : text + QStringLiteral("°");
}

}  // namespace

Einheit einheit(Eingabe e, int wert) {
    static const double kFaktoren[] = {1e-3, 1.0, 1e3, 1e6, 1e9};
    static const double kKlein[] = {1e-12, 1e-9, 1e-6, 1e-3, 1.0};
    static const char* const kR[] = {"mOhm", "Ohm", "kOhm", "MOhm", "GOhm"};
    static const char* const kC[] = {"pF", "nF", "µF", "mF", "F"};
    static const char* const kL[] = {"pH", "nH", "µH", "mH", "H"};
    static const char* const kF[] = {"mHz", "Hz", "kHz", "MHz", "GHz"};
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
    return {QString::fromUtf8(kF[i]), kFaktoren[i]};
}

int starteinheit(Eingabe e) {
    return e == Eingabe::L1 || e == Eingabe::L2 ? 4 : 3;
}

QString stellenbeispiel(int stellen) {
    static const char* const kBeispiele[] = {"1",      "1,1",     "1,12",    "1,123",
                                             "1,1234", "1,12345", "1,123456"};
    return QString::fromLatin1(kBeispiele[std::clamp(stellen, 0, 6)]);
}

Ergebnis f_rechnen(Formelcompclass& o_formel, int schaltung,
                   const std::array<QString, kEingaben>& texte,
                   const std::array<int, kEingaben>& einheiten, int b_nachkomma) {
    o_formel.f_setzen(false);
    Ergebnis e;
    std::array<double, kEingaben> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        double x = 0.0;
        if (!f_strengLesen(texte[i], x)) {
            return e;
        }
        w[i] = x * einheit(static_cast<Eingabe>(i), einheiten[i]).faktor;
    }
    const double f = w[static_cast<std::size_t>(Eingabe::F)];
    const auto nw = [&](bool kartesisch, bool inv, int stellen) {
        return o_formel.f_RLCNW(schaltung, w[0], w[1], w[2], w[3], w[4], w[5], f, kartesisch, inv,
                                stellen);
    };
    e.ok = true;
    e.zkart = nw(true, false, b_nachkomma);
    e.zpol = polar(nw(false, false, b_nachkomma));
    e.ykart = nw(true, true, b_nachkomma);
    e.ypol = polar(nw(false, true, b_nachkomma));
    const QString r = QStringLiteral("R");
    e.reihe = o_formel.f_RCLPBest(nw(true, false, 6), f, false, r, b_nachkomma);
    e.reihebild = bildVon(e.reihe);
    e.parallel = o_formel.f_RCLPBest(nw(true, true, 6), f, true, r, b_nachkomma);
    e.parallelbild = bildVon(e.parallel);
    return e;
}

}  // namespace Ersatzschaltung
