// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <vector>

// The language the program speaks. Choosing one installs its catalogues (the program's
// and Qt's own) on the application, which sends every widget a LanguageChange event;
// points the toolkit-free folders' translation hook at the application's translator; and
// makes that language's number format the default, so that numbers are written and read
// with its decimal separator.
namespace quellor {

struct Language {
  QString code;  // "pt_BR", "es", "de", "en"; "pseudo" for the test language
  QString name;  // the language's own name, as the menu shows it
};

// The languages a reader can choose, English first. The pseudo-language is not listed.
const std::vector<Language>& languages();

// The code of the pseudo-language: every text accented, bracketed and 40% longer, so
// that a text that does not fit its control, or one that was never translated, shows.
inline constexpr const char* kPseudoLanguage = "pseudo";

// Whether `code` names a language the program speaks (a listed one, or the pseudo one).
bool isLanguage(const QString& code);

// The listed language the desktop asks for (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as
// QLocale reads them); English when none of them is one the program speaks.
QString systemLanguage();

// Switches to `code` (which isLanguage() accepts) at once.
void setLanguage(const QString& code);

// The language in use; "en" until one is chosen.
QString currentLanguage();

// The number format of the language in use: its decimal separator on screen and in entries.
QLocale numberLocale();

// The pseudo-translation of an English text: each letter accented, the whole in
// brackets and lengthened by 40%, with its placeholders (%1, %n, %L1), accelerator
// marks (&) and markup (<...>, &entity;) kept as they are.
QString pseudoText(const QString& english);

}  // namespace quellor
