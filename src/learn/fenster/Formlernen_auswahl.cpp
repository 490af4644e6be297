// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

// The selector panel of the learning window ("Auswahl"): topic tree, keyword and tour lists,
// type boxes and the two up-downs; "OK" opens the selection.

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <array>

#include "app/AppState.h"
#include "db/Fehler.h"
#include "learn/fenster/Formlernen.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Leertaste.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
// Each tree item keeps its node's key under this role; knotenGeklickt uses it to look the node up
// again.
constexpr int kSchluessel = Qt::UserRole;

// Node pictures: 1 a box, 2 a ticked box.
QIcon knotenbild(int bild) {
    // Picture 0 gives an empty icon; every other value draws the 14×14 box, and only 2 adds the
    // green tick.
    if (bild == 0) {
        return {};
    }
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(QColor(0x1a, 0x3c, 0x6e));
    m.drawRect(1, 1, 11, 11);
    if (bild == 2) {
        m.setPen(QPen(QColor(0x1a, 0x7c, 0x2e), 2));
        m.drawLine(3, 7, 6, 10);
        m.drawLine(6, 10, 11, 3);
    }
    return QIcon(p);
}
}  // namespace

void Formlernen::selektorAnlegen() {
    m_selektor = new QFrame(this);
    m_selektor->setObjectName(QStringLiteral("Frameselector"));
    m_selektor->setFrameShape(QFrame::Panel);
    m_selektor->setFrameShadow(QFrame::Raised);
    m_selektor->setAutoFillBackground(true);
    auto* g = new QGridLayout(m_selektor);
    auto* titel = new QLabel(QStringLiteral("<b>Auswahl</b>"), m_selektor);
    g->addWidget(titel, 0, 0, 1, 4);

    const auto knopf = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, m_selektor);
        b->setObjectName(name);
        return b;
    };
    QPushButton* baum = knopf(QStringLiteral("Command7"), QStringLiteral("Themenbaum"));
    QPushButton* liste = knopf(QStringLiteral("Command8"), QStringLiteral("Stichwortliste"));
    QPushButton* touren = knopf(QStringLiteral("Command9"), QStringLiteral("Touren"));
    touren->setEnabled(false);  // nothing enables the tour mode
    QPushButton* statistik = knopf(QStringLiteral("Command6"), QStringLiteral("Statistik"));
    connect(statistik, &QPushButton::clicked, this, &Formlernen::statistikZeigen);
    QPushButton* loeschen = knopf(QStringLiteral("Command10"), QStringLiteral("Auswahl löschen"));
    m_statistikLoeschen = knopf(QStringLiteral("Command5"), QStringLiteral("Statistik löschen"));
    // The button starts disabled; modusBaum and modusStichwort disable it again whenever they
    // leave the statistics view.
    m_statistikLoeschen->setEnabled(false);
    connect(m_statistikLoeschen, &QPushButton::clicked, this, &Formlernen::statistikLoeschen);
    QPushButton* abbruch = knopf(QStringLiteral("Command3"), QStringLiteral("Abbruch"));
    QPushButton* ok = knopf(QStringLiteral("Command2"), QStringLiteral("OK"));
    connect(baum, &QPushButton::clicked, this, &Formlernen::modusBaum);
    connect(liste, &QPushButton::clicked, this, &Formlernen::modusStichwort);
    connect(loeschen, &QPushButton::clicked, this, &Formlernen::auswahlLoeschen);
    connect(abbruch, &QPushButton::clicked, this, &Formlernen::auswahlAbbruch);
    connect(ok, &QPushButton::clicked, this, &Formlernen::auswahlOk);
    // The six mode buttons fill rows 1 to 6, which leaves zeile at 7, so "Abbruch" lands in row 7
    // and "OK" in row 8.
    int zeile = 1;
    for (QPushButton* b : {baum, liste, touren, statistik, loeschen, m_statistikLoeschen}) {
        g->addWidget(b, zeile++, 0);
    }
    g->addWidget(abbruch, zeile, 0);
    g->addWidget(ok, zeile + 1, 0);

    m_baum = new QTreeWidget(m_selektor);
    m_baum->setObjectName(QStringLiteral("TreeView1"));
    m_baum->setHeaderHidden(true);
    connect(m_baum, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) { knotenGeklickt(i); });
    // The space key on a node acts like a click, so the tree can be ticked from the keyboard.
    f_leertasteWieKlick(m_baum, [this](QTreeWidgetItem* i) { knotenGeklickt(i); });
    m_stichworte = new QListWidget(m_selektor);
    m_stichworte->setObjectName(QStringLiteral("Liststichworte"));
    m_stichworte->hide();
    // The first entry "ALLE" stands for every keyword, whatever the database calls its own.
    connect(m_stichworte, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        // Row 0 clears the keyword instead of storing the text "ALLE"; any other row stores its
        // text as the keyword.
        if (m_stichworte->row(i) == 0) {
            m_sitzung.modus().s_stichwort.reset();
        } else {
            m_sitzung.modus().s_stichwort = i->text();
        }
    });
    m_touren = new QListWidget(m_selektor);
    m_touren->setObjectName(QStringLiteral("listtouren"));
    m_touren->hide();
    // A tour goes into the same keyword field as a keyword.
    connect(m_touren, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { m_sitzung.modus().s_stichwort = i->text(); });
    // Tree, keyword list, tour list and statistics table share one cell spanning rows 1 to 8 of
    // column 1; the mode methods show one of them and hide the others.
    g->addWidget(m_baum, 1, 1, 8, 1);
    g->addWidget(m_stichworte, 1, 1, 8, 1);
    g->addWidget(m_touren, 1, 1, 8, 1);
    g->addWidget(statistikAnlegen(m_selektor), 1, 1, 8, 1);

    m_filter = new QFrame(m_selektor);
    auto* f = new QGridLayout(m_filter);
    const char* texte[8] = {"Alle",
                            "Multiple Choice",
                            "Mathe",
                            "Kurzantwort",
                            "Freie Antwort",
                            "Info's",
                            "Nicht beantwortete",
                            "Falsch beantwortete"};
    for (int i = 0; i < 8; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(texte[i]), m_filter);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // The first six boxes, "Alle" to "Info's", start ticked; the two answer-state boxes start
        // off.
        c->setChecked(i < 6);
        connect(c, &QCheckBox::clicked, this, [this, i] { hakenGeklickt(i); });
        f->addWidget(c, i, 0, 1, 3);
        m_haken[static_cast<std::size_t>(i)] = c;
    }
    const char* stufen[2] = {"Schwierigkeit", "Stufe"};
    for (int k = 0; k < 2; ++k) {
        auto* l = new QLabel(QString::fromLatin1(stufen[k]), m_filter);
        auto* s = new QSpinBox(m_filter);
        s->setObjectName(QStringLiteral("UpDown1_%1").arg(k));
        // Both up-downs run from 0 to 5, and each change rewrites the label beside it through
        // f_stufentext.
        s->setRange(0, 5);
        auto* wert = new QLabel(QStringLiteral("A"), m_filter);
        wert->setObjectName(QStringLiteral("Labelstufe%1").arg(k));
        connect(s, &QSpinBox::valueChanged, this,
                [wert](int v) { wert->setText(f_stufentext(v)); });
        f->addWidget(l, 8 + k, 0);
        f->addWidget(s, 8 + k, 1);
        f->addWidget(wert, 8 + k, 2);
        m_stufe[static_cast<std::size_t>(k)] = s;
        m_stufenLabel[static_cast<std::size_t>(k)] = wert;
    }
    // The type boxes and the up-downs take columns 2 and 3, next to the shared cell.
    g->addWidget(m_filter, 1, 2, 9, 2);
    // The panel is placed over the window's content rather than in a layout and starts hidden;
    // selectZeigen shows it and raises it.
    m_selektor->setGeometry(0, 0, 700, 420);
    m_selektor->hide();
}

void Formlernen::listenZeigen() {
    // The tree is rebuilt from m_st.themen.baum each time, so the icons follow the bild values
    // stored in the nodes.
    m_baum->clear();
    const Themenbaum& t = m_st.themen.baum;
    // A tree has up to 1111 nodes but only three kinds of box.
    const std::array<QIcon, 3> bilder = {knotenbild(0), knotenbild(1), knotenbild(2)};
    // A lambda cannot call itself by name, so it receives itself as selbst and passes itself on at
    // each level; children are built depth first under their parent.
    auto einfuegen = [&](auto&& selbst, int index, QTreeWidgetItem* eltern) -> QTreeWidgetItem* {
        const Themenknoten& k = t.an(index);
        // Built apart from the view and handed over whole: a tree of 1111 nodes added one by
        // one tells the view of every single row.
        auto* item = eltern != nullptr ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem();
        item->setText(0, k.text);
        item->setData(0, kSchluessel, k.schluessel);
        // Values 0 to 2 reuse the three prepared icons; any other value draws its icon anew.
        item->setIcon(0, k.bild >= 0 && k.bild <= 2 ? bilder[static_cast<size_t>(k.bild)]
                                                    : knotenbild(k.bild));
        for (int kind : k.kinder) {
            selbst(selbst, kind, item);
        }
        return item;
    };
    QList<QTreeWidgetItem*> oberste;
    for (int i : t.oberste()) {
        oberste << einfuegen(einfuegen, i, nullptr);
    }
    m_baum->addTopLevelItems(oberste);
    m_stichworte->clear();
    // Both lists are replaced whole from the lists held in the app state.
    m_stichworte->addItems(m_st.listen.stichworte);
    m_touren->clear();
    m_touren->addItems(m_st.listen.touren);
}

void Formlernen::selectZeigen() {
    m_selektor->move(0, 0);
    m_selektor->show();
    m_selektor->raise();
}

void Formlernen::knotenGeklickt(QTreeWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    Themenknoten* k = m_st.themen.baum.knoten(item->data(0, kSchluessel).toString());
    // A node whose key is not found in the tree is ignored.
    if (k == nullptr) {
        return;
    }
    // Only this node toggles: 2 becomes 1, and 0 or 1 becomes 2; its children keep their pictures.
    k->bild = k->bild == 2 ? 1 : 2;
    item->setIcon(0, knotenbild(k->bild));
}

void Formlernen::auswahlLoeschen() {
    Themenbaum& t = m_st.themen.baum;
    for (int i = 0; i < t.anzahl(); ++i) {
        // an() returns a const reference, so the cast is what lets this loop set each node back to
        // an empty box.
        const_cast<Themenknoten&>(t.an(i)).bild = 1;
    }
    // After every box is cleared, only the node keyed "root" is ticked, if the tree has one;
    // listenZeigen then redraws every icon.
    if (Themenknoten* wurzel = t.knoten(QStringLiteral("root"))) {
        wurzel->bild = 2;
    }
    listenZeigen();
}

// The mode chosen last decides what "OK" selects.
void Formlernen::modusBaum() {
    // Only the two mode flags change here; the filter boxes keep their state, unlike in
    // modusStichwort.
    m_sitzung.modus().bo_modusbaum = true;
    m_sitzung.modus().bo_modusstichwort = false;
    m_baum->show();
    m_stichworte->hide();
    m_touren->hide();
    m_statistik->hide();
    m_statistikLoeschen->setEnabled(false);
    m_filter->show();
}

void Formlernen::modusStichwort() {
    m_sitzung.modus().bo_modusstichwort = true;
    m_sitzung.modus().bo_modusbaum = false;
    m_stichworte->show();
    m_baum->hide();
    m_touren->hide();
    m_statistik->hide();
    m_statistikLoeschen->setEnabled(false);
    m_filter->show();
    // setChecked emits no clicked signal, so ticking "Alle" here does not tick boxes 1 to 5 the
    // way hakenGeklickt does.
    m_haken[0]->setChecked(true);
    m_haken[6]->setChecked(false);
    m_haken[7]->setChecked(false);
    m_stufe[0]->setValue(0);
    m_stufe[1]->setValue(0);
}

void Formlernen::hakenGeklickt(int i) {
    // This runs after the box has already toggled and ignores its new state, so a click on "Alle"
    // ticks the five types even when it unticks "Alle" itself.
    if (i == 0) {
        for (int k = 1; k <= 5; ++k) {
            m_haken[static_cast<std::size_t>(k)]->setChecked(true);
        }
    } else if (i == 6) {
        // The two answer-state boxes exclude each other: ticking one unticks the other.
        m_haken[7]->setChecked(false);
    } else if (i == 7) {
        m_haken[6]->setChecked(false);
    } else {
        // Any single type box from 1 to 5 unticks "Alle".
        m_haken[0]->setChecked(false);
    }
}

void Formlernen::auswahlAbbruch() {
    m_selektor->hide();
    // Cancelling drops a chosen keyword or tour but keeps the ticks in the topic tree.
    m_sitzung.modus().s_stichwort.reset();
}

void Formlernen::auswahlOk() {
    Auswahlfilter& f = m_sitzung.filter();
    // All eight ticks are copied into the session's filter before the SQL is built from it.
    for (int i = 0; i < 8; ++i) {
        f.haken[static_cast<std::size_t>(i)] = m_haken[static_cast<std::size_t>(i)]->isChecked();
    }
    // Each up-down restricts what its label says.
    f.schwierigkeit = m_stufe[0]->value();
    f.stufe = m_stufe[1]->value();
    try {
        const QString sql = f_auswahlsql(m_st.themen.baum, f, m_sitzung.modus());
        // An empty result keeps the panel open, so the learner can change the criteria.
        if (m_sitzung.auswahlOeffnen(sql) == Lernsitzung::Auswahl::Leer) {
            m_dialoge.meldung(QStringLiteral("Keine Aufgaben mit diesen Auswahlkriterien"), kTitel);
            return;
        }
    } catch (const Fehler&) {
        // Any Fehler from building or opening the selection is reported as a selection that is too
        // complex, and the keyword is dropped.
        m_dialoge.meldung(
            QStringLiteral("Die Auswahl ist zu komplex, verringern Sie die Anzahl der Elemente!"),
            kTitel);
        m_sitzung.modus().s_stichwort.reset();
        return;
    }
    // The title shows only the number of tasks selected.
    setWindowTitle(QString::number(m_sitzung.anzahl()));
    knopfleisteSetzen();
    m_selektor->hide();
    andereAufgabe();
    anzeigen(false);
}
