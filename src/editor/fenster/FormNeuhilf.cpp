// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "editor/fenster/FormNeuhilf.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cerrno>

#include "db/Dateiersetzung.h"
#include "db/Fehler.h"
#include "editor/Dokumentbild.h"
#include "editor/RtfLeser.h"
#include "editor/fenster/Dokumentdruck.h"
#include "editor/fenster/RichTextControl.h"
#include "editor/fenster/Seitenlayout.h"
#include "editor/fenster/frmPageDlg.h"
#include "editor/fenster/frmPrintPreview.h"
#include "formula/Codeseite.h"
#include "media/Bilddruck.h"
#include "tasks/fenster/Aufgabenbild.h"
#include "ui/Dialoge.h"
#include "ui/Twips.h"
#include "ui/fenster/Drucker.h"

namespace {
// Title of every message box this window shows.
const QString kTitel = QStringLiteral("Elvaris");
const QString kAbbrechen = QStringLiteral("Abbrechen");
const QString kFilter = QStringLiteral("Rich Text (*.rtf)|*.rtf|Text (*.txt)|*.txt");
// Paper width in twips that f_Aufgabedrucken sets; height and margins keep their values.
constexpr int kZusammenstellungSeitenbreite = 11500;

// Text files: UTF-8 when they are valid UTF-8, else Windows-1252.
QString textAusDatei(const QByteArray& daten) {
    // A stateless decoder over the whole buffer: hasError then reports any invalid UTF-8 sequence,
    // and the same bytes are decoded as ANSI instead.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(daten);
    return utf8.hasError() ? f_ausAnsi(daten) : text;
}

bool istTextdatei(const QString& pfad) {
    // Only the extension, in any letter case, decides between text and RTF, both for opening and
    // for saving.
    return pfad.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}
}  // namespace

FormNeuhilf::FormNeuhilf(Dialoge& dialoge, Drucker& drucker, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window), m_dialoge(dialoge), m_drucker(drucker) {
    setObjectName(QStringLiteral("FormNeuhilf"));
    setWindowTitle(QStringLiteral("Hilfe-Editor"));
    m_text = new RichTextControl(this);
    setCentralWidget(m_text);

    m_seiteLabel = new QLabel(this);
    m_zeileLabel = new QLabel(this);
    m_spalteLabel = new QLabel(this);
    for (QLabel* l : {m_seiteLabel, m_zeileLabel, m_spalteLabel}) {
        l->setMinimumWidth(90);
        statusBar()->addWidget(l);
    }
    // Page numbers need the document in pages; that is worked out once typing pauses.
    m_statusTimer.setSingleShot(true);
    // The single-shot timer restarts on every cursor move or edit, so statusZeigen runs 250 ms
    // after the last of them instead of paginating on each keystroke.
    m_statusTimer.setInterval(250);
    connect(&m_statusTimer, &QTimer::timeout, this, &FormNeuhilf::statusZeigen);
    connect(m_text, &QTextEdit::cursorPositionChanged, this, [this] { m_statusTimer.start(); });
    connect(m_text->document(), &QTextDocument::contentsChanged, this,
            [this] { m_statusTimer.start(); });

    menuesAnlegen();
    resize(760, 620);
    // Fills the labels at once instead of waiting for the first cursor move or edit.
    statusZeigen();
}

FormNeuhilf::~FormNeuhilf() = default;

void FormNeuhilf::setNurLesen(bool nurLesen) {
    m_nurLesen = nurLesen;
    m_text->setReadOnly(nurLesen);
    // Read-only text still shows where the cursor is and lets a selection be made.
    m_text->setTextInteractionFlags(nurLesen
                                        ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                        : Qt::TextEditorInteraction);
    // The names must match those set in menuesAnlegen, which the constructor has already run.
    for (const char* name : {"menuoeffnen", "menuspeichern", "menuspeichernunter"}) {
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(!nurLesen);
    }
    // The format commands change the document even when it takes no typing: they go too.
    if (QMenu* format = findChild<QMenu*>(QStringLiteral("menuformat"))) {
        // Disabling the menu greys it out; each action is disabled as well so that its keyboard
        // shortcut no longer applies.
        format->menuAction()->setEnabled(!nurLesen);
        for (QAction* a : format->actions()) {
            a->setEnabled(!nurLesen);
        }
    }
}

void FormNeuhilf::menuesAnlegen() {
    // Adds the action, gives it the object name setNurLesen looks up, connects it and returns it
    // so that a shortcut can be set.
    const auto eintrag = [this](QMenu* m, const char* name, const QString& text, auto befehl) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, befehl);
        return a;
    };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    eintrag(datei, "menuoeffnen", QStringLiteral("Ö&ffnen..."), [this] {
        oeffnenBefehl();
    })->setShortcut(QKeySequence::Open);
    eintrag(datei, "menuspeichern", QStringLiteral("&Speichern"), [this] {
        speichern();
    })->setShortcut(QKeySequence::Save);
    eintrag(datei, "menuspeichernunter", QStringLiteral("Speichern &unter..."),
            [this] { speichernUnter(); });

    QMenu* format = menuBar()->addMenu(QStringLiteral("F&ormat"));
    format->setObjectName(QStringLiteral("menuformat"));
    // Builds a format holding only the changed property from the cursor's current format and
    // merges it, so the other character properties stay as they are.
    const auto zeichen = [this](auto aendern) {
        QTextCharFormat f;
        aendern(f, m_text->textCursor().charFormat());
        m_text->mergeCurrentCharFormat(f);
    };
    eintrag(format, "menufett", QStringLiteral("&Fett"), [zeichen] {
        zeichen([](QTextCharFormat& f, const QTextCharFormat& jetzt) {
            // Semi-bold and heavier count as bold and become normal; anything lighter becomes
            // bold.
            f.setFontWeight(jetzt.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        });
    })->setShortcut(QKeySequence::Bold);
    eintrag(format, "menukursiv", QStringLiteral("&Kursiv"), [zeichen] {
        zeichen([](QTextCharFormat& f, const QTextCharFormat& jetzt) {
            f.setFontItalic(!jetzt.fontItalic());
        });
    })->setShortcut(QKeySequence::Italic);
    eintrag(format, "menuunterstrichen", QStringLiteral("&Unterstrichen"), [zeichen] {
        zeichen([](QTextCharFormat& f, const QTextCharFormat& jetzt) {
            f.setFontUnderline(!jetzt.fontUnderline());
        });
    })->setShortcut(QKeySequence::Underline);
    format->addSeparator();
    const std::tuple<const char*, const char*, Qt::Alignment, QKeySequence> ausrichtungen[] = {
        {"menulinks", "&Linksbündig", Qt::AlignLeft, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"menuzentriert", "&Zentriert", Qt::AlignHCenter, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"menurechts", "&Rechtsbündig", Qt::AlignRight, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"menublocksatz", "&Blocksatz", Qt::AlignJustify, QKeySequence(Qt::CTRL | Qt::Key_J)}};
    for (const auto& [name, text, ausrichtung, taste] : ausrichtungen) {
        const Qt::Alignment a = ausrichtung;
        eintrag(format, name, QString::fromUtf8(text), [this, a] {
            m_text->setAlignment(a);
        })->setShortcut(taste);
    }

    QMenu* drucken = menuBar()->addMenu(QStringLiteral("&Drucken"));
    eintrag(drucken, "menuseiteeinrichten", QStringLiteral("&Seite einrichten..."),
            [this] { seiteEinrichten(); });
    eintrag(drucken, "menuvorschau", QStringLiteral("&Vorschau"), [this] { vorschau(); });
    // The qualified call is needed because the local menu pointer named drucken hides the member
    // function.
    eintrag(drucken, "menudrucken", QStringLiteral("&Drucken"), [this] { this->drucken(); });
    // Closing goes through closeEvent, which asks about unsaved changes.
    eintrag(drucken, "menubeenden", QStringLiteral("&Beenden"), [this] { close(); });
}

bool FormNeuhilf::f_dateioffnen(const QString& FileName, Dateiformat FileType) {
    // The wait cursor is restored on both the failure return and the success path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile datei(FileName);
    // A directory is rejected before reading; since it exists, the message calls it unreadable
    // rather than missing.
    if (QFileInfo(FileName).isDir() || !datei.open(QIODevice::ReadOnly)) {
        QApplication::restoreOverrideCursor();
        m_dialoge.meldung(
            QStringLiteral("Die Datei %1 kann nicht geöffnet werden.\n%2")
                .arg(QDir::toNativeSeparators(FileName),
                     QFileInfo::exists(FileName) ? QStringLiteral("Sie ist nicht lesbar.")
                                                 : QStringLiteral("Sie existiert nicht.")),
            kTitel);
        return false;
    }
    const QByteArray daten = datei.readAll();
    // A file given as RTF that holds plain text is shown as text.
    if (FileType == Dateiformat::Text || !RtfLeser::istRtf(QString::fromLatin1(daten.left(4096)))) {
        RtfLeser::textLesen(textAusDatei(daten), *m_text->document());
    } else {
        // RTF is 7-bit text; bytes above 127 are Windows-1252.
        Seitenwerte s = m_text->seite();
        s.uebernehmen(RtfLeser::lesen(f_ausAnsi(daten), *m_text->document()));
        m_text->setSeite(s);
    }
    m_datei = FileName;
    // A freshly loaded document counts as unchanged, so closing does not ask to save it.
    m_text->document()->setModified(false);
    m_text->moveCursor(QTextCursor::Start);
    // The title is also the job name for printing and the preview, which both pass windowTitle.
    setWindowTitle(QDir::toNativeSeparators(FileName).toUpper());
    QApplication::restoreOverrideCursor();
    statusZeigen();
    return true;
}

void FormNeuhilf::f_Aufgabedrucken(const QString& s_Bild) {
    // When bo_zusammenstellen is set, the clipboard is pasted first; the flag is cleared below, so
    // this happens once per set.
    if (bo_zusammenstellen) {
        m_text->paste();
    }
    if (!s_Bild.isEmpty()) {
        const QImage bild = f_bildLaden(s_Bild).toImage();
        if (bild.isNull()) {
            m_dialoge.meldung(QStringLiteral("Das Bild %1 kann nicht geladen werden.")
                                  .arg(QDir::toNativeSeparators(s_Bild)),
                              kTitel);
        } else {
            // At 100 %; only a picture wider than the text is shrunk to fit the paper.
            const QSize twips = f_einpassen(bild.size() * kTwipsJePixel,
                                            QSize(kZusammenstellungBildbreite, 1 << 30));
            QTextImageFormat f;
            f.setName(Dokumentbild::einbetten(*m_text->document(), bild));
            // The image format takes pixels, so the fitted twips are divided back.
            f.setWidth(twips.width() / double(kTwipsJePixel));
            f.setHeight(twips.height() / double(kTwipsJePixel));
            QTextCursor c = m_text->textCursor();
            // A new block puts the picture in its own paragraph after any pasted text.
            c.insertBlock();
            c.insertImage(f);
            m_text->setTextCursor(c);
        }
    }
    Seitenwerte s = m_text->seite();
    s.breite = kZusammenstellungSeitenbreite;
    m_text->setSeite(s);
    bo_zusammenstellen = false;
    // The assembled document counts as unchanged, so closing the window does not ask to save it.
    m_text->document()->setModified(false);
    statusZeigen();
}

void FormNeuhilf::oeffnenBefehl() {
    if (m_nurLesen) {
        return;
    }
    const QString start =
        m_datei.isEmpty() ? QDir::currentPath() : QFileInfo(m_datei).absolutePath();
    const auto pfad = m_dialoge.dateiOeffnen(QStringLiteral("Dokument öffnen"),
                                             QStringLiteral("*.rtf"), kFilter, start);
    // A missing or empty path means the dialog was cancelled.
    if (!pfad || pfad->isEmpty()) {
        return;
    }
    f_dateioffnen(*pfad, istTextdatei(*pfad) ? Dateiformat::Text : Dateiformat::Rtf);
}

bool FormNeuhilf::schreiben(const QString& pfad) {
    const QByteArray daten =
        istTextdatei(pfad) ? m_text->toPlainText().toUtf8() : m_text->rtf().toLatin1();
    try {
        // A write-protected file stays as it is, although its folder would allow replacing it.
        if (QFileInfo::exists(pfad) && !QFileInfo(pfad).isDir() && !QFileInfo(pfad).isWritable()) {
            throw Fehler(QStringLiteral("Die Datei %1 ist schreibgeschützt.")
                             .arg(QDir::toNativeSeparators(pfad)));
        }
        // Written beside the file and renamed over it: the old file stays whole until the new
        // one is complete.
        f_dateiErsetzen(pfad, [&daten, &pfad](const QString& temp) {
            QFile datei(temp);
            if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() ||
                !datei.flush()) {
                // errno is saved immediately after the failing call, before building the message
                // can change it.
                const int fehler = errno;
                throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2.")
                                 .arg(QDir::toNativeSeparators(pfad), f_systemfehler(fehler)));
            }
        });
    } catch (const Fehler& f) {
        // A failure from either check ends here, leaving the file name, the modified flag and the
        // title as they were.
        m_dialoge.meldung(
            QStringLiteral("Das Dokument kann nicht gespeichert werden.\n") + f.text(), kTitel);
        return false;
    }
    // Only after a successful write does the path become the current file, which speichern writes
    // to next time.
    m_datei = pfad;
    m_text->document()->setModified(false);
    setWindowTitle(QDir::toNativeSeparators(pfad).toUpper());
    return true;
}

bool FormNeuhilf::speichern() {
    if (m_nurLesen) {
        return false;
    }
    if (m_datei.isEmpty()) {
        return speichernUnter();
    }
    return schreiben(m_datei);
}

bool FormNeuhilf::speichernUnter() {
    if (m_nurLesen) {
        return false;
    }
    const QString start =
        m_datei.isEmpty() ? QDir::currentPath() : QFileInfo(m_datei).absolutePath();
    const QString name =
        m_datei.isEmpty() ? QStringLiteral("Dokument.rtf") : QFileInfo(m_datei).fileName();
    const auto pfad =
        m_dialoge.dateiSpeichern(QStringLiteral("Dokument speichern"), name, kFilter, start);
    if (!pfad || pfad->isEmpty()) {
        return false;
    }
    QString ziel = *pfad;
    if (QFileInfo(ziel).suffix().isEmpty()) {
        // Without a suffix ".rtf" is added, so "Dokument" is saved as RTF, while "notiz.txt" stays
        // a text file.
        ziel += QStringLiteral(".rtf");
    }
    return schreiben(ziel);
}

void FormNeuhilf::seiteEinrichten() {
    frmPageDlg dialog(*m_text, this);
    dialog.exec();
    // Refreshed because new page values can change the page count and the current page number.
    statusZeigen();
}

void FormNeuhilf::vorschau() {
    frmPrintPreview::ShowPreview(*m_text, windowTitle(), m_drucker, m_dialoge, this);
}

void FormNeuhilf::drucken() {
    // One document, one printout: the same layout the print preview shows and prints.
    f_dokumentdrucken(*m_text, m_text->zoom(), windowTitle(), m_drucker, m_dialoge, this);
    statusZeigen();
}

void FormNeuhilf::statusZeigen() {
    // Stops a pending refresh, since the status is brought up to date now.
    m_statusTimer.stop();
    const QTextCursor c = m_text->textCursor();
    const QTextBlock block = c.block();
    // Lines as the window shows them, wrapped lines counted.
    int zeile = 0;
    // Counts the display lines of every block before the cursor's block; a block without a layout,
    // or with zero lines, counts as one line.
    for (QTextBlock b = m_text->document()->begin(); b.isValid() && b != block; b = b.next()) {
        zeile += b.layout() != nullptr ? std::max(1, b.layout()->lineCount()) : 1;
    }
    int spalte = c.positionInBlock() + 1;
    if (const QTextLayout* l = block.layout()) {
        // Adds the cursor's line within its block and measures the column from that line's start:
        // position 50 on a second line starting at 40 adds 1 to the line and gives column 11.
        const QTextLine linie = l->lineForTextPosition(c.positionInBlock());
        if (linie.isValid()) {
            zeile += linie.lineNumber();
            spalte = c.positionInBlock() - linie.textStart() + 1;
        }
    }
    const Seitenlayout& seiten = m_text->seitenlayout();
    m_seiteLabel->setText(QStringLiteral("Seite %1 von %2")
                              .arg(seiten.seiteVon(c.position()))
                              .arg(seiten.seitenzahl()));
    // zeile counts from 0, so it is shown plus one.
    m_zeileLabel->setText(QStringLiteral("Zeile %1").arg(zeile + 1));
    m_spalteLabel->setText(QStringLiteral("Spalte %1").arg(spalte));
}

void FormNeuhilf::closeEvent(QCloseEvent* e) {
    if (!m_nurLesen && m_text->document()->isModified()) {
        const QString name =
            m_datei.isEmpty()
                ? QStringLiteral("Das Dokument")
                : QStringLiteral("Das Dokument %1").arg(QDir::toNativeSeparators(m_datei));
        const int antwort =
            m_dialoge.wahl(name + QStringLiteral(" wurde geändert.\nÄnderungen speichern?"), kTitel,
                           {QStringLiteral("&Ja"), QStringLiteral("&Nein"), kAbbrechen});
        // Answer 2 is "Abbrechen"; "Ja" whose save fails or is cancelled also keeps the window
        // open, while "Nein" closes without saving.
        if (antwort == 2 || (antwort == 0 && !speichern())) {
            e->ignore();  // not saved: the window stays with its document
            return;
        }
    }
    QMainWindow::closeEvent(e);
    // Emitted only when the close goes ahead, after the base class has handled the event.
    emit geschlossen();
}
