// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Moodleexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "db/Aufgabenquelle.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "exchange/Fragetext.h"
#include "exchange/Moodlebruchteile.h"
#include "exchange/Moodleuebernahme.h"
#include "exchange/Themenpfad.h"
#include "exchange/UnlesbareDatei.h"
#include "formula/Codeseite.h"
#include "formula/Zahltext.h"
#include "media/MediaPfad.h"
#include "tasks/Bewertung.h"
#include "tasks/Einheitengruppen.h"

namespace {

// Moodle's own way of writing numbers: a point, up to 15 significant digits.
QString zahl(double x) {
    // Uses 'g' with 15 significant digits, so 2.5 gives "2.5", 1234567.0 gives "1234567", and very
    // large or small values switch to exponent form, for example "1e+20".
    return QString::number(x, 'g', 15);
}

// Tolerances are differences: 12 digits leave out the noise of the subtraction.
QString toleranz(double x) {
    // Example: 0.4 - 0.1 is 0.30000000000000004 in binary, and 12 significant digits print it as
    // "0.3".
    return QString::number(x, 'g', 12);
}

// Turns a share of 1 into Moodle's percent text. It multiplies by 100, writes 7 decimals, then
// strips trailing zeros and a bare point. So 1.0 becomes "100.0000000" and then "100", 0.5 becomes
// "50", and 1/3 becomes "33.3333333".
QString anteil(double x) {
    QString t = QString::number(x * 100.0, 'f', 7);
    // Zeros are stripped only while a point is present, so the zeros of a whole number such as
    // "100" stay.
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')))) {
        t.chop(1);
    }
    if (t.endsWith(QLatin1Char('.'))) {
        t.chop(1);
    }
    // A tiny negative value such as -1e-10 rounds to "-0.0000000", is stripped to "-0", and is
    // written as "0".
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// Gives an empty string when the key is missing or its value is not a JSON string; callers treat
// empty as "not set".
QString feld(const QJsonObject& a, const QString& name) {
    return a.value(name).toString();
}

// Gives 0 when the key is missing or holds no usable number, so absent weights and types read as
// 0.
int ganz(const QJsonObject& a, const QString& name) {
    return a.value(name).toInt();
}

// One picture ready to embed. `name` is the bare file name used in the question text and in the
// file element. A width or height of 0 means no size attributes are written.
struct Bild {
    QString name;
    QByteArray inhalt;
    int breite = 0, hoehe = 0;
};

// A stored name stays inside its folder: no absolute path, no "..", no link to elsewhere.
enum class Lage { Drin, Fehlt, Draussen };
// Sorts a stored name into one of three cases. Draussen means the name is rejected outright or
// resolves outside the folder, Fehlt means MediaPfad::finden found nothing, and Drin means an
// existing regular file inside the folder. `pfad` is set only once the name passes the first
// checks.
Lage imOrdner(const QString& ordner, const QString& name, QString& pfad) {
    QString n = name;
    // Backslashes are turned into slashes first, so a name like "..\\x.png" is split into segments
    // and caught by the ".." test.
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The test of the second character rejects drive-letter names such as "C:x.png" on every
    // platform, not only where QDir treats them as absolute.
    if (n.isEmpty() || QDir::isAbsolutePath(n) || (n.size() > 1 && n[1] == QLatin1Char(':')) ||
        n.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        return Lage::Draussen;
    }
    pfad = MediaPfad::finden(ordner, n);
    if (pfad.isEmpty()) {
        return Lage::Fehlt;
    }
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    const QString basis = QFileInfo(ordner).canonicalFilePath();
    // Both paths are canonical, so links are resolved before the comparison. An empty canonical
    // path, for example for a vanished file, counts as outside. The appended slash keeps a sibling
    // folder from passing: "/d/bilder2/a.png" does not start with "/d/bilder/".
    return !echt.isEmpty() && !basis.isEmpty() && QFileInfo(echt).isFile() &&
                   echt.startsWith(basis + QLatin1Char('/'))
               ? Lage::Drin
               : Lage::Draussen;
}

// Moodle's wildcard "*" in a short answer, and the characters a cloze gap gives a meaning.
QString ohnePlatzhalter(QString s) {
    // The star is backslash-escaped, so a stored "5*3" is written as "5\*3".
    return s.replace(QLatin1Char('*'), QLatin1String("\\*"));
}

// Each of the four characters gets a backslash in front: "a~b" becomes "a\~b". The result is then
// HTML-escaped because the gap sits inside the HTML question text. The backslash itself is not
// touched by that escaping.
QString lueckenAntwort(const QString& s) {
    QString aus;
    for (const QChar c : s) {
        if (c == QLatin1Char('}') || c == QLatin1Char('#') || c == QLatin1Char('~') ||
            c == QLatin1Char('*')) {
            aus += QLatin1Char('\\');
        }
        aus += c;
    }
    return aus.toHtmlEscaped();
}

// Every scored question is written with the penalty 1: in Moodle's modes with several tries,
// only the first try earns points, as the one evaluation of a task does.
const QString kStrafe = QStringLiteral("1");

// Holds the state of one export run. schreiben sets m_w to a fresh writer for each task, and every
// private helper writes through m_w. The helpers may therefore run only inside the aufgabe call
// that schreiben makes. Results and notes go to the shared Moodlebericht.
class Export {
public:
    // The unit groups arrive as a JSON array of strings and are handed whole to Einheitengruppen.
    // The database type is kept for schlagworte, which reads one more keyword field for types 1
    // and 2.
    Export(const QJsonObject& quelle, QString bilderordner, Moodlebericht& bericht)
        : m_themen(quelle.value(QLatin1String("themen")).toArray()),
          m_bilderordner(std::move(bilderordner)),
          m_bericht(bericht),
          m_typ(quelle.value(QLatin1String("datenbanktyp")).toInt()) {
        QStringList gruppen;
        for (const QJsonValue& g : quelle.value(QLatin1String("einheiten")).toArray()) {
            gruppen << g.toString();
        }
        m_einheiten = std::make_unique<Einheitengruppen>(gruppen);
    }

    // Builds the whole quiz document. It computes each task's category path, stable-sorts the
    // tasks by their three area numbers and then by "webtask", and writes each task into its own
    // buffer. A category element comes before a kept question only when the path changes. Tasks
    // are passed by value because the list holds copies of their objects.
    QByteArray schreiben(QJsonArray aufgaben) {
        QByteArray aus;
        QXmlStreamWriter xml(&aus);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("quiz"));
        // One category block each, in the order of the tree and then of the tasks.
        std::vector<std::pair<QString, QJsonObject>> liste;
        const Themenpfad baum(m_themen);
        for (const QJsonValue& v : aufgaben) {
            const QJsonObject a = v.toObject();
            liste.emplace_back(
                baum.pfad({ganz(a, QStringLiteral("Gebiet1")), ganz(a, QStringLiteral("Gebiet2")),
                           ganz(a, QStringLiteral("Gebiet3"))}),
                a);
        }
        // stable_sort keeps the input order of tasks whose key is equal. "webtask" is compared as
        // a double, so fractional values sort too.
        std::stable_sort(liste.begin(), liste.end(), [](const auto& x, const auto& y) {
            const auto schluessel = [](const QJsonObject& a) {
                return std::tuple(a.value(QLatin1String("Gebiet1")).toInt(),
                                  a.value(QLatin1String("Gebiet2")).toInt(),
                                  a.value(QLatin1String("Gebiet3")).toInt(),
                                  a.value(QLatin1String("webtask")).toDouble());
            };
            return schluessel(x.second) < schluessel(y.second);
        });
        QString pfad;
        bool erste = true;
        for (const auto& [p, a] : liste) {
            {
                // Each question on its own, so that a skipped one leaves nothing behind.
                m_puffer.clear();
                // The writer lives only inside this block, and m_w points at it for the helpers.
                // The buffer gets no XML declaration because this writer never starts a document.
                QXmlStreamWriter w(&m_puffer);
                w.setAutoFormatting(true);
                m_w = &w;
                // A skipped task does not reach the category check below, so a path whose tasks
                // are all skipped writes no category.
                if (!aufgabe(a)) {
                    continue;
                }
            }
            // `erste` is needed because `pfad` starts empty and an empty path could otherwise
            // match it.
            if (erste || p != pfad) {
                xml.writeStartElement(QStringLiteral("question"));
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
                xml.writeStartElement(QStringLiteral("category"));
                xml.writeTextElement(QStringLiteral("text"), p);
                xml.writeEndElement();
                xml.writeEndElement();
                pfad = p;
                erste = false;
            }
            // The buffered question is written straight to the output device, next to the category
            // elements the outer writer has already closed.
            xml.device()->write("\n");
            xml.device()->write(m_puffer);
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        return aus;
    }

private:
    // For HTML the element gets format="html" and a CDATA body. Empty or plain content is written
    // as escaped characters, which gives an empty or plain text element. Plain elements such as
    // the name get no format attribute.
    void text(const QString& element, const QString& inhalt, bool html = true) {
        m_w->writeStartElement(element);
        if (html) {
            m_w->writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        }
        m_w->writeStartElement(QStringLiteral("text"));
        if (html && !inhalt.isEmpty()) {
            m_w->writeCDATA(inhalt);
        } else {
            m_w->writeCharacters(inhalt);
        }
        m_w->writeEndElement();
        m_w->writeEndElement();
    }

    // Embeds a file as base64 under path "/". The question text refers to it as "@@PLUGINFILE@@/"
    // plus the percent-encoded name.
    void dateiSchreiben(const QString& n, const QByteArray& inhalt) {
        m_w->writeStartElement(QStringLiteral("file"));
        m_w->writeAttribute(QStringLiteral("name"), n);
        m_w->writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        m_w->writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        m_w->writeCharacters(QString::fromLatin1(inhalt.toBase64()));
        m_w->writeEndElement();
    }

    // Records the skip in the report and returns false, so that callers can end with `return
    // nein(...)`.
    bool nein(const QString& art, const QString& name, const QString& grund) {
        m_bericht.uebergangen(art, name, grund);
        return false;
    }

    // The task's pictures (Bild1, Bild2, Pausenbild), only from inside the picture folder.
    std::vector<Bild> bilder(const QJsonObject& a, const QString& name) {
        // A picture that is missing, outside the folder or unreadable is only noted and left out;
        // the question itself is still exported. Sizes come from fields named after the picture
        // field plus "w" and "h", for example "Bild1w".
        std::vector<Bild> liste;
        for (const char* f : {"Bild1", "Bild2", "Pausenbild"}) {
            const QString datei = feld(a, QLatin1String(f));
            if (datei.isEmpty()) {
                continue;
            }
            QString pfad;
            const Lage lage = imOrdner(m_bilderordner, datei, pfad);
            if (lage != Lage::Drin) {
                m_bericht.hinweis(
                    name, lage == Lage::Fehlt
                              ? QStringLiteral("Bilddatei %1 fehlt; nicht übertragen").arg(datei)
                              : QStringLiteral("Bilddatei %1 liegt nicht im "
                                               "Bilderordner; nicht übertragen")
                                    .arg(datei));
                continue;
            }
            QFile file(pfad);
            if (!file.open(QIODevice::ReadOnly)) {
                m_bericht.hinweis(
                    name,
                    QStringLiteral("Bilddatei %1 ist nicht lesbar; nicht übertragen").arg(datei));
                continue;
            }
            // Only the bare file name is kept, after backslashes become slashes, so "sub\\a.png"
            // becomes "a.png".
            QString kurz = datei;
            kurz.replace(QLatin1Char('\\'), QLatin1Char('/'));
            liste.push_back({QFileInfo(kurz).fileName(), file.readAll(),
                             ganz(a, QLatin1String(f) + QStringLiteral("w")),
                             ganz(a, QLatin1String(f) + QStringLiteral("h"))});
        }
        return liste;
    }

    // The question's head: name, text with pictures, general feedback from the solution
    // document, grade and penalty. `nachsatz` is HTML after the text (the gaps of a cloze).
    void kopf(const QString& typ, const QJsonObject& a, const QString& name, int punkte,
              const QString& strafe, const QString& nachsatz = {}) {
        // Writes the elements in this order: name, questiontext with its files, generalfeedback,
        // defaultgrade, penalty, hidden. The question element is left open, so the caller must add
        // its type-specific elements and then end it.
        m_w->writeStartElement(QStringLiteral("question"));
        m_w->writeAttribute(QStringLiteral("type"), typ);
        text(QStringLiteral("name"), name, false);
        const Fragetext::Export ex =
            Fragetext::nachHtml(feld(a, QStringLiteral("Aufgabe")), QStringLiteral("text"));
        QString html = ex.html;
        const std::vector<Bild> liste = bilder(a, name);
        for (const Bild& b : liste) {
            // The name is percent-encoded for the src attribute, so "mein bild.png" becomes
            // "mein%20bild.png". The file element keeps the plain name.
            html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"\"")
                        .arg(QString::fromUtf8(QUrl::toPercentEncoding(b.name)));
            // Sizes are written only when both are positive; a picture with width 0 keeps its
            // natural size.
            if (b.breite > 0 && b.hoehe > 0) {
                html += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(b.breite).arg(b.hoehe);
            }
            html += QStringLiteral("></p>");
        }
        html += nachsatz;
        m_w->writeStartElement(QStringLiteral("questiontext"));
        m_w->writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        m_w->writeStartElement(QStringLiteral("text"));
        m_w->writeCDATA(html);
        m_w->writeEndElement();
        // The files are written before questiontext is closed, so both the pictures converted from
        // the text and the task's pictures belong to that element.
        for (const Fragetext::Textbild& b : ex.bilder) {
            dateiSchreiben(b.name, b.png);
        }
        for (const Bild& b : liste) {
            dateiSchreiben(b.name, b.inhalt);
        }
        m_w->writeEndElement();
        loesung(a, name);
        // A cloze question gets no defaultgrade. Its points come from the gap weights in
        // `nachsatz`, and the `punkte` passed by the cloze callers is not written.
        if (typ != QLatin1String("cloze")) {
            m_w->writeTextElement(QStringLiteral("defaultgrade"), QString::number(punkte));
        }
        m_w->writeTextElement(QStringLiteral("penalty"), strafe);
        m_w->writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    }

    // The solution document as general feedback, when it lies in the picture folder.
    void loesung(const QJsonObject& a, const QString& name) {
        const QString datei = feld(a, QStringLiteral("Loesung"));
        QString pfad;
        QString html;
        std::vector<Fragetext::Textbild> dateien;
        if (!datei.isEmpty()) {
            QFile f;
            // Uses the comma operator to set the file name and then open it, and only once the
            // name is known to lie inside the folder.
            if (imOrdner(m_bilderordner, datei, pfad) == Lage::Drin &&
                (f.setFileName(pfad), f.open(QIODevice::ReadOnly))) {
                const Fragetext::Export ex =
                    Fragetext::nachHtml(f_ausAnsi(f.readAll()), QStringLiteral("feedback"));
                html = ex.html;
                dateien = ex.bilder;
            } else {
                m_bericht.hinweis(name, QStringLiteral("Lösungsdokument %1 nicht im Bilderordner; "
                                                       "nicht übertragen")
                                            .arg(datei));
            }
        }
        m_w->writeStartElement(QStringLiteral("generalfeedback"));
        m_w->writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        m_w->writeStartElement(QStringLiteral("text"));
        if (!html.isEmpty()) {
            m_w->writeCDATA(html);
        }
        m_w->writeEndElement();
        for (const Fragetext::Textbild& b : dateien) {
            dateiSchreiben(b.name, b.png);
        }
        m_w->writeEndElement();
    }

    // Collects keyword fields 1 to 3, or 1 to 4 when the database type is 1 or 2, trimmed and with
    // empty ones dropped. It optionally adds the all-or-nothing marker tag. With no tags at all,
    // no tags element is written.
    void schlagworte(const QJsonObject& a, bool allesOderNichts) {
        QStringList tags;
        const int letztes = m_typ == 1 || m_typ == 2 ? 4 : 3;
        for (int n = 1; n <= letztes; ++n) {
            const QString s = feld(a, QStringLiteral("Stichwort%1").arg(n)).trimmed();
            if (!s.isEmpty()) {
                tags << s;
            }
        }
        if (allesOderNichts) {
            tags << kTagAllesOderNichts;
        }
        if (tags.isEmpty()) {
            return;
        }
        m_w->writeStartElement(QStringLiteral("tags"));
        for (const QString& t : tags) {
            m_w->writeStartElement(QStringLiteral("tag"));
            m_w->writeTextElement(QStringLiteral("text"), t);
            m_w->writeEndElement();
        }
        m_w->writeEndElement();
    }

    // `bruchteil` is Moodle's percent text, for example from anteil. Plain answers get
    // moodle_auto_format, and each answer gets an empty HTML feedback.
    void antwort(const QString& bruchteil, const QString& inhalt, bool html) {
        m_w->writeStartElement(QStringLiteral("answer"));
        m_w->writeAttribute(QStringLiteral("fraction"), bruchteil);
        m_w->writeAttribute(QStringLiteral("format"),
                            html ? QStringLiteral("html") : QStringLiteral("moodle_auto_format"));
        m_w->writeTextElement(QStringLiteral("text"), inhalt);
        text(QStringLiteral("feedback"), QString());
        m_w->writeEndElement();
    }

    // Names the question after "freieantwort", or after the placeholder when that field is empty.
    // It checks the scoring type and dispatches on "Grundtyp". It returns true only when a whole
    // question element was written into the buffer.
    bool aufgabe(const QJsonObject& a) {
        const QString name = feld(a, QStringLiteral("freieantwort")).isEmpty()
                                 ? QStringLiteral("(ohne Bezeichnung)")
                                 : feld(a, QStringLiteral("freieantwort"));
        const int typ = ganz(a, QStringLiteral("Grundtyp"));
        const int punkttyp = ganz(a, QStringLiteral("Punkttyp"));
        // Scoring types other than 0 and 1 reject the task, except for essays and information
        // pages, which are not scored by rows. Example: Punkttyp 2 with Grundtyp 0 is skipped,
        // while Punkttyp 2 with Grundtyp 3 becomes an essay.
        if (punkttyp != 0 && punkttyp != 1 && typ != 3 && typ != 4) {
            return nein(QStringLiteral("Punkttyp %1").arg(punkttyp), name,
                        QStringLiteral("Punkttyp %1 bewertet nichts").arg(punkttyp));
        }
        switch (typ) {
            case 0:
                return mc(a, name, punkttyp);
            case 1:
                return kurz(a, name, punkttyp);
            case 2:
                return rechnen(a, name, punkttyp);
            case 3: {
                // The essay grade is at least 1: a Wertung of 0 or less gives 1. Its penalty is
                // "0".
                kopf(QStringLiteral("essay"), a, name,
                     std::max(1, ganz(a, QStringLiteral("Wertung"))), QStringLiteral("0"));
                m_w->writeTextElement(QStringLiteral("responseformat"), QStringLiteral("editor"));
                m_w->writeTextElement(QStringLiteral("responserequired"), QStringLiteral("1"));
                m_w->writeTextElement(QStringLiteral("responsefieldlines"), QStringLiteral("10"));
                m_w->writeTextElement(QStringLiteral("attachments"), QStringLiteral("0"));
                text(QStringLiteral("graderinfo"),
                     Fragetext::htmlVonText(feld(a, QStringLiteral("Antwort1"))));
                schlagworte(a, false);
                m_w->writeEndElement();
                m_bericht.uebernommen(QStringLiteral("freie Antwort → essay"));
                return true;
            }
            case 4:
                // An information page carries grade 0 and penalty "0".
                kopf(QStringLiteral("description"), a, name, 0, QStringLiteral("0"));
                schlagworte(a, false);
                m_w->writeEndElement();
                m_bericht.uebernommen(QStringLiteral("Informationsseite → description"));
                return true;
            case 5:
                return nein(QStringLiteral("Formelantwort"), name,
                            QStringLiteral("Moodle hat keinen Fragetyp, der eine Formel bewertet"));
            default:
                return nein(QStringLiteral("Grundtyp %1").arg(typ), name,
                            QStringLiteral("unbekannter Grundtyp %1").arg(typ));
        }
    }

    // Rows 1 to 5 count only when their text is non-empty. `plus` sums the positive weights,
    // `richtige` counts them and `summe` adds all weights. Example: weights 2, 1, -1 give plus 3,
    // richtige 2, summe 2.
    bool mc(const QJsonObject& a, const QString& name, int punkttyp) {
        const QString weg = QStringLiteral("Multiple Choice");
        std::vector<std::pair<QString, int>> zeilen;
        int plus = 0, richtige = 0, summe = 0;
        for (int n = 1; n <= 5; ++n) {
            const QString t = feld(a, QStringLiteral("Antwort%1").arg(n));
            const int w = ganz(a, QStringLiteral("Wertung%1").arg(n));
            if (!t.isEmpty()) {
                zeilen.emplace_back(t, w);
                plus += std::max(0, w);
                richtige += w > 0 ? 1 : 0;
                summe += w;
            }
        }
        if (plus == 0) {
            return nein(weg, name, QStringLiteral("keine richtige Antwort"));
        }
        if (zeilen.size() < 2) {
            return nein(weg, name,
                        QStringLiteral("nur eine Antwort; Moodle verlangt mindestens zwei"));
        }
        // With scoring type 1 the task's own "Wertung" is the grade; otherwise it is the sum of
        // the positive row weights.
        const int punkte = punkttyp == 1 ? ganz(a, QStringLiteral("Wertung")) : plus;
        if (punkte <= 0) {
            return nein(weg, name, QStringLiteral("keine Punkte"));
        }
        // Wahr and Falsch with one right: Moodle's true/false question.
        const auto wahrFalsch = [&]() {
            if (zeilen.size() != 2 || richtige != 1) {
                return -1;
            }
            const QString x = zeilen[0].first.trimmed().toLower();
            const QString y = zeilen[1].first.trimmed().toLower();
            if (x == QLatin1String("wahr") && y == QLatin1String("falsch")) {
                return zeilen[0].second > 0 ? 1 : 0;
            }
            if (x == QLatin1String("falsch") && y == QLatin1String("wahr")) {
                return zeilen[1].second > 0 ? 1 : 0;
            }
            return -1;
        }();
        if (wahrFalsch >= 0) {
            kopf(QStringLiteral("truefalse"), a, name, punkte, kStrafe);
            antwort(wahrFalsch == 1 ? QStringLiteral("100") : QStringLiteral("0"),
                    QStringLiteral("true"), false);
            antwort(wahrFalsch == 1 ? QStringLiteral("0") : QStringLiteral("100"),
                    QStringLiteral("false"), false);
            schlagworte(a, false);
            m_w->writeEndElement();
            m_bericht.uebernommen(QStringLiteral("Multiple Choice (Wahr/Falsch) → truefalse"));
            return true;
        }
        std::vector<double> anteile;
        QStringList aenderungen;
        // Only a weight above 0 counts as right. A negative weight gives share 0 here, so a wrong
        // tick costs nothing in this branch.
        const bool einzeln = richtige == 1;
        if (einzeln) {
            // One right answer: Moodle's single choice, where only that answer scores.
            for (const auto& z : zeilen) {
                anteile.push_back(z.second > 0 ? 1.0 : 0.0);
            }
            // Example: weights 2, 0, 0 give summe 2 > 0, so ticking every answer still scores in
            // the task and the note is written.
            if (punkttyp == 0 && summe > 0) {
                m_bericht.hinweis(name, QStringLiteral("in Moodle ist nur eine Antwort wählbar; "
                                                       "hier bringt auch das Ankreuzen aller "
                                                       "Antworten Punkte"));
            }
        } else if (punkttyp == 1) {
            // All or nothing has no counterpart: the right answers share 100 %, a wrong tick
            // costs everything.
            const double teil = 1.0 / richtige;
            for (const auto& z : zeilen) {
                anteile.push_back(z.second > 0 ? teil : -1.0);
            }
            m_bericht.hinweis(name, QStringLiteral("Moodle kennt kein „alles oder nichts“ bei "
                                                   "mehreren richtigen Antworten: wer nur einen "
                                                   "Teil davon ankreuzt, bekommt dort Teilpunkte"));
        } else {
            std::vector<int> wertungen;
            for (const auto& z : zeilen) {
                wertungen.push_back(z.second);
            }
            // Ordinary weights of several right answers are mapped through Moodle's list of
            // fractions. An empty result means the positive weights cannot be made to add up to
            // 100 %, and the task is skipped.
            const Moodlebruchteile::Bruchteile b = Moodlebruchteile::bruchteile(wertungen);
            if (b.werte.empty()) {
                return nein(weg, name,
                            QStringLiteral("die Punkte der richtigen Antworten lassen sich mit "
                                           "Moodles Bewertungsstufen nicht zu 100 % verteilen"));
            }
            anteile = b.werte;
            if (b.geaendert) {
                for (std::size_t n = 0; n < zeilen.size(); ++n) {
                    const double genau = static_cast<double>(zeilen[n].second) / plus;
                    // Each mapped share is compared with the exact share weight/plus, which can be
                    // negative. Rows that differ by 0.00001 or more are listed with 5 decimals of
                    // percent: 1/3 becomes round(3333333.33) / 1e5 = 33.33333.
                    if (std::abs(anteile[n] - genau) >= 0.00001) {
                        const auto prozent = [](double x) {
                            return f_zahlSchreiben(std::round(x * 1e7) / 1e5);
                        };
                        aenderungen << QStringLiteral("Antwort %1: %2 % statt %3 %")
                                           .arg(n + 1)
                                           .arg(prozent(anteile[n]), prozent(genau));
                    }
                }
            }
        }
        if (!aenderungen.isEmpty()) {
            m_bericht.hinweis(name, QStringLiteral("Moodle kennt nur feste Bewertungsstufen; die "
                                                   "Bewertung ändert sich (%1)")
                                        .arg(aenderungen.join(QStringLiteral("; "))));
        }
        // `single` is true only when exactly one answer is right.
        kopf(QStringLiteral("multichoice"), a, name, punkte, kStrafe);
        m_w->writeTextElement(QStringLiteral("single"),
                              einzeln ? QStringLiteral("true") : QStringLiteral("false"));
        m_w->writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        m_w->writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (std::size_t n = 0; n < zeilen.size(); ++n) {
            antwort(anteil(anteile[n]), Fragetext::htmlVonText(zeilen[n].first), true);
        }
        // The marker tag is added only for all-or-nothing with several right answers, the case the
        // note above warns about.
        schlagworte(a, punkttyp == 1 && !einzeln);
        m_w->writeEndElement();
        m_bericht.uebernommen(QStringLiteral("Multiple Choice → multichoice"));
        return true;
    }

    // Each non-empty row is split on ';' into alternatives, with empty pieces dropped. Example:
    // "Berlin;;##berlin" gives "Berlin" and "##berlin". A "##" prefix marks an alternative for
    // case-sensitive matching; one row gives a shortanswer question, several rows give a cloze.
    bool kurz(const QJsonObject& a, const QString& name, int punkttyp) {
        const QString weg = QStringLiteral("Kurzantwort");
        std::vector<std::pair<QStringList, int>> zeilen;
        for (int n = 1; n <= 5; ++n) {
            const QString t = feld(a, QStringLiteral("Antwort%1").arg(n));
            if (t.isEmpty()) {
                continue;
            }
            QStringList alternativen = t.split(QLatin1Char(';'));
            alternativen.removeAll(QString());
            if (!alternativen.isEmpty()) {
                zeilen.emplace_back(alternativen, ganz(a, QStringLiteral("Wertung%1").arg(n)));
            }
        }
        if (zeilen.empty()) {
            return nein(weg, name, QStringLiteral("keine Antwort"));
        }
        // `exakt` holds when every alternative of a row starts with "##", and `gemischt` when some
        // but not all do. `ohneRaute` strips the prefix before writing.
        const auto exakt = [](const QStringList& l) {
            return std::all_of(l.begin(), l.end(),
                               [](const QString& s) { return s.startsWith(QLatin1String("##")); });
        };
        const auto gemischt = [&](const QStringList& l) {
            return !exakt(l) && std::any_of(l.begin(), l.end(), [](const QString& s) {
                return s.startsWith(QLatin1String("##"));
            });
        };
        const auto ohneRaute = [](QString s) {
            return s.startsWith(QLatin1String("##")) ? s.mid(2) : s;
        };
        // One note per task is enough, so the loop stops at the first mixed row.
        for (const auto& z : zeilen) {
            if (gemischt(z.first)) {
                m_bericht.hinweis(name, QStringLiteral("Moodle vergleicht alle Antworten "
                                                       "gleich; ohne Groß- und Kleinschreibung"));
                break;
            }
        }
        if (zeilen.size() == 1) {
            // With scoring type 1 the grade is the task's "Wertung"; otherwise it is the single
            // row's weight.
            const int punkte =
                punkttyp == 1 ? ganz(a, QStringLiteral("Wertung")) : zeilen[0].second;
            if (punkte <= 0) {
                return nein(weg, name, QStringLiteral("keine Punkte"));
            }
            kopf(QStringLiteral("shortanswer"), a, name, punkte, kStrafe);
            // Case-sensitive matching is set only when all alternatives of the row carry "##".
            m_w->writeTextElement(QStringLiteral("usecase"), exakt(zeilen[0].first)
                                                                 ? QStringLiteral("1")
                                                                 : QStringLiteral("0"));
            // Every alternative scores 100 %, with the "##" stripped and stars escaped.
            for (const QString& alt : zeilen[0].first) {
                antwort(QStringLiteral("100"), ohnePlatzhalter(ohneRaute(alt)), false);
            }
            // Unlike the cloze branch, the all-or-nothing tag is set here for scoring type 1.
            schlagworte(a, punkttyp == 1);
            m_w->writeEndElement();
            m_bericht.uebernommen(QStringLiteral("Kurzantwort → shortanswer"));
            return true;
        }
        // Several rows: a cloze question with one short-answer gap per row.
        QString luecken;
        int summe = 0;
        for (std::size_t n = 0; n < zeilen.size(); ++n) {
            const int w = zeilen[n].second;
            // Any row with weight 0 or less rejects the whole task, not just that gap.
            if (w <= 0) {
                return nein(weg, name,
                            QStringLiteral("Zeile %1 ohne Punkte; eine Lücke in Moodle "
                                           "hat mindestens einen Punkt")
                                .arg(n + 1));
            }
            summe += w;
            QStringList alt;
            for (const QString& s : zeilen[n].first) {
                alt << QStringLiteral("=") + lueckenAntwort(ohneRaute(s));
            }
            // Example: a row of weight 2 with alternatives "a;b" gives "{2:SHORTANSWER:=a~=b}".
            // The label counts kept rows, so "Antwort 1" can stand for field 3 when fields 1 and 2
            // are empty.
            luecken += QStringLiteral("<p class=\"elvaris-ergebnis\">Antwort %1: {%2:%3:%4}</p>")
                           .arg(n + 1)
                           .arg(w)
                           .arg(exakt(zeilen[n].first) ? QStringLiteral("SHORTANSWER_C")
                                                       : QStringLiteral("SHORTANSWER"))
                           .arg(alt.join(QLatin1Char('~')));
        }
        if (punkttyp == 1) {
            m_bericht.hinweis(name, QStringLiteral("Moodle kennt kein „alles oder nichts“ bei "
                                                   "mehreren Lücken: jede richtige Lücke zählt"));
        }
        // `summe` is passed but not written, because kopf writes no grade for cloze.
        kopf(QStringLiteral("cloze"), a, name, summe, kStrafe, luecken);
        schlagworte(a, false);
        m_w->writeEndElement();
        m_bericht.uebernommen(QStringLiteral("Kurzantwort mit mehreren Zeilen → cloze"));
        return true;
    }

    // One result row: its value and Moodle's answers (value and tolerance) that cover its
    // bounds.
    bool ergebnis(const QJsonObject& a, int n, std::vector<std::pair<double, double>>& werte) {
        // An empty bound text means that bound equals the value. A text that f_wertLesen rejects,
        // or that leaves `im` non-zero, stores a reason in m_grund and returns false. Reversed
        // bounds are swapped.
        const double wert = a.value(QStringLiteral("Ergebnis%1").arg(n)).toDouble();
        double og = wert, ug = wert, im = 0;
        const QString ogText = feld(a, QStringLiteral("OG%1").arg(n));
        const QString ugText = feld(a, QStringLiteral("UG%1").arg(n));
        if ((!ogText.isEmpty() && (!f_wertLesen(ogText, og, im) || im != 0.0)) ||
            (!ugText.isEmpty() && (!f_wertLesen(ugText, ug, im) || im != 0.0))) {
            m_grund = QStringLiteral("Grenzen „%1“ und „%2“ sind keine reellen Zahlen")
                          .arg(ogText, ugText);
            return false;
        }
        if (og < ug) {
            std::swap(og, ug);
        }
        // Moodle accepts value ± tolerance. Bounds not centred on the value: the value with
        // the smaller distance, and the middle with the whole range, which Moodle joins.
        const double oben = og - wert, unten = wert - ug;
        // `werte` is cleared first, so each call leaves only the answers of its own row.
        werte.clear();
        if (oben >= 0 && unten >= 0 &&
            std::abs(oben - unten) <= 1e-9 * std::max(1.0, std::abs(wert))) {
            werte.emplace_back(wert, oben);
        } else {
            // Example: value 10, bounds 13 and 9 give (10, 1) and (11, 2). If the value lies
            // outside its bounds, for example 10 with bounds 9 and 8, the first answer gets
            // tolerance 0 and the second (8.5, 0.5).
            werte.emplace_back(wert, std::max(0.0, std::min(oben, unten)));
            // The middle goes through 12 significant digits, so sums such as 0.1 + 0.2 do not
            // leave binary noise in the exported value.
            werte.emplace_back(QString::number((og + ug) / 2, 'g', 12).toDouble(), (og - ug) / 2);
        }
        return true;
    }

    bool rechnen(const QJsonObject& a, const QString& name, int punkttyp) {
        const QString weg = QStringLiteral("Rechenaufgabe");
        // Row 1 always counts. Rows 2 to 5 count only when their result is non-zero, so a result
        // of exactly 0 in those rows is left out.
        std::vector<int> zeilen{1};
        for (int n = 2; n <= 5; ++n) {
            if (a.value(QStringLiteral("Ergebnis%1").arg(n)).toDouble() != 0.0) {
                zeilen.push_back(n);
            }
        }
        std::vector<std::pair<double, double>> werte;
        if (zeilen.size() > 1) {
            // Several results: a cloze question with one numerical gap per row, the unit after it.
            QString luecken;
            int summe = 0;
            for (const int n : zeilen) {
                const int w = ganz(a, QStringLiteral("Wertung%1").arg(n));
                if (w <= 0) {
                    return nein(weg, name,
                                QStringLiteral("Zeile %1 ohne Punkte; eine Lücke in "
                                               "Moodle hat mindestens einen Punkt")
                                    .arg(n));
                }
                if (!ergebnis(a, n, werte)) {
                    return nein(weg, name, m_grund);
                }
                summe += w;
                QStringList alt;
                for (const auto& [v, t] : werte) {
                    // Each answer pair becomes "=value:tolerance". Example: row 2 with weight 3,
                    // value 10, tolerance 2 and unit "m" gives "Ergebnis 2: {3:NUMERICAL:=10:2}
                    // m". Here the label is the field number.
                    alt << QStringLiteral("=%1:%2").arg(zahl(v), toleranz(t));
                }
                const QString einheit = feld(a, QStringLiteral("Antwort%1").arg(n));
                luecken += QStringLiteral(
                               "<p class=\"elvaris-ergebnis\">Ergebnis %1: {%2:NUMERICAL:%3}%4</p>")
                               .arg(n)
                               .arg(w)
                               .arg(alt.join(QLatin1Char('~')),
                                    einheit.isEmpty() ? QString()
                                                      : QLatin1Char(' ') + einheit.toHtmlEscaped());
            }
            if (punkttyp == 1) {
                m_bericht.hinweis(name,
                                  QStringLiteral("Moodle kennt kein „alles oder nichts“ bei "
                                                 "mehreren Lücken: jede richtige Lücke zählt"));
            }
            kopf(QStringLiteral("cloze"), a, name, summe, kStrafe, luecken);
            schlagworte(a, false);
            m_w->writeEndElement();
            m_bericht.uebernommen(QStringLiteral("Rechenaufgabe mit mehreren Ergebnissen → cloze"));
            return true;
        }
        // A single result becomes a numerical question with one 100 % answer for each pair that
        // ergebnis produced.
        if (!ergebnis(a, 1, werte)) {
            return nein(weg, name, m_grund);
        }
        // With scoring type 1 the grade is the task's "Wertung"; otherwise it is "Wertung1".
        const int punkte = punkttyp == 1 ? ganz(a, QStringLiteral("Wertung"))
                                         : ganz(a, QStringLiteral("Wertung1"));
        if (punkte <= 0) {
            return nein(weg, name, QStringLiteral("keine Punkte"));
        }
        kopf(QStringLiteral("numerical"), a, name, punkte, kStrafe);
        for (const auto& [v, t] : werte) {
            m_w->writeStartElement(QStringLiteral("answer"));
            m_w->writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
            m_w->writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
            m_w->writeTextElement(QStringLiteral("text"), zahl(v));
            text(QStringLiteral("feedback"), QString());
            m_w->writeTextElement(QStringLiteral("tolerance"), toleranz(t));
            m_w->writeEndElement();
        }
        const QString einheit = feld(a, QStringLiteral("Antwort1"));
        if (!einheit.isEmpty()) {
            // The other units of its group, as Moodle multipliers. Moodle only multiplies:
            // units with an offset (°C beside K) stay behind and are named.
            m_w->writeStartElement(QStringLiteral("units"));
            const auto einheitSchreiben = [&](const QString& n, double m) {
                m_w->writeStartElement(QStringLiteral("unit"));
                m_w->writeTextElement(QStringLiteral("multiplier"), zahl(m));
                m_w->writeTextElement(QStringLiteral("unit_name"), n);
                m_w->writeEndElement();
            };
            // The task's unit is written first with multiplier 1. The other units of its group get
            // x.faktor / e->faktor; for example, factors 1000 and 1 give 0.001. An unknown unit is
            // written alone.
            einheitSchreiben(einheit, 1);
            QStringList versatz;
            const Einheitengruppen::Einheit* e = m_einheiten->finden(einheit);
            if (e != nullptr) {
                for (const Einheitengruppen::Einheit& x : m_einheiten->einheiten()) {
                    if (x.gruppe != e->gruppe || x.name == einheit) {
                        continue;
                    }
                    // Units with an offset or a factor of 0 get no multiplier, since a factor of 0
                    // would make the ratio 0 or divide by zero. They are gathered once each for
                    // the note.
                    if (e->versatz || x.versatz || e->faktor == 0.0 || x.faktor == 0.0) {
                        if (!versatz.contains(x.name)) {
                            versatz << x.name;
                        }
                        continue;
                    }
                    einheitSchreiben(x.name, x.faktor / e->faktor);
                }
            }
            m_w->writeEndElement();
            if (!versatz.isEmpty()) {
                m_bericht.hinweis(name, QStringLiteral("Moodle rechnet Einheiten nur mit einem "
                                                       "Faktor um: in Moodle gilt nur %1, nicht %2")
                                            .arg(einheit, versatz.join(QStringLiteral(", "))));
            }
        }
        m_w->writeTextElement(QStringLiteral("unitgradingtype"),
                              einheit.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        m_w->writeTextElement(QStringLiteral("unitpenalty"), QStringLiteral("1"));
        // Without a unit, unit grading is 0 and showunits is 3; with a unit they are 1 and 0. The
        // unit penalty is always 1.
        m_w->writeTextElement(QStringLiteral("showunits"),
                              einheit.isEmpty() ? QStringLiteral("3") : QStringLiteral("0"));
        m_w->writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
        schlagworte(a, false);
        m_w->writeEndElement();
        m_bericht.uebernommen(QStringLiteral("Rechenaufgabe → numerical"));
        return true;
    }

    // Topic tree used for category paths.
    QJsonArray m_themen;
    QString m_bilderordner;
    Moodlebericht& m_bericht;
    int m_typ = 0;
    // Built once in the constructor, so `m_einheiten` is never null afterwards.
    std::unique_ptr<Einheitengruppen> m_einheiten;
    // `m_puffer` holds one question's XML at a time. `m_w` points at the writer of the current
    // question and is only used during aufgabe.
    QByteArray m_puffer;
    QXmlStreamWriter* m_w = nullptr;
    // Carries the reason from a failed ergebnis call to rechnen, which passes it to the report.
    QString m_grund;
};

}  // namespace

// Refuses a target that is the database itself and reads the database, turning its Fehler into
// UnlesbareDatei. It builds the XML in memory and writes the target only when at least one
// question was taken over. Otherwise an existing target stays untouched and the report is returned
// as it is.
Moodlebericht f_moodleExport(const QString& datenbank, const QString& ziel,
                             const QString& bilderordner) {
    // A slip of the hand must not turn the database into its own export.
    if (QFileInfo(ziel).exists() &&
        QFileInfo(ziel).canonicalFilePath() == QFileInfo(datenbank).canonicalFilePath()) {
        throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht ihr eigenes Ziel sein.")
                         .arg(QDir::toNativeSeparators(datenbank)));
    }
    QJsonObject quelle;
    try {
        quelle = f_datenbankAuslesen(datenbank);
    } catch (const Fehler& f) {
        throw UnlesbareDatei(f.text());
    }
    Moodlebericht bericht;
    Export ex(quelle, bilderordner, bericht);
    const QByteArray xml = ex.schreiben(quelle.value(QLatin1String("aufgaben")).toArray());
    // No question was taken over, so no file is written and the report alone tells what was
    // skipped.
    if (bericht.anzahlUebernommen() == 0) {
        return bericht;
    }
    // f_dateiErsetzen is handed a temporary path to fill. The write counts as done only when it
    // opens, writes every byte and flushes; any failure throws Fehler naming the target.
    f_dateiErsetzen(QFileInfo(ziel).absoluteFilePath(), [&](const QString& temp) {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.flush()) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                             .arg(QDir::toNativeSeparators(ziel)));
        }
    });
    return bericht;
}
