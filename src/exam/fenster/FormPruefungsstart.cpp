// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/FormPruefungsstart.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include "db/Fehler.h"
#include "ui/Dialoge.h"

namespace {
// Caption of every message this window shows.
const QString kTitel = QStringLiteral("Elvaris");
}

// The class list is read from the folder that holds the released exam file, so each exam room
// brings its own candidates; an empty list hides the picker.
FormPruefungsstart::FormPruefungsstart(const QString& freigegeben, const Pruefungsdaten& daten,
                                       const QString& s_startpfad, Dialoge& dialoge,
                                       QWidget* eltern)
    : QWidget(eltern),
      m_freigegeben(freigegeben),
      m_startpfad(s_startpfad),
      m_dialoge(dialoge),
      m_klasse(f_klassenliste(QFileInfo(freigegeben).absolutePath())) {
    setObjectName(QStringLiteral("FormPruefungsstart"));
    setWindowTitle(QStringLiteral("Prüfung beginnen"));
    auto* spalte = new QVBoxLayout(this);
    auto* kopf = new QLabel(this);
    kopf->setObjectName(QStringLiteral("Labelpruefung"));
    // The exam name is HTML-escaped because the label shows rich text and the name goes between
    // bold tags.
    QString text = QStringLiteral("<b>%1</b>").arg(daten.name.toHtmlEscaped());
    if (!daten.version.isEmpty()) {
        text += QStringLiteral(" – Version %1").arg(daten.version);
    }
    if (!daten.s_fach.isEmpty()) {
        text += QStringLiteral("<br>Fach: %1").arg(daten.s_fach.toHtmlEscaped());
    }
    kopf->setText(text);
    spalte->addWidget(kopf);

    auto* wer = new QGroupBox(QStringLiteral("Prüfling"), this);
    auto* form = new QFormLayout(wer);
    m_liste = new QComboBox(wer);
    m_liste->setObjectName(QStringLiteral("Comboklasse"));
    // Entry 0 stands for typing the name by hand, so combo index k belongs to m_klasse[k - 1]; the
    // entries read "Name, Vorname", plus " (Gruppe)" when a group is set.
    m_liste->addItem(QStringLiteral("(selbst eintragen)"));
    for (const Pruefling& p : m_klasse) {
        m_liste->addItem(p.name + QStringLiteral(", ") + p.vorname +
                         (p.gruppe.isEmpty() ? QString() : QStringLiteral(" (") + p.gruppe + ')'));
    }
    // activated fires only on the user's choice, not when the index is set in code.
    connect(m_liste, &QComboBox::activated, this, &FormPruefungsstart::klassenlisteGewaehlt);
    if (!m_klasse.isEmpty()) {
        form->addRow(QStringLiteral("Aus der Klassenliste:"), m_liste);
    } else {
        m_liste->hide();
    }
    // Each text box is limited to 40 characters, named for lookup by objectName, and added as a
    // row of the "Prüfling" form.
    const auto feld = [&](const char* name, const char* beschriftung) {
        auto* e = new QLineEdit(wer);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(40);
        form->addRow(QString::fromUtf8(beschriftung), e);
        return e;
    };
    m_name = feld("Textname", "Name:");
    m_vorname = feld("Textvorname", "Vorname:");
    m_gruppe = feld("Textgruppe", "Gruppe:");
    spalte->addWidget(wer);

    auto* lauf = new QGroupBox(QStringLiteral("Prüfungslauf"), this);
    auto* laufSpalte = new QVBoxLayout(lauf);
    m_normal = new QRadioButton(QStringLiteral("Normaler Prüfungslauf (alle Aufgaben in der "
                                               "Gesamtzeit)"),
                                lauf);
    m_schwer = new QRadioButton(QStringLiteral("Schwerer Prüfungslauf (eine Aufgabe nach der "
                                               "anderen, jede mit ihrer Zeit)"),
                                lauf);
    // A run that is not allowed cannot be picked; the normal run is preselected when it is
    // allowed, otherwise the hard one.
    m_normal->setEnabled(daten.normalErlaubt);
    m_schwer->setEnabled(daten.schwerErlaubt);
    (daten.normalErlaubt ? m_normal : m_schwer)->setChecked(true);
    laufSpalte->addWidget(m_normal);
    laufSpalte->addWidget(m_schwer);
    spalte->addWidget(lauf);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->addStretch(1);
    m_beginnen = new QPushButton(QStringLiteral("Prüfung beginnen"), this);
    m_beginnen->setObjectName(QStringLiteral("Commandbeginnen"));
    m_beginnen->setDefault(true);
    auto* abbruch = new QPushButton(QStringLiteral("Abbrechen"), this);
    connect(m_beginnen, &QPushButton::clicked, this, &FormPruefungsstart::beginnenKlick);
    connect(abbruch, &QPushButton::clicked, this, &QWidget::close);
    knoepfe->addWidget(m_beginnen);
    knoepfe->addWidget(abbruch);
    spalte->addLayout(knoepfe);
    // Closing, by "Abbrechen" or after a successful start, deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(520);
}

void FormPruefungsstart::klassenlisteGewaehlt(int index) {
    // Index 0, the hand-entry line, and any index past the list leave the boxes as they are. For a
    // list of 3, indices 1 to 3 fill the boxes from entries 0 to 2.
    if (index < 1 || index > m_klasse.size()) {
        return;
    }
    m_liste->setCurrentIndex(index);
    const Pruefling& p = m_klasse[index - 1];
    m_name->setText(p.name);
    m_vorname->setText(p.vorname);
    m_gruppe->setText(p.gruppe);
}

void FormPruefungsstart::beginnenKlick() {
    // The boxes are trimmed, so "  Meier " goes in as "Meier"; the third field stays empty here.
    const Pruefling p{m_name->text().trimmed(), m_vorname->text().trimmed(), QString(),
                      m_gruppe->text().trimmed()};
    try {
        // The hard radio button chooses Fenster::Schwer, anything else the normal exam window; the
        // seat is tied to this machine's host name, the process id and the current UTC time.
        Pruefungsplatz platz = f_platzBeginnen(
            m_freigegeben, p, m_schwer->isChecked() ? Fenster::Schwer : Fenster::Pruefung,
            m_startpfad, QSysInfo::machineHostName(), QCoreApplication::applicationPid(),
            QDateTime::currentDateTimeUtc());
        // The window closes after a successful start even when no beginnen handler is set.
        if (beginnen) {
            beginnen(std::move(platz));
        }
        close();
    } catch (const Fehler& f) {
        m_dialoge.meldung(f.text(), kTitel);
    }
}
