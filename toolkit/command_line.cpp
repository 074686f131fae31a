#include "toolkit/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTranslator>
#include <cstring>

namespace {

// Japanese for the texts Qt's parser writes itself.
class ParserTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    static const QHash<QString, QString> texts = {
        {"Displays help on commandline options.", "この使い方を表示して終わります。"},
        {"Displays help including Qt specific options.", "Qt のオプションも含めた使い方を表示して終わります。"},
        {"Displays version information.", "版を表示して終わります。"},
        {"Usage: %1", "使い方: %1"},
        {"Options:", "オプション:"},
        {"Arguments:", "引数:"},
        {"[options]", "[オプション]"},
        {"Unknown option '%1'.", "「%1」というオプションはありません。"},
        {"Unknown options: %1.", "これらのオプションはありません: %1"},
        {"Missing value after '%1'.", "「%1」の後に値がありません。"},
        {"Unexpected value after '%1'.", "「%1」は値をとりません。"},
    };
    if (qstrcmp(context, "QCommandLineParser") != 0) return {};
    return texts.value(QString::fromUtf8(source));
  }
};

// Runs the parser over the application's arguments; help, version and errors end the program.
QStringList Process(const QCoreApplication& app, const CommandLine& line) {
  QCoreApplication::setApplicationName(line.name);
  QCoreApplication::setApplicationVersion(QStringLiteral(TESSIMO_VERSION));
  ParserTexts texts;
  QCoreApplication::installTranslator(&texts);
  QCommandLineParser parser;
  parser.setApplicationDescription(line.description);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("ファイル", line.file_help, "[ファイル]");
  parser.process(app);
  QCoreApplication::removeTranslator(&texts);
  return parser.positionalArguments();
}

}  // namespace

void AnswerHelpAndVersion(int& argc, char** argv, const CommandLine& line) {
  for (int i = 1; i < argc; ++i)
    for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
      if (std::strcmp(argv[i], option) == 0) {
        const QCoreApplication app(argc, argv);
        Process(app, line);  // prints and ends the program
      }
}

std::optional<QString> FileArgument(const QCoreApplication& app, const CommandLine& line) {
  const QStringList files = Process(app, line);
  if (files.isEmpty()) return std::nullopt;
  return QFileInfo(files.front()).absoluteFilePath();
}
