// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "ui/fenster/QtDialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

// Reads the classic filter as text|pattern pairs. Semicolons in a pattern become spaces, and a
// text that already holds a parenthesis is kept as it is. "Bilder|*.bmp;*.png" becomes "Bilder
// (*.bmp *.png)", and the entries are joined by ";;". A last part with no pattern after it is
// dropped.
QString QtDialoge::qtFilter(const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList filter2;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString& text = teile[i];
        const QString muster = QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filter2 << (text.contains(QLatin1Char('('))
                        ? text
                        : text + QStringLiteral(" (") + muster + QLatin1Char(')'));
    }
    return filter2.join(QStringLiteral(";;"));
}

void QtDialoge::meldung(const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, m_eltern);
    box.exec();
}

bool QtDialoge::frage(const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, m_eltern);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.exec();
    // Only a click on Ja gives yes; any other way of closing the box counts as no.
    return box.clickedButton() == ja;
}

int QtDialoge::wahl(const QString& text, const QString& titel, const QStringList& knoepfe) {
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, m_eltern);
    QList<QPushButton*> liste;
    for (const QString& k : knoepfe) {
        liste << box.addButton(k, QMessageBox::ActionRole);
    }
    // With no buttons nothing is shown, and -1 stands for no answer.
    if (liste.isEmpty()) {
        return -1;
    }
    box.setDefaultButton(liste.first());
    box.setEscapeButton(liste.last());
    box.exec();
    const auto i = liste.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // When the box is closed some other way, clickedButton is null or not in the list; that counts
    // as the last button, as Escape would.
    return i < 0 ? static_cast<int>(liste.size()) - 1 : static_cast<int>(i);
}

std::optional<QString> QtDialoge::eingabe(const QString& text, const QString& titel,
                                          const QString& vorgabe) {
    bool ok = false;
    const QString wert =
        QInputDialog::getText(m_eltern, titel, text, QLineEdit::Normal, vorgabe, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return wert;
}

std::optional<QString> QtDialoge::dateiOeffnen(const QString& titel, const QString& dateiname,
                                               const QString& filter, const QString& startordner) {
    // A name with a wildcard is no file to preselect, so the dialog opens on the folder alone.
    // Otherwise the name is joined to the folder: "a.ssw" in "/daten" gives "/daten/a.ssw".
    const QString start =
        dateiname.contains(QLatin1Char('*')) ? startordner : QDir(startordner).filePath(dateiname);
    const QString pfad = QFileDialog::getOpenFileName(m_eltern, titel, start, qtFilter(filter));
    // Qt's file dialogs return an empty path when cancelled; it becomes nullopt.
    if (pfad.isEmpty()) {
        return std::nullopt;
    }
    return pfad;
}

std::optional<QString> QtDialoge::dateiSpeichern(const QString& titel, const QString& dateiname,
                                                 const QString& filter,
                                                 const QString& startordner) {
    const QString pfad = QFileDialog::getSaveFileName(
        m_eltern, titel, QDir(startordner).filePath(dateiname), qtFilter(filter));
    if (pfad.isEmpty()) {
        return std::nullopt;
    }
    return pfad;
}

std::optional<QString> QtDialoge::ordnerWaehlen(const QString& titel, const QString& startordner) {
    const QString pfad = QFileDialog::getExistingDirectory(m_eltern, titel, startordner);
    if (pfad.isEmpty()) {
        return std::nullopt;
    }
    return pfad;
}

void StilleDialoge::meldung(const QString& text, const QString& titel) {
    QTextStream(stderr) << (titel.isEmpty() ? QString() : titel + QStringLiteral(": ")) << text
                        << '\n';
}

bool StilleDialoge::frage(const QString& text, const QString& titel) {
    // The question is printed together with the answer given, for example "Speichern? (Nein)".
    meldung(text + QStringLiteral(" (Nein)"), titel);
    return false;
}

int StilleDialoge::wahl(const QString& text, const QString& titel, const QStringList& knoepfe) {
    // The answer is the last button, as Escape would give. With no buttons, value() gives an empty
    // text and the return value is -1.
    meldung(text + QStringLiteral(" (") + knoepfe.value(knoepfe.size() - 1) + QLatin1Char(')'),
            titel);
    return static_cast<int>(knoepfe.size()) - 1;
}
