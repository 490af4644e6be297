#include "exam/Aufgabenuhr.h"

#include <algorithm>

void Aufgabenuhr::laden(int zeit) {
    i_restsekunden = zeit > 0 ? zeit : kVorgabe;
}

bool Aufgabenuhr::sekunde(int zeit) {
    if (i_restsekunden == 0) {
        laden(zeit);
    }
    const bool vorbei = i_restsekunden == 1;
    --i_restsekunden;
    return vorbei;
}

QString Aufgabenuhr::text() const {
    return QStringLiteral("Für diese Aufgabe noch: ") +
           QString::number(std::max(0, i_restsekunden) / 60) + QStringLiteral(" min");
}
