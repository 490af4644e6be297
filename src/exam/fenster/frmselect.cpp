// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/frmselect.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "db/Aufgabendatenbank.h"
#include "db/Database.h"
#include "db/Fehler.h"
#include "exam/Ergebnishistorie.h"
#include "exam/Pruefungsdatei.h"
#include "exam/Pruefungsdaten.h"
#include "exam/Pruefungsplatz.h"
#include "exam/fenster/FormFreigabe.h"
#include "exam/fenster/FormKlassenuebersicht.h"
#include "exam/fenster/Formtrouble.h"
#include "exam/fenster/Notengrafik.h"
#include "exam/fenster/formprufung.h"
#include "media/MediaPfad.h"
#include "media/fenster/Anhaenge.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Leertaste.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
// The filter passed to the Dialoge open and save calls for exam files.
const QString kFilter = QStringLiteral("Daten (*.psw)|*.psw");
// The item data role that holds a topic node's key; bilderSetzen and knotenGeklickt look the node
// up again by this key.
constexpr int kSchluessel = Qt::UserRole;

// The procedure's own message, then what went wrong underneath.
QString mitGrund(const QString& meldung, const Fehler& f) {
    return meldung + QLatin1Char('\n') + f.text();
}

// Turns each carriage return into a line feed for the label, so "a\r\nb" becomes "a\n\nb".
QString mitUmbruechen(QString text) {
    return text.replace(QChar(13), QLatin1Char('\n'));
}

// Node pictures: none, 1 an empty square, 2 a filled square.
QIcon knotenbild(int bild) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    if (bild != 0) {
        QPainter m(&p);
        m.setPen(QColor(0x33, 0x33, 0x33));
        m.setBrush(bild == 2 ? QColor(0xE0, 0x7A, 0x1F) : QColor(Qt::white));
        m.drawRect(2, 2, 9, 9);
    }
    return QIcon(p);
}
}  // namespace

// Builds three columns: topics or the chart, the filters with the task count, and the candidate
// with the commands. They get width stretches 3:1:1.
frmselect::frmselect(AppState& st, Dialoge& dialoge, Zufall& zufall, QMdiArea* mdi, QWidget* eltern)
    : QMainWindow(eltern), m_st(st), m_dialoge(dialoge), m_zufall(zufall), m_mdi(mdi) {
    setObjectName(QStringLiteral("frmselect"));
    setWindowTitle(QStringLiteral("Selector"));
    auto* mitte = new QWidget(this);
    auto* zeile = new QHBoxLayout(mitte);

    // Topics, or in their place the grade chart.
    auto* links = new QVBoxLayout();
    m_frametree = new QGroupBox(QStringLiteral("Themen"), mitte);
    m_frametree->setObjectName(QStringLiteral("Frametree"));
    auto* t = new QVBoxLayout(m_frametree);
    m_baumWidget = new QTreeWidget(m_frametree);
    m_baumWidget->setObjectName(QStringLiteral("TreeView1"));
    m_baumWidget->setHeaderHidden(true);
    connect(m_baumWidget, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) { knotenGeklickt(i); });
    // The space key acts like a click on the current node.
    f_leertasteWieKlick(m_baumWidget, [this](QTreeWidgetItem* i) { knotenGeklickt(i); });
    t->addWidget(m_baumWidget);
    links->addWidget(m_frametree, 1);
    m_framegraph = new QGroupBox(QStringLiteral("Noten der letzten Prüfungen"), mitte);
    m_framegraph->setObjectName(QStringLiteral("Framegraph"));
    auto* g = new QVBoxLayout(m_framegraph);
    m_grafik = new Notengrafik(m_framegraph);
    g->addWidget(m_grafik);
    links->addWidget(m_framegraph, 1);
    // The chart starts hidden; f_graf swaps it in for the topic tree once an exam is loaded.
    m_framegraph->hide();
    zeile->addLayout(links, 3);

    // Types, levels, difficulties and the number of tasks.
    auto* mittlere = new QVBoxLayout();
    // Half-open index ranges into Pruefungsfilter::kTexte: 0–2 types, 3–6 levels, 7–9
    // difficulties. Checkbox i is stored at m_haken[i], so filter() reads each box at the same
    // index.
    const std::pair<const char*, std::pair<int, int>> gruppen[] = {
        {"Aufgabentypen", {0, 3}}, {"Stufe", {3, 7}}, {"Schwierigkeit", {7, 10}}};
    for (const auto& [titel, bereich] : gruppen) {
        auto* box = new QGroupBox(QString::fromLatin1(titel), mitte);
        auto* l = new QVBoxLayout(box);
        for (int i = bereich.first; i < bereich.second; ++i) {
            auto* c = new QCheckBox(
                QString::fromUtf8(Pruefungsfilter::kTexte[static_cast<std::size_t>(i)]), box);
            c->setObjectName(QStringLiteral("Check1_%1").arg(i));
            c->setChecked(true);
            // Every click recomputes the selection and its counts at once.
            connect(c, &QCheckBox::clicked, this, [this] { f_selector(); });
            l->addWidget(c);
            m_haken[static_cast<std::size_t>(i)] = c;
        }
        mittlere->addWidget(box);
    }
    auto* zahl = new QHBoxLayout();
    // The default is 20 tasks, at most three digits. The event filter below limits which keys
    // reach the field.
    m_fragenzahl = new QLineEdit(QStringLiteral("20"), mitte);
    m_fragenzahl->setObjectName(QStringLiteral("Textfragenzahl"));
    m_fragenzahl->setMaxLength(3);
    m_fragenzahl->setFixedWidth(60);
    m_fragenzahl->installEventFilter(this);
    zahl->addWidget(m_fragenzahl);
    zahl->addWidget(new QLabel(QStringLiteral("Fragen"), mitte));
    zahl->addStretch(1);
    mittlere->addLayout(zahl);
    mittlere->addStretch(1);
    zeile->addLayout(mittlere, 1);

    // The candidate, the current exam and the commands.
    auto* rechts = new QVBoxLayout();
    auto* person = new QGroupBox(QStringLiteral("Prüfling"), mitte);
    auto* p = new QGridLayout(person);
    const char* felder[4] = {"Name:", "Vorname:", "Geboren:", "Gruppe:"};
    for (int i = 0; i < 4; ++i) {
        p->addWidget(new QLabel(QString::fromLatin1(felder[i]), person), i, 0);
        auto* e = new QLineEdit(person);
        e->setObjectName(QStringLiteral("Text2_%1").arg(i));
        e->setMaxLength(25);
        p->addWidget(e, i, 1);
        m_person[static_cast<std::size_t>(i)] = e;
    }
    rechts->addWidget(person);
    m_label4 = new QLabel(mitte);
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label4->setWordWrap(true);
    m_label4->setFrameShape(QFrame::Panel);
    m_label4->setFrameShadow(QFrame::Sunken);
    m_label4->setMinimumHeight(90);
    m_label4->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_label4->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rechts->addWidget(m_label4);
    // A helper that creates a command button, connects its click to a member function and appends
    // it to the right column.
    const auto knopf = [&](const char* name, const char* text, void (frmselect::*f)()) {
        auto* b = new QPushButton(QString::fromUtf8(text), mitte);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, f);
        rechts->addWidget(b);
        return b;
    };
    m_zusammenstellen = knopf("Command5", "Prüfung zusammenstellen", &frmselect::zusammenstellen);
    m_speichern = knopf("Command1", "Prüfung speichern", &frmselect::speichern);
    m_freigeben = knopf("Commandfreigeben", "Prüfung freigeben", &frmselect::freigebenKlick);
    knopf("Commandklasse", "Klassenübersicht", &frmselect::klassenuebersichtKlick);
    m_laden = knopf("Command2", "Prüfung laden", &frmselect::pruefungLaden);
    // The three run buttons all go to laufStarten. A review opens the normal exam window in review
    // mode.
    m_nachbereiten = new QPushButton(QStringLiteral("Prüfung nachbereiten"), mitte);
    m_nachbereiten->setObjectName(QStringLiteral("Command4"));
    connect(m_nachbereiten, &QPushButton::clicked, this,
            [this] { laufStarten(Fenster::Pruefung, Pruefungslauf::Modus::Nachbereitung); });
    rechts->addWidget(m_nachbereiten);
    m_normal = new QPushButton(QStringLiteral("Normaler Prüfungslauf"), mitte);
    m_normal->setObjectName(QStringLiteral("CommandPrufung"));
    connect(m_normal, &QPushButton::clicked, this,
            [this] { laufStarten(Fenster::Pruefung, Pruefungslauf::Modus::Lauf); });
    rechts->addWidget(m_normal);
    m_schwer = new QPushButton(QStringLiteral("Schwerer Prüfungslauf"), mitte);
    m_schwer->setObjectName(QStringLiteral("CommandTrouble"));
    connect(m_schwer, &QPushButton::clicked, this,
            [this] { laufStarten(Fenster::Schwer, Pruefungslauf::Modus::Lauf); });
    rechts->addWidget(m_schwer);
    rechts->addStretch(1);
    // Added after the stretch, so "Beenden" sits at the bottom of the column.
    m_beenden = knopf("Command3", "Beenden", &frmselect::beendenKnopf);
    zeile->addLayout(rechts, 1);
    setCentralWidget(mitte);

    QAction* menu =
        menuBar()->addAction(QStringLiteral("&Beenden"), this, &frmselect::beendenMenue);
    menu->setObjectName(QStringLiteral("menubeenden"));
    resize(900, 620);
}

frmselect::~frmselect() = default;

// Looks a button up by its object name; nullptr when no child has that name.
QPushButton* frmselect::knopf(const QString& objektname) const {
    return findChild<QPushButton*>(objektname);
}

Pruefungsfenster* frmselect::laufFenster() const {
    return m_lauf;
}

// Searches every level for an exact text match and returns the first hit, or nullptr.
QTreeWidgetItem* frmselect::knoten(const QString& text) const {
    const auto treffer = m_baumWidget->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return treffer.isEmpty() ? nullptr : treffer.first();
}

// Puts the window back into its start state: all filters on, 20 tasks, no selection, the tree
// shown, save, release and run buttons off.
void frmselect::laden() {
    setWindowTitle(QStringLiteral("Selector"));
    for (QCheckBox* c : m_haken) {
        c->setChecked(true);
    }
    m_fragenzahl->setText(QStringLiteral("20"));
    m_gefunden.reset();
    m_anweisungen = {};
    m_frametree->show();
    m_framegraph->hide();
    m_speichern->setEnabled(false);
    m_freigeben->setEnabled(false);
    laufknoepfe(false, false);
    // An exam file opened from the file manager may come before any task database: it can be
    // run and reviewed, but nothing can be compiled until a database is open.
    m_zusammenstellen->setEnabled(!m_st.s_datenbank.isEmpty());
    themenbaumLesen();
    const std::array<const QString*, 3> werte = {
        &m_st.grunddaten.s_name, &m_st.grunddaten.s_vorname, &m_st.grunddaten.s_geburtsdatum};
    // Four fields but only three stored values: the group field always starts as "Unbekannt", as
    // does any stored value that is empty.
    for (std::size_t i = 0; i < 4; ++i) {
        const QString wert = i < 3 ? *werte[i] : QString();
        m_person[i]->setText(wert.isEmpty() ? QStringLiteral("Unbekannt") : wert);
    }
    const Pruefungsstand& p = m_st.pruefung;
    if (!p.s_pruefungsdatei.isEmpty()) {
        labelSetzen(f_pruefungstext(p.s_pruefungsdatei, p.i_aufgabenzahl, p.i_pruefungsdauer));
    } else {
        labelSetzen(QStringLiteral("Keine Prüfung ausgewählt"));
    }
}

// The tree is emptied first, so without a database, or when reading fails, an empty tree is shown.
void frmselect::themenbaumLesen() {
    m_baum = {};
    if (!m_st.s_datenbank.isEmpty()) {
        try {
            m_baum = f_selectgebiet(m_st.themen.s_hauptgebiet, m_st.themen.s_teilgebiet);
        } catch (const Fehler& f) {
            m_dialoge.meldung(mitGrund(QStringLiteral("Fehler bei Auswahl der Gebiete"), f),
                              kTitel);
        }
    }
    baumZeigen();
}

// A review needs both: the run buttons on and a run that may be reviewed.
void frmselect::laufknoepfe(bool an, bool nachbereiten) {
    m_normal->setEnabled(an);
    m_schwer->setEnabled(an);
    m_nachbereiten->setEnabled(an && nachbereiten);
}

void frmselect::labelSetzen(const QString& text) {
    m_label4->setText(mitUmbruechen(text));
}

// A recursive lambda that passes itself as its first argument. It builds the items from m_baum's
// indices, top nodes first and then each node's children in order.
void frmselect::baumZeigen() {
    m_baumWidget->clear();
    auto einfuegen = [&](auto&& selbst, int index, QTreeWidgetItem* eltern) -> void {
        const Themenknoten& k = m_baum.an(index);
        auto* item =
            eltern != nullptr ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem(m_baumWidget);
        item->setText(0, k.text);
        item->setData(0, kSchluessel, k.schluessel);
        item->setIcon(0, knotenbild(k.bild));
        for (int kind : k.kinder) {
            selbst(selbst, kind, item);
        }
    };
    for (int i : m_baum.oberste()) {
        einfuegen(einfuegen, i, nullptr);
    }
}

// Only updates icons, so expanded and collapsed items stay as they are. An item whose key is no
// longer in m_baum keeps its old icon.
void frmselect::bilderSetzen() {
    for (QTreeWidgetItemIterator it(m_baumWidget); *it != nullptr; ++it) {
        if (const Themenknoten* k = m_baum.knoten((*it)->data(0, kSchluessel).toString())) {
            (*it)->setIcon(0, knotenbild(k->bild));
        }
    }
}

// The node's expanded state goes to f_knotenWaehlen along with its key. The icons are then redrawn
// and the counts recomputed.
void frmselect::knotenGeklickt(QTreeWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    f_knotenWaehlen(m_baum, item->data(0, kSchluessel).toString(), item->isExpanded());
    bilderSetzen();
    f_selector();
}

// Reads each checkbox into the filter at the same index it was created with.
Pruefungsfilter frmselect::filter() const {
    Pruefungsfilter f;
    for (std::size_t i = 0; i < f.haken.size(); ++i) {
        f.haken[i] = m_haken[i]->isChecked();
    }
    return f;
}

// On success it stores the count and minutes in the exam state and enables saving and releasing.
// With no matching records, all of that is cleared.
void frmselect::f_selector() {
    if (m_st.s_datenbank.isEmpty()) {
        return;  // no task database to choose from
    }
    try {
        // The record source is the compiler's own; the learner's selection stays as it is.
        m_anweisungen = f_pruefungsanweisungen(m_baum, filter(), m_st.s_startpfad);
        auto db = Database::oeffnen(m_st.s_datenbank);
        const Auswahlzahlen z = f_auswahlZaehlen(*db, m_anweisungen);
        if (!z.gefunden) {
            m_dialoge.meldung(QStringLiteral("Kein Datensatz mit diesen Auswahlkriterien"), kTitel);
            m_speichern->setEnabled(false);
            m_freigeben->setEnabled(false);
            m_gefunden.reset();
            labelSetzen(QStringLiteral("Keine Aufgaben ausgewählt"));
            return;
        }
        m_gefunden = z.anzahl;
        m_st.pruefung.i_aufgabenzahl = z.anzahl;
        // Lowers the requested number to what was found: 20 requested with 12 found gives 12. A
        // smaller number is kept.
        if (m_fragenzahl->text().toInt() > z.anzahl) {
            m_fragenzahl->setText(QString::number(z.anzahl));
        }
        m_st.pruefung.i_pruefungsdauer = z.minuten;
        labelSetzen(f_auswahltext(m_st.pruefung.s_pruefungsdatei, z.anzahl, z.minuten));
        m_speichern->setEnabled(true);
        m_freigeben->setEnabled(true);
    } catch (const Fehler& f) {
        m_dialoge.meldung(mitGrund(QStringLiteral("Fehler bei Auswahl der Gebiete"), f), kTitel);
    }
}

// Key presses that carry no printable text, such as arrows or Delete, pass through. Any printable
// text that is not a single digit is swallowed.
bool frmselect::eventFilter(QObject* o, QEvent* e) {
    if (o == m_fragenzahl) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only digits are taken; Backspace is refused too.
            if (k->key() == Qt::Key_Backspace) {
                return true;
            }
            const QString text = k->text();
            if (!text.isEmpty() && text.at(0).isPrint() &&
                !(text.size() == 1 && text.at(0) >= QLatin1Char('0') &&
                  text.at(0) <= QLatin1Char('9'))) {
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            const Fragenzahl z = f_fragenzahl(m_fragenzahl->text(), m_gefunden);
            m_fragenzahl->setText(QString::number(z.wert));
            for (const QString& m : z.meldungen) {
                m_dialoge.meldung(m, kTitel);
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// The caption is set first, so it shows the current exam file even when the save below fails.
void frmselect::speichern() {
    setWindowTitle(m_st.pruefung.s_pruefungsdatei.isEmpty()
                       ? QStringLiteral("Selector")
                       : QDir::toNativeSeparators(m_st.pruefung.s_pruefungsdatei));
    const int gewuenscht = m_fragenzahl->text().toInt();
    // toInt() gives 0 for text that is not a number, so an empty field is refused here as well.
    if (gewuenscht < 1) {
        m_dialoge.meldung(QStringLiteral("Eine Prüfung braucht mindestens eine Aufgabe."), kTitel);
        return;
    }
    QString kopie;
    // The exam is compiled into a working copy before a file name is asked for. A cancelled dialog
    // therefore costs the compile but changes no file.
    try {
        // The random key that decides which tasks stay is fresh for every exam: two exams
        // compiled one after the other differ.
        f_sortschluesselErneuern(m_st.s_datenbank, m_zufall);
        auto db = Database::oeffnen(m_st.s_datenbank);
        kopie = f_pruefungZusammenstellen(
            *db, m_st.s_startpfad, m_anweisungen, gewuenscht,
            Pruefungsdaten::aus(m_st.grunddaten, m_st.themen.s_einheiten));
    } catch (const Fehler& f) {
        m_dialoge.meldung(mitGrund(QStringLiteral("Fehler beim Speichern der Prüfung"), f), kTitel);
        return;
    }
    const auto gewaehlt = m_dialoge.dateiSpeichern(QStringLiteral("Prüfung speichern"), QString(),
                                                   kFilter, m_st.s_startpfad);
    if (!gewaehlt || gewaehlt->isEmpty()) {
        return;  // the working copy stays; the next save replaces it
    }
    QString pfad = *gewaehlt;
    // Adds the extension only when there is none: "Mathe" becomes "Mathe.psw", while "Mathe.txt"
    // stays as it is.
    if (QFileInfo(pfad).suffix().isEmpty()) {
        pfad += QStringLiteral(".psw");
    }
    // The exam must not replace the task database, the template it was made from or the exam
    // that is being run.
    const QString ziel = QFileInfo(pfad).absoluteFilePath();
    QStringList geschuetzte = {m_st.s_datenbank,
                               QDir(m_st.s_startpfad).filePath(QStringLiteral("exec.dll"))};
    // The exam file counts as protected only while a run window is open.
    if (m_lauf) {
        geschuetzte << m_st.pruefung.s_pruefungsdatei;
    }
    for (const QString& geschuetzt : geschuetzte) {
        // Compares absolute paths, so a relative name for a protected file is caught as well.
        if (QFileInfo(geschuetzt).absoluteFilePath() == ziel) {
            m_dialoge.meldung(
                QStringLiteral("Fehler beim Speichern der Prüfung\nDie Datei %1 wird vom "
                               "Programm gebraucht und kann keine Prüfung werden.")
                    .arg(QDir::toNativeSeparators(pfad)),
                kTitel);
            return;
        }
    }
    try {
        f_pruefungAblegen(kopie, pfad);
    } catch (const Fehler& f) {
        m_dialoge.meldung(mitGrund(QStringLiteral("Fehler beim Speichern der Prüfung"), f), kTitel);
        return;
    }
    // The saved file becomes the current exam. f_werte then reads its counts and enables the run
    // buttons.
    m_st.pruefung.s_pruefungsdatei = pfad;
    f_werte();
    labelSetzen(f_pruefungstext(pfad, gewuenscht, m_st.pruefung.i_pruefungsdauer));
}

void frmselect::pruefungLaden() {
    const auto gewaehlt = m_dialoge.dateiOeffnen(QStringLiteral("Prüfung laden"), QString(),
                                                 kFilter, m_st.s_startpfad);
    if (!gewaehlt || gewaehlt->isEmpty()) {
        return;  // cancelled: the current exam stays
    }
    pruefungsdateiLaden(*gewaehlt);
}

// A file that fails the check sends the window back to the tree and disables all runs. The current
// exam stays as it was.
void frmselect::pruefungsdateiLaden(const QString& pfad) {
    try {
        f_pruefungsdateiPruefen(pfad);
    } catch (const Fehler& f) {
        m_frametree->show();
        m_framegraph->hide();
        laufknoepfe(false, false);
        m_dialoge.meldung(mitGrund(QStringLiteral("Fehler beim Laden der Prüfung"), f), kTitel);
        return;
    }
    // A released exam belongs to the exam room: candidates take it through "Prüfung ablegen".
    try {
        // Reading the release data succeeding means the file is released: it is refused here and
        // does not become the current exam. A throw is the normal path for an exam of one seat.
        f_freigabeLesen(pfad);
        m_dialoge.meldung(
            QStringLiteral("Diese Prüfung ist für einen Prüfungsraum freigegeben. Prüflinge "
                           "beginnen sie mit „Datei, Prüfung ablegen…“, ihre Ergebnisse zeigt die "
                           "„Klassenübersicht“."),
            kTitel);
        return;
    } catch (const Fehler&) {
        // an exam of one seat: loaded as always
    }
    m_st.pruefung.s_pruefungsdatei = pfad;
    // The chart comes before the values, so it replaces the tree even if reading the values fails.
    f_graf();
    f_werte();
    const Pruefungsstand& p = m_st.pruefung;
    labelSetzen(f_pruefungstext(p.s_pruefungsdatei, p.i_aufgabenzahl, p.i_pruefungsdauer));
}

// Called when a task database opens. A window that can already compile keeps its tree and choice.
void frmselect::datenbankGeoeffnet() {
    if (m_zusammenstellen->isEnabled()) {
        return;  // the window was opened on a database: it goes on with its choice
    }
    m_zusammenstellen->setEnabled(true);
    themenbaumLesen();
}

// A failure leaves the run buttons as they were before.
void frmselect::f_werte() {
    try {
        const Pruefungswerte w = ::f_werte(m_st.pruefung.s_pruefungsdatei);
        m_st.pruefung.i_aufgabenzahl = w.anzahl;
        m_st.pruefung.i_pruefungsdauer = w.minuten;
        // Only a run that was evaluated may be reviewed: before, the review would show every
        // solution.
        laufknoepfe(true, w.nachbereitbar);
        const QString zeiten = f_zeitmeldung(w.begrenzt);
        if (!zeiten.isEmpty()) {
            m_dialoge.meldung(zeiten, kTitel);
        }
    } catch (const Fehler& f) {
        m_dialoge.meldung(
            mitGrund(QStringLiteral("Problem bei der Ermittlung der Prüfungsdaten"), f), kTitel);
    }
}

// The chart is made visible before reading, so a failure leaves an empty chart in place of the
// tree.
void frmselect::f_graf() {
    m_frametree->hide();
    m_framegraph->show();
    try {
        auto db = Database::oeffnen(m_st.pruefung.s_pruefungsdatei, Database::Zugriff::Gemeinsam,
                                    Database::Modus::NurLesen);
        const QString historie = f_historieLesen(*db);
        // An exam that has not been run yet has an empty chart, not a fault.
        if (QString(historie).remove(QStringLiteral("xyz")).isEmpty()) {
            m_grafik->leeren();
            return;
        }
        m_grafik->setzen(f_notenbalken(historie));
    } catch (const Fehler&) {
        m_grafik->leeren();
        m_dialoge.meldung(QStringLiteral("Daten fehlerhaft - keine Statistik möglich"), kTitel);
    }
}

void frmselect::zusammenstellen() {
    m_framegraph->hide();
    m_frametree->show();
}

void frmselect::laufStarten(Fenster fenster, Pruefungslauf::Modus modus) {
    if (m_lauf) {
        // One exam window at a time: the open one comes to the front.
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(m_lauf->parentWidget())) {
            m_mdi->setActiveSubWindow(rahmen);
        }
        m_lauf->activateWindow();
        return;
    }
    // The cast gives both branches of the conditional the common base type.
    Pruefungsfenster* w =
        fenster == Fenster::Schwer
            ? static_cast<Pruefungsfenster*>(new Formtrouble(m_st, m_dialoge, m_zufall))
            : new formprufung(m_st, m_dialoge, m_zufall);
    if (m_anhaenge != nullptr) {
        w->anhaengeSetzen(*m_anhaenge);
    }
    w->setDrucker(m_drucker);
    // After "&Beenden", the chart and the values are read again from the exam file.
    w->beendet = [this] {
        f_graf();
        f_werte();
    };
    // Clearing m_lauf lets the next laufStarten open a new window, and the compiler is unlocked.
    w->geschlossen = [this] {
        m_lauf = nullptr;
        laufOffenSetzen(false);
    };
    // The compiler is unlocked as soon as the run is evaluated, even while its window stays open.
    w->ausgewertet = [this] {
        laufOffenSetzen(false);
        f_werte();
    };
    // The candidate's four fields are copied into the run as they stand at the start.
    w->lauf().pruefling = {m_person[0]->text(), m_person[1]->text(), m_person[2]->text(),
                           m_person[3]->text()};
    if (m_mdi != nullptr) {
        QMdiSubWindow* rahmen =
            m_mdi->addSubWindow(w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowMinMaxButtonsHint);
        // With the MDI area, the frame is the widget deleted on close; without it, the exam window
        // itself is.
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        rahmen->showMaximized();
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
    // Set before starten, so when programmende closes a window that failed to start, the
    // geschlossen callback can reset m_lauf.
    m_lauf = w;
    if (!w->starten(modus)) {
        w->programmende();
        return;
    }
    // Only a running exam locks the compiler; a review leaves it usable.
    laufOffenSetzen(modus == Pruefungslauf::Modus::Lauf);
}

// Does nothing when the state does not change, so laufGeaendert is emitted once per change.
void frmselect::laufOffenSetzen(bool offen) {
    if (m_laufOffen == offen) {
        return;
    }
    m_laufOffen = offen;
    // The compiler waits too: no review, no other exam, no other run meanwhile.
    centralWidget()->setEnabled(!offen);
    menuBar()->setEnabled(!offen);
    emit laufGeaendert(offen);
}

// Inside an MDI area the frame is closed rather than the window, so the frame goes away too.
void frmselect::schliessen() {
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        rahmen->close();
    } else {
        close();
    }
}

void frmselect::beendenKnopf() {
    schliessen();
}

void frmselect::beendenMenue() {
    schliessen();
}

void frmselect::anhaengeSetzen(Anhaenge& anhaenge) {
    m_anhaenge = &anhaenge;
}

// Forwards the end of the program to an open exam window, which records its answer and closes.
void frmselect::programmende() {
    if (m_lauf) {
        m_lauf->programmende();
    }
}

void frmselect::freigebenKlick() {
    // The dialog suggests the current exam's name without folder and last extension: "a.b.psw"
    // gives "a.b".
    FormFreigabe dialog(m_dialoge, m_st.s_startpfad,
                        QFileInfo(m_st.pruefung.s_pruefungsdatei).completeBaseName(), this);
    if (dialog.exec() == QDialog::Accepted) {
        freigeben(dialog.auftrag());
    }
}

void frmselect::klassenuebersichtKlick() {
    klassenuebersicht();
}

// The class overview needs a printer. Without one it shows a message and returns nullptr.
FormKlassenuebersicht* frmselect::klassenuebersicht() {
    if (m_drucker == nullptr) {
        m_dialoge.meldung(QStringLiteral("Es ist kein Drucker eingerichtet."), kTitel);
        return nullptr;
    }
    // The rooms this computer released lie in the exam-room folders the teacher chose; the
    // working folder is where the dialog starts.
    return f_klassenuebersichtOeffnen(m_st, m_dialoge, *m_drucker, m_st.s_startpfad, this);
}

std::optional<Freigabe> frmselect::freigeben(const Freigabeauftrag& auftrag) {
    const int gewuenscht = m_fragenzahl->text().toInt();
    // A release needs a selection made by f_selector and at least one task.
    if (!m_gefunden || gewuenscht < 1) {
        m_dialoge.meldung(QStringLiteral("Bitte zuerst Themen und Aufgaben auswählen."), kTitel);
        return std::nullopt;
    }
    try {
        auto db = Database::oeffnen(m_st.s_datenbank);
        // Pictures are looked for in three folders: the two from the basic data and a "Bilder"
        // folder next to the database.
        const QStringList bilder = {
            m_st.grunddaten.s_pfadbilder, m_st.grunddaten.s_cdbilder,
            MediaPfad::nebenDatenbank(m_st.s_datenbank, QStringLiteral("Bilder"))};
        const Freigabe f = f_freigeben(
            *db, m_st.s_startpfad, bilder, m_anweisungen, gewuenscht,
            Pruefungsdaten::aus(m_st.grunddaten, m_st.themen.s_einheiten), auftrag, m_zufall);
        QString text = QStringLiteral("Die Prüfung „%1“ ist freigegeben:").arg(auftrag.name);
        for (const QString& d : f.dateien) {
            text += QLatin1Char('\n') + QDir::toNativeSeparators(d);
        }
        text += QStringLiteral("\nDie Ergebnisse kommen in den Ordner %1.")
                    .arg(QDir::toNativeSeparators(f_ergebnisordner(auftrag.ordner)));
        // When candidates may not see their results, the message also names the teacher's folder
        // that holds the full versions for this release.
        if (!auftrag.ergebnisZeigen) {
            text += QStringLiteral("\nDie vollständigen Fassungen zum Bewerten liegen nur hier: %1")
                        .arg(QDir::toNativeSeparators(f_lehrerordner(m_st.s_startpfad, f.id)));
        }
        if (!f.fehlendeBilder.isEmpty()) {
            text += QStringLiteral("\nNicht gefundene Bilder: ") + f.fehlendeBilder.join(", ");
        }
        m_dialoge.meldung(text, kTitel);
        return f;
    } catch (const Fehler& f) {
        m_dialoge.meldung(mitGrund(QStringLiteral("Fehler beim Freigeben der Prüfung"), f), kTitel);
        return std::nullopt;
    }
}
