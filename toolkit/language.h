#pragma once
// The language of the programs' texts: which one the user wants, and the
// translations that show it.

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the programs' texts come in; Japanese is the source text.
enum class Language { kJapanese, kEnglish };

// The language for a user whose messages locale (LC_ALL, LC_MESSAGES or LANG,
// the first one set) is `messages_locale` and who wants `ui_languages` (as
// QLocale::uiLanguages gives them, the most wanted first): Japanese for the C
// and POSIX locales, otherwise the first of Japanese and English in the list,
// and English when neither is there.
Language LanguageFor(const QString& messages_locale, const QStringList& ui_languages);
// LanguageFor the environment and QLocale::system().
Language SystemLanguage();

// The program's translation file in its folder: tessimo_en.qm for English.
inline const QString kTranslationFile = QStringLiteral("tessimo_en");

// Shows the programs' texts, and Qt's own, in `language`: for English the
// program's translation from `folder` (without it the texts stay Japanese and
// false is returned) and Qt's built-in English; for Japanese the source texts
// and Qt's Japanese translation, when installed. Also routes the Qt-free
// code's texts (Tr) through the application's translators.
bool InstallTranslations(QCoreApplication& app, Language language, const QString& folder);
// The language InstallTranslations last showed the texts in; Japanese before.
Language ShownLanguage();
