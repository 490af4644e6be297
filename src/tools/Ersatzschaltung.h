#pragma once
// The equivalent-circuit window's decisions: the units of its seven entries, the decimals
// sample, and the calculation of Z, Y and the series and parallel equivalents of one of the
// 20 circuits.

#include <QString>
#include <array>

class Formelcompclass;

namespace Ersatzschaltung {

constexpr int kSchaltungen = 20;

// The seven entries in window order.
enum class Eingabe { R1 = 0, R2, C1, C2, L1, L2, F };
constexpr int kEingaben = 7;

struct Einheit {
    QString text;
    double faktor;
};
// Unit of an entry for its up-down value 1..5 (mOhm..GOhm, pF..F, pH..H, mHz..GHz); values
// outside are clamped.
Einheit einheit(Eingabe e, int wert);
// Up-down value of each entry at load: kOhm, µF, mH, kHz.
int starteinheit(Eingabe e);

// Labelstellen: "1", "1,1", ... "1,123456" for 0..6 decimals.
QString stellenbeispiel(int stellen);

// The picture beside an equivalent: a resistor alone, with a capacitor, with an inductor.
enum class Bild { Widerstand = 0, Kondensator = 1, Spule = 2 };

struct Ergebnis {
    bool ok = false;  // false: an entry is no number; nothing was computed
    QString zkart;
    QString zpol;  // followed by "°"; empty when Z is
    QString ykart;
    QString ypol;
    QString reihe;
    QString parallel;
    Bild reihebild = Bild::Widerstand;
    Bild parallelbild = Bild::Widerstand;
};

// f_rechnen: the SI values from the texts and unit values, then Z and Y of circuit
// `schaltung` with `b_nachkomma` decimals and the equivalents derived from Z and Y with six.
Ergebnis f_rechnen(Formelcompclass& o_formel, int schaltung,
                   const std::array<QString, kEingaben>& texte,
                   const std::array<int, kEingaben>& einheiten, int b_nachkomma);

}  // namespace Ersatzschaltung
