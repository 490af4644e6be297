// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/RtfLeser.h"

#include <QColor>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <map>
#include <vector>

#include "editor/Dokumentbild.h"
#include "formula/Codeseite.h"
#include "ui/Twips.h"

namespace {

// Braces nested deeper are only counted in m_ueberTiefe so that they still pair up; their content
// takes the state of the deepest group kept.
constexpr int kMaxTiefe = 256;        // deeper groups are read but not nested further
constexpr int kStandardGroesse = 24;  // half-points: 12 pt
// 22 inches, the largest picture Word makes; larger sizes come only from damaged files and
// would have the layout work on pictures of millions of pixels.
constexpr int kBildHoechstensTwips = 31680;
constexpr int kMaxSpalten = 63;    // as many as RTF tables have
constexpr int kKeineSchrift = -1;  // no \f given: the default font \deff

// What a run of text looks like; text is collected until this changes.
struct Zeichenformat {
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    int groesse = kStandardGroesse;  // half-points
    int farbe = 0;                   // index into the colour table; 0 = automatic
    int hochTief = 0;                // -1 sub, 1 super
    int schrift = kKeineSchrift;
    bool operator==(const Zeichenformat&) const = default;
};

// One entry per open group: '{' copies the top entry so the inner group inherits everything, and
// '}' pops it, restoring the outer group's format, alignment and destination.
struct Zeichenzustand {
    Zeichenformat format;
    // Paragraph properties are part of the group state, like the character format.
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    bool inTabelle = false;
    int ueberspringen = 1;   // \ucN
    bool auslassen = false;  // inside a skipped destination
    enum class Ziel { Text, Schriften, Farben, Bild } ziel = Ziel::Text;
};

// Blank, tab and line separator end a word for counting the longest unbroken run.
bool trenntWoerter(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::LineSeparator;
}

// Reads RTF into the document through a single cursor. Characters gather in m_lauf with one format
// and are inserted when the format changes, or at a paragraph, cell, row, table end, picture or
// the end of the text. Tables are built row by row as their first content arrives.
class Leser {
public:
    Leser(const QString& text, QTextDocument& dok, int zoom)
        : m_text(text), m_dok(dok), m_cursor(&dok), m_zoom(zoom) {}

    Seitenwerte seite() const { return m_seite; }
    int laengsterLauf() const { return m_laengsterLauf; }

    void lesen() {
        // One edit block: otherwise every insertion lays out its whole paragraph again.
        m_cursor.beginEditBlock();
        // The bottom state is never popped (see the size check at the closing brace), so z()
        // always has an entry.
        m_stapel.push_back(Zeichenzustand{});
        const qsizetype n = m_text.size();
        while (m_pos < n) {
            const QChar c = m_text[m_pos];
            if (c == QLatin1Char('{')) {
                // The fallback of a \uN never reaches beyond its group.
                m_nochAuslassen = 0;
                ++m_pos;
                if (static_cast<int>(m_stapel.size()) < kMaxTiefe) {
                    m_stapel.push_back(m_stapel.back());
                    // m_neueGruppe stays true only until the next token, so \* counts only as the
                    // first word of a group.
                    m_neueGruppe = true;
                } else {
                    // Beyond the depth limit, the matching '}' lowers this count instead of
                    // popping a state.
                    ++m_ueberTiefe;
                }
                continue;
            }
            if (c == QLatin1Char('}')) {
                m_nochAuslassen = 0;
                ++m_pos;
                if (m_ueberTiefe > 0) {
                    --m_ueberTiefe;
                } else if (m_stapel.size() > 1) {
                    // Copied before pop_back, which would leave a reference to the popped state
                    // dangling.
                    const Zeichenzustand innen = m_stapel.back();
                    m_stapel.pop_back();
                    gruppeEnde(innen);
                }
                m_neueGruppe = false;
                continue;
            }
            if (c == QLatin1Char('\\')) {
                steuerwort();
                m_neueGruppe = false;
                continue;
            }
            ++m_pos;
            // Raw line breaks in RTF source only format the file; paragraphs end with \par.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                continue;
            }
            m_neueGruppe = false;
            zeichen(c);
        }
        // The last run and the alignment of the last paragraph are written here, since no \par
        // closed them.
        laufSchreiben();
        absatzformatSetzen();
        m_cursor.endEditBlock();
    }

private:
    Zeichenzustand& z() { return m_stapel.back(); }

    // `innen` has just ended; the state around it is current again, and a picture goes where
    // its group began (what the group set, a table paragraph among it, no longer counts).
    void gruppeEnde(const Zeichenzustand& innen) {
        const Zeichenzustand& aussen = m_stapel.back();
        // Only the outermost picture group inserts a picture; a picture inside a skipped
        // destination, such as \nonshppict, is passed ausgelassen and dropped.
        if (innen.ziel == Zeichenzustand::Ziel::Bild && aussen.ziel != Zeichenzustand::Ziel::Bild) {
            bildEinfuegen(innen.auslassen);
        }
        // Closing the font table stores its last name, even when no ';' ended it.
        if (innen.ziel == Zeichenzustand::Ziel::Schriften) {
            schriftAbschliessen();
        }
    }

    // Handles both kinds of escape: a control symbol (a backslash and one non-letter) and a
    // control word of up to 32 ASCII letters, an optional signed number and an optional delimiting
    // blank.
    void steuerwort() {
        ++m_pos;  // the backslash
        if (m_pos >= m_text.size()) {
            return;
        }
        const QChar c = m_text[m_pos];
        // A non-ASCII letter after the backslash is taken as a symbol, not as the start of a word.
        if (!c.isLetter() || c.unicode() > 127) {
            ++m_pos;
            switch (c.unicode()) {
                case '\\':
                case '{':
                case '}':
                    zeichen(c);
                    return;
                case '\'': {
                    // \'hh needs exactly two hex digits; toInt would accept a sign, so signs are
                    // excluded. The code, for example 0xE4, goes through f_ansizeichen. On bad
                    // digits only the quote is consumed, and the two characters are read as text.
                    const QStringView hex = QStringView(m_text).mid(m_pos, 2);
                    bool ok = false;
                    const int code = hex.toInt(&ok, 16);
                    if (ok && hex.size() == 2 && hex[0] != QLatin1Char('-') &&
                        hex[0] != QLatin1Char('+')) {
                        m_pos += 2;
                        zeichen(f_ansizeichen(static_cast<unsigned char>(code)));
                    }
                    return;
                }
                case '~':
                    zeichen(QChar(0x00A0));
                    return;
                case '_':
                    zeichen(QChar(0x2011));
                    return;
                case '*':
                    // An optional destination this reader does not know: skipped whole.
                    if (m_neueGruppe) {
                        z().auslassen = true;
                    }
                    return;
                case '\r':
                case '\n':
                    // A backslash directly before a line break acts as \par.
                    absatz();
                    return;
                default:
                    return;  // \- and other symbols carry no text here
            }
        }
        const qsizetype anfang = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos].isLetter() && m_text[m_pos].unicode() < 128 &&
               m_pos - anfang < 32) {
            ++m_pos;
        }
        const QStringView wort = QStringView(m_text).mid(anfang, m_pos - anfang);
        bool hatZahl = false;
        int zahl = 0;
        const qsizetype zahlAnfang = m_pos;
        if (m_pos < m_text.size() &&
            (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos].isDigit())) {
            ++m_pos;
            // The number is a '-' or digit plus up to eleven more digits. If toInt fails, for a
            // lone '-' or an overflow, hatZahl is false and zahl is 0; \fs-5 gives zahl = -5.
            while (m_pos < m_text.size() && m_text[m_pos].isDigit() && m_pos - zahlAnfang < 12) {
                ++m_pos;
            }
            zahl = QStringView(m_text).mid(zahlAnfang, m_pos - zahlAnfang).toInt(&hatZahl);
        }
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' ')) {
            ++m_pos;  // the delimiting blank belongs to the control word
        }
        anwenden(wort, hatZahl, zahl);
    }

    // Destinations whose text is not part of the document.
    static bool uebersprungen(QStringView w) {
        static const char* const ziele[] = {"stylesheet",
                                            "info",
                                            "header",
                                            "footer",
                                            "footnote",
                                            "fldinst",
                                            "object",
                                            "listtable",
                                            "listoverridetable",
                                            "themedata",
                                            "colorschememapping",
                                            "latentstyles",
                                            "datastore",
                                            "nonshppict",
                                            "headerl",
                                            "headerr",
                                            "footerl",
                                            "footerr",
                                            "headerf",
                                            "footerf",
                                            "annotation",
                                            "xmlnstbl",
                                            "rsidtbl",
                                            "generator",
                                            "pgdsctbl",
                                            "revtbl",
                                            "mmathPr"};
        for (const char* ziel : ziele) {
            if (w == QLatin1String(ziel)) {
                return true;
            }
        }
        return false;
    }

    void anwenden(QStringView w, bool hatZahl, int n) {
        Zeichenzustand& s = z();
        Zeichenformat& f = s.format;
        // A word without a number, or with a non-zero one, switches on: \b and \b1 set bold, \b0
        // clears it.
        const bool an = !hatZahl || n != 0;
        const auto ist = [&w](const char* name) { return w == QLatin1String(name); };
        // The words that describe a picture, to write it again as it was read.
        static const char* const bildwoerter[] = {
            "pngblip",    "jpegblip",  "dibitmap",     "wmetafile", "emfblip",      "macpict",
            "pmmetafile", "wbitmap",   "picw",         "pich",      "picwgoal",     "pichgoal",
            "picscalex",  "picscaley", "wbmbitspixel", "wbmplanes", "wbmwidthbytes"};
        // They count only inside the picture's own group, as its words are kept.
        const bool imBild = s.ziel == Zeichenzustand::Ziel::Bild;
        // Picture words are collected, up to 1000 characters, to rebuild the picture's RTF for a
        // placeholder; the branches below still act on them as usual.
        if (imBild && m_bildWoerter.size() < 1000 &&
            std::any_of(std::begin(bildwoerter), std::end(bildwoerter), ist)) {
            m_bildWoerter +=
                QLatin1Char('\\') + w.toString() + (hatZahl ? QString::number(n) : QString());
        }
        if (ist("fonttbl")) {
            s.ziel = Zeichenzustand::Ziel::Schriften;
        } else if (ist("colortbl")) {
            s.ziel = Zeichenzustand::Ziel::Farben;
            // A new colour table starts empty, with the colour being built reset to black and
            // unset.
            m_farben.clear();
            m_farbe = QColor(0, 0, 0);
            m_farbeGesetzt = false;
        } else if (ist("pict")) {
            s.ziel = Zeichenzustand::Ziel::Bild;
            // \pict resets all picture state so nothing of the previous picture carries over.
            m_bildDaten.clear();
            m_bildRoh.clear();
            m_bildFormat.clear();
            m_bildBreite = m_bildHoehe = 0;
            m_bildSkalaX = m_bildSkalaY = 100;
            m_bildWoerter.clear();
        } else if (ist("shppict")) {
            // Clears the auslassen that the \* of the same group set, so the content of the
            // wrapper is read.
            s.auslassen = false;  // Word's picture wrapper: its PNG is the picture to show
        } else if (uebersprungen(w)) {
            s.auslassen = true;
        } else if (imBild && ist("pngblip")) {
            m_bildFormat = "PNG";
        } else if (imBild && ist("jpegblip")) {
            m_bildFormat = "JPG";
        } else if (imBild && ist("dibitmap")) {
            m_bildFormat = "DIB";
        } else if (imBild && ist("wmetafile")) {
            m_bildFormat = "WMF";
        } else if (imBild && ist("emfblip")) {
            m_bildFormat = "EMF";
        } else if (imBild && ist("macpict")) {
            m_bildFormat = "PICT";
        } else if (imBild && ist("pmmetafile")) {
            m_bildFormat = "OS/2-Metafile";
        } else if (imBild && ist("wbitmap")) {
            m_bildFormat = "DDB";
        } else if (imBild && ist("picwgoal")) {
            // The goal size arrives in twips, is limited to 0..31680 and is turned into pixels; 0
            // means no goal size, and the picture's own size is used instead.
            m_bildBreite = std::clamp(n, 0, kBildHoechstensTwips) / double(kTwipsJePixel);
        } else if (imBild && ist("pichgoal")) {
            m_bildHoehe = std::clamp(n, 0, kBildHoechstensTwips) / double(kTwipsJePixel);
        } else if (imBild && ist("picscalex")) {
            // Scale percentages are limited to 1..1000; 100 leaves the size unchanged.
            m_bildSkalaX = std::clamp(n, 1, 1000);
        } else if (imBild && ist("picscaley")) {
            m_bildSkalaY = std::clamp(n, 1, 1000);
        } else if (ist("bin")) {
            // \bin consumes its raw bytes in any destination, so they are never parsed as RTF.
            binaer(n);
        } else if (ist("red")) {
            m_farbe.setRed(std::clamp(n, 0, 255));
            m_farbeGesetzt = true;
        } else if (ist("green")) {
            m_farbe.setGreen(std::clamp(n, 0, 255));
            m_farbeGesetzt = true;
        } else if (ist("blue")) {
            m_farbe.setBlue(std::clamp(n, 0, 255));
            m_farbeGesetzt = true;
        } else if (ist("b")) {
            f.fett = an;
        } else if (ist("i")) {
            f.kursiv = an;
        } else if (ist("ul")) {
            f.unterstrichen = an;
        } else if (ist("ulnone")) {
            f.unterstrichen = false;
        } else if (ist("strike")) {
            f.durchgestrichen = an;
        } else if (ist("fs")) {
            // Half-points: a missing size, or one outside 1..1999, falls back to 24 (12 pt).
            f.groesse = hatZahl && n > 0 && n < 2000 ? n : kStandardGroesse;
        } else if (ist("cf")) {
            f.farbe = std::max(0, n);
        } else if (ist("f")) {
            // Inside the font table, \f starts a new entry, so the name gathered so far is stored
            // under the previous number first.
            if (s.ziel == Zeichenzustand::Ziel::Schriften) {
                schriftAbschliessen();
                m_schriftNummer = n;
            } else {
                f.schrift = n;
            }
        } else if (ist("deff")) {
            m_standardSchrift = n;
        } else if (ist("sub")) {
            f.hochTief = -1;
        } else if (ist("super")) {
            f.hochTief = 1;
        } else if (ist("nosupersub")) {
            f.hochTief = 0;
        } else if (ist("plain")) {
            f = Zeichenformat{};
        } else if (ist("uc")) {
            s.ueberspringen = std::clamp(n, 0, 10);
        } else if (ist("u")) {
            const int code = n < 0 ? n + 65536 : n;
            if (hatZahl && code >= 0 && code <= 0xFFFF) {
                zeichen(QChar(static_cast<char16_t>(code)));
            }
            m_nochAuslassen = s.ueberspringen;
            return;
        } else if (ist("par") || ist("sect")) {
            absatz();
        } else if (ist("line")) {
            zeichen(QChar::LineSeparator);
        } else if (ist("tab")) {
            zeichen(QLatin1Char('\t'));
        } else if (ist("emdash")) {
            zeichen(QChar(0x2014));
        } else if (ist("endash")) {
            zeichen(QChar(0x2013));
        } else if (ist("bullet")) {
            zeichen(QChar(0x2022));
        } else if (ist("lquote")) {
            zeichen(QChar(0x2018));
        } else if (ist("rquote")) {
            zeichen(QChar(0x2019));
        } else if (ist("ldblquote")) {
            zeichen(QChar(0x201C));
        } else if (ist("rdblquote")) {
            zeichen(QChar(0x201D));
        } else if (ist("pard")) {
            s.ausrichtung = Qt::AlignLeft;
            s.inTabelle = false;
        } else if (ist("ql")) {
            s.ausrichtung = Qt::AlignLeft;
        } else if (ist("qc")) {
            s.ausrichtung = Qt::AlignHCenter;
        } else if (ist("qr")) {
            s.ausrichtung = Qt::AlignRight;
        } else if (ist("qj")) {
            s.ausrichtung = Qt::AlignJustify;
        } else if (ist("intbl")) {
            s.inTabelle = true;
        } else if (ist("trowd")) {
            if (textZiel()) {  // a row inside a skipped destination or a picture is none
                m_cellx.clear();
            }
        } else if (ist("cellx")) {
            // Each \cellx is a cell's right edge in twips from the row's left edge; more than 63
            // are ignored.
            if (textZiel() && m_cellx.size() < kMaxSpalten) {
                m_cellx.push_back(n);
            }
        } else if (ist("cell")) {
            zelleEnde();
        } else if (ist("row")) {
            zeileEnde();
        } else if (ist("paperw")) {
            m_seite.breite = n;
        } else if (ist("paperh")) {
            m_seite.hoehe = n;
        } else if (ist("margl")) {
            m_seite.links = n;
        } else if (ist("margr")) {
            m_seite.rechts = n;
        } else if (ist("margt")) {
            m_seite.oben = n;
        } else if (ist("margb")) {
            m_seite.unten = n;
        }
        if (m_nochAuslassen > 0) {
            --m_nochAuslassen;  // a control word as fallback of \uN counts as one character
        }
    }

    // True only in body text outside a skipped destination; table, paragraph and row words act
    // only there.
    bool textZiel() const {
        const Zeichenzustand& s = m_stapel.back();
        return !s.auslassen && s.ziel == Zeichenzustand::Ziel::Text;
    }

    // In order: fallback characters are dropped first, then skipped destinations, then font and
    // colour tables and picture data take their characters, and only body text reaches the run.
    void zeichen(QChar c) {
        // The fallback of a \uN is skipped wherever it stands, in a skipped group too.
        if (m_nochAuslassen > 0) {
            --m_nochAuslassen;
            return;
        }
        Zeichenzustand& s = z();
        if (s.auslassen) {
            return;
        }
        switch (s.ziel) {
            case Zeichenzustand::Ziel::Schriften:
                // A font name gathers until ';' and is capped at 256 characters.
                if (c == QLatin1Char(';')) {
                    schriftAbschliessen();
                } else if (m_schriftname.size() < 256) {
                    m_schriftname += c;
                }
                return;
            case Zeichenzustand::Ziel::Farben:
                if (c == QLatin1Char(';')) {
                    // A ';' with no colour word before it adds an invalid colour, which format()
                    // treats as automatic; the indices of later entries stay right.
                    m_farben.push_back(m_farbeGesetzt ? m_farbe : QColor());
                    m_farbe = QColor(0, 0, 0);
                    m_farbeGesetzt = false;
                }
                return;
            case Zeichenzustand::Ziel::Bild:
                // Only ASCII hex digits count as picture data; blanks and line breaks between them
                // are skipped. Characters above 127 are tested as 0, which is no hex digit.
                if (std::isxdigit(c.unicode() < 128 ? c.unicode() : 0) != 0) {
                    m_bildDaten.append(static_cast<char>(c.unicode()));
                }
                return;
            case Zeichenzustand::Ziel::Text:
                break;
        }
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() >= 0xFFFE) {
            return;  // control characters and non-characters carry nothing to see
        }
        // U+2029 in the text ends a paragraph like \par.
        if (c == QChar::ParagraphSeparator) {
            absatz();
            return;
        }
        platzFuerText();
        // A change of format closes the run before the character joins a new one.
        if (!m_lauf.isEmpty() && !(m_laufFormat == s.format)) {
            laufSchreiben();
        }
        if (m_lauf.isEmpty()) {
            m_laufFormat = s.format;
        }
        m_lauf += c;
        // Example: "ab cde" gives a longest run of 3.
        if (trenntWoerter(c)) {
            m_laufLaenge = 0;
        } else {
            m_laengsterLauf = std::max(m_laengsterLauf, ++m_laufLaenge);
        }
    }

    // Text, a paragraph or a picture goes into the open table cell, or after a table.
    void platzFuerText() {
        if (z().inTabelle) {
            zelleSicherstellen();
        } else {
            tabelleAbschliessen();
        }
    }

    void laufSchreiben() {
        if (m_lauf.isEmpty()) {
            return;
        }
        m_cursor.insertText(m_lauf, format(m_laufFormat));
        m_lauf.clear();
    }

    QTextCharFormat format(const Zeichenformat& z) const {
        QTextCharFormat f;
        f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(z.kursiv);
        f.setFontUnderline(z.unterstrichen);
        f.setFontStrikeOut(z.durchgestrichen);
        // Half-points to points, scaled by zoom: \fs24 at 150 % gives 18 pt.
        f.setFontPointSize(z.groesse / 2.0 * m_zoom / 100.0);
        // Index 0, an index past the table, or an entry without colour words all leave the
        // document's default text colour.
        if (z.farbe > 0 && z.farbe < static_cast<int>(m_farben.size()) &&
            m_farben[static_cast<std::size_t>(z.farbe)].isValid()) {
            f.setForeground(m_farben[static_cast<std::size_t>(z.farbe)]);
        }
        if (z.hochTief != 0) {
            f.setVerticalAlignment(z.hochTief < 0 ? QTextCharFormat::AlignSubScript
                                                  : QTextCharFormat::AlignSuperScript);
        }
        // Text with no \f uses the \deff font; a number missing from the table sets no family.
        const auto name =
            m_schriften.find(z.schrift == kKeineSchrift ? m_standardSchrift : z.schrift);
        if (name != m_schriften.end() && !name->second.isEmpty()) {
            f.setFontFamilies({name->second});
        }
        return f;
    }

    void schriftAbschliessen() {
        const QString name = m_schriftname.trimmed();
        // At most 1000 fonts are kept; a later entry with the same number replaces the earlier
        // name.
        if (!name.isEmpty() && m_schriften.size() < 1000) {
            m_schriften[m_schriftNummer] = name;
        }
        m_schriftname.clear();
    }

    void absatzformatSetzen() {
        const Qt::Alignment ausrichtung = z().ausrichtung;
        QTextBlockFormat b = m_cursor.blockFormat();
        // Only the horizontal bits are compared, and the block format is set only when they
        // differ.
        if ((b.alignment() & Qt::AlignHorizontal_Mask) != ausrichtung) {
            b.setAlignment(ausrichtung);
            m_cursor.setBlockFormat(b);
        }
    }

    void absatz() {
        // \par inside a skipped destination, a table or a picture adds nothing.
        if (!textZiel()) {
            return;
        }
        // A paragraph in \intbl goes into the open cell; one outside closes a table that is still
        // open.
        platzFuerText();
        laufSchreiben();
        m_laufLaenge = 0;
        absatzformatSetzen();
        m_cursor.insertBlock();
    }

    // The table row that text in \intbl goes to; opened by its first content.
    void zelleSicherstellen() {
        // m_zeile ≥ 0 means a row is open and takes the text as it is.
        if (m_zeile >= 0) {
            return;
        }
        laufSchreiben();
        // A row without \cellx still gets one column.
        const int spalten = std::max(1, static_cast<int>(m_cellx.size()));
        if (m_tabelle == nullptr) {
            // The paragraph before a table ends with \par, which opens an empty one; the table
            // takes its place, as it does in other programs. A table at the very start keeps
            // the empty paragraph a document needs before it.
            if (!leerenAbsatzEntfernen()) {
                absatzformatSetzen();
            }
            QTextTableFormat tf;
            tf.setBorder(1);
            tf.setCellPadding(3);
            tf.setCellSpacing(0);
            QList<QTextLength> breiten;
            int links = 0;
            for (const int x : m_cellx) {
                // Width is the gap to the previous edge, at least 1 twip, in pixels at the current
                // zoom. Example: \cellx2000\cellx5000 gives widths of 2000 and 3000 twips.
                const double px = std::max(1, x - links) / double(kTwipsJePixel) * m_zoom / 100.0;
                breiten << QTextLength(QTextLength::FixedLength, px);
                links = x;
            }
            // Without any \cellx, breiten is empty while spalten is 1, and the columns keep Qt's
            // own widths.
            if (static_cast<int>(breiten.size()) == spalten) {
                tf.setColumnWidthConstraints(breiten);
            }
            m_tabelle = m_cursor.insertTable(1, spalten, tf);
        } else {
            // A later row with more cells widens the table; a row with fewer leaves it as it is.
            if (m_tabelle->columns() < spalten) {
                m_tabelle->appendColumns(spalten - m_tabelle->columns());
            }
            m_tabelle->appendRows(1);
        }
        m_zeile = m_tabelle->rows() - 1;
        m_spalte = 0;
        // The cursor moves into the new row's first cell; tabelleAbschliessen brings it back out
        // below the table.
        m_cursor = m_tabelle->cellAt(m_zeile, 0).firstCursorPosition();
    }

    // Removes the empty paragraph at the cursor when a paragraph of the same frame precedes
    // it; the cursor is then at that paragraph's end. False when there is none to remove.
    bool leerenAbsatzEntfernen() {
        // A block of length 1 holds only its separator, that is, it is empty; a run still waiting
        // counts as content.
        if (m_cursor.block().length() != 1 || !m_lauf.isEmpty()) {
            return false;
        }
        const QTextBlock vorher = m_cursor.block().previous();
        if (!vorher.isValid()) {
            return false;
        }
        QTextCursor davor(vorher);
        if (davor.currentFrame() != m_cursor.currentFrame() || davor.currentTable() != nullptr) {
            return false;  // a table ends right before: Qt needs the paragraph between two
        }
        // At the start of the empty block this deletes the separator before it, which merges the
        // block into the previous paragraph.
        m_cursor.deletePreviousChar();
        return true;
    }

    void zelleEnde() {
        // \cell outside \intbl, with no table open, is ignored. A \cell before any content first
        // opens the row, so empty cells are kept.
        if (!textZiel() || (!z().inTabelle && m_tabelle == nullptr)) {
            return;
        }
        zelleSicherstellen();
        laufSchreiben();
        absatzformatSetzen();
        m_laufLaenge = 0;
        // The cursor moves on to the next cell's start.
        if (m_spalte + 1 < m_tabelle->columns()) {
            ++m_spalte;
            m_cursor = m_tabelle->cellAt(m_zeile, m_spalte).firstCursorPosition();
        }
        // More cells than columns: the rest goes into the last cell.
    }

    void zeileEnde() {
        if (!textZiel()) {
            return;
        }
        laufSchreiben();
        // The table stays open; the next content in \intbl appends a row, and the first text
        // outside \intbl ends the table.
        m_zeile = -1;
    }

    void tabelleAbschliessen() {
        if (m_tabelle != nullptr) {
            laufSchreiben();
            // The cursor moves to the block after the table, so the following text comes below it.
            m_cursor = m_tabelle->lastCursorPosition();
            m_cursor.movePosition(QTextCursor::NextBlock);
            m_tabelle = nullptr;
            m_zeile = -1;
        }
    }

    // \binN: N raw bytes follow; inside a picture they are its data.
    void binaer(int n) {
        // The count is limited to the rest of the text: a negative N reads nothing, and too large
        // an N reads to the end. Each character goes back to its code-page byte, and '?' stands
        // for one outside it.
        const qsizetype anzahl = std::clamp<qsizetype>(n, 0, m_text.size() - m_pos);
        if (z().ziel == Zeichenzustand::Ziel::Bild) {
            for (qsizetype i = 0; i < anzahl; ++i) {
                m_bildRoh.append(static_cast<char>(f_ansicode(m_text[m_pos + i]).value_or('?')));
            }
        }
        m_pos += anzahl;
    }

    void bildEinfuegen(bool ausgelassen) {
        // A picture group with no format word, or a skipped one, inserts nothing.
        if (ausgelassen || m_bildFormat.isEmpty()) {
            return;
        }
        // Raw \bin bytes take precedence over hex digits when both were given.
        const QByteArray daten = m_bildRoh.isEmpty() ? QByteArray::fromHex(m_bildDaten) : m_bildRoh;
        QImage bild;
        QTextImageFormat f;
        if (m_bildFormat == "DIB") {
            bild = Dokumentbild::dibLesen(daten);
        } else if (m_bildFormat == "PNG" || m_bildFormat == "JPG") {
            bild.loadFromData(daten, m_bildFormat.constData());
        }
        // Only DIB, PNG and JPEG are decoded; any other format, or data that fails to decode,
        // leaves bild null.
        if (bild.isNull()) {
            // A format Qt cannot show (WMF, EMF, PICT) or damaged data: a placeholder that
            // says so, and the picture as it was written, so that saving keeps it.
            const QSize groesse(m_bildBreite > 0 ? static_cast<int>(m_bildBreite) : 160,
                                m_bildHoehe > 0 ? static_cast<int>(m_bildHoehe) : 60);
            bild = Dokumentbild::platzhalter(
                groesse, QStringLiteral("Bild im Format %1 kann nicht angezeigt werden")
                             .arg(QString::fromLatin1(m_bildFormat)));
            QString original = QStringLiteral("{\\pict") + m_bildWoerter;
            const QByteArray hex = daten.toHex();
            // The hex data is written again in lines of 128 characters.
            for (qsizetype i = 0; i < hex.size(); i += 128) {
                original += QLatin1Char('\n') + QString::fromLatin1(hex.mid(i, 128));
            }
            f.setProperty(Dokumentbild::kOriginalRtf, original + QStringLiteral("\n}"));
        }
        f.setName(Dokumentbild::einbetten(m_dok, bild));
        // Size = goal size, or the image's own size, times scale. Example: a goal width of 200
        // pixels at \picscalex50 gives 100. The larger side is then capped at 31680 twips, with
        // aspect ratio kept, before zoom applies.
        double w = (m_bildBreite > 0 ? m_bildBreite : bild.width()) * m_bildSkalaX / 100.0;
        double h = (m_bildHoehe > 0 ? m_bildHoehe : bild.height()) * m_bildSkalaY / 100.0;
        const double groesste = kBildHoechstensTwips / double(kTwipsJePixel);
        if (const double zuGross = std::max(w, h) / groesste; zuGross > 1.0) {
            w /= zuGross;
            h /= zuGross;
        }
        f.setWidth(w * m_zoom / 100.0);
        f.setHeight(h * m_zoom / 100.0);
        platzFuerText();
        laufSchreiben();
        m_cursor.insertImage(f);
        m_laufLaenge = 0;
    }

    // A reference: the text must outlive the Leser, as it does within RtfLeser::lesen.
    const QString& m_text;
    QTextDocument& m_dok;
    QTextCursor m_cursor;
    int m_zoom;
    qsizetype m_pos = 0;
    std::vector<Zeichenzustand> m_stapel;
    int m_ueberTiefe = 0;
    bool m_neueGruppe = false;
    int m_nochAuslassen = 0;
    Seitenwerte m_seite;

    // The run of text not yet inserted, and its format.
    QString m_lauf;
    Zeichenformat m_laufFormat;
    int m_laufLaenge = 0;  // characters since the last blank
    int m_laengsterLauf = 0;

    std::vector<QColor> m_farben;
    QColor m_farbe;
    bool m_farbeGesetzt = false;
    std::map<int, QString> m_schriften;
    QString m_schriftname;
    int m_schriftNummer = 0;
    int m_standardSchrift = 0;

    QByteArray m_bildDaten;  // hex digits
    QByteArray m_bildRoh;    // \bin data
    QByteArray m_bildFormat;
    QString m_bildWoerter;  // "\\wmetafile8\\picw2000..." as read
    double m_bildBreite = 0;
    double m_bildHoehe = 0;
    int m_bildSkalaX = 100;
    int m_bildSkalaY = 100;

    std::vector<int> m_cellx;
    QTextTable* m_tabelle = nullptr;
    // Reset to -1 by \row and at table end; the next content in \intbl then opens a row.
    int m_zeile = -1;  // the open row, -1 before its first content
    int m_spalte = 0;
};

// The longest run of characters without a blank in plain text.
int laengsterLauf(const QString& text) {
    int laenge = 0;
    int laengste = 0;
    for (const QChar c : text) {
        // Plain text also breaks lines at '\n'.
        if (trenntWoerter(c) || c == QLatin1Char('\n')) {
            laenge = 0;
        } else {
            laengste = std::max(laengste, ++laenge);
        }
    }
    return laengste;
}

// Qt lays out a very long word in time that grows with its square; such a text wraps
// anywhere instead.
void umbruchSetzen(QTextDocument& dok, QTextOption::WrapMode modus) {
    QTextOption o = dok.defaultTextOption();
    if (o.wrapMode() != modus) {
        o.setWrapMode(modus);
        dok.setDefaultTextOption(o);
    }
}

void umbruchSetzen(QTextDocument& dok, int laengsterLauf) {
    // A run longer than kLangerLauf switches the whole document to breaking anywhere.
    umbruchSetzen(dok, laengsterLauf > RtfLeser::kLangerLauf
                           ? QTextOption::WrapAnywhere
                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

}  // namespace

bool RtfLeser::istRtf(const QString& text) {
    // Leading whitespace before "{\rtf" is allowed.
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

void RtfLeser::textLesen(const QString& text, QTextDocument& dokument, int zoomProzent) {
    dokument.clear();
    QFont f = dokument.defaultFont();
    // The default font has the RTF default of 12 pt, scaled by the zoom limited to 10..1000 %.
    f.setPointSizeF(kStandardGroesse / 2.0 * std::clamp(zoomProzent, 10, 1000) / 100.0);
    dokument.setDefaultFont(f);
    // Line ends of any system; control characters carry nothing to see, as in RTF.
    QString sauber;
    sauber.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == '\r') {
            // CRLF and a lone CR both become LF: "a\r\nb" and "a\rb" each give "a\nb".
            if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n')) {
                sauber += QLatin1Char('\n');
            }
        } else if ((c >= 0x20 && c < 0xFFFE) || c == '\t' || c == '\n') {
            sauber += QChar(c);
        }
    }
    umbruchSetzen(dokument, laengsterLauf(sauber));
    dokument.setPlainText(sauber);
}

Seitenwerte RtfLeser::lesen(const QString& text, QTextDocument& dokument, int zoomProzent) {
    if (!istRtf(text)) {
        textLesen(text, dokument, zoomProzent);
        return {};
    }
    dokument.clear();
    const int zoom = std::clamp(zoomProzent, 10, 1000);
    QFont f = dokument.defaultFont();
    f.setPointSizeF(kStandardGroesse / 2.0 * zoom / 100.0);
    dokument.setDefaultFont(f);
    // Reading a text is no step the user could undo.
    const bool rueckgaengig = dokument.isUndoRedoEnabled();
    // The previous undo setting comes back after reading.
    dokument.setUndoRedoEnabled(false);
    // A document that a window already shows is laid out as it is filled; until the longest
    // word is known, that layout breaks anywhere.
    umbruchSetzen(dokument, QTextOption::WrapAnywhere);
    Leser leser(text, dokument, zoom);
    leser.lesen();
    dokument.setUndoRedoEnabled(rueckgaengig);
    umbruchSetzen(dokument, leser.laengsterLauf());
    return leser.seite();
}

void RtfLeser::einfuegen(const QString& text, QTextCursor& cursor) {
    QTextDocument quelle;
    // Read into a scratch document; its page values are not used.
    lesen(text, quelle);
    QTextDocument* ziel = cursor.document();
    if (ziel == nullptr) {
        return;
    }
    // Resources are copied before the fragment is inserted, so its image names resolve in the
    // target.
    Dokumentbild::ressourcenKopieren(quelle, *ziel);
    cursor.insertFragment(QTextDocumentFragment(&quelle));
    // Only a switch to breaking anywhere is carried over; a target that already breaks anywhere
    // keeps doing so.
    if (quelle.defaultTextOption().wrapMode() == QTextOption::WrapAnywhere) {
        ziel->setDefaultTextOption(quelle.defaultTextOption());
    }
}
