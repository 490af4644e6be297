// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/MoodleLeser.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include "exchange/UnlesbareDatei.h"

namespace {

// Each Leser holds one QXmlStreamReader over the device and is made for a single pass, either
// alles or kategorien, both starting at the root element.
class Leser {
public:
    explicit Leser(QIODevice& quelle) : m_xml(&quelle) {}

    // A question ended early by an XML error is not handed on; the error then throws, after all
    // earlier questions have already reached `ziel`.
    void alles(const MoodleLeser::Ziel& ziel) {
        if (!m_xml.readNextStartElement()) {
            fehler(QStringLiteral("Die Datei ist keine XML-Datei"));
        }
        if (m_xml.name() != QLatin1String("quiz")) {
            fehler(QStringLiteral("Die Datei ist keine Moodle-XML-Fragensammlung (Wurzelelement "
                                  "<%1> statt <quiz>)")
                       .arg(m_xml.name().toString()));
        }
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("question")) {
                MoodleFrage f = frage();
                if (m_xml.hasError()) {
                    break;
                }
                ziel(f);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (m_xml.hasError()) {
            fehler(m_xml.errorString());
        }
    }

    // The root's name is not checked here. `pfad` is the current category and `neu` says it has
    // not been added yet; a path is added when the first ordinary question after its category
    // switch appears. So "" comes first if questions precede any category, a switch with no
    // question after it adds nothing, and a path named by two separate switches is added each
    // time.
    QStringList kategorien() {
        if (!m_xml.readNextStartElement()) {
            fehler(QStringLiteral("Die Datei ist keine XML-Datei"));
        }
        QStringList pfade;
        QString pfad;
        bool neu = true;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("question") ||
                m_xml.attributes().value(QLatin1String("type")) != QLatin1String("category")) {
                if (m_xml.name() == QLatin1String("question") && neu) {
                    pfade << pfad;
                    neu = false;
                }
                m_xml.skipCurrentElement();
                continue;
            }
            // Within a category question, only <category> is read; its other children are skipped.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("category")) {
                    pfad = wert();
                    neu = true;
                } else {
                    m_xml.skipCurrentElement();
                }
            }
        }
        if (m_xml.hasError()) {
            fehler(m_xml.errorString());
        }
        return pfade;
    }

private:
    // Callers rely on this never returning. The message is prefixed with the reader's current
    // line.
    [[noreturn]] void fehler(const QString& was) {
        throw UnlesbareDatei(QStringLiteral("Zeile %1: %2").arg(m_xml.lineNumber()).arg(was));
    }

    // Content is decoded from Base64 only when encoding="base64"; otherwise the element text is
    // kept as UTF-8.
    MoodleDatei datei() {
        MoodleDatei d;
        d.name = m_xml.attributes().value(QLatin1String("name")).toString();
        const bool base64 =
            m_xml.attributes().value(QLatin1String("encoding")) == QLatin1String("base64");
        const QString inhalt = m_xml.readElementText();
        d.inhalt = base64 ? QByteArray::fromBase64(inhalt.toLatin1()) : inhalt.toUtf8();
        return d;
    }

    // The text of an element without children, or of its <text> child; <file> children are
    // collected. Other children go to `sonst` when given, else they are skipped.
    MoodleText text(const std::function<void()>& sonst = {}) {
        // Every child is consumed whole (by readElementText, datei, `sonst` or
        // skipCurrentElement), so the first end tag met is this element's own. `sonst` must
        // likewise consume the whole child, or reading would stop early.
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
                    // With IncludeChildElements, the text of nested elements is joined in without
                    // their tags.
                    t.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (m_xml.name() == QLatin1String("file")) {
                    t.dateien.push_back(datei());
                } else if (sonst) {
                    sonst();
                } else {
                    m_xml.skipCurrentElement();
                }
            }
        }
        // Without children, the direct text is kept untrimmed. With children but an empty <text>,
        // the trimmed direct text is used, since it also holds the whitespace between children.
        if (!kinder || t.text.isEmpty()) {
            t.text = kinder ? direkt.trimmed() : direkt;
        }
        return t;
    }

    QString wert() { return text().text.trimmed(); }

    // Only exactly "true" or "1" count; "TRUE" or "yes" give false.
    static bool wahr(const QString& s) {
        return s == QLatin1String("true") || s == QLatin1String("1");
    }

    // The fraction attribute is in percent. The children tolerance, feedback and fraction are read
    // through `sonst`; the answer's own text comes from text().
    MoodleAntwort antwort() {
        MoodleAntwort a;
        a.bruchteil = m_xml.attributes().value(QLatin1String("fraction")).toString();
        a.text = text([&] {
            if (m_xml.name() == QLatin1String("tolerance")) {
                a.toleranz = wert();
            } else if (m_xml.name() == QLatin1String("feedback")) {
                a.feedback = text();
            } else if (m_xml.name() == QLatin1String("fraction")) {
                // The old way of writing the fraction, as a share of 1.
                bool ok = false;
                const double b = wert().toDouble(&ok);
                if (ok) {
                    // Example: a child "0.5" gives "50", and "0.3333333" gives "33.33333"; 12
                    // significant digits hide the floating-point remainder. An unreadable child
                    // keeps the attribute's value.
                    a.bruchteil = QString::number(b * 100, 'g', 12);
                }
            } else {
                m_xml.skipCurrentElement();
            }
        });
        return a;
    }

    // The line is taken at the <question> start tag. A repeated element overwrites the earlier
    // value, except hint, answer, unit and tag, which are appended.
    MoodleFrage frage() {
        MoodleFrage f;
        f.zeile = static_cast<int>(m_xml.lineNumber());
        f.typ = m_xml.attributes().value(QLatin1String("type")).toString();
        static const char* const kRueckmeldungen[] = {"correctfeedback", "partiallycorrectfeedback",
                                                      "incorrectfeedback"};
        while (m_xml.readNextStartElement()) {
            const QStringView n = m_xml.name();
            if (n == QLatin1String("name")) {
                f.name = wert();
            } else if (n == QLatin1String("category")) {
                f.kategorie = wert();
            } else if (n == QLatin1String("questiontext")) {
                f.fragetext = text();
            } else if (n == QLatin1String("generalfeedback")) {
                f.feedback = text();
            } else if (n == QLatin1String("hint")) {
                f.hinweise.push_back(text());
            } else if (n == QLatin1String("defaultgrade")) {
                f.punkte = wert();
            } else if (n == QLatin1String("single")) {
                // Moodle's own reading: "false", "0" and nothing mean several answers.
                const QString s = wert();
                f.einzeln =
                    !(s == QLatin1String("false") || s == QLatin1String("0") || s.isEmpty());
            } else if (n == QLatin1String("usecase")) {
                f.grossklein = wahr(wert());
            } else if (n == QLatin1String("answer")) {
                f.antworten.push_back(antwort());
            } else if (n == QLatin1String("graderinfo")) {
                f.musterantwort = text();
            } else if (n == QLatin1String("image")) {
                f.bild = wert();
            } else if (n == QLatin1String("image_base64")) {
                f.bildinhalt = QByteArray::fromBase64(m_xml.readElementText().toLatin1());
            } else if (n == QLatin1String("units")) {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() != QLatin1String("unit")) {
                        m_xml.skipCurrentElement();
                        continue;
                    }
                    // A <unit> without <unit_name> or <multiplier> is still added, with those
                    // fields empty.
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
                bool bekannt = false;
                // The three feedback element names map, in order, to the indices of
                // rueckmeldungen.
                for (int i = 0; i < 3; ++i) {
                    if (n == QLatin1String(kRueckmeldungen[i])) {
                        f.rueckmeldungen[i] = text();
                        bekannt = true;
                    }
                }
                if (!bekannt) {
                    m_xml.skipCurrentElement();
                }
            }
        }
        return f;
    }

    QXmlStreamReader m_xml;
};

}  // namespace

void MoodleLeser::lesen(QIODevice& quelle, const Ziel& ziel) {
    Leser(quelle).alles(ziel);
}

QStringList MoodleLeser::kategorien(QIODevice& quelle) {
    return Leser(quelle).kategorien();
}

// An exception from a fault leaves this function, so none of the questions read up to then are
// returned.
std::vector<MoodleFrage> MoodleLeser::lesen(const QByteArray& xml) {
    QBuffer puffer;
    puffer.setData(xml);
    puffer.open(QIODevice::ReadOnly);
    std::vector<MoodleFrage> fragen;
    lesen(puffer, [&](MoodleFrage& f) { fragen.push_back(std::move(f)); });
    return fragen;
}
