// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The demo database to Moodle XML and back: every task the mapping covers comes back with its
// text, answers, points, bounds, units, pictures, keywords and topic.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Aufgabenquelle.h"
#include "db/Fehler.h"
#include "exchange/Elvarispunkte.h"
#include "exchange/MoodleModell.h"
#include "exchange/Moodleexport.h"
#include "exchange/Moodleimport.h"
#include "exchange/Rtftext.h"
#include "exchange/Themenpfad.h"
#include "exchange/UnlesbareDatei.h"
#include "formula/Formelcompclass.h"
#include "formula/Zahltext.h"
#include "media/MediaPfad.h"
#include "tasks/Bewertung.h"
#include "tasks/Datenbankpruefung.h"

namespace {

// Parses the stored text with f_wertLesen into a real and an imaginary part and returns only the
// real part. The bounds below are compared through this, so the same value written differently in
// the two databases still counts as equal.
double wert(const QJsonValue& v) {
    double re = 0, im = 0;
    f_wertLesen(v.toString(), re, im);
    return re;
}

// Each test gets its own temporary folder. SetUp exports the demo database to Moodle XML, then
// imports that file into a new database whose pictures go to "Bilder". The export must come first
// because the import reads the file it writes. `hin` holds the export's report and `zurueck` the
// import's.
class Rundreise : public ::testing::Test {
protected:
    void SetUp() override {
        // The demo database as read before the round trip is the reference that every comparison
        // checks against.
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

// Sorts the export's notes into skipped tasks and everything else. A note ending in "übergangen."
// is a skipped task, and its name is the text before the first "“" without its first character.
// For example, "„GS-30“: … übergangen." gives "„GS-30" from `section`, then "GS-30" from `mid(1)`.
TEST_F(Rundreise, UebergangenSindNurFormeln) {
    QSet<QString> uebergangen;
    QStringList andere;
    for (const QString& h : hin.hinweise()) {
        if (h.endsWith("übergangen.")) {
            uebergangen << h.section("“", 0, 0).mid(1);
        } else {
            andere << h;
        }
    }
    // Only these four tasks may be left out. Any other skipped task fails here.
    EXPECT_EQ(uebergangen, (QSet<QString>{"GS-30", "GS-31", "GS-32", "WS-30"}));
    // What Moodle scores otherwise is named.
    EXPECT_EQ(andere,
              (QStringList{"„GS-03“: Moodle kennt kein „alles oder nichts“ bei mehreren richtigen "
                           "Antworten: wer nur einen Teil davon ankreuzt, bekommt dort Teilpunkte",
                           "„BE-11“: Moodle rechnet Einheiten nur mit einem Faktor um: in Moodle "
                           "gilt nur K, nicht °C"}));
    // The export takes every demo task except the four skipped ones. The import takes back exactly
    // as many, and it must do so without a single note.
    EXPECT_EQ(hin.anzahlUebernommen(), demo.value("aufgaben").toArray().size() - 4);
    EXPECT_EQ(zurueck.anzahlUebernommen(), hin.anzahlUebernommen());
    EXPECT_TRUE(zurueck.hinweise().isEmpty()) << zurueck.hinweise().join('\n').toStdString();
}

// Every task of types 0 to 4 comes back with its text, answers, bounds, units, pictures,
// keywords and topic, and with the same maximum and the same points for the right answers and
// for ticking everything; weights may differ where they score alike (one choice: all or nothing).
TEST_F(Rundreise, JedeAufgabeKommtMitGleichenPunktenZurueck) {
    // New tasks are indexed by their name (`freieantwort`), so tasks are matched by name and not
    // by position. If a name occurred twice, the hash would keep only the last task with it.
    QHash<QString, QJsonObject> neu;
    for (const QJsonValue& v : db.value("aufgaben").toArray()) {
        neu.insert(v.toObject().value("freieantwort").toString(), v.toObject());
    }
    // Each side's lines are scored against that database's own unit groups, so both lists are read
    // up front.
    const QStringList einheitenA = einheitenVon(demo), einheitenB = einheitenVon(db);
    int verglichen = 0;
    for (const QJsonValue& v : demo.value("aufgaben").toArray()) {
        const QJsonObject a = v.toObject();
        const QString name = a.value("freieantwort").toString();
        const int typ = a.value("Grundtyp").toInt();
        // Types above 4 are not mapped to Moodle and are not compared.
        if (typ > 4) {
            continue;
        }
        ASSERT_TRUE(neu.contains(name)) << name.toStdString();
        ++verglichen;
        const QJsonObject b = neu.value(name);
        // Compares the raw JSON values. A field that is missing on both sides reads as Undefined
        // twice and therefore counts as equal.
        const auto gleich = [&](const QString& feld) {
            EXPECT_EQ(b.value(feld), a.value(feld))
                << name.toStdString() << " " << feld.toStdString();
        };
        for (const char* f :
             {"Grundtyp",   "Antwort1",   "Antwort2",  "Antwort3",  "Antwort4",  "Antwort5",
              "Ergebnis1",  "Ergebnis2",  "Ergebnis3", "Ergebnis4", "Ergebnis5", "Bild1",
              "Bild1w",     "Bild1h",     "Bild2",     "Bild2w",    "Bild2h",    "Pausenbild",
              "Stichwort1", "Stichwort2", "Stichwort3"}) {
            gleich(f);
        }
        // Upper and lower bounds 1 to 5 are compared by value, with a tolerance of 1e-9 times the
        // original's magnitude. An original bound of 0 therefore has to come back exactly 0.
        for (int n = 1; n <= 5; ++n) {
            for (const QString& f :
                 {QStringLiteral("OG%1").arg(n), QStringLiteral("UG%1").arg(n)}) {
                EXPECT_NEAR(wert(b.value(f)), wert(a.value(f)), 1e-9 * std::abs(wert(a.value(f))))
                    << name.toStdString() << " " << f.toStdString();
            }
        }
        // Maximum, all right answers, everything ticked.
        EXPECT_EQ(elvarisMaximum(b), elvarisMaximum(a)) << name.toStdString();
        // For multiple choice, the right answers are those with a positive `WertungN` (indexes
        // from 0). Ticking exactly those, and ticking everything, must earn the same points before
        // and after the round trip.
        if (typ == 0) {
            std::vector<int> richtig;
            for (int i = 0; i < 5; ++i) {
                if (a.value(QStringLiteral("Wertung%1").arg(i + 1)).toInt() > 0) {
                    richtig.push_back(i);
                }
            }
            EXPECT_EQ(elvarisKreuze(b, richtig), elvarisKreuze(a, richtig)) << name.toStdString();
            EXPECT_EQ(elvarisKreuze(b, alleKreuze(b)), elvarisKreuze(a, alleKreuze(a)))
                << name.toStdString();
        } else if (typ == 1 || typ == 2) {
            // Builds the response lines. For short answer (type 1), each line is the first
            // alternative before ';' with "##" removed, so "##U;##u" gives "U". For numerical
            // (type 2), the line is the answer text unchanged. The values are the results written
            // with f_zahlSchreiben.
            QStringList texte, werte;
            for (int i = 1; i <= 5; ++i) {
                const QString t = a.value(QStringLiteral("Antwort%1").arg(i)).toString();
                texte << (typ == 1 ? t.section(';', 0, 0).remove("##") : t);
                werte << f_zahlSchreiben(a.value(QStringLiteral("Ergebnis%1").arg(i)).toDouble());
            }
            EXPECT_EQ(elvarisZeilen(b, einheitenB, texte, werte),
                      elvarisZeilen(a, einheitenA, texte, werte))
                << name.toStdString();
            // Giving all the right lines on the returned task must earn the original's full
            // maximum.
            EXPECT_EQ(elvarisZeilen(b, einheitenB, texte, werte), elvarisMaximum(a))
                << name.toStdString();
        }
        // The RTF is compared as plain text plus its format string, not as raw RTF, so markup can
        // differ as long as the text and its formatting match.
        const QString textA = a.value("Aufgabe").toString(), textB = b.value("Aufgabe").toString();
        EXPECT_EQ(rtfKlartext(textB), rtfKlartext(textA)) << name.toStdString();
        EXPECT_EQ(rtfFormate(textB), rtfFormate(textA)) << name.toStdString();
        const auto ort = [](const QJsonObject& x) {
            return Themenpfad::Ort{x.value("Gebiet1").toInt(), x.value("Gebiet2").toInt(),
                                   x.value("Gebiet3").toInt()};
        };
        // Topic numbers can differ between the two databases, so each task's topic is compared as
        // a path built from that database's own topic tree.
        EXPECT_EQ(Themenpfad::pfadVon(db.value("themen").toArray(), ort(b)),
                  Themenpfad::pfadVon(demo.value("themen").toArray(), ort(a)))
            << name.toStdString();
        // Picture names can change on import, so each picture is looked up in its own folder and
        // compared by content.
        if (!a.value("Bild1").toString().isEmpty()) {
            EXPECT_EQ(inhalt(MediaPfad::finden(bilder, b.value("Bild1").toString())),
                      inhalt(MediaPfad::finden(ELVARIS_DEMO_BILDER, a.value("Bild1").toString())))
                << name.toStdString();
        }
        // The solution document comes back as such (its name is the task's).
        if (!a.value("Loesung").toString().isEmpty()) {
            // Both solution documents are read as ANSI bytes and compared as plain text only.
            const QString loesungA = f_ausAnsi(
                inhalt(MediaPfad::finden(ELVARIS_DEMO_BILDER, a.value("Loesung").toString())));
            const QString loesungB =
                f_ausAnsi(inhalt(MediaPfad::finden(bilder, b.value("Loesung").toString())));
            EXPECT_EQ(rtfKlartext(loesungB), rtfKlartext(loesungA)) << name.toStdString();
        }
    }
    // Every exported task was found and compared. This means the number of type 0–4 tasks equals
    // the export's count.
    EXPECT_EQ(verglichen, hin.anzahlUebernommen());
}

// Moodle takes the export as it is, and scores each multiple choice as the task does.
TEST_F(Rundreise, MoodleNimmtDenExportUndWertetGleich) {
    // The model of Moodle's import must find no violation and no "*" wildcard in the exported
    // file.
    const QByteArray text = inhalt(xml);
    EXPECT_EQ(MoodleModell::verstoesse(text), QStringList());
    EXPECT_EQ(MoodleModell::platzhalter(text), QStringList());
    const std::vector<MoodleModell::Frage> fragen = MoodleModell::lesen(text);
    // Only multiple-choice tasks are checked here. Moodle's grade must equal the task's maximum.
    // Moodle's share for ticking everything, times that grade, must match the task's points within
    // 1e-5 of the grade, which leaves room for fractions rounded to Moodle's list.
    for (const QJsonValue& v : demo.value("aufgaben").toArray()) {
        const QJsonObject a = v.toObject();
        if (a.value("Grundtyp").toInt() != 0) {
            continue;
        }
        const QString name = a.value("freieantwort").toString();
        const MoodleModell::Frage* f = MoodleModell::finden(fragen, name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        EXPECT_DOUBLE_EQ(f->note, elvarisMaximum(a)) << name.toStdString();
        EXPECT_NEAR(MoodleModell::mc(*f, alleKreuze(a)) * f->note, elvarisKreuze(a, alleKreuze(a)),
                    1e-5 * f->note)
            << name.toStdString();
        EXPECT_EQ(f->strafe, "1") << name.toStdString();
    }
}

// The database written by the import must pass the same check as any other database.
TEST_F(Rundreise, ZurueckBestehtDiePruefung) {
    Formelcompclass o_formel;
    EXPECT_EQ(f_datenbankPruefen(ziel, bilder, o_formel), QStringList());
}

// Moodle takes value ± tolerance: bounds not centred on the value need a second answer.
TEST_F(Rundreise, UngleicheGrenzenAlsZweiteAntwort) {
    // Cuts out the WS-10 question, from its name up to the next "</question>". The two answers
    // 318.3 ± 1.7 and 318.25 ± 1.75 cover 316.6 to 320.0 and 316.5 to 320.0.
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

// A file that is not a database raises UnlesbareDatei. A database holding only a formula task
// (type 5) then tests the case where there is nothing to write.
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
    // Using the database itself as the target throws Fehler and leaves its bytes untouched. Using
    // another target gives a report with nothing taken and one "Formelantwort" skipped, and no
    // file is created.
    const QString nurFormel = bauen(dir, q);
    const QByteArray vorher = inhalt(nurFormel);
    EXPECT_THROW(f_moodleExport(nurFormel, nurFormel, dir.path()), Fehler);
    EXPECT_EQ(inhalt(nurFormel), vorher);
    const Moodlebericht b = f_moodleExport(nurFormel, dir.filePath("b.xml"), dir.path());
    EXPECT_EQ(b.anzahlUebernommen(), 0);
    EXPECT_EQ(b.uebergangenJeArt().value("Formelantwort"), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("b.xml")));
}

// Only pictures inside the picture folder go out: a name that climbs out of it, an absolute
// path or a link to a file elsewhere is reported, and its content is never written.
TEST(Moodleexport, NurBilderAusDemBilderordner) {
    // Builds a picture folder with one real PNG and a symbolic link pointing to a file outside the
    // folder. Tasks then name that outside file by a backslash path that climbs out, by the link,
    // by a slash path for the solution and by an absolute path.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Bilder");
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(dir.filePath("Bilder/gut.png")));
    schreiben(dir.filePath("geheim.txt"), "GEHEIMER-INHALT");
    ASSERT_TRUE(QFile::link(dir.filePath("geheim.txt"), dir.filePath("Bilder/verweis.png")));
    QJsonObject q = kleineQuelle();
    q.insert("aufgaben", QJsonArray{QJsonObject{{"freieantwort", "Hinaus"},
                                                {"Grundtyp", 4},
                                                {"Aufgabe", "Text"},
                                                {"Bild1", "gut.png"},
                                                {"Bild2", "..\\geheim.txt"},
                                                {"Pausenbild", "verweis.png"},
                                                {"Loesung", "../geheim.txt"}},
                                    QJsonObject{{"freieantwort", "Absolut"},
                                                {"Grundtyp", 4},
                                                {"Aufgabe", "Text"},
                                                {"Bild1", dir.filePath("geheim.txt")}}});
    const QString db = bauen(dir, q);
    const Moodlebericht b = f_moodleExport(db, dir.filePath("a.xml"), dir.filePath("Bilder"));
    // The outside file's content must appear neither raw nor base64-encoded. Each refused name
    // gets its own note, in the order of the tasks and their fields.
    const QByteArray xml = inhalt(dir.filePath("a.xml"));
    EXPECT_TRUE(xml.contains("name=\"gut.png\""));
    EXPECT_FALSE(xml.contains(QByteArray("GEHEIMER-INHALT").toBase64()));
    EXPECT_FALSE(xml.contains("GEHEIMER-INHALT"));
    EXPECT_EQ(b.hinweise(),
              (QStringList{"„Hinaus“: Bilddatei ..\\geheim.txt liegt nicht im Bilderordner; nicht "
                           "übertragen",
                           "„Hinaus“: Bilddatei verweis.png liegt nicht im Bilderordner; nicht "
                           "übertragen",
                           "„Hinaus“: Lösungsdokument ../geheim.txt nicht im Bilderordner; nicht "
                           "übertragen",
                           QStringLiteral("„Absolut“: Bilddatei %1 liegt nicht im Bilderordner; "
                                          "nicht übertragen")
                               .arg(dir.filePath("geheim.txt"))}));
}

}  // namespace
