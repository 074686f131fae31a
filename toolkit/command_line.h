#pragma once
// The programs' command line: --help, --version and one optional file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "toolkit/language.h"

struct CommandLine {
  QString name;             // the program's name, also its application name
  const char* description;  // one line for --help, marked with QT_TRANSLATE_NOOP("CommandLine", ...)
  const char* file_help;    // what the file argument is, marked likewise
};

// The file named on the command line.
struct FileArgument {
  QString path;     // absolute; empty when `name_fault` is set
  QString shown;    // the name as given, bytes that are not UTF-8 escaped as \xHH
  bool name_fault;  // the name's bytes are no file name Qt can open
};

// What a command line asks for.
struct CommandLineAnswer {
  enum class Kind { kRun, kHelp, kVersion, kUsageError } kind = Kind::kRun;
  QString text;                      // the help, the version line, or the reason and the usage
  std::optional<FileArgument> file;  // for kRun: the file named, if any
};

// What a start-up takes from the command line.
struct StartArguments {
  std::optional<FileArgument> file;  // the file named, if any
  Language language;                 // --lang, or the user's locale's
  QString no_display;                // NoDisplayText(name) in that language
};

// The language `--lang ja|en` (or --lang=...) asks for; nullopt without one
// or with another value (which ReadArguments refuses).
std::optional<Language> LanguageArgument(const QList<QByteArray>& arguments);

// Reads `arguments` (argv's bytes, the program's name first) as the programs
// do; needs the application object, with the translations of `language`
// installed for that one. Qt's own options (-platform, -style, ...) are let
// through for the application to take.
CommandLineAnswer ReadArguments(const QList<QByteArray>& arguments, const CommandLine& line,
                                Language language = Language::kJapanese);

// Reads the whole command line before the application object exists, so that
// no display is needed for any answer: --help and --version print their text
// on standard output and end the program with 0; a wrong option or more than
// one file prints the reason and the usage on standard error and ends it with
// 2. Every text is in the language of --lang or else of the user's locale.
// Before a start, runs `first` with that language's texts installed (the
// start-up's first checks, whose messages come before the application).
StartArguments ReadCommandLine(int argc, char** argv, const CommandLine& line,
                               const std::function<void()>& first = {});

// The reason a file named by bytes that are not UTF-8 is not opened.
QString FileNameFaultText();
