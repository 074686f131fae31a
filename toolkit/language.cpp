/*
 * Picks a language from the environment, installs its translation and remembers which one is
 * shown. SystemLanguage gathers the inputs and LanguageFor decides; InstallTranslations records
 * its result in Shown, which ShownLanguage reads.
 */
#include "toolkit/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <atomic>
#include <string>

#include "common/texts.h"

namespace {

std::string TranslateText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

std::atomic<Language>& Shown() {
  static std::atomic<Language> shown{Language::kJapanese};
  return shown;
}

}  // namespace

Language LanguageFor(const QString& messages_locale, const QStringList& ui_languages) {
  if (messages_locale.isEmpty() || messages_locale == "C" || messages_locale.startsWith("C.") ||
      messages_locale == "POSIX")
    return Language::kJapanese;
  for (const QString& wanted : ui_languages) {
    // The separator keeps out longer codes that merely begin with these letters. For fr-FR, en-US,
    // ja-JP the first entry is skipped and the second gives English.
    if (wanted == "ja" || wanted.startsWith("ja-") || wanted.startsWith("ja_")) return Language::kJapanese;
    if (wanted == "en" || wanted.startsWith("en-") || wanted.startsWith("en_")) return Language::kEnglish;
  }
  return Language::kEnglish;
}

Language SystemLanguage() {
  QString messages;
  // A variable set to an empty string counts as unset, so the next one is tried.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (messages.isEmpty()) messages = qEnvironmentVariable(name);
  return LanguageFor(messages, QLocale::system().uiLanguages());
}

bool InstallTranslations(QCoreApplication& app, Language language, const QString& folder) {
  SetTextTranslator(TranslateText);
  // Recorded before the load, so that a failed one leaves Japanese as the answer.
  Shown() = Language::kJapanese;
  if (language == Language::kJapanese) return true;
  auto* translator = new QTranslator(&app);
  if (!translator->load(kTranslationFile, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  Shown() = language;
  return true;
}

Language ShownLanguage() { return Shown(); }
