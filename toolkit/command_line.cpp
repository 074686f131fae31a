/*
 * Turns argv into either a start-up with at most one file or a text to print before exiting.
 * ReadCommandLine runs the sequence under a short-lived QCoreApplication: it takes the raw bytes,
 * settles the language, installs the translations, and only then lets ReadArguments parse and word
 * the answer. The bytes are kept beside the decoded text throughout, so that a file name which
 * does not survive decoding is reported instead of opened under another name.
 */
#include "toolkit/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "toolkit/application.h"

namespace {

// Japanese for the texts Qt's parser writes itself.
class ParserTexts : public QTranslator {
 public:
  // With no translation file loaded the base class would answer true; the texts here come from the
  // table in translate.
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
    // A null string, here or for a source the table lacks, makes Qt ask the next translator and at
    // last use the source text itself.
    if (qstrcmp(context, "QCommandLineParser") != 0) return {};
    return texts.value(QString::fromUtf8(source));
  }
};

// The options QApplication takes out of the command line itself: with a
// value, and without.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
    "style",    "stylesheet",         "qmljsdebugger"};
constexpr const char* kQtOptionsWithoutValue[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

QString Text(const char* text) { return QCoreApplication::translate("CommandLine", text); }

void Describe(QCommandLineParser& parser, const CommandLine& line) {
  // -platform and the like are words after one dash, as Qt writes them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(Text(line.description));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(
      QStringLiteral("lang"), Text(QT_TRANSLATE_NOOP("CommandLine", "表示の言語: ja（日本語）または en（英語）。")),
      QStringLiteral("ja|en")));
  // This only words the help: the parser takes any number of files, and ReadArguments refuses a
  // second one.
  parser.addPositionalArgument(Text(QT_TRANSLATE_NOOP("CommandLine", "ファイル")), Text(line.file_help),
                               Text(QT_TRANSLATE_NOOP("CommandLine", "[ファイル]")));
  // Declared with a value, so that the next word belongs to the option: in "-platform offscreen
  // a.png" only a.png counts as a file.
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtOptionsWithoutValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// Qt's parser texts in Japanese while it lives.
struct JapaneseParserTexts {
  // Qt keeps the address of `texts`, so it is installed once the member exists and removed before
  // the member is destroyed.
  JapaneseParserTexts() { QCoreApplication::installTranslator(&texts); }
  ~JapaneseParserTexts() { QCoreApplication::removeTranslator(&texts); }
  JapaneseParserTexts(const JapaneseParserTexts&) = delete;
  JapaneseParserTexts& operator=(const JapaneseParserTexts&) = delete;
  ParserTexts texts;
};

// `raw` with every byte that is not part of a UTF-8 sequence written as \xHH.
QString Escaped(const QByteArray& raw) {
  QString shown;
  for (qsizetype i = 0; i < raw.size();) {
    // The shortest run from i that is one whole UTF-8 character, if any.
    qsizetype length = 0;
    for (qsizetype n = 1; n <= 4 && i + n <= raw.size(); ++n) {
      const QByteArray part = raw.mid(i, n);
      // Bytes that are not valid UTF-8 decode to a replacement character, which encodes back to
      // other bytes. For 61 FF 62, "a" passes at n = 1, FF fails at each length and is escaped,
      // and "b" passes, giving a\xffb.
      if (QString::fromUtf8(part).toUtf8() == part) {
        length = n;
        break;
      }
    }
    if (length == 0) {
      // Without the cast, a byte from 0x80 up would be negative where char is signed.
      shown += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(raw[i]), 2, 16, QChar('0'));
      ++i;
    } else {
      shown += QString::fromUtf8(raw.mid(i, length));
      i += length;
    }
  }
  return shown;
}

}  // namespace

QString FileNameFaultText() {
  return QCoreApplication::translate("CommandLine", "ファイル名に UTF-8 でない文字が含まれているため開けません。");
}

// Works on the raw bytes, since the language is needed before the parser's texts can be worded.
// The first --lang decides, even when its value is missing or unknown; later ones are not looked
// at.
std::optional<Language> LanguageArgument(const QList<QByteArray>& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QByteArray& a = arguments[i];
    // What follows "--" is a file name, even if it reads "--lang".
    if (a == "--") break;
    QByteArray value;
    if (a == "--lang" || a == "-lang")
      value = i + 1 < arguments.size() ? arguments[i + 1] : QByteArray();
    else if (a.startsWith("--lang=") || a.startsWith("-lang="))
      value = a.mid(a.indexOf('=') + 1);
    else
      continue;
    if (value == "ja") return Language::kJapanese;
    if (value == "en") return Language::kEnglish;
    return std::nullopt;
  }
  return std::nullopt;
}

CommandLineAnswer ReadArguments(const QList<QByteArray>& arguments, const CommandLine& line, Language language) {
  using Kind = CommandLineAnswer::Kind;
  QCoreApplication::setApplicationName(line.name);
  QCoreApplication::setApplicationVersion(QStringLiteral(TESSIMO_VERSION));
  // The program's name alone asks for nothing: a run without a file.
  if (arguments.size() <= 1) return {};
  // Qt words some texts while options are added and others in errorText and helpText, so the
  // translator has to stay installed until the function returns.
  std::optional<JapaneseParserTexts> japanese;
  if (language == Language::kJapanese) japanese.emplace();
  // Each byte as one character, so a file's name comes back as its bytes.
  QStringList bytes;
  for (const QByteArray& argument : arguments) bytes << QString::fromLatin1(argument);
  QCommandLineParser parser;
  Describe(parser, line);
  if (!parser.parse(bytes)) {
    QCommandLineParser shown;  // the same reason, worded from the decoded line
    Describe(shown, line);
    QStringList decoded;
    for (const QByteArray& argument : arguments) decoded << QFile::decodeName(argument);
    // The result is not needed: the first parse has settled that this is an error, and this one
    // supplies the wording.
    shown.parse(decoded);
    return {Kind::kUsageError, shown.errorText() + '\n' + shown.helpText(), std::nullopt};
  }
  // parse(), unlike process(), neither prints nor exits, so these options are answered here. Help
  // comes before version, and both before the checks of --lang and the files: "--help --lang=fr"
  // still shows the help.
  if (parser.isSet("help") || parser.isSet("help-all")) return {Kind::kHelp, parser.helpText(), std::nullopt};
  if (parser.isSet("version"))
    return {Kind::kVersion, line.name + ' ' + QStringLiteral(TESSIMO_VERSION) + '\n', std::nullopt};
  // LanguageArgument gives nullopt for a missing --lang too; isSet tells that from a wrong value.
  if (parser.isSet("lang") && !LanguageArgument(arguments))
    return {Kind::kUsageError,
            QCoreApplication::translate("CommandLine", "--lang には ja か en を指定してください。") + '\n' +
                parser.helpText(),
            std::nullopt};
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return {Kind::kUsageError,
            QCoreApplication::translate("CommandLine", "開けるファイルは一つだけです。") + '\n' + parser.helpText(),
            std::nullopt};
  if (files.isEmpty()) return {};
  // Undoes the Latin-1 step above: the bytes C3 A9 were parsed as two characters and become C3 A9
  // again.
  const QByteArray raw = files.front().toLatin1();
  const QString name = QFile::decodeName(raw);
  // A name that does not encode back to the same bytes would point to another file. The kind is
  // still kRun, with an empty path, so the caller has to look at name_fault.
  if (QFile::encodeName(name) != raw) return {Kind::kRun, {}, FileArgument{{}, Escaped(raw), true}};
  return {Kind::kRun, {}, FileArgument{QDir::current().absoluteFilePath(name), name, false}};
}

StartArguments ReadCommandLine(int argc, char** argv, const CommandLine& line, const std::function<void()>& first) {
  CommandLineAnswer answer;
  StartArguments start;
  {
    // A QCoreApplication needs no display; it lives only while the line is read.
    int count = argc;
    // Qt holds a reference to `count`, so it is declared before `app` and outlives it.
    QCoreApplication app(count, argv);
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    // With a wrong --lang value this falls back to the system's language, in which ReadArguments
    // then words the refusal.
    start.language = LanguageArgument(arguments).value_or(SystemLanguage());
    InstallTranslations(app, start.language, QCoreApplication::applicationDirPath());
    answer = ReadArguments(arguments, line, start.language);
    // Worded now, because the translations are no longer at hand once `app` is gone.
    start.no_display = NoDisplayText(line.name);
    // An empty std::function would throw if called, hence the test.
    if (answer.kind == CommandLineAnswer::Kind::kRun && first) first();
  }
  using Kind = CommandLineAnswer::Kind;
  start.file = answer.file;
  if (answer.kind == Kind::kRun) return start;
  const bool error = answer.kind == Kind::kUsageError;
  std::fputs(answer.text.toLocal8Bit().constData(), error ? stderr : stdout);
  // std::exit does not destroy local objects; `app` has already ended with its block.
  std::exit(error ? 2 : 0);
}
