#include "tasks/Antwortboxen.h"

#include "tasks/Aufgabenzeile.h"

QString f_antwortmerkerText(const Aufgabenzeile& z, const Antwortboxen& b) {
    QString m;
    switch (z.grundtyp) {
        case Grundtyp::MultipleChoice:
            for (int i = 0; i < 5; ++i) {
                m += QString::number(z.marks[i]) + QLatin1Char(';');
            }
            return m;
        case Grundtyp::Kurzantwort:
        case Grundtyp::Formel:
            for (int i = 0; i < 5; ++i) {
                m += b.texte[i] + QLatin1Char(';');
            }
            return m;
        case Grundtyp::Rechnen:
            for (int i = 0; i < 5; ++i) {
                m += b.werte[i] + QStringLiteral(";;") + b.texte[i] + QLatin1Char(';');
            }
            return m;
        case Grundtyp::FreieAntwort:
            return b.frei;
        default:
            return {};
    }
}
