// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "tasks/fenster/Aufgabenfenster.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "db/Fehler.h"
#include "db/Grunddaten.h"
#include "db/Nutzungslog.h"
#include "formula/fenster/Formrechner.h"
#include "media/fenster/Multimedialeiste.h"
#include "tasks/fenster/Antworteingabe.h"
#include "tasks/fenster/Aufgabenansicht.h"
#include "tasks/fenster/Aufgabenbild.h"
#include "ui/Dialoge.h"
#include "ui/fenster/Tafelschalter.h"

namespace {
const QString kTitel = QStringLiteral("Elvaris");
// The exam windows' evaluation frame is dragged by its top left corner, within this many
// pixels.
constexpr int kZiehecke = 100;

QString mitUmbruechen(QString text) {
    return text.replace(QChar(13), QLatin1Char('\n'));
}
}  // namespace

Aufgabenfenster::Aufgabenfenster(Fenster fenster, const Aufgabenumgebung& umgebung,
                                 Dialoge& dialoge, Zufall& zufall, QWidget* eltern)
    : QMainWindow(eltern),
      m_umgebung(umgebung),
      m_dialoge(dialoge),
      m_zufall(zufall),
      m_fenster(fenster) {
    m_mitte = new QWidget(this);
    m_spalte = new QVBoxLayout(m_mitte);
    m_spalte->setContentsMargins(4, 4, 4, 4);
    m_spalte->setSpacing(4);

    m_leiste = new Multimedialeiste(fenster, m_umgebung.grunddaten.b_datenbanktyp, m_mitte);
    connect(m_leiste, &Multimedialeiste::geklickt, this, &Aufgabenfenster::medienKlick);
    m_spalte->addWidget(m_leiste);

    m_ansicht = new Aufgabenansicht();
    m_bild = std::make_unique<Aufgabenbild>(*m_ansicht, m_dialoge);
    connect(m_ansicht, &Aufgabenansicht::bildGeklickt, this, [this] { m_bild->umschalten(); });
    // The task view keeps the classic layout; on a small window it scrolls.
    auto* rollen = new QScrollArea(m_mitte);
    rollen->setWidget(m_ansicht);
    rollen->setFrameShape(QFrame::NoFrame);
    m_spalte->addWidget(rollen, 1);
    setCentralWidget(m_mitte);

    // The points of the task's rows, shown and hidden with Ctrl+A.
    m_punkte = new QGroupBox(QStringLiteral("Punkte"), m_ansicht);
    m_punkte->setObjectName(QStringLiteral("Frame2"));
    m_punkte->setStyleSheet(QStringLiteral("QGroupBox { background: #ffffe0; }"));
    auto* punkteSpalte = new QVBoxLayout(m_punkte);
    m_punkttyp = new QLabel(m_punkte);
    m_punkttyp->setObjectName(QStringLiteral("Label1"));
    punkteSpalte->addWidget(m_punkttyp);
    for (std::size_t i = 0; i < m_wertung.size(); ++i) {
        m_wertung[i] = new QLabel(m_punkte);
        m_wertung[i]->setObjectName(QStringLiteral("Labelwertung%1").arg(i));
        punkteSpalte->addWidget(m_wertung[i]);
    }
    m_punkte->setGeometry(4, 300, 150, 200);
    m_punkte->hide();

    // The verdict of the evaluated task, over the task view.
    m_rahmen = new QGroupBox(m_ansicht);
    m_rahmen->setObjectName(QStringLiteral("Frame3"));
    m_rahmen->setStyleSheet(
        QStringLiteral("QGroupBox { background: #fffbe6; border: 1px solid #b08d3c; "
                       "margin-top: 1.2em; font-weight: bold; } QGroupBox::title { "
                       "subcontrol-origin: margin; left: 8px; } QLabel { font-weight: normal; }"));
    auto* rahmenSpalte = new QVBoxLayout(m_rahmen);
    m_rahmentext = new QLabel(m_rahmen);
    m_rahmentext->setObjectName(QStringLiteral("Labelauswertung"));
    m_rahmentext->setWordWrap(true);
    m_rahmentext->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    rahmenSpalte->addWidget(m_rahmentext);
    m_rahmen->setMouseTracking(true);
    m_rahmen->installEventFilter(this);
    m_rahmentext->installEventFilter(this);
    m_rahmen->hide();

    m_eingabe = new Antworteingabe(
        *m_ansicht, fenster, m_flags, [this]() -> const QStringList& { return einheiten(); },
        m_dialoge, this);
    m_eingabe->mcGeklickt = [this](int i) { ankreuzen(i); };
    m_eingabe->rechnerOeffnen = [this](int zeile) { rechnerZeigen(true, zeile); };
    qApp->installEventFilter(this);
}

Aufgabenfenster::~Aufgabenfenster() {
    qApp->removeEventFilter(this);
    // The answer entry watches the view's boxes: it goes before them.
    delete m_eingabe;
    m_eingabe = nullptr;
}

QPushButton* Aufgabenfenster::mmKnopf(Medienknopf k) const {
    return m_leiste->knopf(k);
}

QAction* Aufgabenfenster::menue(const QString& objektname) const {
    return findChild<QAction*>(objektname);
}

bool Aufgabenfenster::versuchen(const std::function<void()>& schritt) {
    try {
        schritt();
        return true;
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
        return false;
    }
}

void Aufgabenfenster::log(const QString& ereignis) {
    try {
        f_log(m_umgebung.s_startpfad, m_zufall, ereignis);
    } catch (const Fehler&) {
        // A log that cannot be written must not stop the learner.
    }
}

void Aufgabenfenster::zeigen(const Aufgabenzeile& z, bool pruefungAusgewertet, bool tooltips) {
    m_flags.bo_pruefungausgewertet = pruefungAusgewertet;
    m_flags.bo_mcfest = m_umgebung.bo_mcfest;
    m_plan = f_anzeigeplan(z, m_fenster, m_flags, datenbanktyp(), m_zufall);
    m_eingabe->setGrundtyp(z.grundtyp);
    m_eingabe->setSollEinheiten(z.antwort);
    m_ansicht->frageSetzen(z.aufgabe, m_zoom);
    m_ansicht->anwenden(m_plan, tooltips);
    for (int i = 0; i < kAntwortzeilen; ++i) {
        const auto n = static_cast<std::size_t>(i);
        m_ansicht->mcBox(i)->setPlainText(z.antwort[n]);
        m_wertung[n]->setText(QStringLiteral("%1: %2").arg(i + 1).arg(z.wertungen[n]));
    }
    m_wertung[kAntwortzeilen]->setText(QStringLiteral("Aufgabe: %1").arg(z.wertung));
    m_punkttyp->setText(QStringLiteral("Punkttyp: %1").arg(static_cast<int>(z.punkttyp)));
    // As large as its lines in the font of the desktop, at least the classic size.
    m_punkte->resize(m_punkte->sizeHint().expandedTo(QSize(150, 200)));
    m_bild->zeigen(z, 1, bildordner());
    multimediaSetzen(z);
    m_punkte->raise();
    m_rahmen->raise();
}

void Aufgabenfenster::multimediaSetzen(const Aufgabenzeile& z) {
    m_leiste->anwenden(f_multimediaplan(z, eingabenOffen()));
}

Antwortboxen Aufgabenfenster::antwortboxen() const {
    Antwortboxen b;
    for (int i = 0; i < kAntwortzeilen; ++i) {
        b.texte[static_cast<std::size_t>(i)] = m_ansicht->textBox(i)->text();
        b.werte[static_cast<std::size_t>(i)] = m_ansicht->wertBox(i)->text();
    }
    b.frei = m_ansicht->freieAntwort()->toPlainText();
    return b;
}

void Aufgabenfenster::rahmenZeigen(const QString& text) {
    m_rahmentext->setText(mitUmbruechen(text));
    m_rahmen->show();
    m_rahmen->raise();
}

void Aufgabenfenster::zoom(int prozent) {
    // The task is displayed anew; what the learner entered so far stays in the boxes.
    const bool offen = hatAufgabe() && eingabenOffen();
    const Antwortboxen vorher = antwortboxen();
    m_zoom = prozent;
    m_ansicht->zoomLage(prozent);
    neuAnzeigen();
    if (offen) {
        for (int i = 0; i < kAntwortzeilen; ++i) {
            const auto n = static_cast<std::size_t>(i);
            m_ansicht->textBox(i)->setText(vorher.texte[n]);
            m_ansicht->wertBox(i)->setText(vorher.werte[n]);
        }
        if (m_plan.freiSichtbar) {
            m_ansicht->freieAntwort()->setPlainText(vorher.frei);
        }
        if (m_plan.typ == Grundtyp::MultipleChoice) {
            versuchen([&] {
                const Aufgabenzeile z = aktuelleAufgabe();
                for (int i = 0; i < kAntwortzeilen; ++i) {
                    m_ansicht->mcMarkieren(i, z.marks[static_cast<std::size_t>(i)] > 0);
                }
            });
        }
    }
    // The question goes in front of the picture where it covers it; the exam windows send
    // the picture behind at every level.
    if (prozent > 100 || m_fenster != Fenster::Lernen) {
        m_ansicht->frage()->raise();
        m_ansicht->bildRahmen()->lower();
    }
    m_punkte->raise();
    m_rahmen->raise();
}

void Aufgabenfenster::ankreuzen(int i) {
    if (!hatAufgabe() || !eingabenOffen()) {
        return;
    }
    // The colour of the box is the record of the tick in the window.
    const bool war = m_ansicht->mcMarkiert(i);
    if (versuchen([&] { markeSpeichern(i, !war); })) {
        m_ansicht->mcMarkieren(i, !war);
    }
}

void Aufgabenfenster::rechnerZeigen(bool einsetzbar, int zeile) {
    if (!m_umgebung.o_formel || (m_rechner && m_rechner->isVisible())) {
        return;
    }
    // After the evaluation nothing goes back into the boxes.
    einsetzbar = einsetzbar && hatAufgabe() && eingabenOffen();
    m_aktivezeile = std::clamp(zeile, 0, kAntwortzeilen - 1);
    m_rechnerposition = aufgabenposition();
    // Disabled before the calculator exists: a window created under a disabled parent stays
    // enabled.
    setEnabled(false);
    auto* rechner = new Formrechner(
        *m_umgebung.o_formel, m_dialoge, m_umgebung.i_rechnerliste, einsetzbar,
        [this](bool uebernehmen, const QString& formel, const QString& wert,
               const QString& einheit) { toolergebnis(uebernehmen, formel, wert, einheit); },
        this);
    rechner->setAttribute(Qt::WA_DeleteOnClose);
    m_rechner = rechner;
    rechner->show();
}

void Aufgabenfenster::toolergebnis(bool uebernehmen, const QString& formel, const QString& wert,
                                   const QString& einheit) {
    setEnabled(true);
    // The hard run may have moved on meanwhile: the result belongs to the task left.
    if (!uebernehmen || !hatAufgabe() || !eingabenOffen() ||
        aufgabenposition() != m_rechnerposition) {
        return;
    }
    if (m_plan.typ == Grundtyp::Rechnen) {
        m_ansicht->textBox(m_aktivezeile)->setText(einheit);
        m_ansicht->wertBox(m_aktivezeile)->setText(wert);
    } else if (m_plan.typ == Grundtyp::Formel) {
        m_ansicht->textBox(m_aktivezeile)->setText(formel);
    }
}

void Aufgabenfenster::anhaengeSetzen(Anhaenge& anhaenge) {
    m_anhaenge = &anhaenge;
    // A CAD program chosen by the user is stored in the task; its button follows the field.
    connect(m_anhaenge, &Anhaenge::cadGespeichert, this, [this] {
        if (hatAufgabe()) {
            versuchen([&] { multimediaSetzen(aktuelleAufgabe()); });
        }
    });
}

void Aufgabenfenster::medienKlick(Medienknopf k) {
    if (!hatAufgabe()) {
        if (k == Medienknopf::Formeln && m_anhaenge != nullptr) {
            m_anhaenge->dokumentZeigen(m_umgebung.grunddaten.s_formelsammlung);
        }
        return;
    }
    if (k == Medienknopf::Bild1 || k == Medienknopf::Bild2 || k == Medienknopf::Bild3) {
        versuchen(
            [&] { m_bild->zeigen(aktuelleAufgabe(), static_cast<int>(k) + 1, bildordner()); });
        return;
    }
    if (m_anhaenge != nullptr) {
        versuchen([&] { m_anhaenge->klick(k, aktuelleAufgabe(), anhangkontext()); });
    }
}

bool Aufgabenfenster::eventFilter(QObject* o, QEvent* e) {
    if ((o == m_rahmen || o == m_rahmentext) && !m_rahmenZiehen) {
        if (e->type() == QEvent::MouseButtonRelease) {
            m_rahmen->hide();  // a click on the learning window's frame hides it
            return true;
        }
        return false;
    }
    if (o == m_rahmen) {
        switch (e->type()) {
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                const bool ecke = p.x() < kZiehecke && p.y() < kZiehecke;
                m_rahmen->setCursor(ecke || m_ziehen ? Qt::SizeAllCursor : Qt::ArrowCursor);
                return false;
            }
            case QEvent::MouseButtonPress: {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                m_ziehen = p.x() < kZiehecke && p.y() < kZiehecke;
                return m_ziehen;
            }
            case QEvent::MouseButtonRelease:
                if (m_ziehen) {
                    // Dropped: the frame's top left corner goes to the drop point.
                    m_ziehen = false;
                    m_rahmen->move(
                        m_rahmen->mapToParent(static_cast<QMouseEvent*>(e)->position().toPoint()));
                    m_rahmen->setCursor(Qt::ArrowCursor);
                    return true;
                }
                return false;
            default:
                return false;
        }
    }
    // The weights name the right answers: an exam window shows them only after its evaluation.
    if (punkteZeigbar() && f_strgATafel(this, o, e, m_punkte)) {
        return true;
    }
    if (e->type() == QEvent::ShortcutOverride && eigenesMenue(static_cast<QKeyEvent*>(e))) {
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool Aufgabenfenster::eigenesMenue(QKeyEvent* k) {
    // Inside the main window the menus of both windows share one window's shortcuts: Alt+D
    // would open the main window's "&Datei". While the focus is in this window, its own menus
    // answer their Alt keys first.
    if (k->modifiers() != Qt::AltModifier || !isVisible() ||
        !isAncestorOf(QApplication::focusWidget())) {
        return false;
    }
    const QKeySequence taste(k->key() | Qt::AltModifier);
    for (QAction* a : menuBar()->actions()) {
        if (a->isVisible() && a->isEnabled() && a->menu() != nullptr &&
            QKeySequence::mnemonic(a->text()) == taste) {
            k->accept();
            menuBar()->setActiveAction(a);
            return true;
        }
    }
    return false;
}
