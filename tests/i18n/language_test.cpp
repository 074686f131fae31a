// Which language the programs choose: the locale's, C and POSIX in Japanese,
// or --lang.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <optional>

#include "toolkit/command_line.h"
#include "toolkit/language.h"

namespace {

// Checks the choice of language first in the functions that make it and then in the finished
// programs. Three tests call LanguageFor, LanguageArgument and ReadArguments directly, mostly with
// tables of inputs and the expected answer. The last one starts both executables through
// FirstLine, which gives them a controlled environment, and recognises the language by how their
// first line of output begins. It needs the programs to be built in the folders compiled into the
// test.
TEST(Language, FollowsTheLocaleAndCIsJapanese) {
  using L = Language;
  // A `messages` locale of C or POSIX, or an empty one, decides for Japanese before `ui` counts.
  // Otherwise the first entry of `ui` that is Japanese or English wins, whatever its region:
  // de-DE, en-GB, ja gives English.
  const struct {
    const char* messages;
    QStringList ui;
    Language want;
  } cases[] = {
      {"ja_JP.UTF-8", {"ja-JP", "ja"}, L::kJapanese},
      {"en_US.UTF-8", {"en-US", "en"}, L::kEnglish},
      {"en_GB.UTF-8", {"en"}, L::kEnglish},
      {"C", {"C"}, L::kJapanese},
      {"C.UTF-8", {"en"}, L::kJapanese},  // LANGUAGE is not read for the C locale
      {"POSIX", {}, L::kJapanese},
      {"", {}, L::kJapanese},
      {"de_DE.UTF-8", {"de-DE", "ja"}, L::kJapanese},  // the first language there is
      {"de_DE.UTF-8", {"de-DE", "en-GB", "ja"}, L::kEnglish},
      {"fr_FR.UTF-8", {"fr-FR", "fr"}, L::kEnglish},  // neither: English
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageFor(c.messages, c.ui), c.want) << c.messages << " " << c.ui.join(',').toStdString();
}

TEST(Language, LangOnTheCommandLine) {
  // The value may follow as its own argument or after an equals sign, and one dash does as well as
  // two. An unknown or absent value gives no language at all, not a default one.
  const struct {
    QList<QByteArray> arguments;
    std::optional<Language> want;
  } cases[] = {
      {{"tessimo"}, std::nullopt},
      {{"tessimo", "--lang", "en"}, Language::kEnglish},
      {{"tessimo", "--lang=ja"}, Language::kJapanese},
      {{"tessimo", "a.tsm", "-lang", "en"}, Language::kEnglish},
      {{"tessimo", "--lang", "fr"}, std::nullopt},
      {{"tessimo", "--lang"}, std::nullopt},
      {{"tessimo", "--", "--lang", "en"}, std::nullopt},  // a file named --lang
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageArgument(c.arguments), c.want) << c.arguments.join(' ').toStdString();
}

TEST(Language, LangIsOfferedInTheHelpAndABadValueRefused) {
  using Kind = CommandLineAnswer::Kind;
  const CommandLine line{"tessimo", "説明", "開くデザインファイル"};
  const CommandLineAnswer help = ReadArguments({"tessimo", "--help"}, line);
  EXPECT_TRUE(help.text.contains("--lang <ja|en>")) << help.text.toStdString();
  EXPECT_TRUE(help.text.contains("表示の言語: ja（日本語）または en（英語）。")) << help.text.toStdString();
  const CommandLineAnswer bad = ReadArguments({"tessimo", "--lang", "fr"}, line);
  EXPECT_EQ(bad.kind, Kind::kUsageError);
  // The reason comes first and the usage starts on the next line.
  EXPECT_TRUE(bad.text.startsWith("--lang には ja か en を指定してください。\n使い方: ")) << bad.text.toStdString();
  EXPECT_EQ(ReadArguments({"tessimo", "--lang", "en", "a.tsm"}, line).kind, Kind::kRun);
}

// The program's first line on standard output for `arguments` (standard
// error when it fails), started with these locale variables (nullptr: unset).
QString FirstLine(const QString& program, const QStringList& arguments, const char* lc_all, const char* lang,
                  const char* language) {
  // The child starts from the test's own environment without its locale and display settings, so
  // only the variables passed in decide the language. With no display to reach, a start without
  // --help ends with an error and does not stay open with a window.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(name);
  if (lc_all) env.insert("LC_ALL", lc_all);
  if (lang) env.insert("LANG", lang);
  if (language) env.insert("LANGUAGE", language);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  // No expected text begins with this answer, so a program that hangs for 30 seconds fails its
  // case.
  if (!p.waitForFinished(30000)) return "(no end)";
  // Help is written to standard output with exit code 0, while a failed start is explained on
  // standard error.
  const QByteArray out = p.exitCode() == 0 ? p.readAllStandardOutput() : p.readAllStandardError();
  return QString::fromUtf8(out).section('\n', 0, 0);
}

TEST(Language, TheProgramsFollowTheEnvironmentAndLang) {
  const QString tessimo = QStringLiteral(TESSIMO_DIR "/tessimo");
  const QString tintsmith = QStringLiteral(TINTSMITH_DIR "/tintsmith");
  // The cases also settle precedence: LC_ALL=C beats an English LANG, LANGUAGE=ja beats
  // LANG=en_US.UTF-8, and --lang beats them in both directions. The two without --help show that
  // the error about the display follows the same choice.
  const struct {
    QStringList arguments;
    const char* lc_all;
    const char* lang;
    const char* language;
    const char* starts;
  } cases[] = {
      {{"--help"}, nullptr, "en_US.UTF-8", "en", "Usage: "},
      {{"--help"}, nullptr, "ja_JP.UTF-8", nullptr, "使い方: "},
      {{"--help"}, "C", "en_US.UTF-8", "en", "使い方: "},
      {{"--help"}, "C.UTF-8", nullptr, nullptr, "使い方: "},
      {{"--help"}, nullptr, "en_US.UTF-8", "ja", "使い方: "},
      {{"--lang", "en", "--help"}, nullptr, "ja_JP.UTF-8", nullptr, "Usage: "},
      {{"--lang", "ja", "--help"}, nullptr, "en_US.UTF-8", "en", "使い方: "},
      {{}, nullptr, "en_US.UTF-8", "en", "%1: cannot start, as no display can be reached"},
      {{"--lang=ja"}, nullptr, "en_US.UTF-8", "en", "%1: 表示する画面に接続できないため起動できません"},
  };
  for (const QString& program : {tessimo, tintsmith})
    for (const auto& c : cases) {
      const QString line = FirstLine(program, c.arguments, c.lc_all, c.lang, c.language);
      // The %1 becomes the program's file name, so one table serves both programs. Texts without a
      // %1 come out of arg() unchanged.
      const QString starts = QString::fromUtf8(c.starts).arg(QFileInfo(program).fileName());
      EXPECT_TRUE(line.startsWith(starts)) << program.toStdString() << " " << c.arguments.join(' ').toStdString()
                                           << " LANG=" << (c.lang ? c.lang : "-") << ": " << line.toStdString();
    }
}

}  // namespace
