#include "exchange/MoodleLeser.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "exchange/UnlesbareDatei.h"

namespace {

class Leser {
public:
    explicit Leser(const QByteArray& xml) : m_xml(xml) {}

    std::vector<MoodleFrage> alles() {
        if (!m_xml.readNextStartElement()) {
            fehler(QStringLiteral("Die Datei ist keine XML-Datei"));
        }
        if (m_xml.name() != QLatin1String("quiz")) {
            fehler(QStringLiteral("Die Datei ist keine Moodle-XML-Fragensammlung (Wurzelelement "
                                  "<%1> statt <quiz>)")
                       .arg(m_xml.name().toString()));
        }
        std::vector<MoodleFrage> fragen;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("question")) {
                fragen.push_back(frage());
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (m_xml.hasError()) {
            fehler(m_xml.errorString());
        }
        return fragen;
    }

private:
    [[noreturn]] void fehler(const QString& was) {
        throw UnlesbareDatei(QStringLiteral("Zeile %1: %2").arg(m_xml.lineNumber()).arg(was));
    }

    // The text of an element without children, or of its <text> child; <file> children are
    // collected. Other children are skipped.
    MoodleText text() {
        MoodleText t;
        t.format = m_xml.attributes().value(QLatin1String("format")).toString();
        bool kinder = false;
        QString direkt;
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement()) {
                break;
            }
            if (m_xml.isCharacters()) {
                direkt += m_xml.text();
            } else if (m_xml.isStartElement()) {
                kinder = true;
                if (m_xml.name() == QLatin1String("text")) {
                    t.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (m_xml.name() == QLatin1String("file")) {
                    MoodleDatei d;
                    d.name = m_xml.attributes().value(QLatin1String("name")).toString();
                    const bool base64 = m_xml.attributes().value(QLatin1String("encoding")) ==
                                        QLatin1String("base64");
                    const QString inhalt = m_xml.readElementText();
                    d.inhalt = base64 ? QByteArray::fromBase64(inhalt.toLatin1()) : inhalt.toUtf8();
                    t.dateien.push_back(std::move(d));
                } else {
                    m_xml.skipCurrentElement();
                }
            }
        }
        if (!kinder) {
            t.text = direkt;
        }
        return t;
    }

    QString wert() { return text().text.trimmed(); }

    static bool wahr(const QString& s) {
        return s == QLatin1String("true") || s == QLatin1String("1");
    }

    MoodleAntwort antwort() {
        MoodleAntwort a;
        a.bruchteil = m_xml.attributes().value(QLatin1String("fraction")).toString();
        a.text.format = m_xml.attributes().value(QLatin1String("format")).toString();
        QString direkt;
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement()) {
                break;
            }
            if (m_xml.isCharacters()) {
                direkt += m_xml.text();
            } else if (m_xml.isStartElement()) {
                if (m_xml.name() == QLatin1String("text")) {
                    a.text.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (m_xml.name() == QLatin1String("file")) {
                    MoodleDatei d;
                    d.name = m_xml.attributes().value(QLatin1String("name")).toString();
                    d.inhalt = QByteArray::fromBase64(m_xml.readElementText().toLatin1());
                    a.text.dateien.push_back(std::move(d));
                } else if (m_xml.name() == QLatin1String("tolerance")) {
                    a.toleranz = wert();
                } else {
                    m_xml.skipCurrentElement();
                }
            }
        }
        if (a.text.text.isEmpty()) {
            a.text.text = direkt.trimmed();
        }
        return a;
    }

    MoodleFrage frage() {
        MoodleFrage f;
        f.zeile = static_cast<int>(m_xml.lineNumber());
        f.typ = m_xml.attributes().value(QLatin1String("type")).toString();
        while (m_xml.readNextStartElement()) {
            const QStringView n = m_xml.name();
            if (n == QLatin1String("name")) {
                f.name = wert();
            } else if (n == QLatin1String("category")) {
                f.kategorie = wert();
            } else if (n == QLatin1String("questiontext")) {
                f.fragetext = text();
            } else if (n == QLatin1String("defaultgrade")) {
                f.punkte = wert();
            } else if (n == QLatin1String("single")) {
                f.einzeln = wahr(wert());
            } else if (n == QLatin1String("usecase")) {
                f.grossklein = wahr(wert());
            } else if (n == QLatin1String("answer")) {
                f.antworten.push_back(antwort());
            } else if (n == QLatin1String("graderinfo")) {
                f.musterantwort = text();
            } else if (n == QLatin1String("units")) {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() != QLatin1String("unit")) {
                        m_xml.skipCurrentElement();
                        continue;
                    }
                    MoodleEinheit e;
                    while (m_xml.readNextStartElement()) {
                        if (m_xml.name() == QLatin1String("unit_name")) {
                            e.name = wert();
                        } else if (m_xml.name() == QLatin1String("multiplier")) {
                            e.multiplikator = wert();
                        } else {
                            m_xml.skipCurrentElement();
                        }
                    }
                    f.einheiten.push_back(e);
                }
            } else if (n == QLatin1String("tags")) {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == QLatin1String("tag")) {
                        const QString t = wert();
                        if (!t.isEmpty()) {
                            f.schlagworte << t;
                        }
                    } else {
                        m_xml.skipCurrentElement();
                    }
                }
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return f;
    }

    QXmlStreamReader m_xml;
};

}  // namespace

std::vector<MoodleFrage> MoodleLeser::lesen(const QByteArray& xml) {
    return Leser(xml).alles();
}

std::vector<MoodleFrage> MoodleLeser::datei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        throw UnlesbareDatei(QStringLiteral("Die Datei %1 kann nicht gelesen werden.")
                                 .arg(QDir::toNativeSeparators(pfad)));
    }
    try {
        return lesen(f.readAll());
    } catch (const UnlesbareDatei& e) {
        throw UnlesbareDatei(QDir::toNativeSeparators(pfad) + QStringLiteral(", ") + e.text());
    }
}
