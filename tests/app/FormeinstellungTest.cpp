// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/AppState.h"
#include "app/fenster/Formeinstellung.h"
#include "app/fenster/elvaris.h"
#include "common/FakeDialoge.h"
#include "common/FakeMedienstart.h"
#include "common/Fixture.h"
#include "learn/LernGui.h"
#include "learn/fenster/Formlernen.h"
#include "ui/Zufall.h"
#include "ui/fenster/UpDown.h"

namespace {

using O = Formeinstellung::Ordner;

// haupt, dialoge, st, arbeit, demo and laufwerke are not declared here and are reached through
// LernGui.
class FormeinstellungTest : public LernGui {
protected:
    FormeinstellungTest() : LernGui(4) {}
    // "&Einstellungen" with the demo's password.
    Formeinstellung* oeffnen() {
        // The answer must be queued before the trigger, because the prompt takes the next queued
        // answer. "Tolk" passes because the comparison ignores case.
        dialoge.antwortenEingabe.push_back(QStringLiteral("Tolk"));
        haupt->aktion(elvaris::Menue::Einstellungen)->trigger();
        // This is null when the password was refused, which is why callers assert on it.
        return haupt->einstellungen();
    }
    bool lernfensterSichtbar() const {
        // The null check comes first. The window must be visible within the main window, and its
        // parent widget must not be explicitly hidden.
        return haupt->lernfenster() != nullptr && haupt->lernfenster()->isVisibleTo(haupt.get()) &&
               !haupt->lernfenster()->parentWidget()->isHidden();
    }
};

}  // namespace

TEST_F(FormeinstellungTest, PasswortSchuetztDasFenster) {
    // Both a cancelled prompt (empty optional) and a wrong answer give the same two dialogs, the
    // prompt and then the error, and no window.
    for (const std::optional<QString>& antwort :
         {std::optional<QString>(), std::optional<QString>("falsch")}) {
        dialoge.gezeigt.clear();
        dialoge.antwortenEingabe.push_back(antwort);
        haupt->aktion(elvaris::Menue::Einstellungen)->trigger();
        ASSERT_EQ(dialoge.gezeigt.size(), 2u);
        EXPECT_EQ(dialoge.gezeigt[0].text, "Bitte Passwort angeben!");
        EXPECT_EQ(dialoge.gezeigt[0].titel, "Elvaris");
        EXPECT_EQ(dialoge.gezeigt[1].text, "Falsches Passwort!");
        EXPECT_EQ(dialoge.gezeigt[1].titel, "Elvaris");
        EXPECT_EQ(haupt->einstellungen(), nullptr);
    }
    Formeinstellung* f = oeffnen();  // the case does not matter
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Einstellungen");
    EXPECT_EQ(f->size(), QSize(761, 460));
    EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
    // The window offers no close button, so this test leaves it through abbrechenKnopf.
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    klick(f->abbrechenKnopf());

    // A stored password "ZZZZ" asks nothing.
    QJsonObject q = kleineQuelle();
    q.insert("zugang", "AB-xZZZZ");
    // Opening this database replaces the demo, so the password rule comes from the newly opened
    // database.
    ASSERT_TRUE(haupt->datenbankOeffnen(bauen(arbeit, q, "offen.ssw")));
    dialoge.gezeigt.clear();
    haupt->aktion(elvaris::Menue::Einstellungen)->trigger();
    // No prompt is shown, so no answer had to be queued.
    EXPECT_TRUE(dialoge.gezeigt.empty());
    ASSERT_NE(haupt->einstellungen(), nullptr);
}

TEST_F(FormeinstellungTest, WerteUeberlebenEinenNeustart) {
    Formeinstellung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    QStringList noten;
    for (int k = 0; k < 5; ++k) {
        noten << f->note(k)->text();
    }
    // The demo's five grade boxes. A sixth limit exists in Grunddaten but has no box.
    EXPECT_EQ(noten, QStringList({"95 %", "85 %", "75 %", "60 %", "55 %"}));

    // Grade 1 with the arrows only; grade 5 typed.
    klick(f->aufab(0)->hoch());
    EXPECT_EQ(f->note(0)->text(), "96 %");
    klick(f->aufab(0)->runter());
    klick(f->aufab(0)->runter());
    EXPECT_EQ(f->note(0)->text(), "94 %");
    // "94 %" already fills the four-character limit, so the typed digit is refused.
    QTest::keyClicks(f->note(0), "7");
    EXPECT_EQ(f->note(0)->text(), "94 %");
    f->note(1)->clear();  // the arrows of grade 2 take it up from its last value
    klick(f->aufab(1)->hoch());
    EXPECT_EQ(f->note(1)->text(), "86 %");
    f->note(4)->selectAll();
    QTest::keyClicks(f->note(4), "abcde");
    EXPECT_EQ(f->note(4)->text(), "abcd");  // four characters at most

    // The four person fields in order are Anrede, Name, Vorname and Geburtsdatum, as the reread
    // values below confirm.
    const char* person[4] = {"Frau", "Muster", "Erika", "01.02.2003 in der Stadt"};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClicks(f->person(i), person[i]);
    }
    EXPECT_EQ(f->person(3)->text(), "01.02.2003 in der");  // 17 characters at most
    klick(f->speichernKnopf());

    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(dialoge.meldungen(), QStringList());
    // Grade 1 went 95, 96, 95, 94. Grade 2 went up from 85 to 86. "abcd" parses to 0, and the
    // sixth limit of 40 is untouched.
    EXPECT_EQ(st.grunddaten.i_notengrenze, (std::array<int, 6>{94, 86, 75, 60, 0, 40}));
    EXPECT_EQ(st.grunddaten.s_name, "Muster");
    // The learning window is hidden; "&Lernen" shows it again.
    EXPECT_FALSE(lernfensterSichtbar());
    haupt->lernenBefehl();
    EXPECT_TRUE(lernfensterSichtbar());

    // Another start of the program reads them from the database.
    haupt.reset();
    AppState st2;
    FakeDialoge dialoge2;
    auto neu = programm(st2, dialoge2);
    ASSERT_TRUE(neu->datenbankOeffnen(demo));
    EXPECT_EQ(st2.grunddaten.i_notengrenze, (std::array<int, 6>{94, 86, 75, 60, 0, 40}));
    EXPECT_EQ(st2.grunddaten.s_anrede, "Frau");
    EXPECT_EQ(st2.grunddaten.s_name, "Muster");
    EXPECT_EQ(st2.grunddaten.s_vorname, "Erika");
    EXPECT_EQ(st2.grunddaten.s_geburtsdatum, "01.02.2003 in der");
    EXPECT_EQ(st2.grunddaten.s_fach, "Elektrotechnik (Demo)");
}

TEST_F(FormeinstellungTest, OrdnerWaehlen) {
    // The subfolder gives the picker something to list after html2 has been entered.
    ASSERT_TRUE(QDir(arbeit.path()).mkpath("html2/unter"));
    // The picker lists both drives and refuses the second one when it is chosen.
    laufwerke = {Laufwerk{arbeit.path(), "Daten", "ext4", true},
                 Laufwerk{arbeit.filePath("weg"), "Weg", "ext4", false}};
    Formeinstellung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ordner(O::Bilder)->text(), arbeit.path() + "/Bilder/");
    EXPECT_EQ(f->disk(O::Bilder)->text(), "");  // no data disc
    dialoge.gezeigt.clear();

    // A file in the wanted folder, then a click on the same name takes its folder.
    const QString neu = arbeit.filePath("neu/Bilder/");
    // The first answer serves the Bilder double-click. The empty one cancels the later Video
    // double-click.
    dialoge.antwortenDatei = {neu + "bild.png", std::nullopt};
    QTest::mouseDClick(f->ordnername(O::Bilder), Qt::LeftButton);
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].titel, "Wählen sie im Zielverzeichnis eine beliebige Datei aus!");
    EXPECT_EQ(dialoge.gezeigt[0].text, "|Daten (*.*)|*.*");
    // The chosen file's folder is pending and shown in the title. The row keeps its old folder
    // until its name is clicked.
    EXPECT_EQ(f->windowTitle(), "Aktueller Mutimediapfad: " + neu);
    EXPECT_EQ(f->ordner(O::Bilder)->text(), arbeit.path() + "/Bilder/");
    klick(f->ordnername(O::Sound));  // another row keeps its folder
    EXPECT_EQ(f->ordner(O::Sound)->text(), arbeit.path() + "/wave/");
    // The pending folder goes to the row that asked for it. Once taken, auswahlpfad is cleared.
    klick(f->ordnername(O::Bilder));
    EXPECT_EQ(f->ordner(O::Bilder)->text(), neu);
    EXPECT_TRUE(f->auswahlpfad().isEmpty());
    // Cancelled: nothing changes.
    QTest::mouseDClick(f->ordnername(O::Video), Qt::LeftButton);
    klick(f->ordnername(O::Video));
    EXPECT_EQ(f->ordner(O::Video)->text(), arbeit.path() + "/video/");

    // The HTML folder through the folder picker.
    QTest::mouseDClick(f->ordnername(O::Html), Qt::LeftButton);
    ASSERT_TRUE(f->ordnerwahl()->isVisible());
    EXPECT_EQ(f->laufwerksliste()->count(), 2);
    const auto html2 = f->ordnerliste()->findItems("html2", Qt::MatchExactly);
    ASSERT_EQ(html2.size(), 1);
    QListWidget* liste = f->ordnerliste();
    QCoreApplication::processEvents();  // the picker's layout
    const QPoint stelle = liste->visualItemRect(html2.first()).center();
    // A click followed by a double-click enters html2. The path shows native separators, and the
    // list then shows html2's subfolder.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, stelle);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, stelle);
    EXPECT_EQ(f->pfad()->text(), QDir::toNativeSeparators(arbeit.filePath("html2")));
    EXPECT_FALSE(liste->findItems("unter", Qt::MatchExactly).isEmpty());
    // The taken folder gets a trailing slash.
    klick(f->ordnername(O::Html));
    EXPECT_EQ(f->ordner(O::Html)->text(), arbeit.filePath("html2") + "/");
    EXPECT_TRUE(f->ordnerwahl()->isVisible());  // the picker stays open

    // A drive that cannot be read.
    dialoge.gezeigt.clear();
    // Emitting activated directly stands in for choosing the second drive. After the refusal, the
    // selection is back on the first drive.
    emit f->laufwerksliste()->activated(1);
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Laufwerk nicht verfügbar!"}));
    EXPECT_EQ(f->laufwerksliste()->currentIndex(), 0);
    // Cancelling the picker closes it and leaves nothing pending.
    klick(f->wahlAbbruch());
    EXPECT_FALSE(f->ordnerwahl()->isVisible());
    EXPECT_TRUE(f->auswahlpfad().isEmpty());

    // Bilder and Html take their new folders. Video keeps its folder because its dialog was
    // cancelled.
    klick(f->speichernKnopf());
    EXPECT_EQ(st.grunddaten.s_pfadbilder, neu);
    EXPECT_EQ(st.grunddaten.s_pfadhtml, arbeit.filePath("html2") + "/");
    EXPECT_EQ(st.grunddaten.s_pfadvideo, arbeit.path() + "/video/");
}

TEST_F(FormeinstellungTest, SchuettelnUndAbbrechen) {
    EXPECT_FALSE(st.bo_mcfest);
    Formeinstellung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // The box is checked while bo_mcfest is false, so it shows the inverse of the switch.
    EXPECT_TRUE(f->schuetteln()->isChecked());
    klick(f->schuetteln());
    // The checkbox writes to st at once, not on saving, so cancelling leaves it changed.
    EXPECT_TRUE(st.bo_mcfest);  // answers in stored order from now on
    QTest::keyClicks(f->person(1), "Muster");
    klick(f->aufab(0)->hoch());
    klick(f->abbrechenKnopf());
    EXPECT_FALSE(f->isVisible());
    // Cancelling discards the typed name and the raised grade.
    EXPECT_EQ(st.grunddaten.s_name, "");
    EXPECT_EQ(st.grunddaten.i_notengrenze[0], 95);
    EXPECT_TRUE(st.bo_mcfest);  // the switch stays as set
    EXPECT_FALSE(lernfensterSichtbar());

    // The box shows the switch as it is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = oeffnen();
    ASSERT_NE(f, nullptr);
    // The new window reads the switch from st.
    EXPECT_FALSE(f->schuetteln()->isChecked());
    klick(f->schuetteln());
    EXPECT_FALSE(st.bo_mcfest);
}

TEST_F(FormeinstellungTest, SpeichernScheitertDasFensterBleibt) {
    Formeinstellung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->person(1), "Muster");
    klick(f->aufab(0)->hoch());
    const QString weg = demo + ".weg";
    // Renaming the demo away makes saving fail.
    ASSERT_TRUE(QFile::rename(demo, weg));
    klick(f->speichernKnopf());
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Einstellungen konnten nicht gespeichert werden"}));
    EXPECT_EQ(dialoge.gezeigt.back().titel, "Elvaris");
    // After the failure the window stays with what was typed, and st is unchanged.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->person(1)->text(), "Muster");
    EXPECT_EQ(f->note(0)->text(), "96 %");
    EXPECT_EQ(st.grunddaten.s_name, "");
    EXPECT_EQ(st.grunddaten.i_notengrenze[0], 95);

    // The database is back: saving works.
    ASSERT_TRUE(QFile::rename(weg, demo));
    // The same window, with its values kept, now saves: grade 1 becomes 96.
    klick(f->speichernKnopf());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(st.grunddaten.s_name, "Muster");
    EXPECT_EQ(st.grunddaten.i_notengrenze[0], 96);
}

// Personal data are stored (and printed on the certificate) as Windows-1252: characters outside
// it would come back as "?". The window names them and keeps what was typed; "ó", "ß" and "€"
// are stored as they are.
TEST_F(FormeinstellungTest, ZeichenOhneWindowsCodeWerdenAbgewiesen) {
    Formeinstellung* f = oeffnen();
    ASSERT_NE(f, nullptr);
    f->person(1)->setText(QStringLiteral("Żółć"));
    f->person(2)->setText(QStringLiteral("Łukasz"));
    f->person(3)->setText(QStringLiteral("1.1.2000 🎂"));
    klick(f->speichernKnopf());
    // Each field is listed with only its offending characters, separated by spaces. "ó" fits
    // Windows-1252, so "Żółć" lists Ż ł ć.
    EXPECT_EQ(dialoge.meldungen(),
              QStringList({QStringLiteral("Diese Zeichen kann Elvaris nicht speichern:\n"
                                          "Name: Ż ł ć\nVorname: Ł\nGeburtsdatum: 🎂\n"
                                          "Bitte schreiben Sie sie anders (zum Beispiel ohne "
                                          "Akzent).")}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->person(1)->text(), QStringLiteral("Żółć"));
    EXPECT_EQ(st.grunddaten.s_name, QString());

    dialoge.gezeigt.clear();
    // "ó", "ß" and "€" are all in Windows-1252, so saving succeeds.
    f->person(1)->setText(QStringLiteral("Zóß"));
    f->person(2)->setText(QStringLiteral("Lukasz €"));
    f->person(3)->setText(QStringLiteral("1.1.2000"));
    klick(f->speichernKnopf());
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join('\n').toStdString();
    EXPECT_FALSE(f->isVisible());
    Grunddaten gelesen;
    // The values are read back from the database file, so the check is against what was stored
    // rather than against st.
    f_grunddatenlesen(demo, gelesen);
    EXPECT_EQ(gelesen.s_name, QStringLiteral("Zóß"));
    EXPECT_EQ(gelesen.s_vorname, QStringLiteral("Lukasz €"));
}
