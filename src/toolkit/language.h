// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the user interface: German, the program's own, or English
// from the translation built into the program. One translation is loaded at
// most; it can be exchanged while the window is open.

#include <QChar>
#include <QString>
#include <QStringList>

namespace lumetra {

enum class Language { German, English };

// German for a German preferred language of the desktop (de, any region), else English.
Language LanguageFromUiLanguages(const QStringList &uiLanguages);
// "--lang de" or "--lang en" (also "--lang=de") when given, else the desktop's language.
Language ChooseLanguage(int argc, char *argv[]);

// Loads the texts of the language and, once the application exists, installs
// them (with Qt's own German texts for its dialogs in German); sets the decimal
// separator of the numbers shown. The window's texts follow with its Retranslate.
void UseLanguage(Language language);
Language CurrentLanguage();
// The decimal separator of a language: a comma in German, a point in English.
QChar DecimalSeparatorOf(Language language);

// A text in the language in use, also before the application exists (--help).
QString Translate(const char *context, const char *sourceText);

} // namespace lumetra
