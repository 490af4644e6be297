// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "exam/fenster/FormFreigabe.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/Dialoge.h"

// m_startordner is kept only as the folder dialog's starting point while the folder box is still
// empty.
FormFreigabe::FormFreigabe(Dialoge& dialoge, const QString& startordner, const QString& name,
                           QWidget* eltern)
    : QDialog(eltern), m_dialoge(dialoge), m_startordner(startordner) {
    setObjectName(QStringLiteral("FormFreigabe"));
    setWindowTitle(QStringLiteral("Prüfung freigeben"));
    auto* spalte = new QVBoxLayout(this);
    // This is a plain label with word wrap. It only explains the room layout, and nothing reads it
    // back.
    auto* hinweis = new QLabel(
        QStringLiteral("Die Prüfung kommt mit ihren Bildern in einen Ordner, den jeder Platz "
                       "erreicht (Netzwerkordner, USB-Stick). Jeder Prüfling schreibt seine "
                       "Antworten in eine eigene Datei im Unterordner „Ergebnisse“."),
        this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);
    auto* form = new QFormLayout();
    auto* ordnerZeile = new QHBoxLayout();
    m_ordner = new QLineEdit(this);
    m_ordner->setObjectName(QStringLiteral("Textordner"));
    auto* waehlen = new QPushButton(QStringLiteral("Auswählen…"), this);
    connect(waehlen, &QPushButton::clicked, this, &FormFreigabe::ordnerWaehlen);
    ordnerZeile->addWidget(m_ordner, 1);
    ordnerZeile->addWidget(waehlen);
    form->addRow(QStringLiteral("Prüfungsraum (Ordner):"), ordnerZeile);
    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("Textname"));
    form->addRow(QStringLiteral("Name der Prüfung:"), m_name);
    m_versionen = new QSpinBox(this);
    m_versionen->setObjectName(QStringLiteral("Spinversionen"));
    // The spin box cannot leave 1 to kHoechstensVersionen, so auftrag() never reports zero
    // versions.
    m_versionen->setRange(1, kHoechstensVersionen);
    form->addRow(QStringLiteral("Versionen (A, B, …):"), m_versionen);
    spalte->addLayout(form);
    m_zeigen = new QCheckBox(QStringLiteral("Prüflinge sehen am Ende Punkte und Note"), this);
    m_zeigen->setObjectName(QStringLiteral("Checkergebnis"));
    // All three options start checked, so a teacher who only confirms releases both runs and shows
    // the result.
    m_zeigen->setChecked(true);
    m_normal = new QCheckBox(QStringLiteral("Normaler Prüfungslauf erlaubt"), this);
    m_normal->setChecked(true);
    m_schwer = new QCheckBox(QStringLiteral("Schwerer Prüfungslauf erlaubt"), this);
    m_schwer->setChecked(true);
    for (QCheckBox* c : {m_zeigen, m_normal, m_schwer}) {
        spalte->addWidget(c);
    }
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QStringLiteral("Freigeben"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    // Accepting does not look at the fields. An empty folder or name reaches auftrag() as an empty
    // string, and the caller must check it.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}

void FormFreigabe::ordnerWaehlen() {
    // The dialog opens at the folder already typed, or at m_startordner when the box is empty.
    const auto o =
        m_dialoge.ordnerWaehlen(QStringLiteral("Prüfungsraum wählen"),
                                m_ordner->text().isEmpty() ? m_startordner : m_ordner->text());
    // A cancelled dialog (no value) or an empty answer leaves the typed folder unchanged.
    if (o && !o->isEmpty()) {
        m_ordner->setText(*o);
    }
}

Freigabeauftrag FormFreigabe::auftrag() const {
    Freigabeauftrag a;
    // Because the text is trimmed, a box holding only blanks yields an empty folder or name.
    a.ordner = m_ordner->text().trimmed();
    a.name = m_name->text().trimmed();
    a.ergebnisZeigen = m_zeigen->isChecked();
    a.normalErlaubt = m_normal->isChecked();
    a.schwerErlaubt = m_schwer->isChecked();
    a.versionen = m_versionen->value();
    return a;
}
