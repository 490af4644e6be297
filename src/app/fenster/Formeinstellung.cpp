// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "app/fenster/Formeinstellung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/Einstellungen.h"
#include "db/Fehler.h"
#include "ui/Dialoge.h"
#include "ui/Twips.h"
#include "ui/fenster/UpDown.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
const QString kFenstertitel = QStringLiteral("Einstellungen");
// List items keep their absolute folder path under this role. ordnerZeigen writes it and
// ordnerGewaehlt reads it back, so both must use the same role.
constexpr int kPfadRolle = Qt::UserRole;

// Builds the sunken, read-only panel that shows a folder. The text can be selected with the mouse
// but never edited; folders change only through the label clicks.
QLabel* ordneranzeige(QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Long folders are cut at the window's edge; the tooltip shows them whole.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    l->setMinimumWidth(40);
    return l;
}

// The text keeps the folder exactly as given, because speichern reads it back from the label. Only
// the tooltip is converted to native separators, for display.
void ordnerSetzen(QLabel* l, const QString& ordner) {
    l->setText(ordner);
    l->setToolTip(QDir::toNativeSeparators(ordner));
}
}  // namespace

// The left side is a two-page stack. Page 0 holds the grades and personal data, and page 1 holds
// the HTML folder picker. The folder rows fill the right side. The drive function is only stored
// here; it is called each time the HTML row is double-clicked.
Formeinstellung::Formeinstellung(AppState& st, Dialoge& dialoge,
                                 std::function<QList<Laufwerk>()> laufwerke, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_st(st),
      m_dialoge(dialoge),
      m_laufwerkeLesen(std::move(laufwerke)) {
    setObjectName(QStringLiteral("Formeinstellung"));
    // Closing the window also deletes it, so a new window is built for each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    // While the settings are open nothing else changes the database they are written into.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(kFenstertitel);

    auto* oben = new QHBoxLayout();
    m_links = new QStackedWidget(this);
    auto* seite = new QWidget(m_links);
    auto* seitenspalte = new QVBoxLayout(seite);
    seitenspalte->setContentsMargins(0, 0, 0, 0);
    seitenspalte->addWidget(zensurenAnlegen());
    seitenspalte->addWidget(personAnlegen());
    seitenspalte->addStretch(1);
    m_links->addWidget(seite);
    m_wahl = wahlAnlegen();
    m_links->addWidget(m_wahl);
    // Stretch factors 4 and 6 give the left stack about 40% and the folder box about 60% of the
    // width.
    oben->addWidget(m_links, 4);
    oben->addWidget(pfadeAnlegen(), 6);

    m_schuetteln = new QCheckBox(QStringLiteral("MC-Fragen schütteln"), this);
    m_schuetteln->setObjectName(QStringLiteral("Check1"));
    // clicked fires only on user clicks, not on setChecked in laden, so loading writes nothing.
    // The switch goes into the state at once, apart from Speichern: ticked sets bo_mcfest to
    // false.
    connect(m_schuetteln, &QCheckBox::clicked, this, [this](bool an) { m_st.bo_mcfest = !an; });
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("Commandabbrechen"));
    m_speichern = new QPushButton(QStringLiteral("Speichern und  Beenden"), this);
    m_speichern->setObjectName(QStringLiteral("Commandspeichern"));
    connect(m_abbrechen, &QPushButton::clicked, this, &Formeinstellung::abbrechen);
    connect(m_speichern, &QPushButton::clicked, this, &Formeinstellung::speichern);
    auto* unten = new QHBoxLayout();
    unten->addWidget(m_schuetteln);
    unten->addStretch(1);
    unten->addWidget(m_abbrechen);
    unten->addWidget(m_speichern);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben, 1);
    spalte->addLayout(unten);
    // The size is given in twips and converted, so the window cannot be resized.
    setFixedSize(twipsZuPixel(11415), twipsZuPixel(6900));
    // laden runs last because it writes into every widget array filled above.
    laden();
}

QGroupBox* Formeinstellung::zensurenAnlegen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Zensuren"), this);
    auto* g = new QGridLayout(rahmen);
    // Five rows, k 0 to 4, labelled "Note 1" to "Note 5".
    for (int k = 0; k < 5; ++k) {
        const auto n = static_cast<std::size_t>(k);
        auto* box = new QLineEdit(rahmen);
        box->setObjectName(QStringLiteral("Textnote%1").arg(k));
        box->setFixedWidth(64);
        // Grades 1 to 4 are set with the arrows only; grade 5 can also be typed.
        if (k < 4) {
            box->setReadOnly(true);
        } else {
            box->setMaxLength(4);
        }
        auto* pfeile = new UpDown(rahmen);
        // Each new arrow value replaces the box text with notentext of that value. speichern reads
        // only the box text, never the arrow value.
        pfeile->setRange(0, 100);
        pfeile->setObjectName(QStringLiteral("UpDownnote%1").arg(k));
        connect(pfeile, &UpDown::valueChanged, box,
                [box](int wert) { box->setText(Einstellungen::notentext(wert)); });
        g->addWidget(new QLabel(QStringLiteral("Note %1:").arg(k + 1), rahmen), k, 0);
        g->addWidget(box, k, 1);
        g->addWidget(pfeile, k, 2);
        // Column 3 stays empty and takes the spare width, so the fields stay narrow at the left.
        g->setColumnStretch(3, 1);
        m_note[n] = box;
        m_aufab[n] = pfeile;
    }
    return rahmen;
}

QGroupBox* Formeinstellung::personAnlegen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Persönliche Angaben"), this);
    auto* g = new QGridLayout(rahmen);
    const char* namen[4] = {"Anrede", "Name", "Vorname", "Geburtsdatum"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(rahmen);
        box->setObjectName(QStringLiteral("Textperson%1").arg(i));
        // Each personal field takes at most 17 characters.
        box->setMaxLength(17);
        g->addWidget(new QLabel(QString::fromLatin1(namen[i]), rahmen), i, 0);
        g->addWidget(box, i, 1);
        m_person[static_cast<std::size_t>(i)] = box;
    }
    return rahmen;
}

QGroupBox* Formeinstellung::pfadeAnlegen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Pfade"), this);
    auto* g = new QGridLayout(rahmen);
    g->setVerticalSpacing(3);
    // Indexed by the Ordner enum, so the order must match Bilder … Html.
    const char* namen[kOrdnerzahl] = {
        "Bilder:", "Sound:", "Video:", "Animation:", "Dateien:", "Html:"};
    // Rows are counted by hand because "Dateien:" takes one row and the other five take two each.
    // That makes 11 rows, 0 to 10, so zeile ends at 11.
    int zeile = 0;
    for (int o = 0; o < kOrdnerzahl; ++o) {
        auto* name = new QLabel(QString::fromLatin1(namen[o]), rahmen);
        name->setObjectName(QStringLiteral("Labelordner%1").arg(o));
        name->setToolTip(o == Html ? QStringLiteral("Doppelklick: Ordner wählen, dann Klick "
                                                    "hier: übernehmen")
                                   : QStringLiteral("Doppelklick: eine Datei im Zielordner "
                                                    "wählen, dann Klick hier: übernehmen"));
        name->setCursor(Qt::PointingHandCursor);
        // The name labels' mouse events reach eventFilter, which turns them into clicks and
        // double-clicks.
        name->installEventFilter(this);
        m_ordnername[o] = name;
        m_ordner[o] = ordneranzeige(rahmen);
        g->addWidget(name, zeile, 0);
        g->addWidget(m_ordner[o], zeile, 1);
        ++zeile;
        // m_disk[Dateien] stays nullptr from its {} initialiser; laden tests for that before
        // writing.
        if (o != Dateien) {
            m_disk[o] = ordneranzeige(rahmen);
            g->addWidget(new QLabel(QStringLiteral("Disk:"), rahmen), zeile, 0, Qt::AlignRight);
            g->addWidget(m_disk[o], zeile, 1);
            ++zeile;
        }
    }
    g->setColumnStretch(1, 1);
    // The empty row 11 absorbs spare height, and the hint goes below it in row 12, across both
    // columns.
    g->setRowStretch(zeile, 1);
    auto* hinweis = new QLabel(QStringLiteral("Doppelklick auf eine Bezeichnung wählt einen "
                                              "Ordner, ein Klick danach übernimmt ihn."),
                               rahmen);
    hinweis->setWordWrap(true);
    hinweis->setStyleSheet(QStringLiteral("color: #5a6a7a;"));
    g->addWidget(hinweis, zeile + 1, 0, 1, 2);
    return rahmen;
}

QGroupBox* Formeinstellung::wahlAnlegen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Pfad auswählen"), this);
    rahmen->setObjectName(QStringLiteral("Framepfad"));
    auto* spalte = new QVBoxLayout(rahmen);
    m_laufwerke = new QComboBox(rahmen);
    m_laufwerke->setObjectName(QStringLiteral("Drive1"));
    m_ordnerliste = new QListWidget(rahmen);
    m_ordnerliste->setObjectName(QStringLiteral("Dir1"));
    m_pfad = new QLabel(QStringLiteral("Pfad"), rahmen);
    m_pfad->setObjectName(QStringLiteral("Labelpfad"));
    m_pfad->setWordWrap(true);
    auto* hinweis =
        new QLabel(QStringLiteral("Wählen Sie mit Doppelklick einen Pfad aus und Klicken dann "
                                  "auf das die Pfadbezeichnung !"),
                   rahmen);
    hinweis->setWordWrap(true);
    m_wahlAbbruch = new QPushButton(QStringLiteral("Abbruch"), rahmen);
    spalte->addWidget(m_laufwerke);
    spalte->addWidget(m_ordnerliste, 1);
    spalte->addWidget(m_pfad);
    spalte->addWidget(hinweis);
    spalte->addWidget(m_wahlAbbruch, 0, Qt::AlignRight);
    // activated is emitted only for user choices. The setCurrentIndex calls in ordnerDoppelklick
    // and laufwerkGewaehlt therefore do not call laufwerkGewaehlt again.
    connect(m_laufwerke, &QComboBox::activated, this, &Formeinstellung::laufwerkGewaehlt);
    connect(m_ordnerliste, &QListWidget::itemDoubleClicked, this, &Formeinstellung::ordnerGewaehlt);
    // Leaves the picker without taking anything over. The pending choice is dropped, but the
    // labels keep their values.
    connect(m_wahlAbbruch, &QPushButton::clicked, this, [this] {
        m_links->setCurrentIndex(0);
        m_auswahlpfad.clear();
        m_auswahlzeile = -1;
    });
    return rahmen;
}

// Text values come through Einstellungen::werte. The arrow positions come straight from
// i_notengrenze and are set after the texts.
void Formeinstellung::laden() {
    const Grunddaten& g = m_st.grunddaten;
    const Einstellungen::Werte w = Einstellungen::werte(g);
    for (std::size_t k = 0; k < 5; ++k) {
        m_note[k]->setText(w.noten[k]);
        m_aufab[k]->setValue(g.i_notengrenze[k]);
    }
    const QString* person[4] = {&w.anrede, &w.name, &w.vorname, &w.geburtsdatum};
    for (std::size_t i = 0; i < 4; ++i) {
        m_person[i]->setText(*person[i]);
    }
    const QString* ordner[kOrdnerzahl] = {&w.bilder,    &w.ton,     &w.video,
                                          &w.animation, &w.dateien, &w.html};
    // nullptr for Dateien lines up with the missing disk label, so it is never dereferenced.
    const QString* disk[kOrdnerzahl] = {&g.s_cdbilder,    &g.s_cdton, &g.s_cdvideo,
                                        &g.s_cdanimation, nullptr,    &g.s_cdhtml};
    for (int o = 0; o < kOrdnerzahl; ++o) {
        ordnerSetzen(m_ordner[o], *ordner[o]);
        if (m_disk[o] != nullptr) {
            ordnerSetzen(m_disk[o], *disk[o]);
        }
    }
    // The box shows the switch as it is: ticked while the answers are shuffled.
    m_schuetteln->setChecked(!m_st.bo_mcfest);
}

bool Formeinstellung::eventFilter(QObject* o, QEvent* e) {
    // A double-click arrives as press and double-click: the press is the label's click.
    for (int z = 0; z < kOrdnerzahl; ++z) {
        // Only the six name labels are handled; any other watched object falls through to QWidget.
        if (o != m_ordnername[z]) {
            continue;
        }
        // Both events are consumed, so the label never sees them itself.
        if (e->type() == QEvent::MouseButtonDblClick) {
            ordnerDoppelklick(static_cast<Ordner>(z));
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            ordnerKlick(static_cast<Ordner>(z));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// For the HTML row, fills the drive list and opens the picker page. Every other row asks for any
// file in the target folder and keeps that file's folder as the pending choice. A later click on
// the same row takes it over.
void Formeinstellung::ordnerDoppelklick(Ordner o) {
    if (o == Html) {
        // With no drive function set, the list stays empty.
        m_laufwerksdaten = m_laufwerkeLesen ? m_laufwerkeLesen() : QList<Laufwerk>{};
        m_laufwerke->clear();
        for (const Laufwerk& lw : m_laufwerksdaten) {
            m_laufwerke->addItem(lw.volumename.isEmpty()
                                     ? QDir::toNativeSeparators(lw.wurzel)
                                     : QStringLiteral("%1 [%2]").arg(
                                           QDir::toNativeSeparators(lw.wurzel), lw.volumename));
        }
        // The list starts in the HTML folder, or in the working folder when that is missing.
        const QString start =
            QDir(m_ordner[Html]->text()).exists() && !m_ordner[Html]->text().isEmpty()
                ? m_ordner[Html]->text()
                : m_st.s_startpfad;
        // The drive whose cleaned root is the longest prefix of the start folder is chosen.
        // Example: roots "/" and "/media/cd" and start "/media/cd/html" both match; "/media/cd" is
        // longer and wins. With no match the index stays -1, and the combo shows no drive.
        m_laufwerk = -1;
        for (int i = 0; i < m_laufwerksdaten.size(); ++i) {
            const QString w = QDir::cleanPath(m_laufwerksdaten[i].wurzel);
            if (QDir::cleanPath(start).startsWith(w) &&
                (m_laufwerk < 0 ||
                 w.size() > QDir::cleanPath(m_laufwerksdaten[m_laufwerk].wurzel).size())) {
                m_laufwerk = i;
            }
        }
        m_laufwerke->setCurrentIndex(m_laufwerk);
        // Only lists the folder. No choice is pending until an entry is double-clicked.
        ordnerZeigen(start);
        m_links->setCurrentIndex(1);
        return;
    }
    const auto datei = m_dialoge.dateiOeffnen(
        QStringLiteral("Wählen sie im Zielverzeichnis eine beliebige Datei aus!"), QString(),
        QStringLiteral("Daten (*.*)|*.*"), m_ordner[o]->text());
    // Cancelling the dialog keeps any earlier pending choice and the title as they were.
    if (!datei) {
        return;
    }
    // The row is recorded so that a click on a different row does not take this folder.
    m_auswahlpfad = Einstellungen::ordnerteil(*datei);
    m_auswahlzeile = o;
    setWindowTitle(Einstellungen::auswahltitel(m_auswahlpfad));
}

// Does nothing unless a choice is pending for this same row.
void Formeinstellung::ordnerKlick(Ordner o) {
    if (m_auswahlpfad.isEmpty() || m_auswahlzeile != o) {
        return;
    }
    if (o == Html) {
        // The picker stays open and the folder stays chosen.
        ordnerSetzen(m_ordner[Html], Einstellungen::ordnerwert(m_auswahlpfad));
        return;
    }
    // Non-HTML rows store the folder unchanged and end the pending choice. If the picker was
    // showing, the left side returns to page 0.
    ordnerSetzen(m_ordner[o], m_auswahlpfad);
    m_auswahlpfad.clear();
    m_auswahlzeile = -1;
    m_links->setCurrentIndex(0);
}

// The index comes from the combo and matches m_laufwerksdaten, which was filled in the same order.
void Formeinstellung::laufwerkGewaehlt(int index) {
    if (index < 0 || index >= m_laufwerksdaten.size()) {
        return;
    }
    const Laufwerk& lw = m_laufwerksdaten[index];
    const QDir wurzel(lw.wurzel);
    // Drives that are unavailable are refused. The combo returns to the last accepted drive, which
    // may be -1 (none).
    if (!lw.lesbar || !wurzel.exists() || !wurzel.isReadable()) {
        m_dialoge.meldung(QStringLiteral("Laufwerk nicht verfügbar!"), kTitel);
        m_laufwerke->setCurrentIndex(m_laufwerk);
        return;
    }
    // The drive is recorded only after the check, so the next refusal can return to it.
    m_laufwerk = index;
    ordnerZeigen(lw.wurzel);
}

// Lists the subfolders of the folder, sorted by name ignoring case. Each entry stores its absolute
// path under kPfadRolle.
void Formeinstellung::ordnerZeigen(const QString& ordner) {
    const QDir dir(ordner);
    // Kept absolute, so a relative start folder is resolved against the current directory.
    m_listenordner = dir.absolutePath();
    m_ordnerliste->clear();
    // A root has no ".." entry; otherwise ".." carries the parent's absolute path.
    if (!dir.isRoot()) {
        auto* hoch = new QListWidgetItem(QStringLiteral(".."), m_ordnerliste);
        hoch->setData(kPfadRolle, QFileInfo(m_listenordner).absolutePath());
    }
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* e = new QListWidgetItem(f.fileName(), m_ordnerliste);
        e->setData(kPfadRolle, f.absoluteFilePath());
    }
}

// A double-click enters the folder and makes it the pending HTML choice; ".." does the same with
// the parent.
void Formeinstellung::ordnerGewaehlt(QListWidgetItem* eintrag) {
    if (eintrag == nullptr) {
        return;
    }
    const QString ordner = eintrag->data(kPfadRolle).toString();
    if (!QDir(ordner).isReadable()) {
        m_dialoge.meldung(QStringLiteral("Der Ordner %1 kann nicht gelesen werden.")
                              .arg(QDir::toNativeSeparators(ordner)),
                          kTitel);
        return;
    }
    ordnerZeigen(ordner);
    // Takes the absolute path set by ordnerZeigen, not the item's text, which holds only the
    // folder name.
    m_auswahlpfad = m_listenordner;
    m_auswahlzeile = Html;
    // The picker's own label shows the choice. Unlike the file-dialog rows, the window title is
    // not changed.
    m_pfad->setText(QDir::toNativeSeparators(m_auswahlpfad));
}

// Gathers every value from the widgets. Person indices 0 to 3 map to Anrede, Name, Vorname and
// Geburtsdatum.
void Formeinstellung::speichern() {
    Einstellungen::Werte w;
    for (std::size_t k = 0; k < 5; ++k) {
        w.noten[k] = m_note[k]->text();
    }
    w.anrede = m_person[0]->text();
    w.name = m_person[1]->text();
    w.vorname = m_person[2]->text();
    w.geburtsdatum = m_person[3]->text();
    w.bilder = m_ordner[Bilder]->text();
    w.ton = m_ordner[Sound]->text();
    w.video = m_ordner[Video]->text();
    w.animation = m_ordner[Animation]->text();
    w.dateien = m_ordner[Dateien]->text();
    w.html = m_ordner[Html]->text();
    // Nothing is stored that would come back as "?".
    if (const QString m = Einstellungen::nichtSpeicherbar(w); !m.isEmpty()) {
        m_dialoge.meldung(m, kTitel);
        return;
    }
    // A new set is built from the current basic data. The state keeps the old set until the
    // database write succeeds.
    const Grunddaten neu = Einstellungen::uebernehmen(m_st.grunddaten, w);
    try {
        f_grunddatenschreiben(m_st.s_datenbank, neu);
    } catch (const Fehler&) {
        // The window stays open with everything the user entered.
        m_dialoge.meldung(QStringLiteral("Einstellungen konnten nicht gespeichert werden"), kTitel);
        return;
    }
    // Taken over only after a successful write.
    m_st.grunddaten = neu;
    schliessen(true);
}

void Formeinstellung::abbrechen() {
    schliessen(false);
}

// Hidden first, then the signal goes out. Deletion through WA_DeleteOnClose is deferred, so the
// object is still alive while it emits.
void Formeinstellung::schliessen(bool gespeichert) {
    close();
    emit geschlossen(gespeichert);
}
