#pragma once
// The programs' command line: --help, --version and one optional file.

#include <QString>
#include <optional>

class QCoreApplication;

struct CommandLine {
  QString name;         // the program's name, also its application name
  QString description;  // one line for --help
  QString file_help;    // what the file argument is
};

// Before the application object exists, so that no display is needed:
// --help and --version print their text and end the program.
void AnswerHelpAndVersion(int& argc, char** argv, const CommandLine& line);

// After it (Qt's own options taken out): the absolute path of the file named,
// if any. A wrong option prints its reason and ends the program.
std::optional<QString> FileArgument(const QCoreApplication& app, const CommandLine& line);
