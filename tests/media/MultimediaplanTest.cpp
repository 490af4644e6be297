#include <gtest/gtest.h>

#include "media/Multimediaplan.h"
#include "tasks/Aufgabenzeile.h"

TEST(Multimediaplan, AktivUndSichtbar) {
    Aufgabenzeile z;
    z.bild[0] = "a.png";
    z.wave = "ton.wav";
    z.hypertextpfad = "https://example.invalid";
    z.schluessel = "000100001";
    auto p = f_multimediaplan(z, true);
    EXPECT_TRUE(p.aktiv[0]);
    EXPECT_FALSE(p.aktiv[1]);
    EXPECT_TRUE(p.aktiv[3]);
    EXPECT_TRUE(p.aktiv[10]);
    EXPECT_FALSE(p.aktivSetzen[9]);  // "Notiz" is not touched
    EXPECT_FALSE(p.aktivSetzen[11]);
    EXPECT_TRUE(p.bildDruckenAktiv);
    EXPECT_FALSE(p.sichtbar[3]);  // "1" at position 4 hides "Ton"
    EXPECT_TRUE(p.sichtbar[0]);
    EXPECT_FALSE(p.sichtbar[10]);    // position 9 hides "URL"
    p = f_multimediaplan(z, false);  // answered: visibility stays
    EXPECT_FALSE(p.sichtbarSetzen[3]);
}
