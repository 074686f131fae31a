// No user-visible literal escapes translation: every Japanese string literal
// of the programs' code is marked for lupdate (translate, Tr or
// QT_TRANSLATE_NOOP with its context) and has its English in the .ts file.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <utility>

#include "tests/i18n/shown_texts.h"

namespace {

// `code` with its comments blanked out (line ends kept), literals untouched.
QString WithoutComments(const QString& code) {
  QString out = code;
  enum { kCode, kString, kChar, kLine, kBlock } state = kCode;
  for (qsizetype i = 0; i < out.size(); ++i) {
    const QChar c = out[i];
    const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
    switch (state) {
      case kCode:
        if (c == '"')
          state = kString;
        else if (c == '\'')
          state = kChar;
        else if (c == '/' && next == '/')
          state = kLine, out[i] = ' ';
        else if (c == '/' && next == '*')
          state = kBlock, out[i] = ' ';
        break;
      case kString:
      case kChar:
        if (c == '\\')
          ++i;
        else if (c == (state == kString ? '"' : '\''))
          state = kCode;
        break;
      case kLine:
        if (c == '\n')
          state = kCode;
        else
          out[i] = ' ';
        break;
      case kBlock:
        if (c == '*' && next == '/')
          state = kCode, out[i] = out[i + 1] = ' ', ++i;
        else if (c != '\n')
          out[i] = ' ';
        break;
    }
  }
  return out;
}

QString Unescaped(const QString& body) {
  QString text;
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      text += body[i];
      continue;
    }
    const QChar e = body[++i];
    text += e == 'n' ? QChar('\n') : e == 't' ? QChar('\t') : e;
  }
  return text;
}

struct Literal {
  QString file;
  int line;
  QString context;  // empty when the literal is not marked
  QString text;
};

// The Japanese literals of `file` (runs of adjacent literals joined), each
// with the context of the call that marks it.
std::vector<Literal> JapaneseLiterals(const QString& file, const QString& name) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString code = WithoutComments(QString::fromUtf8(f.readAll()));
  static const QRegularExpression run(R"RE("(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*)RE");
  static const QRegularExpression piece(R"RE("((?:[^"\\\n]|\\.)*)")RE");
  static const QRegularExpression marked(R"RE((?:\btranslate|\bTr|\bQT_TRANSLATE_NOOP)\s*\(\s*"([^"]*)"\s*,\s*$)RE");
  // Qt's parser's own English beside its Japanese, {"English", "日本語"}: a translation itself.
  static const QRegularExpression parser_pair(R"RE(\{\s*"[^"]*"\s*,\s*$)RE");
  // A text looked for in another, never shown itself.
  static const QRegularExpression looked_for(R"RE(\b(?:endsWith|startsWith|contains|indexOf)\s*\(\s*$)RE");
  std::vector<Literal> found;
  for (auto it = run.globalMatch(code); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString text;
    for (auto p = piece.globalMatch(m.captured()); p.hasNext();) text += Unescaped(p.next().captured(1));
    if (!HasJapanese(text)) continue;
    const QString before = code.left(m.capturedStart()).right(200);
    const int line = static_cast<int>(code.left(m.capturedStart()).count('\n')) + 1;
    if (name == "toolkit/command_line.cpp" && parser_pair.match(before).hasMatch()) continue;
    if (looked_for.match(before).hasMatch()) continue;
    const QRegularExpressionMatch call = marked.match(before);
    found.push_back({name, line, call.hasMatch() ? call.captured(1) : QString(), text});
  }
  return found;
}

TEST(SourceTexts, EveryJapaneseLiteralIsMarkedAndTranslated) {
  std::map<std::pair<QString, QString>, TsMessage> translations;
  for (const TsMessage& m : ReadTsFile(kTsFile)) translations[{m.context, m.source}] = m;
  ASSERT_GT(translations.size(), 200u);
  int literals = 0;
  QStringList faults;
  const QDir root(QStringLiteral(TESSIMO_SOURCE_DIR));
  for (const char* folder : {"common", "toolkit", "editor", "palettemaker"}) {
    QDirIterator files(root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString file = files.next();
      // The file managers' thumbnailer, no program of the user's: its lines go to their logs.
      if (root.relativeFilePath(file).startsWith("editor/thumbnailer/")) continue;
      for (const Literal& l : JapaneseLiterals(file, root.relativeFilePath(file))) {
        ++literals;
        const QString where = QString("%1:%2: \"%3\"").arg(l.file).arg(l.line).arg(l.text);
        if (l.context.isEmpty()) {
          faults << where + " is not marked for translation";
          continue;
        }
        const auto t = translations.find({l.context, l.text});
        if (t == translations.end())
          faults << where + " is not in the .ts file (context " + l.context + "): run update_translations";
        else if (t->second.translation.isEmpty() || !t->second.type.isEmpty() || HasJapanese(t->second.translation))
          faults << where + " has no finished English translation";
      }
    }
  }
  EXPECT_GT(literals, 200);
  if (!faults.isEmpty()) ADD_FAILURE() << faults.join('\n').toStdString();
}

TEST(SourceTexts, EveryMessageOfTheTsFileIsFinishedInEnglish) {
  QStringList faults;
  for (const TsMessage& m : ReadTsFile(kTsFile))
    if (m.translation.isEmpty() || !m.type.isEmpty() || HasJapanese(m.translation))
      faults << m.context + ": " + m.source + " -> " + m.translation + " (" + m.type + ")";
  if (!faults.isEmpty()) ADD_FAILURE() << faults.join('\n').toStdString();
}

}  // namespace
