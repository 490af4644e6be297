// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/FormKlassenuebersicht.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "editor/Druckauswahl.h"
#include "editor/fenster/Dokumentdruck.h"
#include "editor/fenster/Seitenlayout.h"
#include "exam/Klassenauswertung.h"
#include "exam/fenster/Urkundendruck.h"
#include "formula/Formelcompclass.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Drucker.h"

namespace {
// This is the caption of every message box this window shows.
const QString kTitel = QStringLiteral("Elvaris");
// Task rows that f_zuSchwer flags get this background, both in the window's table and in the
// printed report.
const QColor kZuSchwer(0xF6, 0xD5, 0xD1);
// Column 0 of each candidate row carries that candidate's result file under this role, which is
// what lets anzeigen keep the selection.
constexpr int kDatei = Qt::UserRole;

// Fills a table widget with a table of texts; the columns `rechts` (numbers) stand right.
void fuellen(QTableWidget* w, const Klassentabelle& t, const std::vector<int>& rechts,
             const std::vector<bool>& markiert = {}) {
    // The counts are set anew on each call, so rows left over from a longer earlier read
    // disappear.
    w->setColumnCount(static_cast<int>(t.kopf.size()));
    w->setHorizontalHeaderLabels(t.kopf);
    w->setRowCount(static_cast<int>(t.zeilen.size()));
    for (std::size_t r = 0; r < t.zeilen.size(); ++r) {
        for (qsizetype c = 0; c < t.zeilen[r].size(); ++c) {
            auto* item = new QTableWidgetItem(t.zeilen[r][c]);
            // Leaving out ItemIsEditable keeps every cell read-only, even apart from the table's
            // edit triggers.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // `rechts` holds column indexes. Each cell is looked up in it, which is cheap for the
            // handful of columns passed.
            if (std::find(rechts.begin(), rechts.end(), c) != rechts.end()) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // `markiert` may be shorter than the table: missing entries count as unmarked, and the
            // default empty vector marks nothing.
            if (r < markiert.size() && markiert[r]) {
                item->setBackground(kZuSchwer);
            }
            w->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
}

// Tables built here select one whole row at a time and cannot be edited.
QTableWidget* neueTabelle(const QString& name, QWidget* eltern) {
    auto* w = new QTableWidget(eltern);
    w->setObjectName(name);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->verticalHeader()->setVisible(false);
    w->horizontalHeader()->setStretchLastSection(true);
    w->setAlternatingRowColors(true);
    return w;
}

// A table of texts into the report, its head repeated on every page.
void tabelleSchreiben(QTextCursor& c, const Klassentabelle& t, const std::vector<bool>& markiert) {
    QTextTableFormat f;
    // With one header row, QTextTable repeats the column heads at the top of every printed page
    // the table spans.
    f.setHeaderRowCount(1);
    f.setBorder(0.5);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setCellPadding(2);
    f.setCellSpacing(0);
    f.setBottomMargin(6);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* tabelle =
        c.insertTable(static_cast<int>(t.zeilen.size()) + 1, static_cast<int>(t.kopf.size()), f);
    QTextCharFormat kopf;
    kopf.setFontWeight(QFont::Bold);
    for (qsizetype s = 0; s < t.kopf.size(); ++s) {
        QTextTableCell zelle = tabelle->cellAt(0, static_cast<int>(s));
        QTextCharFormat z = zelle.format();
        z.setBackground(QColor(0xE4, 0xE8, 0xEE));
        zelle.setFormat(z);
        zelle.firstCursorPosition().insertText(t.kopf[s], kopf);
    }
    for (std::size_t r = 0; r < t.zeilen.size(); ++r) {
        for (qsizetype s = 0; s < t.zeilen[r].size(); ++s) {
            QTextTableCell zelle = tabelle->cellAt(static_cast<int>(r) + 1, static_cast<int>(s));
            if (r < markiert.size() && markiert[r]) {
                QTextCharFormat z = zelle.format();
                z.setBackground(kZuSchwer);
                zelle.setFormat(z);
            }
            zelle.firstCursorPosition().insertText(t.zeilen[r][s]);
        }
    }
    // The cursor is moved behind the table so that the next heading is written after it, not into
    // the last cell.
    c.movePosition(QTextCursor::End);
}

// There is one flag per entry of k.aufgaben, in that order. Flag r then colours row r of the task
// table.
std::vector<bool> zuSchwer(const Klassenuebersicht& k) {
    std::vector<bool> m;
    for (qsizetype a = 0; a < k.aufgaben.size(); ++a) {
        m.push_back(f_zuSchwer(k, static_cast<std::size_t>(a)));
    }
    return m;
}

}  // namespace

// The room is read once here, but the timer does not start until the window is shown.
FormKlassenuebersicht::FormKlassenuebersicht(AppState& st, Dialoge& dialoge, Drucker& drucker,
                                             const QString& raum, QWidget* eltern)
    : QMainWindow(eltern), m_st(st), m_dialoge(dialoge), m_drucker(drucker), m_raum(raum) {
    setObjectName(QStringLiteral("FormKlassenuebersicht"));
    setWindowTitle(QStringLiteral("Klassenübersicht"));
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);

    m_zusammenfassung = new QLabel(mitte);
    m_zusammenfassung->setObjectName(QStringLiteral("Zusammenfassung"));
    m_zusammenfassung->setTextFormat(Qt::PlainText);
    m_zusammenfassung->setWordWrap(true);
    spalte->addWidget(m_zusammenfassung);

    auto* teiler = new QSplitter(Qt::Horizontal, mitte);
    m_prueflinge = neueTabelle(QStringLiteral("Prueflinge"), teiler);
    m_aufgaben = neueTabelle(QStringLiteral("Aufgaben"), teiler);
    teiler->addWidget(m_prueflinge);
    teiler->addWidget(m_aufgaben);
    // The candidate table's columns keep their content width, set in anzeigen, instead of
    // stretching the last one.
    m_prueflinge->horizontalHeader()->setStretchLastSection(false);
    // Of the splitter's extra width, the candidates get three parts and the tasks two.
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    spalte->addWidget(teiler, 1);

    m_abgelehntTitel = new QLabel(QStringLiteral("Nicht gezählte Dateien:"), mitte);
    spalte->addWidget(m_abgelehntTitel);
    m_abgelehnt = neueTabelle(QStringLiteral("Abgelehnt"), mitte);
    m_abgelehnt->setMaximumHeight(140);
    spalte->addWidget(m_abgelehnt);

    auto* knoepfe = new QHBoxLayout();
    // Each button gets a fixed object name, so knopf() can find it by that name.
    const auto knopfNeu = [&](const char* name, const char* text, std::function<void()> f) {
        auto* b = new QPushButton(QString::fromUtf8(text), mitte);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, std::move(f));
        knoepfe->addWidget(b);
    };
    knopfNeu("Aktualisieren", "Aktualisieren", [this] { aktualisieren(); });
    knopfNeu("CsvSpeichern", "Als CSV speichern…", [this] { csvSpeichern(); });
    knopfNeu("BerichtDrucken", "Klassenbericht drucken", [this] { berichtDrucken(); });
    knopfNeu("UrkundenDrucken", "Alle Urkunden drucken", [this] { urkundenDrucken(); });
    knoepfe->addStretch(1);
    m_stand = new QLabel(mitte);
    m_stand->setObjectName(QStringLiteral("Stand"));
    m_stand->setTextFormat(Qt::PlainText);
    knoepfe->addWidget(m_stand);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), mitte);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);
    setCentralWidget(mitte);
    resize(1100, 640);

    // While the window is visible, the timer re-reads the room every kIntervall so that new
    // hand-ins appear on their own.
    m_uhr.setInterval(kIntervall);
    connect(&m_uhr, &QTimer::timeout, this, [this] { uhrTick(); });

    // The first read's outcome stays in m_fehler, where gelesen() and fehler() can report it to
    // whoever opened the window.
    m_fehler = lesen();
    anzeigen();
}

FormKlassenuebersicht::~FormKlassenuebersicht() = default;

QPushButton* FormKlassenuebersicht::knopf(const QString& objektname) const {
    return findChild<QPushButton*>(objektname);
}

// This uses the program-wide formula compiler when AppState has one. Otherwise it creates its own
// compiler on the first call and reuses it later. On success it returns an empty text. On Fehler
// it returns the message and leaves m_uebersicht at the last good read, because the assignment
// never happens.
QString FormKlassenuebersicht::lesen() {
    if (!m_st.o_formel && !m_eigeneFormel) {
        m_eigeneFormel = std::make_unique<Formelcompclass>();
    }
    Formelcompclass& formel = m_st.o_formel ? *m_st.o_formel : *m_eigeneFormel;
    try {
        m_uebersicht = f_klassenuebersicht(m_raum, m_st.s_startpfad, formel);
        return {};
    } catch (const Fehler& f) {
        return f.text();
    }
}

// This is the button's read. Unlike uhrTick, it also shows a failure in a message box, and it
// tells the caller whether the read worked.
bool FormKlassenuebersicht::aktualisieren() {
    m_fehler = lesen();
    anzeigen();
    if (!m_fehler.isEmpty()) {
        m_dialoge.meldung(m_fehler, kTitel);
        return false;
    }
    return true;
}

// The timer's read stays silent: a failure only shows in the status line and its tooltip, so no
// box pops up every interval.
void FormKlassenuebersicht::uhrTick() {
    m_fehler = lesen();
    anzeigen();
}

void FormKlassenuebersicht::anzeigen() {
    const QString zeit = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss"));
    if (!m_fehler.isEmpty()) {
        // What was read last stays; the line says that it is not current.
        m_stand->setText(QStringLiteral("Stand %1: nicht gelesen").arg(zeit));
        m_stand->setToolTip(m_fehler);
        // The summary shows the error only when nothing was ever read. Otherwise the older figures
        // stay visible.
        if (!m_uebersicht) {
            m_zusammenfassung->setText(m_fehler);
        }
        return;
    }
    m_stand->setText(QStringLiteral("Stand %1").arg(zeit));
    m_stand->setToolTip(QDir::toNativeSeparators(m_raum));
    // An empty m_fehler means the last lesen() succeeded, so m_uebersicht is set here.
    const Klassenuebersicht& k = *m_uebersicht;
    m_zusammenfassung->setText(f_klassenzusammenfassung(k).join(QLatin1Char('\n')));

    // The candidate selected stays selected when the rows are read anew.
    QString gewaehlt;
    // With no current row, currentRow() is −1, item() returns null and nothing is remembered.
    if (const QTableWidgetItem* i = m_prueflinge->item(m_prueflinge->currentRow(), 0)) {
        gewaehlt = i->data(kDatei).toString();
    }
    constexpr auto sp = [](Prueflingsspalte s) { return static_cast<int>(s); };
    fuellen(
        m_prueflinge, f_prueflingstabelle(k),
        {sp(Prueflingsspalte::Beantwortet), sp(Prueflingsspalte::Zeit),
         sp(Prueflingsspalte::Punkte), sp(Prueflingsspalte::Prozent), sp(Prueflingsspalte::Note)});
    // Row r of the candidate table is taken to be k.zeilen[r]. Its file path goes into column 0
    // under kDatei.
    for (std::size_t r = 0; r < k.zeilen.size(); ++r) {
        m_prueflinge->item(static_cast<int>(r), 0)->setData(kDatei, k.zeilen[r].datei);
        // The row is matched by file path instead of row number, so a candidate who appears above
        // it since the last read does not move the selection.
        if (!gewaehlt.isEmpty() && k.zeilen[r].datei == gewaehlt) {
            m_prueflinge->selectRow(static_cast<int>(r));
        }
    }
    m_prueflinge->resizeColumnsToContents();
    // Columns 1 to 3 of the task table hold numbers and stand right.
    fuellen(m_aufgaben, f_aufgabentabelle(k), {1, 2, 3}, zuSchwer(k));
    m_aufgaben->resizeColumnsToContents();
    fuellen(m_abgelehnt, f_abgelehntTabelle(k), {});
    m_abgelehnt->resizeColumnsToContents();
    // The rejected-files table and its title show only when some file was not counted.
    m_abgelehnt->setVisible(!k.abgelehnt.empty());
    m_abgelehntTitel->setVisible(!k.abgelehnt.empty());
}

void FormKlassenuebersicht::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Together with hideEvent, this means the timer runs only while the window is visible, so a
    // hidden window does not keep reading the room.
    m_uhr.start();
}

void FormKlassenuebersicht::hideEvent(QHideEvent* e) {
    m_uhr.stop();
    QMainWindow::hideEvent(e);
}

void FormKlassenuebersicht::csvSpeichern() {
    // Before any successful read there is nothing to save, and the message shows why the read
    // failed.
    if (!m_uebersicht) {
        m_dialoge.meldung(m_fehler, kTitel);
        return;
    }
    // The suggested name is the overview's name, or "Klasse" when it has none. The dialog opens in
    // the room folder.
    const QString name =
        m_uebersicht->name.isEmpty() ? QStringLiteral("Klasse") : m_uebersicht->name;
    const auto ziel =
        m_dialoge.dateiSpeichern(QStringLiteral("Als CSV speichern"), name + QStringLiteral(".csv"),
                                 QStringLiteral("CSV-Dateien (*.csv)|*.csv"), m_raum);
    // A cancelled or empty choice writes nothing.
    if (!ziel || ziel->isEmpty()) {
        return;
    }
    try {
        f_klassenCsvSchreiben(*m_uebersicht, *ziel);
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
    }
}

// This builds a new document that the caller owns: a title, the folder, the time of printing, the
// summary and then the three tables under headings.
std::unique_ptr<QTextDocument> FormKlassenuebersicht::bericht() const {
    auto dok = std::make_unique<QTextDocument>();
    QFont schrift = dok->defaultFont();
    schrift.setPointSizeF(9);
    dok->setDefaultFont(schrift);
    QTextCursor c(dok.get());
    QTextCharFormat titel;
    titel.setFontPointSize(15);
    titel.setFontWeight(QFont::Bold);
    QTextCharFormat abschnitt;
    abschnitt.setFontPointSize(11);
    abschnitt.setFontWeight(QFont::Bold);
    QTextCharFormat normal;
    c.insertText(QStringLiteral("Klassenbericht"), titel);
    c.insertBlock();
    c.setCharFormat(normal);
    const auto zeile = [&](const QString& text) {
        c.insertText(text, normal);
        c.insertBlock();
    };
    zeile(QStringLiteral("Ordner: ") + QDir::toNativeSeparators(m_raum));
    zeile(QStringLiteral("Stand: ") +
          QLocale(QLocale::German, QLocale::Germany)
              .toString(QDateTime::currentDateTime(), QStringLiteral("dd.MM.yyyy HH:mm")));
    // When nothing has been read, the report holds only the head lines and the error.
    if (!m_uebersicht) {
        zeile(m_fehler);
        return dok;
    }
    const Klassenuebersicht& k = *m_uebersicht;
    for (const QString& z : f_klassenzusammenfassung(k)) {
        zeile(z);
    }
    // The margins apply to the heading's block only. The following block starts with a default
    // format, so the table after it does not inherit them.
    const auto ueberschrift = [&](const QString& text) {
        QTextBlockFormat b;
        b.setTopMargin(10);
        b.setBottomMargin(3);
        c.setBlockFormat(b);
        c.insertText(text, abschnitt);
        c.insertBlock(QTextBlockFormat());
    };
    ueberschrift(QStringLiteral("Prüflinge"));
    tabelleSchreiben(c, f_prueflingstabelle(k), {});
    ueberschrift(QStringLiteral("Aufgaben"));
    tabelleSchreiben(c, f_aufgabentabelle(k), zuSchwer(k));
    if (!k.abgelehnt.empty()) {
        ueberschrift(QStringLiteral("Nicht gezählte Dateien"));
        tabelleSchreiben(c, f_abgelehntTabelle(k), {});
    }
    return dok;
}

void FormKlassenuebersicht::berichtDrucken() {
    const std::unique_ptr<QTextDocument> dok = bericht();
    const Seitenlayout layout(*dok, Seitenwerte::standard(), 100);
    // Pages are counted before the print dialog opens, so the dialog can offer a page range for
    // this report.
    const int n = layout.seitenzahl();
    const auto wahl = m_drucker.druckdialog(n, this);
    if (!wahl) {
        return;
    }
    f_seitenDrucken(layout, f_druckseiten(*wahl, n), QStringLiteral("Klassenbericht"), m_drucker,
                    m_dialoge);
}

void FormKlassenuebersicht::urkundenDrucken() {
    if (!m_uebersicht) {
        m_dialoge.meldung(m_fehler, kTitel);
        return;
    }
    // An empty list means no certificate can be printed, which the message below puts as nobody
    // having handed in.
    const auto urkunden = f_klassenurkunden(*m_uebersicht, QDate::currentDate());
    if (urkunden.empty()) {
        m_dialoge.meldung(QStringLiteral("Noch hat niemand die Prüfung abgegeben; es gibt keine "
                                         "Urkunden zu drucken."),
                          kTitel);
        return;
    }
    const int n = static_cast<int>(urkunden.size());
    const auto wahl = m_drucker.druckdialog(n, this);
    if (!wahl) {
        return;
    }
    std::vector<std::array<QString, 8>> seiten;
    for (const int s : f_druckseiten(*wahl, n)) {
        // f_druckseiten returns page numbers that start at 1, and each page is one certificate.
        // For example, pages 2 to 3 of 5 take urkunden[1] and urkunden[2].
        seiten.push_back(urkunden[static_cast<std::size_t>(s - 1)]);
    }
    // Certificates are A4 pages of their own; the printer's settings stay for the next job.
    QPrinter& drucker = m_drucker.printer();
    // The page layout and job name are saved before they are switched to A4 portrait. Both are put
    // back after printing, even when f_urkunden throws Fehler, so the next print job gets the
    // user's own settings.
    const QPageLayout layout = drucker.pageLayout();
    const QString auftrag = drucker.docName();
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setDocName(QStringLiteral("Urkunden"));
    try {
        f_urkunden(drucker, seiten, f_urkundenbild());
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
    }
    drucker.setPageLayout(layout);
    drucker.setDocName(auftrag);
}

// This asks for a room folder. On a cancelled choice it returns null. When the first read fails,
// it shows the error, deletes the window and returns null.
FormKlassenuebersicht* f_klassenuebersichtOeffnen(AppState& st, Dialoge& dialoge, Drucker& drucker,
                                                  const QString& startordner, QWidget* eltern) {
    const auto raum = dialoge.ordnerWaehlen(QStringLiteral("Prüfungsraum wählen"), startordner);
    if (!raum || raum->isEmpty()) {
        return nullptr;
    }
    auto* w = new FormKlassenuebersicht(st, dialoge, drucker, *raum, eltern);
    if (!w->gelesen()) {
        dialoge.meldung(w->fehler(), kTitel);
        delete w;
        return nullptr;
    }
    if (eltern != nullptr) {
        // Without this flag, a window with a parent would be embedded in that parent instead of
        // standing as a window of its own.
        w->setWindowFlag(Qt::Window);
    }
    // The window deletes itself when closed, so a caller must not use the returned pointer after
    // that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}
