// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exchange/Fragetext.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include "editor/Dokumentbild.h"
#include "editor/RtfLeser.h"
#include "editor/RtfSchreiber.h"
#include "exchange/Texformel.h"

namespace {

// A document that never loads a resource the HTML names: a style sheet, picture or frame could be
// any file on this machine (a device that never ends, a pipe that never answers).
class HtmlDokument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString escape(QStringView text);

// The font our own question texts use, so imported ones look the same.
void standardschrift(QTextDocument& dok) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    dok.setDefaultFont(f);
}

// Plain text and Moodle's auto format (which turns line ends into breaks) go in as HTML too, so
// that their TeX becomes rich text the same way.
void dokumentFuellen(QTextDocument& dok, const QString& text, const QString& format,
                     QStringList& tex) {
    standardschrift(dok);
    if (format == QLatin1String("markdown")) {
        dok.setMarkdown(text, QTextDocument::MarkdownNoHTML);
        return;
    }
    QString html = text;
    if (format == QLatin1String("plain_text") ||
        (format == QLatin1String("moodle_auto_format") && !text.contains(QLatin1Char('<')))) {
        html.clear();
        for (const QString& zeile : text.split(QLatin1Char('\n'))) {
            html += QLatin1String("<p style=\"white-space:pre-wrap\">") +
                    (zeile.isEmpty() ? QStringLiteral("<br>") : escape(zeile)) +
                    QLatin1String("</p>");
        }
    }
    // Elements of a page head (style sheets, scripts, meta data) carry nothing to show, and an
    // unclosed <link> would swallow the text after it.
    static const QRegularExpression kKopf(
        QStringLiteral("<(script|style|title)\\b.*?</\\1\\s*>|<(link|meta|base)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    html.remove(kKopf);
    dok.setHtml(Texformel::inHtml(html, tex));
}

// Takes every picture out of the text and returns their names in text order. Their content
// is never loaded here: a name may be a path on this machine.
std::vector<Fragetext::Bildverweis> bilderEntfernen(QTextDocument& dok) {
    std::vector<std::pair<int, Fragetext::Bildverweis>> stellen;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.charFormat().isImageFormat()) {
                const QTextImageFormat bf = fr.charFormat().toImageFormat();
                const Fragetext::Bildverweis v{bf.name(), static_cast<int>(bf.width()),
                                               static_cast<int>(bf.height())};
                for (int i = 0; i < fr.length(); ++i) {
                    stellen.emplace_back(fr.position() + i, v);
                }
            }
        }
    }
    std::vector<Fragetext::Bildverweis> namen;
    for (const auto& s : stellen) {
        namen.push_back(s.second);
    }
    QTextCursor c(&dok);
    for (auto it = stellen.rbegin(); it != stellen.rend(); ++it) {
        c.setPosition(it->first);
        c.setPosition(it->first + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    return namen;
}

// Lists become text: each item starts with its bullet or number.
void listenAlsText(QTextDocument& dok) {
    QTextCursor c(&dok);
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        QTextList* liste = b.textList();
        if (liste == nullptr) {
            continue;
        }
        QString marke = liste->itemText(b);
        if (std::none_of(marke.begin(), marke.end(),
                         [](QChar c) { return c.isLetterOrNumber(); })) {
            marke = QStringLiteral("•");
        }
        const int tiefe = liste->format().indent();
        liste->remove(b);
        QTextBlockFormat bf = b.blockFormat();
        bf.setIndent(0);
        c.setPosition(b.position());
        c.setBlockFormat(bf);
        c.insertText(QString(std::max(0, tiefe - 1) * 2, QLatin1Char(' ')) + marke +
                     QLatin1Char(' '));
    }
}

// "<p><br></p>" is how editors write an empty line; it stays an empty paragraph.
void leereAbsaetze(QTextDocument& dok) {
    QTextCursor c(&dok);
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        if (b.text() == QString(QChar::LineSeparator)) {
            c.setPosition(b.position());
            c.setPosition(b.position() + 1, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
    }
}

QString escape(QStringView text) {
    QString aus;
    aus.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '<':
                aus += QLatin1String("&lt;");
                break;
            case '>':
                aus += QLatin1String("&gt;");
                break;
            case '&':
                aus += QLatin1String("&amp;");
                break;
            case '"':
                aus += QLatin1String("&quot;");
                break;
            case 0x2028:
            case '\n':
                aus += QLatin1String("<br>");
                break;
            case 0x00A0:
                aus += QLatin1String("&nbsp;");
                break;
            default:
                if (c.unicode() >= 0x20 || c == QLatin1Char('\t')) {
                    aus += c;
                }
        }
    }
    return aus;
}

}  // namespace

Fragetext::Import Fragetext::ausHtml(const QString& text, const QString& format) {
    HtmlDokument dok;
    Import im;
    dokumentFuellen(dok, text, format, im.tex);
    im.bilder = bilderEntfernen(dok);
    listenAlsText(dok);
    leereAbsaetze(dok);
    // Blank paragraphs at the end are left-overs of removed pictures and editors.
    while (dok.blockCount() > 1 && dok.lastBlock().text().trimmed().isEmpty()) {
        QTextCursor c(&dok);
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::PreviousBlock);
        c.movePosition(QTextCursor::EndOfBlock);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    im.rtf = RtfSchreiber::schreiben(dok);
    return im;
}

Fragetext::Export Fragetext::nachHtml(const QString& rtf, const QString& bildname) {
    QTextDocument dok;
    RtfLeser::lesen(rtf, dok);
    Export ex;
    // Empty paragraphs at the end show nothing.
    QTextBlock letzter = dok.lastBlock();
    while (letzter.previous().isValid() && letzter.text().trimmed().isEmpty()) {
        letzter = letzter.previous();
    }
    for (QTextBlock b = dok.begin(); b.isValid() && b.blockNumber() <= letzter.blockNumber();
         b = b.next()) {
        QString absatz;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                const QImage bild = Dokumentbild::bild(dok, f.toImageFormat().name());
                if (bild.isNull()) {
                    continue;
                }
                QByteArray png;
                QBuffer puffer(&png);
                puffer.open(QIODevice::WriteOnly);
                bild.save(&puffer, "PNG");
                const QString name =
                    QStringLiteral("%1-%2.png").arg(bildname).arg(ex.bilder.size() + 1);
                ex.bilder.push_back({name, png});
                absatz += QStringLiteral("<img src=\"@@PLUGINFILE@@/%1\" alt=\"\">").arg(name);
                continue;
            }
            QString t = escape(fr.text());
            if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) {
                t = QLatin1String("<sub>") + t + QLatin1String("</sub>");
            } else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
                t = QLatin1String("<sup>") + t + QLatin1String("</sup>");
            }
            if (f.fontUnderline()) {
                t = QLatin1String("<u>") + t + QLatin1String("</u>");
            }
            if (f.fontItalic()) {
                t = QLatin1String("<em>") + t + QLatin1String("</em>");
            }
            if (f.fontWeight() >= QFont::DemiBold) {
                t = QLatin1String("<strong>") + t + QLatin1String("</strong>");
            }
            absatz += t;
        }
        // Tabs and runs of blanks stay as they are.
        const bool vorformatiert =
            b.text().contains(QLatin1Char('\t')) || b.text().contains(QLatin1String("  "));
        ex.html += (vorformatiert ? QLatin1String("<p style=\"white-space:pre-wrap\">")
                                  : QLatin1String("<p>")) +
                   (absatz.isEmpty() ? QStringLiteral("<br>") : absatz) + QLatin1String("</p>");
    }
    return ex;
}

QString Fragetext::klartext(const QString& html, const QString& format, QStringList* tex) {
    HtmlDokument dok;
    QStringList unbekannt;
    dokumentFuellen(dok, html, format, unbekannt);
    if (tex != nullptr) {
        for (const QString& u : unbekannt) {
            if (!tex->contains(u)) {
                *tex << u;
            }
        }
    }
    bilderEntfernen(dok);
    listenAlsText(dok);
    return dok.toPlainText().trimmed();
}

QString Fragetext::htmlVonText(const QString& text) {
    QString html;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        html += QLatin1String("<p>") + escape(zeile) + QLatin1String("</p>");
    }
    return html;
}
