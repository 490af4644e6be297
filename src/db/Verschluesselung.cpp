#include "db/Verschluesselung.h"

#include <cmath>

#include "formula/Codeseite.h"

namespace {

// A character outside the code page is scrambled as "?", the character Windows stores for it.
template <typename Schluessel>
QString verwuerfeln(const QString& text, Schluessel schluessel) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int k = schluessel(static_cast<double>(i + 1));
        const unsigned char code = f_ansicode(text[i]).value_or('?');
        ergebnis.append(f_ansizeichen(static_cast<unsigned char>(code ^ k)));
    }
    return ergebnis;
}

int datenSchluessel(double i) {
    return static_cast<int>(std::floor(std::sin(i) * 10.0)) + 25;
}

int logSchluessel(double i) {
    return static_cast<int>(std::floor(std::sin(i) * 2.0)) + 3;
}

}  // namespace

QString f_verschluesseln(const QString& text) {
    return verwuerfeln(text, datenSchluessel);
}

QString f_entschluesseln(const QString& text) {
    return verwuerfeln(text, datenSchluessel);
}

QString f_logverschluesseln(const QString& text) {
    return verwuerfeln(text, logSchluessel);
}
