// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/RtfSchreiber.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <vector>

#include "editor/Dokumentbild.h"
#include "formula/Codeseite.h"
#include "ui/Twips.h"

namespace {

// Decimal text for the numeric parameter of a control word, such as the 24 in \fs24.
QString zahl(long long n) {
    return QString::number(n);
}

// Text with RTF escapes.
void textSchreiben(QString& aus, QStringView text) {
    // Walks UTF-16 code units one by one, so each half of a surrogate pair is judged on its own.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Backslash and braces are RTF syntax, so they are written with a leading backslash.
        if (u == '\\' || u == '{' || u == '}') {
            aus += QLatin1Char('\\');
            aus += c;
        } else if (u == '\t') {
            aus += QLatin1String("\\tab ");
        } else if (c == QChar::LineSeparator) {
            aus += QLatin1String("\\line ");
        } else if (u == 0x00A0) {
            // \~ is the RTF non-breaking space.
            aus += QLatin1String("\\~");
        } else if (u < 0x20) {
            // Other control characters are dropped; paragraph ends are written as \par by the
            // frame walk, not from the text.
            continue;
        } else if (u < 0x80) {
            aus += c;
        } else if (const auto a = f_ansicode(c); a && *a >= 0x80) {
            // Characters that f_ansicode maps to a code of 0x80 or above go out as a hex escape,
            // e.g. a code of 0xE9 gives "\'e9".
            aus +=
                QLatin1String("\\'") + QString::number(*a, 16).rightJustified(2, QLatin1Char('0'));
        } else {
            // The fallback as an escape: a bare "?" makes some readers drop the next character.
            aus += QLatin1String("\\u") + zahl(static_cast<short>(u)) + QLatin1String("\\'3f");
        }
    }
}

// Writes one document into one RTF string. Fonts and colours are numbered as the body meets them,
// so the font and colour tables can only be built after the body is done.
class Schreiber {
public:
    // Font index 0 is the document's default family, which the header's \deff0 and the fallback in
    // laufSchreiben both rely on.
    explicit Schreiber(const QTextDocument& dok) : m_dok(dok) {
        m_schriften.push_back(familie(dok.defaultFont().families()));
    }

    QString schreiben(const Seitenwerte& seite) {
        QString koerper;
        // The body must come first, because writing it is what fills m_schriften and m_farben for
        // the tables below.
        rahmenSchreiben(koerper, m_dok.rootFrame(), false);

        QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
        for (std::size_t i = 0; i < m_schriften.size(); ++i) {
            // \fnil leaves the font family unspecified; each index i becomes \fi.
            rtf += QStringLiteral("{\\f%1\\fnil ").arg(i);
            QString name = m_schriften[i];
            // A semicolon ends a font table entry, so one inside a name would cut it short.
            name.remove(QLatin1Char(';'));
            textSchreiben(rtf, name);
            rtf += QLatin1String(";}");
        }
        // The leading ";" is the empty entry 0 (automatic colour), which is why farbNummer returns
        // 1-based indices.
        rtf += QLatin1String("}{\\colortbl;");
        for (const QColor& c : m_farben) {
            rtf += QStringLiteral("\\red%1\\green%2\\blue%3;")
                       .arg(c.red())
                       .arg(c.green())
                       .arg(c.blue());
        }
        rtf += QLatin1String("}\n\\uc1");
        const std::pair<const char*, int> werte[] = {
            {"paperw", seite.breite}, {"paperh", seite.hoehe}, {"margl", seite.links},
            {"margr", seite.rechts},  {"margt", seite.oben},   {"margb", seite.unten}};
        for (const auto& [wort, wert] : werte) {
            // Page values of 0 or less are left out, so the reader keeps its own.
            if (wert > 0) {
                rtf += QLatin1Char('\\') + QLatin1String(wort) + zahl(wert);
            }
        }
        rtf += QLatin1Char('\n') + koerper + QLatin1String("}\n");
        return rtf;
    }

private:
    static QString familie(const QStringList& familien) {
        return familien.isEmpty() ? QString() : familien.first();
    }

    // Linear search, so equal names share one index. An unknown name, including an empty one from
    // an empty family list, is appended and gets the next index.
    int schriftNummer(const QString& name) {
        for (std::size_t i = 0; i < m_schriften.size(); ++i) {
            if (m_schriften[i] == name) {
                return static_cast<int>(i);
            }
        }
        m_schriften.push_back(name);
        return static_cast<int>(m_schriften.size() - 1);
    }

    int farbNummer(const QColor& c) {
        // Comparing in RGB makes the same colour given in another colour spec reuse one table
        // entry.
        const QColor rgb = c.toRgb();
        for (std::size_t i = 0; i < m_farben.size(); ++i) {
            if (m_farben[i] == rgb) {
                return static_cast<int>(i + 1);
            }
        }
        m_farben.push_back(rgb);
        return static_cast<int>(m_farben.size());
    }

    // The blocks and tables of a frame. Every paragraph but the last ends with \par, also the
    // one before a table (other readers would put it into the table's first cell). Inside a
    // table cell every paragraph carries \intbl.
    void rahmenSchreiben(QString& aus, QTextFrame* rahmen, bool inZelle) {
        bool offen = false;  // a paragraph was written and not yet ended
        for (auto it = rahmen->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* kind = it.currentFrame()) {
                auto* tabelle = qobject_cast<QTextTable*>(kind);
                if (offen) {
                    aus += QLatin1String("\\par\n");
                }
                if (tabelle != nullptr && !inZelle) {
                    tabelleSchreiben(aus, tabelle);
                    offen = false;  // the paragraph after the table opens with \pard
                } else {
                    // Frames and tables nested in a cell are written as their paragraphs.
                    rahmenSchreiben(aus, kind, inZelle);
                    offen = true;
                }
                continue;
            }
            const QTextBlock block = it.currentBlock();
            if (!block.isValid()) {
                continue;
            }
            // The empty paragraph a document has before a table at its very start is no
            // paragraph of the text.
            auto naechstes = it;
            ++naechstes;
            if (!inZelle && block.length() == 1 && it == rahmen->begin() && !naechstes.atEnd() &&
                qobject_cast<QTextTable*>(naechstes.currentFrame()) != nullptr) {
                continue;
            }
            if (offen) {
                aus += QLatin1String("\\par\n");
            }
            absatzSchreiben(aus, block, inZelle);
            offen = true;
        }
    }

    // Writes one paragraph. \pard resets paragraph settings, so each paragraph restates its
    // alignment; left is the default and writes nothing.
    void absatzSchreiben(QString& aus, const QTextBlock& block, bool inZelle) {
        aus += QLatin1String("\\pard");
        if (inZelle) {
            aus += QLatin1String("\\intbl");
        }
        const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter) {
            aus += QLatin1String("\\qc");
        } else if (a & Qt::AlignJustify) {
            aus += QLatin1String("\\qj");
        } else if (a & Qt::AlignRight) {
            aus += QLatin1String("\\qr");
        }
        // The blank ends the last control word so the text that follows is not read as part of it.
        aus += QLatin1Char(' ');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) {
                continue;
            }
            const QTextCharFormat f = frag.charFormat();
            if (f.isImageFormat()) {
                // Each character of an image fragment is one object placeholder, so a fragment of
                // two identical images writes the picture twice.
                for (qsizetype i = 0; i < frag.text().size(); ++i) {
                    bildSchreiben(aus, f.toImageFormat());
                }
                continue;
            }
            laufSchreiben(aus, f, frag.text());
        }
    }

    // Writes each fragment in its own group with every property stated, so formatting cannot leak
    // into the next run.
    void laufSchreiben(QString& aus, const QTextCharFormat& f, const QString& text) {
        QString kopf = QStringLiteral("{\\f%1").arg(schriftNummer(
            f.hasProperty(QTextFormat::FontFamilies) ? familie(f.fontFamilies().toStringList())
                                                     : m_schriften.front()));
        // A size that is not set (0 or less) falls back to the default font. \fs counts half
        // points, so 10.5 pt gives \fs21; the max keeps it at 1 or more even for a negative size.
        const double punkte =
            f.fontPointSize() > 0 ? f.fontPointSize() : m_dok.defaultFont().pointSizeF();
        kopf += QLatin1String("\\fs") + zahl(std::max(1L, std::lround(punkte * 2)));
        // Any weight from DemiBold (600) upward is written as bold.
        if (f.fontWeight() >= QFont::DemiBold) {
            kopf += QLatin1String("\\b");
        }
        if (f.fontItalic()) {
            kopf += QLatin1String("\\i");
        }
        if (f.fontUnderline()) {
            kopf += QLatin1String("\\ul");
        }
        if (f.fontStrikeOut()) {
            kopf += QLatin1String("\\strike");
        }
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) {
            kopf += QLatin1String("\\sub");
        } else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
            kopf += QLatin1String("\\super");
        }
        // Only an explicit brush that actually paints sets a colour; otherwise readers use the
        // automatic colour.
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
            kopf += QLatin1String("\\cf") + zahl(farbNummer(f.foreground().color()));
        }
        aus += kopf + QLatin1Char(' ');
        textSchreiben(aus, text);
        aus += QLatin1Char('}');
    }

    void bildSchreiben(QString& aus, const QTextImageFormat& f) {
        // A picture shown by a placeholder goes back as it was read.
        if (const QString original = f.stringProperty(Dokumentbild::kOriginalRtf);
            !original.isEmpty()) {
            aus += original;
            return;
        }
        // The picture comes from the document's resources by its name; a null image writes
        // nothing.
        const QImage bild = Dokumentbild::bild(m_dok, f.name());
        if (bild.isNull()) {
            return;
        }
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        if (!bild.save(&puffer, "PNG")) {
            return;
        }
        // \picw and \pich carry the pixel size, while the goal size uses the displayed width and
        // height in twips, taken from the format when set.
        const double w = f.width() > 0 ? f.width() : bild.width();
        const double h = f.height() > 0 ? f.height() : bild.height();
        aus += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
                   .arg(bild.width())
                   .arg(bild.height())
                   .arg(std::lround(w * kTwipsJePixel))
                   .arg(std::lround(h * kTwipsJePixel));
        const QByteArray hex = png.toHex();
        // The PNG bytes go out as hex in lines of 128 characters (64 bytes each).
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            aus += QString::fromLatin1(hex.mid(i, 128));
            aus += QLatin1Char('\n');
        }
        aus += QLatin1Char('}');
    }

    void tabelleSchreiben(QString& aus, QTextTable* t) {
        const int spalten = t->columns();
        const QList<QTextLength> breiten = t->format().columnWidthConstraints();
        std::vector<int> cellx;
        int x = 0;
        for (int s = 0; s < spalten; ++s) {
            // Without a fixed width, 9000 twips are split evenly: 3 columns give cellx 3000, 6000
            // and 9000, because \cellx holds each cell's cumulative right edge.
            int b = 9000 / std::max(1, spalten);
            if (s < breiten.size() && breiten[s].type() == QTextLength::FixedLength) {
                b = std::max(1,
                             static_cast<int>(std::lround(breiten[s].rawValue() * kTwipsJePixel)));
            }
            x += b;
            cellx.push_back(x);
        }
        // Every cell carries the table's border, single lines of its width.
        QString rand;
        if (t->format().border() > 0) {
            const QString linie =
                QStringLiteral("\\brdrs\\brdrw%1")
                    .arg(std::clamp(std::lround(t->format().border() * kTwipsJePixel), 1L, 75L));
            for (const char* seite : {"t", "l", "b", "r"}) {
                rand += QLatin1String("\\clbrdr") + QLatin1String(seite) + linie;
            }
        }
        for (int r = 0; r < t->rows(); ++r) {
            // \trowd starts a row definition; \trgaph60 sets 60 twips of half-gap between cells.
            // Every row repeats the same cell edges.
            aus += QLatin1String("\\trowd\\trgaph60");
            for (const int c : cellx) {
                aus += rand + QLatin1String("\\cellx") + zahl(c);
            }
            aus += QLatin1Char('\n');
            for (int s = 0; s < spalten; ++s) {
                const QTextTableCell zelle = t->cellAt(r, s);
                // For a covered position cellAt returns the spanning cell, so only its top-left
                // position writes content. The other positions get empty cells, which keeps the
                // \cell count equal to the number of \cellx entries.
                if (zelle.row() == r && zelle.column() == s) {
                    zelleSchreiben(aus, zelle);
                } else {
                    aus += QLatin1String("\\pard\\intbl ");  // covered by a spanning cell
                }
                aus += QLatin1String("\\cell\n");
            }
            aus += QLatin1String("\\row\n");
        }
        // Ends the table's paragraph settings so the following paragraph is not read as \intbl.
        aus += QLatin1String("\\pard");
    }

    // Separates the cell's items with \par but writes none after the last one, because \cell ends
    // the final paragraph.
    void zelleSchreiben(QString& aus, const QTextTableCell& zelle) {
        bool erster = true;
        for (auto it = zelle.begin(); !it.atEnd(); ++it) {
            if (!erster) {
                aus += QLatin1String("\\par\n");
            }
            if (QTextFrame* kind = it.currentFrame()) {
                rahmenSchreiben(aus, kind, true);
            } else if (it.currentBlock().isValid()) {
                absatzSchreiben(aus, it.currentBlock(), true);
            }
            erster = false;
        }
    }

    // Held by reference, so a Schreiber must not outlive the document; schreiben below uses it for
    // one call only.
    const QTextDocument& m_dok;
    std::vector<QString> m_schriften;
    std::vector<QColor> m_farben;
};

}  // namespace

QString RtfSchreiber::schreiben(const QTextDocument& dok, const Seitenwerte& seite) {
    // A fresh Schreiber for each call starts the font and colour tables anew.
    return Schreiber(dok).schreiben(seite);
}
