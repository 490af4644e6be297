/*
 * Loads a picture, retrying the same base name with ".png", then ".svg", when the original format
 * does not load.
 */
#include "media/Bilddatei.h"

#include "media/MediaPfad.h"

QImage Bilddatei::laden(const QString& pfad) {
    QImage bild(pfad);
    if (bild.isNull()) {
        for (const char* endung : {".png", ".svg"}) {
            if (bild.load(MediaPfad::mitEndung(pfad, QString::fromLatin1(endung)))) {
                break;
            }
        }
    }
    return bild;
}
