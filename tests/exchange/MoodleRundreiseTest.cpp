// The demo database to Moodle XML and back: every task the mapping covers comes back with its
// text, answers, points, bounds, units, pictures, keywords and topic.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Aufgabenquelle.h"
#include "db/Fehler.h"
#include "exchange/Moodleexport.h"
#include "exchange/Moodleimport.h"
#include "exchange/Rtftext.h"
#include "exchange/Themenpfad.h"
#include "exchange/UnlesbareDatei.h"
#include "formula/Formelcompclass.h"
#include "media/MediaPfad.h"
#include "tasks/Bewertung.h"
#include "tasks/Datenbankpruefung.h"

namespace {

double wert(const QJsonValue& v) {
    double re = 0, im = 0;
    f_wertLesen(v.toString(), re, im);
    return re;
}

class Rundreise : public ::testing::Test {
protected:
    void SetUp() override {
        demo = f_datenbankAuslesen(ELVARIS_DEMO_DB);
        xml = dir.filePath("demo.xml");
        hin = f_moodleExport(ELVARIS_DEMO_DB, xml, ELVARIS_DEMO_BILDER);
        ziel = dir.filePath("zurueck.ssw");
        bilder = dir.filePath("Bilder");
        zurueck = f_moodleImport(xml, ziel, bilder);
        db = f_datenbankAuslesen(ziel);
    }
    QTemporaryDir dir;
    QJsonObject demo, db;
    QString xml, ziel, bilder;
    Moodlebericht hin, zurueck;
};

TEST_F(Rundreise, UebergangenSindNurFormelnUndMehrereErgebnisse) {
    QSet<QString> uebergangen;
    for (const QString& h : hin.hinweise()) {
        if (h.endsWith("übergangen.")) {
            uebergangen << h.section("“", 0, 0).mid(1);
        }
    }
    EXPECT_EQ(uebergangen,
              (QSet<QString>{"GS-30", "GS-31", "GS-32", "WS-30", "BE-10", "GS-12", "WS-12"}));
    EXPECT_EQ(hin.anzahlUebernommen(), demo.value("aufgaben").toArray().size() - 7);
    EXPECT_EQ(zurueck.anzahlUebernommen(), hin.anzahlUebernommen());
    EXPECT_TRUE(zurueck.hinweise().isEmpty()) << zurueck.hinweise().join('\n').toStdString();
}

TEST_F(Rundreise, JedeAufgabeKommtGleichZurueck) {
    QHash<QString, QJsonObject> neu;
    for (const QJsonValue& v : db.value("aufgaben").toArray()) {
        neu.insert(v.toObject().value("freieantwort").toString(), v.toObject());
    }
    int verglichen = 0;
    for (const QJsonValue& v : demo.value("aufgaben").toArray()) {
        const QJsonObject a = v.toObject();
        const QString name = a.value("freieantwort").toString();
        if (!neu.contains(name)) {
            continue;
        }
        ++verglichen;
        const QJsonObject b = neu.value(name);
        const auto gleich = [&](const QString& feld) {
            EXPECT_EQ(b.value(feld), a.value(feld))
                << name.toStdString() << " " << feld.toStdString();
        };
        for (const char* f :
             {"Grundtyp",  "Punkttyp",   "Antwort1",   "Antwort2",   "Antwort3",  "Antwort4",
              "Antwort5",  "Wertung1",   "Wertung2",   "Wertung3",   "Wertung4",  "Wertung5",
              "Ergebnis1", "Bild1",      "Bild1w",     "Bild1h",     "Bild2",     "Bild2w",
              "Bild2h",    "Pausenbild", "Stichwort1", "Stichwort2", "Stichwort3"}) {
            gleich(f);
        }
        if (a.value("Punkttyp").toInt() == 1) {
            gleich("Wertung");
        }
        for (const char* f : {"OG1", "UG1"}) {
            EXPECT_NEAR(wert(b.value(f)), wert(a.value(f)), 1e-9 * std::abs(wert(a.value(f))))
                << name.toStdString() << " " << f;
        }
        const QString textA = a.value("Aufgabe").toString(), textB = b.value("Aufgabe").toString();
        EXPECT_EQ(rtfKlartext(textB), rtfKlartext(textA)) << name.toStdString();
        EXPECT_EQ(rtfFormate(textB), rtfFormate(textA)) << name.toStdString();
        const auto ort = [](const QJsonObject& x) {
            return Themenpfad::Ort{x.value("Gebiet1").toInt(), x.value("Gebiet2").toInt(),
                                   x.value("Gebiet3").toInt()};
        };
        EXPECT_EQ(Themenpfad::pfadVon(db.value("themen").toArray(), ort(b)),
                  Themenpfad::pfadVon(demo.value("themen").toArray(), ort(a)))
            << name.toStdString();
        if (!a.value("Bild1").toString().isEmpty()) {
            EXPECT_EQ(inhalt(MediaPfad::finden(bilder, b.value("Bild1").toString())),
                      inhalt(MediaPfad::finden(ELVARIS_DEMO_BILDER, a.value("Bild1").toString())))
                << name.toStdString();
        }
    }
    EXPECT_EQ(verglichen, hin.anzahlUebernommen());
}

TEST_F(Rundreise, ZurueckBestehtDiePruefung) {
    Formelcompclass o_formel;
    EXPECT_EQ(f_datenbankPruefen(ziel, bilder, o_formel), QStringList());
}

// Moodle takes value ± tolerance: bounds not centred on the value need a second answer.
TEST_F(Rundreise, UngleicheGrenzenAlsZweiteAntwort) {
    const QString text = QString::fromUtf8(inhalt(xml));
    const qsizetype ws10 = text.indexOf("<text>WS-10</text>");
    ASSERT_GT(ws10, 0);
    const QString frage = text.mid(ws10, text.indexOf("</question>", ws10) - ws10);
    EXPECT_TRUE(frage.contains("<text>318.3</text>")) << frage.toStdString();
    EXPECT_TRUE(frage.contains("<tolerance>1.7</tolerance>")) << frage.toStdString();
    EXPECT_TRUE(frage.contains("<text>318.25</text>"));
    EXPECT_TRUE(frage.contains("<tolerance>1.75</tolerance>"));
    EXPECT_TRUE(frage.contains("<unit_name>kOhm</unit_name>"));
}

TEST(Moodleexport, UnlesbareDatenbankUndNichtsZuSchreiben) {
    QTemporaryDir dir;
    schreiben(dir.filePath("kaputt.ssw"), "keine Datenbank");
    EXPECT_THROW(f_moodleExport(dir.filePath("kaputt.ssw"), dir.filePath("a.xml"), dir.path()),
                 UnlesbareDatei);
    QJsonObject q = kleineQuelle();
    q.insert("aufgaben", QJsonArray{QJsonObject{{"freieantwort", "F"},
                                                {"Grundtyp", 5},
                                                {"Antwort1", "U=R*I//R;1;2;3:I;1;2;3//1:1"},
                                                {"Wertung1", 1}}});
    const QString nurFormel = bauen(dir, q);
    const QByteArray vorher = inhalt(nurFormel);
    EXPECT_THROW(f_moodleExport(nurFormel, nurFormel, dir.path()), Fehler);
    EXPECT_EQ(inhalt(nurFormel), vorher);
    const Moodlebericht b = f_moodleExport(nurFormel, dir.filePath("b.xml"), dir.path());
    EXPECT_EQ(b.anzahlUebernommen(), 0);
    EXPECT_EQ(b.uebergangenJeArt().value("Formelantwort"), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("b.xml")));
}

}  // namespace
