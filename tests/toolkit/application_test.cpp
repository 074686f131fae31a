// Qt's own texts in Japanese, the set-up both programs share, the one style
// of the file warnings, the command line and the user's folders.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <sstream>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <set>

#include "tests/support/png_writer.h"
#include "tests/support/test_support.h"
#include "toolkit/application.h"
#include "toolkit/command_line.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"
#include "toolkit/pictures.h"
#include "toolkit/user_folders.h"

namespace {

// What Qt's save dialog shows: its accept and cancel buttons, and the
// question with its buttons when the chosen file exists.
struct DialogTexts {
  QStringList buttons;
  QString question;
  QStringList answers;
};

DialogTexts SaveDialogTexts() {
  QTemporaryDir dir;
  EXPECT_TRUE(WriteAll(dir.filePath("old.txt"), "old"));
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(dir.path());
  dialog.show();
  DialogTexts texts;
  auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
  EXPECT_NE(box, nullptr);
  if (box)
    for (QAbstractButton* b : box->buttons()) texts.buttons << b->text();
  dialog.selectFile(dir.filePath("old.txt"));
  // The question is modal inside accept: read it, then answer no.
  QTimer::singleShot(0, [&texts] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!question) return;
    texts.question = question->text();
    for (QAbstractButton* b : question->buttons()) texts.answers << b->text();
    question->reject();
  });
  QMetaObject::invokeMethod(&dialog, "accept");
  return texts;
}

void RemoveTranslators() {
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
    QApplication::removeTranslator(t);
    delete t;
  }
}

TEST(QtTexts, JapaneseAfterTheProgramsSetUp) {
  PrepareApplication(*qApp);
  const DialogTexts texts = SaveDialogTexts();
  RemoveTranslators();
  EXPECT_EQ(texts.buttons, (QStringList{"保存(&S)", "キャンセル"}));
  EXPECT_EQ(texts.question, "old.txt は既に存在します。\n置き換えますか?");
  EXPECT_EQ(texts.answers, (QStringList{"はい(&Y)", "いいえ(&N)"}));
}

QStringList messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

TEST(QtTexts, EnglishAndNoMessageWithoutTheTranslation) {
  QTemporaryDir empty;
  messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Collect);
  const bool installed = InstallQtTranslation(*qApp, empty.filePath("missing"));
  qInstallMessageHandler(previous);
  EXPECT_FALSE(installed);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
  const DialogTexts texts = SaveDialogTexts();
  EXPECT_EQ(texts.buttons, (QStringList{"&Save", "Cancel"}));
  EXPECT_EQ(texts.question, "old.txt already exists.\nDo you want to replace it?");
}

TEST(ProgramSetUp, AWriteOverTheSizeLimitFailsInPlaceOfKillingTheProgram) {
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &before), 0);
  PrepareApplication(*qApp);
  RemoveTranslators();
  struct sigaction after {};
  ASSERT_EQ(sigaction(SIGXFSZ, &before, &after), 0);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST(ProgramSetUp, SetsTheDecodersAllocationLimitForDeepPictures) {
  QTemporaryDir dir;
  const QString path = dir.filePath("deep.png");
  // Interlaced, so Qt's reader decodes it, at 8 bytes a pixel: 8 MB.
  QImage deep(1000, 1000, QImage::Format_RGBA64);
  deep.fill(Qt::blue);
  ASSERT_TRUE(WriteAll(path, InterlacedPng(deep, 16)));
  const int before = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(4);
  EXPECT_TRUE(ReadPicture(path, 0).image.isNull());
  PrepareApplication(*qApp);
  RemoveTranslators();
  const PictureRead read = ReadPicture(path, 0);
  QImageReader::setAllocationLimit(before);
  EXPECT_FALSE(read.image.isNull()) << read.error.toStdString();
}

TEST(FileWarnings, WhatFailedThenTheFileThenWhy) {
  EXPECT_EQ(FileWarningText(FileAction::kSavePalette, "/a/p.txt", SystemErrorText(ENOSPC)),
            "パレットファイルを保存できませんでした。\n/a/p.txt\nディスクの空き容量が足りません。");
  EXPECT_EQ(FileWarningText(FileAction::kLoadDesign, "/a/d.tsm", QString()),
            "デザインファイルを読み込めませんでした。\n/a/d.tsm");
  std::set<QString> firsts;
  for (FileAction a : {FileAction::kLoadDesign, FileAction::kSaveDesign, FileAction::kExportBmp,
                       FileAction::kOpenPalette, FileAction::kSavePalette})
    firsts.insert(FileWarningText(a, "p", "r").section('\n', 0, 0));
  EXPECT_EQ(firsts.size(), 5u);
}

TEST(FileWarnings, SystemReasonsInJapaneseOrTheSystemsOwnText) {
  std::set<QString> reasons;
  for (int e : {EACCES, ENOSPC, EROFS, EISDIR, ENOENT, ENOTDIR, EFBIG, ENAMETOOLONG, EEXIST, EIO}) {
    const QString text = SystemErrorText(e);
    EXPECT_TRUE(text.endsWith("。")) << e << " " << text.toStdString();
    EXPECT_NE(text, QString::fromLocal8Bit(std::strerror(e))) << e;
    reasons.insert(text);
  }
  EXPECT_EQ(reasons.size(), 10u);
  EXPECT_EQ(SystemErrorText(EXDEV), QString::fromLocal8Bit(std::strerror(EXDEV)));
  EXPECT_FALSE(reasons.count(SpecialFileText()));
}

TEST(CommandLine, OneFileQtsOptionsHelpAndVersionOrTheUsage) {
  using Kind = CommandLineAnswer::Kind;
  const CommandLine line{"tessimo", "説明", "開くデザインファイル"};
  const QString here = QDir::currentPath();
  struct Case {
    QList<QByteArray> arguments;  // after the program's name
    Kind kind;
    QString text;   // what the text starts with (kUsageError: the reason line)
    QString path;   // the file's absolute path, or empty
    QString shown;  // the file's name as shown
    bool fault;
  };
  const Case cases[] = {
      {{}, Kind::kRun, "", "", "", false},
      {{"a.tsm"}, Kind::kRun, "", here + "/a.tsm", "a.tsm", false},
      {{"/x/あ.tsm"}, Kind::kRun, "", "/x/あ.tsm", "/x/あ.tsm", false},
      {{"--", "-b.tsm"}, Kind::kRun, "", here + "/-b.tsm", "-b.tsm", false},
      {{"-platform", "offscreen", "-style=fusion", "-reverse", "a.tsm"},
       Kind::kRun,
       "",
       here + "/a.tsm",
       "a.tsm",
       false},
      {{"\xff\xfe.tsm"}, Kind::kRun, "", "", "\\xff\\xfe.tsm", true},
      {{"\xe3\x81\x82\xe3\x81.tsm"}, Kind::kRun, "", "", "あ\\xe3\\x81.tsm", true},
      {{"--help"}, Kind::kHelp, "使い方: ", "", "", false},
      {{"-h", "a.tsm"}, Kind::kHelp, "使い方: ", "", "", false},
      {{"--version"}, Kind::kVersion, "tessimo " TESSIMO_VERSION "\n", "", "", false},
      {{"--bogus"}, Kind::kUsageError, "「bogus」というオプションはありません。", "", "", false},
      {{"-x", "a.tsm"}, Kind::kUsageError, "「x」というオプションはありません。", "", "", false},
      {{"-platform"}, Kind::kUsageError, "「-platform」の後に値がありません。", "", "", false},
      {{"a.tsm", "b.tsm"}, Kind::kUsageError, "開けるファイルは一つだけです。", "", "", false},
  };
  for (const Case& c : cases) {
    QList<QByteArray> arguments{"tessimo"};
    arguments += c.arguments;
    const QString trace = QString::fromUtf8(c.arguments.isEmpty() ? QByteArray("(none)") : c.arguments.join(' '));
    SCOPED_TRACE(trace.toStdString());
    const CommandLineAnswer answer = ReadArguments(arguments, line);
    EXPECT_EQ(answer.kind, c.kind);
    if (c.kind == Kind::kRun || c.kind == Kind::kVersion) {
      EXPECT_EQ(answer.text, c.text);
    } else {
      EXPECT_TRUE(answer.text.startsWith(c.text)) << answer.text.toStdString();
    }
    // The usage follows the reason; Qt's own options are not offered in it.
    const QString usage = c.kind == Kind::kUsageError ? answer.text.section('\n', 1) : answer.text;
    if (c.kind == Kind::kHelp || c.kind == Kind::kUsageError) {
      EXPECT_TRUE(usage.startsWith("使い方: ") && usage.contains("[ファイル]") && !usage.contains("platform"))
          << answer.text.toStdString();
    }
    EXPECT_EQ(answer.file.has_value(), !c.shown.isEmpty());
    if (answer.file) {
      EXPECT_EQ(answer.file->path, c.path);
      EXPECT_EQ(answer.file->shown, c.shown);
      EXPECT_EQ(answer.file->name_fault, c.fault);
    }
  }
}

// Sets the three XDG variables for the scope and puts them back after.
struct XdgVariables {
  explicit XdgVariables(const QByteArray& data, const QByteArray& config, const QByteArray& state) {
    for (int i = 0; i < 3; ++i) {
      before[i] = qgetenv(kNames[i]);
      set[i] = qEnvironmentVariableIsSet(kNames[i]);
      qputenv(kNames[i], i == 0 ? data : i == 1 ? config : state);
    }
  }
  ~XdgVariables() {
    for (int i = 0; i < 3; ++i) {
      if (set[i])
        qputenv(kNames[i], before[i]);
      else
        qunsetenv(kNames[i]);
    }
  }
  static constexpr const char* kNames[3] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};
  QByteArray before[3];
  bool set[3] = {};
};

TEST(UserFolders, FromTheXdgVariablesUnlessRelative) {
  const QString home = QDir::homePath();
  struct Case {
    QByteArray value;
    QString data, state, config;  // the palette, state and configuration folders
    bool kept;                    // whether the variable stays after IgnoreRelativeUserFolders
  };
  const QString share = home + "/.local/share/tessimo", state = home + "/.local/state/tessimo",
                config = home + "/.config/tessimo";
  const Case cases[] = {
      {"/abs/data", "/abs/data/tessimo", "/abs/data/tessimo", "/abs/data/tessimo", true},
      {"relative/data", share, state, config, false},
      {"./here", share, state, config, false},
      {"~/data", share, state, config, false},
      {"", share, state, config, false},
      {"/\xe6\x97\xa5\xe6\x9c\xac", "/日本/tessimo", "/日本/tessimo", "/日本/tessimo", true},
      // Bytes that are no UTF-8: no folder of other bytes is made from them.
      {"/cfg\xef", share, state, config, false},
      {"/a\xff\xfe/b", share, state, config, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    const XdgVariables variables(c.value, c.value, c.value);
    EXPECT_EQ(UserPaletteFolder(), c.data);
    EXPECT_EQ(UserStateFolder(), c.state);
    EXPECT_EQ(UserConfigFolder(), c.config);
    std::ostringstream told;
    IgnoreRelativeUserFolders(told);
    for (const char* name : XdgVariables::kNames) EXPECT_EQ(qEnvironmentVariableIsSet(name), c.kept) << name;
    EXPECT_EQ(UserPaletteFolder(), c.data);
    // A relative path is ignored as the rules say; bytes that are no file name each with one line.
    std::string lines;
    if (c.value.startsWith('/') && !c.kept)
      for (const char* name : XdgVariables::kNames)
        lines += std::string(name) + ": ファイル名として読めないバイトを含むため、使いません\n";
    EXPECT_EQ(told.str(), lines);
  }
}

}  // namespace
