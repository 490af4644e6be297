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
#include "exchange/Moodleimport.h"
#include "exchange/Themenpfad.h"
#include "exchange/UnlesbareDatei.h"
#include "media/MediaPfad.h"
#include "tasks/Bewertung.h"
#include "tasks/Einheitengruppen.h"

namespace {

// Moodle's own way of writing numbers: a point, up to 15 significant digits.
QString zahl(double x) {
    return QString::number(x, 'g', 15);
}

// Tolerances are differences: 12 digits leave out the noise of the subtraction.
QString toleranz(double x) {
    return QString::number(x, 'g', 12);
}

QString anteil(double x) {
    QString t = QString::number(x * 100.0, 'f', 7);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')))) {
        t.chop(1);
    }
    if (t.endsWith(QLatin1Char('.'))) {
        t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QString feld(const QJsonObject& a, const QString& name) {
    return a.value(name).toString();
}

int ganz(const QJsonObject& a, const QString& name) {
    return a.value(name).toInt();
}

struct Bild {
    QString name;
    QByteArray inhalt;
    int breite = 0, hoehe = 0;
};

class Export {
public:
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
                QXmlStreamWriter w(&m_puffer);
                w.setAutoFormatting(true);
                m_w = &w;
                if (!aufgabe(a)) {
                    continue;
                }
            }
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
            xml.device()->write("\n");
            xml.device()->write(m_puffer);
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        return aus;
    }

private:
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

    bool nein(const QString& art, const QString& name, const QString& grund) {
        m_bericht.uebergangen(art, name, grund);
        return false;
    }

    // The task's pictures (Bild1, Bild2, Pausenbild) from the picture folder.
    std::vector<Bild> bilder(const QJsonObject& a, const QString& name) {
        std::vector<Bild> liste;
        for (const char* f : {"Bild1", "Bild2", "Pausenbild"}) {
            const QString datei = feld(a, QLatin1String(f));
            if (datei.isEmpty()) {
                continue;
            }
            const QString pfad = MediaPfad::finden(m_bilderordner, datei);
            QFile file(pfad);
            if (pfad.isEmpty() || !file.open(QIODevice::ReadOnly)) {
                m_bericht.hinweis(
                    name, QStringLiteral("Bilddatei %1 fehlt; nicht übertragen").arg(datei));
                continue;
            }
            QString kurz = datei;
            kurz.replace(QLatin1Char('\\'), QLatin1Char('/'));
            liste.push_back({QFileInfo(kurz).fileName(), file.readAll(),
                             ganz(a, QLatin1String(f) + QStringLiteral("w")),
                             ganz(a, QLatin1String(f) + QStringLiteral("h"))});
        }
        return liste;
    }

    void kopf(const QString& typ, const QJsonObject& a, const QString& name, int punkte) {
        m_w->writeStartElement(QStringLiteral("question"));
        m_w->writeAttribute(QStringLiteral("type"), typ);
        text(QStringLiteral("name"), name, false);
        const Fragetext::Export ex =
            Fragetext::nachHtml(feld(a, QStringLiteral("Aufgabe")), QStringLiteral("text"));
        QString html = ex.html;
        const std::vector<Bild> liste = bilder(a, name);
        for (const Bild& b : liste) {
            html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"\"")
                        .arg(QString::fromUtf8(QUrl::toPercentEncoding(b.name)));
            if (b.breite > 0 && b.hoehe > 0) {
                html += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(b.breite).arg(b.hoehe);
            }
            html += QStringLiteral("></p>");
        }
        m_w->writeStartElement(QStringLiteral("questiontext"));
        m_w->writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        m_w->writeStartElement(QStringLiteral("text"));
        m_w->writeCDATA(html);
        m_w->writeEndElement();
        const auto datei = [&](const QString& n, const QByteArray& inhalt) {
            m_w->writeStartElement(QStringLiteral("file"));
            m_w->writeAttribute(QStringLiteral("name"), n);
            m_w->writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
            m_w->writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            m_w->writeCharacters(QString::fromLatin1(inhalt.toBase64()));
            m_w->writeEndElement();
        };
        for (const Fragetext::Textbild& b : ex.bilder) {
            datei(b.name, b.png);
        }
        for (const Bild& b : liste) {
            datei(b.name, b.inhalt);
        }
        m_w->writeEndElement();
        text(QStringLiteral("generalfeedback"), QString());
        m_w->writeTextElement(QStringLiteral("defaultgrade"), QString::number(punkte));
        m_w->writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
        m_w->writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    }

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

    void antwort(const QString& bruchteil, const QString& inhalt, bool html) {
        m_w->writeStartElement(QStringLiteral("answer"));
        m_w->writeAttribute(QStringLiteral("fraction"), bruchteil);
        m_w->writeAttribute(QStringLiteral("format"),
                            html ? QStringLiteral("html") : QStringLiteral("moodle_auto_format"));
        m_w->writeTextElement(QStringLiteral("text"), inhalt);
        text(QStringLiteral("feedback"), QString());
        m_w->writeEndElement();
    }

    bool aufgabe(const QJsonObject& a) {
        const QString name = feld(a, QStringLiteral("freieantwort")).isEmpty()
                                 ? QStringLiteral("(ohne Bezeichnung)")
                                 : feld(a, QStringLiteral("freieantwort"));
        const int typ = ganz(a, QStringLiteral("Grundtyp"));
        const int punkttyp = ganz(a, QStringLiteral("Punkttyp"));
        const auto wertung = [&](int n) { return ganz(a, QStringLiteral("Wertung%1").arg(n)); };
        const auto antwortText = [&](int n) { return feld(a, QStringLiteral("Antwort%1").arg(n)); };
        if (punkttyp != 0 && punkttyp != 1) {
            return nein(QStringLiteral("Punkttyp %1").arg(punkttyp), name,
                        QStringLiteral("Punkttyp %1 bewertet nichts").arg(punkttyp));
        }
        switch (typ) {
            case 0: {
                const QString art = QStringLiteral("Multiple Choice → multichoice");
                const QString weg = QStringLiteral("Multiple Choice");
                std::vector<std::pair<QString, int>> zeilen;
                int plus = 0;
                for (int n = 1; n <= 5; ++n) {
                    if (!antwortText(n).isEmpty()) {
                        zeilen.emplace_back(antwortText(n), wertung(n));
                        plus += std::max(0, wertung(n));
                    }
                }
                if (plus == 0) {
                    return nein(weg, name, QStringLiteral("keine richtige Antwort"));
                }
                const int punkte = punkttyp == 1 ? ganz(a, QStringLiteral("Wertung")) : plus;
                if (punkte <= 0) {
                    return nein(weg, name, QStringLiteral("keine Punkte"));
                }
                const int richtige = static_cast<int>(std::count_if(
                    zeilen.begin(), zeilen.end(), [](const auto& z) { return z.second > 0; }));
                kopf(QStringLiteral("multichoice"), a, name, punkte);
                m_w->writeTextElement(QStringLiteral("single"), richtige == 1 && punkttyp == 0
                                                                    ? QStringLiteral("true")
                                                                    : QStringLiteral("false"));
                m_w->writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
                m_w->writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
                bool begrenzt = false;
                for (const auto& [t, w] : zeilen) {
                    double b = static_cast<double>(w) / plus;
                    if (b < -1) {
                        b = -1;
                        begrenzt = true;
                    }
                    antwort(anteil(b), Fragetext::htmlVonText(t), true);
                }
                if (begrenzt) {
                    m_bericht.hinweis(name, QStringLiteral("Abzug größer als die Punktzahl, in "
                                                           "Moodle auf -100 % begrenzt"));
                }
                schlagworte(a, punkttyp == 1);
                m_w->writeEndElement();
                m_bericht.uebernommen(art);
                return true;
            }
            case 1: {
                const QString art = QStringLiteral("Kurzantwort → shortanswer");
                const QString weg = QStringLiteral("Kurzantwort");
                int zeilen = 0;
                for (int n = 1; n <= 5; ++n) {
                    zeilen += antwortText(n).isEmpty() ? 0 : 1;
                }
                if (zeilen != 1 || antwortText(1).isEmpty()) {
                    return nein(
                        weg, name,
                        QStringLiteral("%1 Antwortzeilen, Moodle kennt nur eine").arg(zeilen));
                }
                QStringList alternativen = antwortText(1).split(QLatin1Char(';'));
                alternativen.removeAll(QString());
                const bool exakt =
                    std::all_of(alternativen.begin(), alternativen.end(),
                                [](const QString& s) { return s.startsWith(QLatin1String("##")); });
                const int punkte = punkttyp == 1 ? ganz(a, QStringLiteral("Wertung")) : wertung(1);
                if (punkte <= 0 || alternativen.isEmpty()) {
                    return nein(weg, name, QStringLiteral("keine Punkte"));
                }
                if (!exakt && std::any_of(alternativen.begin(), alternativen.end(), [](auto& s) {
                        return s.startsWith(QLatin1String("##"));
                    })) {
                    m_bericht.hinweis(name,
                                      QStringLiteral("Moodle vergleicht alle Antworten "
                                                     "gleich; ohne Groß- und Kleinschreibung"));
                }
                kopf(QStringLiteral("shortanswer"), a, name, punkte);
                m_w->writeTextElement(QStringLiteral("usecase"),
                                      exakt ? QStringLiteral("1") : QStringLiteral("0"));
                for (QString alt : alternativen) {
                    if (alt.startsWith(QLatin1String("##"))) {
                        alt = alt.mid(2);
                    }
                    antwort(QStringLiteral("100"), alt, false);
                }
                schlagworte(a, punkttyp == 1);
                m_w->writeEndElement();
                m_bericht.uebernommen(art);
                return true;
            }
            case 2:
                return rechnen(a, name, punkttyp);
            case 3: {
                kopf(QStringLiteral("essay"), a, name,
                     std::max(1, ganz(a, QStringLiteral("Wertung"))));
                m_w->writeTextElement(QStringLiteral("responseformat"), QStringLiteral("editor"));
                m_w->writeTextElement(QStringLiteral("responserequired"), QStringLiteral("1"));
                m_w->writeTextElement(QStringLiteral("responsefieldlines"), QStringLiteral("10"));
                m_w->writeTextElement(QStringLiteral("attachments"), QStringLiteral("0"));
                text(QStringLiteral("graderinfo"), Fragetext::htmlVonText(antwortText(1)));
                schlagworte(a, false);
                m_w->writeEndElement();
                m_bericht.uebernommen(QStringLiteral("freie Antwort → essay"));
                return true;
            }
            case 4:
                kopf(QStringLiteral("description"), a, name, 0);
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

    bool rechnen(const QJsonObject& a, const QString& name, int punkttyp) {
        const QString art = QStringLiteral("Rechenaufgabe → numerical");
        const QString weg = QStringLiteral("Rechenaufgabe");
        for (int n = 2; n <= 5; ++n) {
            if (a.value(QStringLiteral("Ergebnis%1").arg(n)).toDouble() != 0.0) {
                return nein(weg, name,
                            QStringLiteral("mehrere Ergebnisse, Moodle kennt nur eines je Frage"));
            }
        }
        const double wert = a.value(QStringLiteral("Ergebnis1")).toDouble();
        double og = wert, ug = wert, im = 0;
        const QString ogText = feld(a, QStringLiteral("OG1"));
        const QString ugText = feld(a, QStringLiteral("UG1"));
        if ((!ogText.isEmpty() && (!f_wertLesen(ogText, og, im) || im != 0.0)) ||
            (!ugText.isEmpty() && (!f_wertLesen(ugText, ug, im) || im != 0.0))) {
            return nein(weg, name,
                        QStringLiteral("Grenzen „%1“ und „%2“ sind keine reellen Zahlen")
                            .arg(ogText, ugText));
        }
        if (og < ug) {
            std::swap(og, ug);
        }
        const int punkte = punkttyp == 1 ? ganz(a, QStringLiteral("Wertung"))
                                         : ganz(a, QStringLiteral("Wertung1"));
        if (punkte <= 0) {
            return nein(weg, name, QStringLiteral("keine Punkte"));
        }
        kopf(QStringLiteral("numerical"), a, name, punkte);
        // Moodle accepts value ± tolerance. Bounds not centred on the value: the value with
        // the smaller distance, and the middle with the whole range, which Moodle joins.
        const double oben = og - wert, unten = wert - ug;
        const auto wertAntwort = [&](double v, double t) {
            m_w->writeStartElement(QStringLiteral("answer"));
            m_w->writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
            m_w->writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
            m_w->writeTextElement(QStringLiteral("text"), zahl(v));
            text(QStringLiteral("feedback"), QString());
            m_w->writeTextElement(QStringLiteral("tolerance"), toleranz(t));
            m_w->writeEndElement();
        };
        if (oben >= 0 && unten >= 0 &&
            std::abs(oben - unten) <= 1e-9 * std::max(1.0, std::abs(wert))) {
            wertAntwort(wert, oben);
        } else {
            wertAntwort(wert, std::max(0.0, std::min(oben, unten)));
            wertAntwort(QString::number((og + ug) / 2, 'g', 12).toDouble(), (og - ug) / 2);
        }
        const QString einheit = feld(a, QStringLiteral("Antwort1"));
        if (!einheit.isEmpty()) {
            // The other units of its group, as Moodle multipliers, unless it is an offset unit.
            m_w->writeStartElement(QStringLiteral("units"));
            const auto einheitSchreiben = [&](const QString& n, double m) {
                m_w->writeStartElement(QStringLiteral("unit"));
                m_w->writeTextElement(QStringLiteral("multiplier"), zahl(m));
                m_w->writeTextElement(QStringLiteral("unit_name"), n);
                m_w->writeEndElement();
            };
            einheitSchreiben(einheit, 1);
            const Einheitengruppen::Einheit* e = m_einheiten->finden(einheit);
            if (e != nullptr && !e->versatz && e->faktor != 0.0) {
                for (const Einheitengruppen::Einheit& x : m_einheiten->einheiten()) {
                    if (x.gruppe == e->gruppe && x.name != einheit && !x.versatz &&
                        x.faktor != 0.0) {
                        einheitSchreiben(x.name, x.faktor / e->faktor);
                    }
                }
            }
            m_w->writeEndElement();
        }
        m_w->writeTextElement(QStringLiteral("unitgradingtype"),
                              einheit.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        m_w->writeTextElement(QStringLiteral("unitpenalty"), QStringLiteral("1"));
        m_w->writeTextElement(QStringLiteral("showunits"),
                              einheit.isEmpty() ? QStringLiteral("3") : QStringLiteral("0"));
        m_w->writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
        schlagworte(a, false);
        m_w->writeEndElement();
        m_bericht.uebernommen(art);
        return true;
    }

    QJsonArray m_themen;
    QString m_bilderordner;
    Moodlebericht& m_bericht;
    int m_typ = 0;
    std::unique_ptr<Einheitengruppen> m_einheiten;
    QByteArray m_puffer;
    QXmlStreamWriter* m_w = nullptr;
};

}  // namespace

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
    if (bericht.anzahlUebernommen() == 0) {
        return bericht;
    }
    f_dateiErsetzen(QFileInfo(ziel).absoluteFilePath(), [&](const QString& temp) {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.flush()) {
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                             .arg(QDir::toNativeSeparators(ziel)));
        }
    });
    return bericht;
}
