#include <gtest/gtest.h>

#include "tasks/Werteingabe.h"

namespace {
const QStringList kEinheiten = {"V=1;mV=1000;kV=0,001", "A=1;mA=1000", "K=*0;°C=*273,15", ""};
}  // namespace

TEST(Werteingabe, Tastenfilter) {
    struct Fall {
        const char* tasten;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"3++", "3+"}, {"3+-", "3+-"}, {"1.5.", "1,5"}, {"1.5+i2.5", "1,5+i2,5"}, {"2jJ", "2i"},
        {"2e", "2E"},  {"+x+", "++"},  {"12a3", "123"}, {"1,,2", "1,2"}};
    for (const Fall& f : faelle) {
        Werteingabe w;
        QString text;
        for (const char* k = f.tasten; *k != 0; ++k) {
            const QChar c = w.taste(QLatin1Char(*k));
            if (!c.isNull()) {
                text += c;
            }
        }
        EXPECT_EQ(text, QString::fromUtf8(f.ergebnis)) << f.tasten;
    }
    struct Ende {
        const char* ein;
        const char* aus;
        bool fehler;
    };
    const Ende enden[] = {{"3+i", "3+i1", false}, {"5E", "5E0", false},
                          {",25", "0,25", false}, {"°45", "1", false},
                          {"", "0", true},        {"3+i4", "3+i4", false},
                          {"-i2", "-i2", false},  {"10Ei30°", "10Ei30°", false},
                          {"3+4", "0", true},     {"1,5E-3", "1,5E-3", false},
                          {"3i°", "0", true}};
    for (const Ende& e : enden) {
        Werteingabe w;
        w.bo_komma = true;
        bool fehler = false;
        EXPECT_EQ(w.fokusVerloren(QString::fromUtf8(e.ein), fehler), QString::fromUtf8(e.aus))
            << e.ein;
        EXPECT_EQ(fehler, e.fehler) << e.ein;
        EXPECT_FALSE(w.bo_komma);
        EXPECT_TRUE(w.b_letztetaste.isNull());
    }
    for (const char* gut : {"m", "/", "s", "²", "µ", "°", "A", "z"}) {
        EXPECT_TRUE(f_einheitentaste(QString::fromUtf8(gut)[0])) << gut;
    }
    for (const char* schlecht : {"1", " ", "{", "*"}) {
        EXPECT_FALSE(f_einheitentaste(QString::fromUtf8(schlecht)[0])) << schlecht;
    }
    EXPECT_TRUE(f_einheitenprufung("", kEinheiten));
    EXPECT_TRUE(f_einheitenprufung("mV", kEinheiten));
    EXPECT_TRUE(f_einheitenprufung("°C", kEinheiten));
    EXPECT_FALSE(f_einheitenprufung("mv", kEinheiten));
}
