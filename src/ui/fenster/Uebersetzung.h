// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#pragma once
// Qt's own texts (file dialogs, message box buttons, context menus of text boxes) in German,
// whatever language the desktop speaks: the program speaks German throughout. The texts come
// from Qt's translations (Debian: qt6-translations-l10n).

#include <QString>

class QCoreApplication;
class QTranslator;

// Makes German the default locale and installs Qt's German texts into `app`, looked up in `ordner`
// (empty: Qt's own translation folder). Returns the installed translator, owned by `app` (its
// filePath() names the file), or null when none was found; the program then goes on with Qt's
// English texts.
QTranslator* f_qtDeutschLaden(QCoreApplication& app, const QString& ordner = QString());
