#include "exchange/Moodleimport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonObject>
#include <QUrl>
#include <cmath>
#include <map>

#include "db/Aufgabenquelle.h"
#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "exchange/Fragetext.h"
#include "exchange/MoodleLeser.h"
#include "exchange/Themenpfad.h"
#include "formula/Zahltext.h"
#include "media/MediaPfad.h"
#include "tasks/Einheitengruppen.h"

namespace {

const QString kMc = QStringLiteral("Multiple Choice");

// Moodle writes numbers with a point; a comma is read as one too.
bool zahl(const QString& text, double& wert) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wert = t.toDouble(&ok);
    return ok && std::isfinite(wert);
}

QString sicher(const QString& name) {
    QString aus;
    for (const QChar c : QFileInfo(name).fileName()) {
        aus += c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
                       c == QLatin1Char('_')
                   ? c
                   : QChar(QLatin1Char('_'));
    }
    while (aus.startsWith(QLatin1Char('.'))) {
        aus = aus.mid(1);
    }
    return aus;
}

class Import {
public:
    Import(QJsonObject basis, QString bilderordner, Moodlebericht& bericht)
        : m_basis(std::move(basis)),
          m_bilderordner(std::move(bilderordner)),
          m_bericht(bericht),
          m_themen(m_basis.value(QLatin1String("themen")).toArray()) {
        QStringList gruppen;
        for (const QJsonValue& g : m_basis.value(QLatin1String("einheiten")).toArray()) {
            gruppen << g.toString();
        }
        m_einheiten = std::make_unique<Einheitengruppen>(gruppen);
        for (const QJsonValue& v : m_basis.value(QLatin1String("aufgaben")).toArray()) {
            const QJsonObject a = v.toObject();
            m_themen.belegen({a.value(QLatin1String("Gebiet1")).toInt(),
                              a.value(QLatin1String("Gebiet2")).toInt(),
                              a.value(QLatin1String("Gebiet3")).toInt()});
            m_webtask = std::max(m_webtask, a.value(QLatin1String("webtask")).toInt());
            m_aufgaben.append(a);
        }
    }

    void frage(const MoodleFrage& f) {
        if (f.typ == QLatin1String("category")) {
            m_pfad = f.kategorie;
            return;
        }
        m_name = f.name.isEmpty() ? QStringLiteral("Frage in Zeile %1").arg(f.zeile) : f.name;
        m_typ = f.typ;
        m_hinweise.clear();
        m_bilder.clear();
        QJsonObject a;
        QString art;
        bool ok = false;
        if (f.typ == QLatin1String("multichoice")) {
            art = QStringLiteral("multichoice → ") + kMc;
            ok = multichoice(f, a);
        } else if (f.typ == QLatin1String("truefalse")) {
            art = QStringLiteral("truefalse → ") + kMc;
            ok = wahrFalsch(f, a);
        } else if (f.typ == QLatin1String("shortanswer")) {
            art = QStringLiteral("shortanswer → Kurzantwort");
            ok = kurzantwort(f, a);
        } else if (f.typ == QLatin1String("numerical")) {
            art = QStringLiteral("numerical → Rechenaufgabe");
            ok = rechnen(f, a);
        } else if (f.typ == QLatin1String("essay")) {
            art = QStringLiteral("essay → freie Antwort");
            a.insert(QStringLiteral("Grundtyp"), 3);
            a.insert(QStringLiteral("Punkttyp"), 1);
            a.insert(QStringLiteral("Wertung"), punkte(f));
            a.insert(QStringLiteral("Antwort1"),
                     Fragetext::klartext(f.musterantwort.text, f.musterantwort.format));
            ok = true;
        } else if (f.typ == QLatin1String("description")) {
            art = QStringLiteral("description → Informationsseite");
            a.insert(QStringLiteral("Grundtyp"), 4);
            ok = true;
        } else {
            m_bericht.uebergangen(QStringLiteral("%1 (nicht unterstützt)").arg(f.typ), m_name,
                                  QStringLiteral("Fragetyp %1 gibt es in Elvaris nicht")
                                      .arg(f.typ.isEmpty() ? QStringLiteral("(ohne Typ)") : f.typ));
            return;
        }
        if (ok) {
            ok = text(f, a);
        }
        if (!ok) {
            m_bericht.uebergangen(f.typ, m_name, m_grund);
            return;
        }
        QString warnung;
        const Themenpfad::Ort ort = m_themen.zuordnen(m_pfad, warnung);
        if (!warnung.isEmpty()) {
            m_hinweise << warnung;
        }
        a.insert(QStringLiteral("freieantwort"), m_name);
        a.insert(QStringLiteral("Gebiet1"), ort.gebiet1);
        a.insert(QStringLiteral("Gebiet2"), ort.gebiet2);
        a.insert(QStringLiteral("Gebiet3"), ort.gebiet3);
        QStringList tags = f.schlagworte;
        tags.removeAll(kTagAllesOderNichts);
        for (int n = 0; n < tags.size() && n < 3; ++n) {
            a.insert(QStringLiteral("Stichwort%1").arg(n + 1), tags[n]);
        }
        if (tags.size() > 3) {
            m_hinweise << QStringLiteral("nur die ersten drei Schlagworte werden Stichworte");
        }
        a.insert(QStringLiteral("Stufe"), 1);
        a.insert(QStringLiteral("Schwierigkeit"), 0);
        a.insert(QStringLiteral("Zeit"), 60);
        a.insert(QStringLiteral("webtask"), ++m_webtask);
        a.insert(QStringLiteral("Schluessel"), QStringLiteral("000000000"));
        a.insert(QStringLiteral("Antwortmerker"), QStringLiteral("1"));
        m_aufgaben.append(a);
        for (auto& [name, inhalt] : m_bilder) {
            m_neueBilder.emplace(name, std::move(inhalt));
        }
        for (const QString& h : m_hinweise) {
            m_bericht.hinweis(m_name, h);
        }
        m_bericht.uebernommen(art);
    }

    QJsonObject ergebnis() const {
        QJsonObject q = m_basis;
        q.insert(QStringLiteral("themen"), m_themen.themen());
        q.insert(QStringLiteral("aufgaben"), m_aufgaben);
        return q;
    }

    // Pictures first: the database refers to them.
    void bilderSchreiben() const {
        if (m_neueBilder.empty()) {
            return;
        }
        if (!QDir().mkpath(m_bilderordner)) {
            throw Fehler(QStringLiteral("Der Bilderordner %1 kann nicht angelegt werden.")
                             .arg(QDir::toNativeSeparators(m_bilderordner)));
        }
        for (const auto& [name, inhalt] : m_neueBilder) {
            f_dateiErsetzen(QDir(m_bilderordner).filePath(name), [&](const QString& temp) {
                QFile f(temp);
                if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() ||
                    !f.flush()) {
                    throw Fehler(QStringLiteral("Das Bild %1 kann nicht geschrieben werden.")
                                     .arg(QDir::toNativeSeparators(temp)));
                }
            });
        }
    }

private:
    bool nein(const QString& grund) {
        m_grund = grund;
        return false;
    }

    // The task's points: <defaultgrade> as a whole number 1..255.
    int punkte(const MoodleFrage& f) {
        double p = 1;
        if (!f.punkte.isEmpty() && !zahl(f.punkte, p)) {
            m_hinweise << QStringLiteral("Punktzahl „%1“ ist keine Zahl; 1 Punkt").arg(f.punkte);
            return 1;
        }
        const int n = std::clamp(static_cast<int>(std::lround(p)), 1, 255);
        if (std::abs(n - p) > 1e-6) {
            m_hinweise << QStringLiteral("Punktzahl %1 auf %2 gesetzt (ganze Punkte 1 bis 255)")
                              .arg(f_zahlSchreiben(p))
                              .arg(n);
        }
        return n;
    }

    bool bruchteile(const MoodleFrage& f, std::vector<double>& anteile) {
        for (const MoodleAntwort& an : f.antworten) {
            double b = 0;
            if (!zahl(an.bruchteil, b) || b < -100.0001 || b > 100.0001) {
                return nein(QStringLiteral("Bewertung „%1“ einer Antwort ist kein Prozentwert")
                                .arg(an.bruchteil));
            }
            anteile.push_back(b / 100.0);
        }
        return true;
    }

    bool multichoice(const MoodleFrage& f, QJsonObject& a) {
        if (f.antworten.empty()) {
            return nein(QStringLiteral("keine Antworten"));
        }
        if (f.antworten.size() > 5) {
            return nein(QStringLiteral("%1 Antworten, eine Aufgabe fasst höchstens fünf")
                            .arg(f.antworten.size()));
        }
        std::vector<double> anteile;
        if (!bruchteile(f, anteile)) {
            return false;
        }
        if (std::none_of(anteile.begin(), anteile.end(), [](double x) { return x > 0; })) {
            return nein(QStringLiteral("keine Antwort ist richtig"));
        }
        const int p = punkte(f);
        const bool ganz = f.schlagworte.contains(kTagAllesOderNichts);
        // All or nothing: only the signs count; the smallest whole weights with these shares.
        int skala = p;
        if (ganz) {
            for (skala = 1; skala < 255; ++skala) {
                if (std::all_of(anteile.begin(), anteile.end(), [&](double x) {
                        return std::abs(x * skala - std::round(x * skala)) < 1e-3;
                    })) {
                    break;
                }
            }
        }
        bool gerundet = false;
        for (std::size_t n = 0; n < anteile.size(); ++n) {
            const double roh = anteile[n] * skala;
            long w = std::lround(roh);
            if (anteile[n] > 0 && w < 1) {
                w = 1;
            } else if (anteile[n] < 0 && w > -1) {
                w = -1;
            }
            gerundet = gerundet || std::abs(roh - static_cast<double>(w)) > 1e-3;
            const QString nr = QString::number(n + 1);
            const QString antwort =
                Fragetext::klartext(f.antworten[n].text.text, f.antworten[n].text.format);
            if (antwort.isEmpty()) {
                m_hinweise
                    << QStringLiteral("Antwort %1 ist leer und wird nicht angezeigt").arg(nr);
            }
            if (!f.antworten[n].text.dateien.empty() ||
                f.antworten[n].text.text.contains(QLatin1String("<img"), Qt::CaseInsensitive)) {
                m_hinweise
                    << QStringLiteral("Bilder in Antwort %1 werden nicht übernommen").arg(nr);
            }
            a.insert(QStringLiteral("Antwort") + nr, antwort);
            a.insert(QStringLiteral("Wertung") + nr, static_cast<int>(w));
        }
        if (gerundet) {
            m_hinweise << QStringLiteral("Teilpunkte auf ganze Punkte gerundet");
        }
        a.insert(QStringLiteral("Grundtyp"), 0);
        a.insert(QStringLiteral("Punkttyp"), ganz ? 1 : 0);
        if (ganz) {
            a.insert(QStringLiteral("Wertung"), p);
        }
        return true;
    }

    bool wahrFalsch(const MoodleFrage& f, QJsonObject& a) {
        int richtig = -1;
        for (const MoodleAntwort& an : f.antworten) {
            double b = 0;
            const QString t = an.text.text.trimmed().toLower();
            if (zahl(an.bruchteil, b) && b > 99.9999 &&
                (t == QLatin1String("true") || t == QLatin1String("false"))) {
                richtig = t == QLatin1String("true") ? 0 : 1;
            }
        }
        if (richtig < 0) {
            return nein(QStringLiteral("keine Antwort „true“ oder „false“ mit 100 %"));
        }
        // Both ticked is wrong, as in Moodle, where only one can be chosen.
        const int p = punkte(f);
        a.insert(QStringLiteral("Grundtyp"), 0);
        a.insert(QStringLiteral("Punkttyp"), 1);
        a.insert(QStringLiteral("Wertung"), p);
        a.insert(QStringLiteral("Antwort1"), QStringLiteral("Wahr"));
        a.insert(QStringLiteral("Antwort2"), QStringLiteral("Falsch"));
        a.insert(QStringLiteral("Wertung1"), richtig == 0 ? p : 0);
        a.insert(QStringLiteral("Wertung2"), richtig == 1 ? p : 0);
        return true;
    }

    bool kurzantwort(const MoodleFrage& f, QJsonObject& a) {
        std::vector<double> anteile;
        if (!bruchteile(f, anteile)) {
            return false;
        }
        QStringList richtige;
        int teilweise = 0;
        for (std::size_t n = 0; n < anteile.size(); ++n) {
            const QString t =
                Fragetext::klartext(f.antworten[n].text.text, f.antworten[n].text.format);
            if (anteile[n] < 0.999999) {
                teilweise += anteile[n] > 0 ? 1 : 0;
                continue;
            }
            if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('*')) || t.isEmpty()) {
                m_hinweise << QStringLiteral(
                                  "Antwort „%1“ übergangen (leer, „;“ oder der "
                                  "Platzhalter „*“ gehen nicht)")
                                  .arg(t);
                continue;
            }
            richtige << (f.grossklein ? QStringLiteral("##") + t : t);
        }
        if (richtige.isEmpty()) {
            return nein(f.antworten.empty() ? QStringLiteral("keine Antworten")
                                            : QStringLiteral("keine brauchbare Antwort mit 100 %"));
        }
        if (teilweise > 0) {
            m_hinweise
                << (teilweise == 1
                        ? QStringLiteral("eine Antwort mit Teilpunkten übergangen")
                        : QStringLiteral("%1 Antworten mit Teilpunkten übergangen").arg(teilweise));
        }
        const int p = punkte(f);
        const bool ganz = f.schlagworte.contains(kTagAllesOderNichts);
        a.insert(QStringLiteral("Grundtyp"), 1);
        a.insert(QStringLiteral("Punkttyp"), ganz ? 1 : 0);
        if (ganz) {
            a.insert(QStringLiteral("Wertung"), p);
        }
        a.insert(QStringLiteral("Antwort1"), richtige.join(QLatin1Char(';')));
        a.insert(QStringLiteral("Wertung1"), p);
        return true;
    }

    bool rechnen(const MoodleFrage& f, QJsonObject& a) {
        std::vector<double> anteile;
        if (!bruchteile(f, anteile)) {
            return false;
        }
        bool erste = true;
        double wert = 0, og = 0, ug = 0;
        int andere = 0;
        for (std::size_t n = 0; n < anteile.size(); ++n) {
            const MoodleAntwort& an = f.antworten[n];
            if (anteile[n] < 0.999999 || an.text.text.trimmed() == QLatin1String("*")) {
                andere += anteile[n] > 0 ? 1 : 0;
                continue;
            }
            double v = 0, t = 0;
            if (!zahl(an.text.text, v) || (!an.toleranz.isEmpty() && !zahl(an.toleranz, t))) {
                return nein(QStringLiteral("Wert „%1“ mit Toleranz „%2“ ist keine Zahl")
                                .arg(an.text.text, an.toleranz));
            }
            t = std::abs(t);
            if (erste) {
                wert = v;
                og = v + t;
                ug = v - t;
                erste = false;
            } else {
                og = std::max(og, v + t);
                ug = std::min(ug, v - t);
            }
        }
        if (erste) {
            return nein(f.antworten.empty() ? QStringLiteral("keine Antworten")
                                            : QStringLiteral("kein Wert mit 100 %"));
        }
        if (andere > 0) {
            m_hinweise << (andere == 1
                               ? QStringLiteral("ein Wert mit Teilpunkten übergangen")
                               : QStringLiteral("%1 Werte mit Teilpunkten übergangen").arg(andere));
        }
        const QString einheit = f.einheiten.empty() ? QString() : f.einheiten.front().name;
        if (!m_einheiten->kennt(einheit)) {
            return nein(QStringLiteral("Einheit „%1“ fehlt in den Einheitengruppen der Datenbank")
                            .arg(einheit));
        }
        a.insert(QStringLiteral("Grundtyp"), 2);
        a.insert(QStringLiteral("Punkttyp"), 0);
        a.insert(QStringLiteral("Antwort1"), einheit);
        a.insert(QStringLiteral("Ergebnis1"), wert);
        // Sums of value and tolerance: 12 digits leave out the noise of the addition.
        const auto grenze = [](double x) {
            return f_zahlSchreiben(QString::number(x, 'g', 12).toDouble());
        };
        a.insert(QStringLiteral("OG1"), grenze(og));
        a.insert(QStringLiteral("UG1"), grenze(ug));
        a.insert(QStringLiteral("Wertung1"), punkte(f));
        return true;
    }

    // The question text, its pictures as Bild1, Bild2 and Pausenbild.
    bool text(const MoodleFrage& f, QJsonObject& a) {
        const Fragetext::Import im = Fragetext::ausHtml(f.fragetext.text, f.fragetext.format);
        a.insert(QStringLiteral("Aufgabe"), im.rtf);
        static const char* const kFelder[] = {"Bild1", "Bild2", "Pausenbild"};
        std::size_t belegt = 0;
        for (const Fragetext::Bildverweis& v : im.bilder) {
            QByteArray inhalt;
            QString name;
            if (v.quelle.startsWith(QLatin1String("@@PLUGINFILE@@/"))) {
                const QString roh = v.quelle.mid(15);
                const QString dekodiert = QUrl::fromPercentEncoding(roh.toUtf8());
                for (const MoodleDatei& d : f.fragetext.dateien) {
                    if (d.name == dekodiert || d.name == roh) {
                        inhalt = d.inhalt;
                        name = d.name;
                    }
                }
            } else if (v.quelle.startsWith(QLatin1String("data:image/"))) {
                const qsizetype komma = v.quelle.indexOf(QLatin1Char(','));
                if (komma > 0 && v.quelle.left(komma).endsWith(QLatin1String(";base64"))) {
                    inhalt = QByteArray::fromBase64(v.quelle.mid(komma + 1).toLatin1());
                    name = QStringLiteral("bild.") +
                           v.quelle.mid(11, v.quelle.indexOf(QLatin1Char(';')) - 11);
                }
            }
            if (inhalt.isEmpty()) {
                m_hinweise << QStringLiteral("Bild „%1“ ist nicht in der Datei enthalten")
                                  .arg(v.quelle.left(80));
                continue;
            }
            QBuffer puffer(&inhalt);
            QImageReader leser(&puffer);
            const QSize groesse = leser.size();
            if (!leser.canRead() || groesse.isEmpty()) {
                m_hinweise << QStringLiteral("Bild „%1“ ist kein lesbares Bild").arg(name);
                continue;
            }
            if (belegt == 3) {
                m_hinweise << QStringLiteral("mehr als drei Bilder; nur die ersten drei");
                break;
            }
            const QString datei = bildname(name, inhalt, QString::fromLatin1(leser.format()));
            const QString feld = QLatin1String(kFelder[belegt++]);
            a.insert(feld, datei);
            a.insert(feld + QLatin1Char('w'), v.breite > 0 ? v.breite : groesse.width());
            a.insert(feld + QLatin1Char('h'), v.hoehe > 0 ? v.hoehe : groesse.height());
        }
        return true;
    }

    // A file name in the picture folder for this content: the file's own name when it is free
    // or holds the same picture, else the name with a number.
    QString bildname(const QString& name, const QByteArray& inhalt, const QString& format) {
        QString basis = sicher(name);
        if (basis.isEmpty()) {
            basis = QStringLiteral("bild");
        }
        QFileInfo fi(basis);
        QString endung = fi.suffix().isEmpty() ? format : fi.suffix();
        const QString stamm = fi.suffix().isEmpty() ? basis : fi.completeBaseName();
        for (int n = 1;; ++n) {
            const QString kandidat = (n == 1 ? stamm : QStringLiteral("%1-%2").arg(stamm).arg(n)) +
                                     QLatin1Char('.') + endung;
            const auto neu = m_neueBilder.find(kandidat);
            const auto hier = m_bilder.find(kandidat);
            const QByteArray* schon = neu != m_neueBilder.end() ? &neu->second
                                      : hier != m_bilder.end()  ? &hier->second
                                                                : nullptr;
            if (schon != nullptr) {
                if (*schon == inhalt) {
                    return kandidat;
                }
                continue;
            }
            // Never another picture's file in the folder: the same name in any case counts.
            const QString vorhanden = MediaPfad::finden(m_bilderordner, kandidat);
            if (!vorhanden.isEmpty()) {
                QFile f(vorhanden);
                if (f.open(QIODevice::ReadOnly) && f.readAll() == inhalt) {
                    return QFileInfo(vorhanden).fileName();
                }
                continue;
            }
            m_bilder.emplace(kandidat, inhalt);
            return kandidat;
        }
    }

    QJsonObject m_basis;
    QString m_bilderordner;
    Moodlebericht& m_bericht;
    Themenpfad m_themen;
    std::unique_ptr<Einheitengruppen> m_einheiten;
    QJsonArray m_aufgaben;
    int m_webtask = 0;
    QString m_pfad;
    // The question being mapped.
    QString m_name, m_typ, m_grund;
    QStringList m_hinweise;
    std::map<QString, QByteArray> m_bilder;
    // Pictures of the tasks taken so far, by file name.
    std::map<QString, QByteArray> m_neueBilder;
};

QJsonObject neueDatenbank() {
    QJsonObject q;
    q.insert(QStringLiteral("format"), QStringLiteral("elvaris-aufgaben 1"));
    q.insert(QStringLiteral("datenbanktyp"), 0);
    q.insert(QStringLiteral("letztenote"), 6);
    q.insert(QStringLiteral("zugang"), QStringLiteral("MO"));
    q.insert(QStringLiteral("grunddaten"),
             QJsonObject{{QStringLiteral("titel"), QStringLiteral("Aus Moodle übernommen")}});
    q.insert(QStringLiteral("themen"), QJsonArray());
    q.insert(QStringLiteral("einheiten"), f_standardEinheiten());
    q.insert(QStringLiteral("aufgaben"), QJsonArray());
    return q;
}

}  // namespace

QJsonArray f_standardEinheiten() {
    return QJsonArray{
        QStringLiteral("V=1;mV=1000;kV=0,001;µV=1000000"),
        QStringLiteral("A=1;mA=1000;µA=1000000;kA=0,001"),
        QStringLiteral("Ohm=1;mOhm=1000;kOhm=0,001;MOhm=0,000001"),
        QStringLiteral("W=1;mW=1000;kW=0,001;MW=0,000001"),
        QStringLiteral("F=1;mF=1000;µF=1000000;nF=1000000000;pF=1000000000000"),
        QStringLiteral("H=1;mH=1000;µH=1000000"),
        QStringLiteral("Hz=1;kHz=0,001;MHz=0,000001"),
        QStringLiteral("s=1;ms=1000;µs=1000000;min=0,0166666666666667"),
        QStringLiteral("J=1;kJ=0,001;Ws=1;kWh=0,000000277777777777778;Wh=0,000277777777777778"),
        QStringLiteral("C=1;mC=1000;µC=1000000;As=1"),
        QStringLiteral("S=1;mS=1000;µS=1000000"),
        QStringLiteral("K=*0;°C=*273,15"),
    };
}

Moodlebericht f_moodleImport(const QString& quelle, const QString& ziel,
                             const QString& bilderordner) {
    const std::vector<MoodleFrage> fragen = MoodleLeser::datei(quelle);
    const QJsonObject basis = QFileInfo::exists(ziel) ? f_datenbankAuslesen(ziel) : neueDatenbank();
    Moodlebericht bericht;
    Import im(basis, bilderordner, bericht);
    for (const MoodleFrage& f : fragen) {
        im.frage(f);
    }
    if (bericht.anzahlUebernommen() == 0) {
        return bericht;
    }
    im.bilderSchreiben();
    f_datenbankBauen(im.ergebnis(), ziel);
    return bericht;
}
