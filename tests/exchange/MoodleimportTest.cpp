// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Moodleimport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include "common/Fixture.h"
#include "db/Aufgabenquelle.h"
#include "db/Fehler.h"
#include "exchange/Rtftext.h"
#include "exchange/Themenpfad.h"
#include "exchange/UnlesbareDatei.h"
#include "formula/Codeseite.h"
#include "formula/Formelcompclass.h"
#include "tasks/Datenbankpruefung.h"

namespace {

// Path of a test file in the folder given by ELVARIS_MOODLE_DATEN.
QString daten(const char* name) {
    return QStringLiteral(ELVARIS_MOODLE_DATEN "/") + QLatin1String(name);
}

// Returns the first task with this name, or an empty object when there is none. The callers'
// `ASSERT_FALSE(a.isEmpty())` turns a missing task into a failure.
QJsonObject aufgabe(const QJsonObject& db, const QString& name) {
    for (const QJsonValue& v : db.value("aufgaben").toArray()) {
        if (v.toObject().value("freieantwort").toString() == name) {
            return v.toObject();
        }
    }
    return {};
}

// The task's topic path, built from its three level numbers within this database's topic tree.
QString pfad(const QJsonObject& db, const QJsonObject& a) {
    return Themenpfad::pfadVon(
        db.value("themen").toArray(),
        {a.value("Gebiet1").toInt(), a.value("Gebiet2").toInt(), a.value("Gebiet3").toInt()});
}

// Imports alle_typen.xml into a new database and a new picture folder once per test. The report
// and the resulting database are kept for the tests below.
class AlleTypen : public ::testing::Test {
protected:
    void SetUp() override {
        ziel = dir.filePath("neu.ssw");
        bilder = dir.filePath("Bilder");
        bericht = f_moodleImport(daten("alle_typen.xml"), ziel, bilder);
        db = f_datenbankAuslesen(ziel);
    }
    QTemporaryDir dir;
    QString ziel, bilder;
    Moodlebericht bericht;
    QJsonObject db;
};

// Each row names a question, a field and the expected value. `QJsonObject::value` returns
// Undefined for a missing key, so the Undefined rows require that the field is absent, not that it
// is 0.
TEST_F(AlleTypen, JedeFrageWirdIhreAufgabe) {
    struct Feld {
        const char* frage;
        const char* feld;
        QJsonValue wert;
    };
    const Feld felder[] = {
        {"Einleitung", "Grundtyp", 4},
        {"Ohm einzeln", "Grundtyp", 0},
        {"Ohm einzeln", "Punkttyp", 1},  // one choice: all or nothing
        {"Ohm einzeln", "Wertung", 2},
        {"Ohm einzeln", "Antwort1", "Ohm (Ω)"},
        {"Ohm einzeln", "Antwort2", "Volt"},
        {"Ohm einzeln", "Antwort3", "Ampere"},
        {"Ohm einzeln", "Wertung1", 2},
        {"Ohm einzeln", "Wertung2", QJsonValue(QJsonValue::Undefined)},  // 0 is not stored
        {"Ohm einzeln", "Wertung3", QJsonValue(QJsonValue::Undefined)},
        {"Ohm einzeln", "Bild1", "rot_bild.png"},
        {"Ohm einzeln", "Bild1w", 40},
        {"Ohm einzeln", "Bild1h", 30},
        {"Ohm einzeln", "Stichwort1", "Widerstand"},
        {"Ohm einzeln", "Stichwort2", "Einheiten"},
        {"Reihenschaltung mehrfach", "Wertung1", 1},
        {"Reihenschaltung mehrfach", "Wertung3", 1},
        {"Reihenschaltung mehrfach", "Wertung4", -3},
        {"Reihenschaltung mehrfach", "Antwort4", "Gleiche Spannung"},
        {"Leiter", "Grundtyp", 0},
        {"Leiter", "Punkttyp", 1},
        {"Leiter", "Wertung", 1},
        {"Leiter", "Antwort1", "Wahr"},
        {"Leiter", "Antwort2", "Falsch"},
        {"Leiter", "Wertung1", 1},
        {"Leiter", "Wertung2", QJsonValue(QJsonValue::Undefined)},
        {"Formelzeichen", "Grundtyp", 1},
        {"Formelzeichen", "Antwort1", "##U;##u"},
        {"Formelzeichen", "Wertung1", 2},
        {"Formelzeichen", "Bild1", "bild.png"},
        {"Formelzeichen", "Bild1w", 2},
        {"Strom", "Grundtyp", 2},
        {"Strom", "Antwort1", "mA"},
        {"Strom", "Ergebnis1", 25.53},
        {"Strom", "OG1", "25,78"},
        {"Strom", "UG1", "25,28"},
        {"Strom", "Wertung1", 3},
        {"Wirkungsgrad", "Antwort1", ""},
        {"Wirkungsgrad", "OG1", "0,845"},
        {"Wirkungsgrad", "Wertung1", 1},
        {"Erklären", "Grundtyp", 3},
        {"Erklären", "Punkttyp", 1},
        {"Erklären", "Wertung", 4},
        {"Erklären", "Antwort1", "Gleiche Spannung, Ströme addieren sich."},
    };
    // The task is asserted to exist first, so that a missing task is reported as such and not as a
    // string of mismatched fields.
    for (const Feld& f : felder) {
        const QJsonObject a = aufgabe(db, QString::fromUtf8(f.frage));
        ASSERT_FALSE(a.isEmpty()) << f.frage;
        EXPECT_EQ(a.value(f.feld), f.wert) << f.frage << " " << f.feld;
    }
    // All eight questions in the file become tasks, and none is skipped.
    EXPECT_EQ(bericht.anzahlUebernommen(), 8);
    EXPECT_EQ(bericht.anzahlUebergangen(), 0);
}

TEST_F(AlleTypen, KategorienWerdenThemen) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Einleitung", "$course$/Allgemein"},
        {"Ohm einzeln", "$course$/Gleichstrom/Grundlagen"},
        {"Leiter", "$course$/Gleichstrom/Grundlagen/Ohmsches Gesetz // Vertiefung"},
        {"Strom", "$course$/Wechselstrom"},
    };
    for (const auto& [frage, soll] : faelle) {
        EXPECT_EQ(pfad(db, aufgabe(db, QString::fromUtf8(frage))), QString::fromUtf8(soll))
            << frage;
    }
}

// The format string has one character per plain-text character: 23 + 10 + 2 + 1 + 13 = 49, the
// length of the plain text. A letter other than '.' marks the ten characters of "Widerstand" and
// the "1" after "R".
TEST_F(AlleTypen, TextBilderUndHinweise) {
    const QString text = aufgabe(db, "Ohm einzeln").value("Aufgabe").toString();
    EXPECT_EQ(rtfKlartext(text), "Welche Einheit hat der Widerstand R1? Ω äöü <Ohm>");
    EXPECT_EQ(rtfFormate(text),
              QString(23, '.') + QString(10, 'f') + ".." + "t" + QString(13, '.'));
    EXPECT_EQ(rtfKlartext(aufgabe(db, "Reihenschaltung mehrfach").value("Aufgabe").toString()),
              "Was gilt in der Reihenschaltung?\n• eins\n• zwei\nx2");
    // The picture files keep their pixel sizes, 4 × 3 and 2 × 2. The display sizes stored in the
    // task (40 × 30 above) are kept separately.
    EXPECT_EQ(QImage(QDir(bilder).filePath("rot_bild.png")).size(), QSize(4, 3));
    EXPECT_EQ(QImage(QDir(bilder).filePath("bild.png")).size(), QSize(2, 2));
    const QString hinweise = bericht.hinweise().join('\n');
    EXPECT_TRUE(hinweise.contains("„Formelzeichen“: eine Antwort mit Teilpunkten übergangen"))
        << hinweise.toStdString();
    EXPECT_TRUE(hinweise.contains("„Strom“: ein Wert mit Teilpunkten übergangen"));
}

// The imported database must pass the same check as any other database.
TEST_F(AlleTypen, DieDatenbankBestehtDiePruefung) {
    Formelcompclass o_formel;
    EXPECT_EQ(f_datenbankPruefen(ziel, bilder, o_formel), QStringList());
}

// Broken input gives a clear error or report and writes nothing.
TEST(Moodleimport, FehlerhafteDateien) {
    // An unreadable file must throw UnlesbareDatei whose text contains the phrase. Any other file
    // must return a report whose notes contain it. Each case gets a fresh folder.
    struct Fall {
        const char* datei;
        bool unlesbar;
        int uebernommen, uebergangen;
        const char* text;  // in the error or the warnings
    };
    const Fall faelle[] = {
        {"kein_xml.xml", true, 0, 0, "keine XML-Datei"},
        {"falsche_wurzel.xml", true, 0, 0, "Wurzelelement <questions> statt <quiz>"},
        {"abgebrochen.xml", true, 0, 0, "Zeile 5"},
        {"fehlt.xml", true, 0, 0, "kann nicht gelesen werden"},
        {"ohne_antworten.xml", false, 0, 3, "„Leer“: keine Antworten; übergangen."},
        {"sechs_antworten.xml", false, 0, 1, "6 Antworten, eine Aufgabe fasst höchstens fünf"},
        {"unbekannte_einheit.xml", false, 0, 1,
         "Einheit „Furlong“ fehlt in den Einheitengruppen der Datenbank"},
        {"nicht_unterstuetzt.xml", false, 1, 4, "„Lückentext“: Lücke 1 ist vom Typ MULTICHOICE"},
    };
    for (const Fall& f : faelle) {
        QTemporaryDir dir;
        const QString ziel = dir.filePath("ziel.ssw");
        try {
            // If a file marked unreadable returns a report instead of throwing, the `EXPECT_FALSE`
            // below fails.
            const Moodlebericht b = f_moodleImport(daten(f.datei), ziel, dir.filePath("Bilder"));
            EXPECT_FALSE(f.unlesbar) << f.datei;
            EXPECT_EQ(b.anzahlUebernommen(), f.uebernommen) << f.datei;
            EXPECT_EQ(b.anzahlUebergangen(), f.uebergangen) << f.datei;
            EXPECT_TRUE(b.hinweise().join('\n').contains(QString::fromUtf8(f.text)))
                << f.datei << ": " << b.hinweise().join('\n').toStdString();
        } catch (const UnlesbareDatei& e) {
            EXPECT_TRUE(f.unlesbar) << f.datei << ": " << e.what();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.text))) << e.what();
        }
        // The target database exists only when at least one task was taken. For example,
        // nicht_unterstuetzt.xml takes 1 and skips 4, so its target exists, while
        // ohne_antworten.xml (0 taken) leaves none.
        EXPECT_EQ(QFile::exists(ziel), f.uebernommen > 0) << f.datei;
    }
}

// An existing database keeps what it has; the import uses its unit groups and topic tree.
TEST(Moodleimport, InBestehendeDatenbank) {
    // The existing database has unit groups "V=1;mV=1000" and "Ohm=1". The import must use these
    // and leave them, the base data and every old task at its old position unchanged.
    QTemporaryDir dir;
    QJsonObject klein = kleineQuelle();
    klein.insert("einheiten", QJsonArray{"V=1;mV=1000", "Ohm=1"});
    const QString ziel = bauen(dir, klein);
    const QJsonObject vorher = f_datenbankAuslesen(ziel);
    const Moodlebericht b = f_moodleImport(daten("alle_typen.xml"), ziel, dir.filePath("Bilder"));
    const QJsonObject nachher = f_datenbankAuslesen(ziel);
    // The small database knows V and Ohm but no unit of current.
    EXPECT_EQ(b.anzahlUebernommen(), 7);
    EXPECT_TRUE(b.hinweise().join('\n').contains("„Strom“: Einheit „mA“ fehlt"));
    EXPECT_EQ(nachher.value("einheiten"), vorher.value("einheiten"));
    EXPECT_EQ(nachher.value("grunddaten"), vorher.value("grunddaten"));
    const QJsonArray alt = vorher.value("aufgaben").toArray();
    for (int n = 0; n < alt.size(); ++n) {
        EXPECT_EQ(nachher.value("aufgaben").toArray()[n], alt[n]);
    }
    // An old task keeps its topic path even though new topics are added to the tree.
    EXPECT_EQ(pfad(nachher, aufgabe(nachher, "A1")), pfad(vorher, alt[0].toObject()));
    // "Gleichstrom" exists and is not added a second time.
    EXPECT_EQ(pfad(nachher, aufgabe(nachher, "Ohm einzeln")), "$course$/Gleichstrom/Grundlagen");
    EXPECT_EQ(aufgabe(nachher, "Ohm einzeln").value("Gebiet1").toInt(), 0);
    // The seven new tasks are appended after the old ones.
    EXPECT_EQ(nachher.value("aufgaben").toArray().size(), alt.size() + 7);
}

// A picture of the same name but another content in the folder is never overwritten.
TEST(Moodleimport, FremdesBildBleibt) {
    // The foreign file's name differs only in case from the picture the file brings. Its content
    // must stay as it is, and the imported picture is stored as "rot_bild-2.png" instead.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Bilder");
    const QString fremd = dir.filePath("Bilder/Rot_Bild.png");
    schreiben(fremd, "kein Bild, aber meins");
    f_moodleImport(daten("alle_typen.xml"), dir.filePath("z.ssw"), dir.filePath("Bilder"));
    EXPECT_EQ(inhalt(fremd), "kein Bild, aber meins");
    const QJsonObject db = f_datenbankAuslesen(dir.filePath("z.ssw"));
    EXPECT_EQ(aufgabe(db, "Ohm einzeln").value("Bild1").toString(), "rot_bild-2.png");
    // A second import finds its own picture again instead of a third copy.
    f_moodleImport(daten("alle_typen.xml"), dir.filePath("z2.ssw"), dir.filePath("Bilder"));
    EXPECT_EQ(aufgabe(f_datenbankAuslesen(dir.filePath("z2.ssw")), "Ohm einzeln")
                  .value("Bild1")
                  .toString(),
              "rot_bild-2.png");
}

// Pasted pictures are all called "image.png": each content gets its own file with a number, the
// same content the same file.
TEST(Moodleimport, VieleBilderGleichenNamens) {
    // 201 questions each carry one pasted picture named "image.png". Question n gets colour n %
    // 200, so question 200 repeats question 0's content and the others all differ.
    QTemporaryDir dir;
    constexpr int kAnzahl = 200;
    std::vector<QByteArray> pngs;
    QByteArray xml = "<quiz>";
    for (int n = 0; n <= kAnzahl; ++n) {
        QImage bild(2, 2, QImage::Format_RGB32);
        bild.fill(QColor::fromRgb(static_cast<QRgb>(n % kAnzahl)));  // the last as the first
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        pngs.push_back(png);
        // Each question embeds its PNG as base64 under the same file name, and its HTML points to
        // it through "@@PLUGINFILE@@".
        xml += QStringLiteral(
                   "<question type=\"description\"><name><text>F%1</text></name>"
                   "<questiontext format=\"html\"><text>&lt;img "
                   "src=\"@@PLUGINFILE@@/image.png\"&gt;</text><file name=\"image.png\" "
                   "encoding=\"base64\">%2</file></questiontext></question>")
                   .arg(n)
                   .arg(QString::fromLatin1(png.toBase64()))
                   .toUtf8();
    }
    schreiben(dir.filePath("b.xml"), xml + "</quiz>");
    const QString bilder = dir.filePath("Bilder");
    ASSERT_EQ(
        f_moodleImport(dir.filePath("b.xml"), dir.filePath("z.ssw"), bilder).anzahlUebernommen(),
        kAnzahl + 1);
    const QJsonObject db = f_datenbankAuslesen(dir.filePath("z.ssw"));
    // Questions 0 and 200 share "image.png". Question n otherwise gets "image-(n+1).png", so
    // question 1 gets "image-2.png" and question 199 gets "image-200.png". Each file's bytes must
    // equal the PNG that was embedded.
    for (int n = 0; n <= kAnzahl; ++n) {
        const QString name = aufgabe(db, QStringLiteral("F%1").arg(n)).value("Bild1").toString();
        EXPECT_EQ(name, n % kAnzahl == 0 ? QStringLiteral("image.png")
                                         : QStringLiteral("image-%1.png").arg(n + 1));
        EXPECT_EQ(inhalt(QDir(bilder).filePath(name)), pngs[static_cast<std::size_t>(n)]) << n;
    }
    // 200 distinct contents give exactly 200 files. Hidden files are counted too, so no extra file
    // can hide from the count.
    EXPECT_EQ(QDir(bilder).entryList(QDir::Files | QDir::Hidden).size(), kAnzahl);
}

// Pictures the file does not carry are reported, not fetched from the machine.
TEST(Moodleimport, BildNurAusDerDatei) {
    // One picture points to an existing file outside the XML by absolute path, the other to a
    // plugin file the XML does not carry. Both are reported, the task is taken without Bild1, and
    // no picture folder is created.
    QTemporaryDir dir;
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::green);
    const QString lokal = dir.filePath("lokal.png");
    ASSERT_TRUE(bild.save(lokal));
    const QString xml = dir.filePath("f.xml");
    schreiben(xml,
              QStringLiteral("<quiz><question type=\"description\"><name><text>D</text>"
                             "</name><questiontext format=\"html\"><text>&lt;img src=\"%1\"&gt;"
                             "&lt;img src=\"@@PLUGINFILE@@/fehlt.png\"&gt;</text>"
                             "</questiontext></question></quiz>")
                  .arg(lokal)
                  .toUtf8());
    const Moodlebericht b = f_moodleImport(xml, dir.filePath("z.ssw"), dir.filePath("Bilder"));
    EXPECT_EQ(b.anzahlUebernommen(), 1);
    EXPECT_TRUE(
        aufgabe(f_datenbankAuslesen(dir.filePath("z.ssw")), "D").value("Bild1").isUndefined());
    EXPECT_EQ(b.hinweise().size(), 2) << b.hinweise().join('\n').toStdString();
    EXPECT_FALSE(QDir(dir.filePath("Bilder")).exists());
}

// Feedback, hints and combined feedback become the solution document beside the pictures; a
// picture wider than the picture area is scaled to fit; Moodle 1.9's picture comes along;
// linked sound is named.
TEST(Moodleimport, RueckmeldungenBilderUndTon) {
    // A 650 × 585 picture keeps its pixels in the file but is shown at 390 × 351, which is both
    // sides times 0.6. The solution document is named after the task, "Mit Feedback" giving
    // "Mit_Feedback.rtf".
    QTemporaryDir dir;
    const QString ziel = dir.filePath("r.ssw");
    const QString bilder = dir.filePath("Bilder");
    const Moodlebericht b = f_moodleImport(daten("rueckmeldung.xml"), ziel, bilder);
    ASSERT_EQ(b.anzahlUebernommen(), 3) << b.hinweise().join('\n').toStdString();
    const QJsonObject db = f_datenbankAuslesen(ziel);
    const QJsonObject mc = aufgabe(db, "Mit Feedback");
    EXPECT_EQ(mc.value("Bild1w").toInt(), 390);
    EXPECT_EQ(mc.value("Bild1h").toInt(), 351);
    EXPECT_EQ(QImage(QDir(bilder).filePath(mc.value("Bild1").toString())).size(), QSize(650, 585));
    ASSERT_EQ(mc.value("Loesung").toString(), "Mit_Feedback.rtf");
    const QString loesung =
        rtfKlartext(f_ausAnsi(inhalt(QDir(bilder).filePath(mc.value("Loesung").toString()))));
    // The solution lists general feedback, then each answer's feedback, then the right and wrong
    // feedback, then the hints, each under its own heading.
    EXPECT_EQ(loesung,
              "Lösung zu „Mit Feedback“\nAllgemeines Feedback\nOhmsches Gesetz: U = R · I\n"
              "Zur Antwort „Ohm“\nRichtig, Ohm.\nZur Antwort „Volt“\nVolt ist die Spannung.\n"
              "Bei richtiger Antwort\nGut gemacht.\nBei falscher Antwort\nSchauen Sie im "
              "Tabellenbuch nach.\nHinweis 1\nDenken Sie an Georg Simon Ohm.");
    // The picture of "Alt 1.9" keeps its name and a width of 4, and a question without feedback
    // gets no solution document.
    const QJsonObject alt = aufgabe(db, "Alt 1.9");
    EXPECT_EQ(alt.value("Bild1").toString(), "alt.png");
    EXPECT_EQ(alt.value("Bild1w").toInt(), 4);
    EXPECT_TRUE(alt.value("Loesung").isUndefined());
    const QString hinweise = b.hinweise().join('\n');
    EXPECT_TRUE(hinweise.contains("„Mit Ton“: Tondatei „klang eins.mp3“ nicht übernommen"))
        << hinweise.toStdString();
    EXPECT_TRUE(hinweise.contains("„Mit Ton“: Tondatei „ton.wav“ nicht übernommen"));
    Formelcompclass o_formel;
    EXPECT_EQ(f_datenbankPruefen(ziel, bilder, o_formel), QStringList());
}

// Question HTML never loads anything: neither a style sheet nor a picture it names, whether an
// ordinary file, a pipe that would never answer, or a device that never ends.
TEST(Moodleimport, HtmlLaedtNichts) {
    // Sets up a style sheet, a named pipe (mkfifo) and /dev/zero, all linked from the question's
    // and the answer's HTML. Reading the pipe would block until a writer opened it, and /dev/zero
    // never ends, so the import can only finish if it loads none of them.
    QTemporaryDir dir;
    const QString stil = dir.filePath("stil.css");
    schreiben(stil, "p { font-weight: bold; }");
    const QString rohr = dir.filePath("rohr");
    ASSERT_EQ(mkfifo(rohr.toLocal8Bit().constData(), 0600), 0);
    const QString kopf =
        QStringLiteral(
            "&lt;link rel=\"stylesheet\" href=\"%1\"&gt;&lt;link rel=\"stylesheet\" "
            "type=\"text/css\" href=\"%2\"&gt;&lt;link rel=\"stylesheet\" "
            "href=\"/dev/zero\"&gt;")
            .arg(stil, rohr);
    const QString xml = dir.filePath("f.xml");
    schreiben(xml, QStringLiteral("<quiz><question type=\"multichoice\"><name><text>M</text></name>"
                                  "<questiontext format=\"html\"><text>%1&lt;p&gt;Frage&lt;/p&gt;"
                                  "&lt;img src=\"/dev/zero\"&gt;</text></questiontext>"
                                  "<answer fraction=\"100\" format=\"html\"><text>%1Ja</text>"
                                  "</answer><answer fraction=\"0\"><text>Nein</text></answer>"
                                  "</question></quiz>")
                       .arg(kopf)
                       .toUtf8());
    const Moodlebericht b = f_moodleImport(xml, dir.filePath("z.ssw"), dir.filePath("Bilder"));
    ASSERT_EQ(b.anzahlUebernommen(), 1) << b.hinweise().join('\n').toStdString();
    const QJsonObject m = aufgabe(f_datenbankAuslesen(dir.filePath("z.ssw")), "M");
    // The question keeps only "Frage", with five unformatted characters, so the bold rule from the
    // style sheet was not applied. The answer keeps only "Ja".
    EXPECT_EQ(rtfKlartext(m.value("Aufgabe").toString()), "Frage");
    EXPECT_EQ(rtfFormate(m.value("Aufgabe").toString()), ".....");
    EXPECT_EQ(m.value("Antwort1").toString(), "Ja");
    // A question bank that is a device or a pipe is no file to read.
    EXPECT_THROW(f_moodleImport(rohr, dir.filePath("y.ssw"), dir.path()), UnlesbareDatei);
    EXPECT_THROW(f_moodleImport("/dev/zero", dir.filePath("y.ssw"), dir.path()), UnlesbareDatei);
}

TEST(Moodlebericht, TextMitZahlenJeArtUndHinweisen) {
    // The same kind reported twice is counted once with the number 2. A skipped entry's note gets
    // "; übergangen." appended after the task name in „…“.
    Moodlebericht b;
    b.uebernommen("multichoice → Multiple Choice");
    b.uebernommen("multichoice → Multiple Choice");
    b.uebergangen("cloze (nicht unterstützt)", "L", "Fragetyp cloze gibt es in Elvaris nicht");
    EXPECT_EQ(b.text("Kopf"),
              "Kopf\nÜbernommen: 2\n  multichoice → Multiple Choice: 2\nÜbergangen: 1\n"
              "  cloze (nicht unterstützt): 1\nHinweise:\n"
              "  „L“: Fragetyp cloze gibt es in Elvaris nicht; übergangen.\n");
}

}  // namespace
