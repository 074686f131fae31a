// The English interface: no Japanese character in either program's windows,
// menus, dialogs and message boxes, nor in the reasons and the command line.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "common/input_file.h"
#include "common/palette_file.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/model/design_file.h"
#include "editor/model/palette_set.h"
#include "editor/window/editor_window.h"
#include "editor/window/picture_dialogs.h"
#include "editor/window/tiled_view.h"
#include "palettemaker/palette_import.h"
#include "palettemaker/palette_window.h"
#include "tests/i18n/shown_texts.h"
#include "tests/support/command_rows.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/test_support.h"
#include "toolkit/application.h"
#include "toolkit/command_line.h"
#include "toolkit/error_texts.h"
#include "toolkit/left_copy_offer.h"
#include "toolkit/message_box.h"

namespace {

// Gathers what the programs say in English and fails when a text holds a Japanese character. Two
// tests build the windows, provoke their warnings with faulty files written to a temporary folder,
// and collect the texts of windows, dialogs and boxes; the third calls the functions that word
// reasons and command-line answers. RunEntry triggers a menu entry and BoxTexts waits for a box,
// reads it and closes it. Each test ends by asking for a minimum number of texts and for known
// English ones, so a list that was hardly filled cannot pass.
void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

Palette Grey() {
  Palette p{};
  // The channels of an entry are equal and grow by 16 with its index, so entry 3 is 48, 48, 48 and
  // no two entries are alike.
  for (int i = 0; i < kPaletteSize; ++i) At(p, i) = MakeColorValue(i * 16, i * 16, i * 16);
  return p;
}

// The texts of the message box named `name` once it shows (failing the test
// when none does within a few seconds); the box is closed.
QStringList BoxTexts(const QString& name) {
  QWidget* box = nullptr;
  // qWaitFor runs the event loop between its checks, so a box that is opened by a later event
  // still gets its chance to appear.
  const bool shown = QTest::qWaitFor([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) box = w;
    return box != nullptr;
  });
  if (!shown) {
    ADD_FAILURE() << "no " << name.toStdString() << " box";
    return {};
  }
  // The texts are read before the box closes, as it may not outlive that. Closing matters too: a
  // box left visible would be found again by the next call with the same name.
  QStringList texts = ShownTexts(*box);
  box->close();
  return texts;
}

// Runs the menu entry of `id` as the user does, by its shown text.
void RunEntry(QWidget& window, CommandId id) {
  // The entry is looked up by its translated name, the same text the menu shows, so the search
  // works in whichever language is installed.
  const QString text = QCoreApplication::translate("Command", CommandOf(id).name);
  for (QMenu* menu : window.findChildren<QMenu*>())
    for (QAction* a : menu->actions())
      if (a->text() == text) return a->trigger();
  ADD_FAILURE() << "no menu entry " << text.toStdString();
}

class EnglishTexts : public ::testing::Test {
 protected:
  // The member `english` is constructed before SetUp runs. If its translations were not installed,
  // this fatal failure keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(english.installed()); }
  ShownLanguageScope english{Language::kEnglish};
  QTemporaryDir folder;
  ScriptedFileDialog dialog;
  std::ostringstream problems;
};

TEST_F(EnglishTexts, TessimoWindowMenusDialogsAndBoxesHoldNoJapanese) {
  for (int n = 0; n < 2; ++n)
    WriteFile(QDir(folder.path()).filePath(QString::fromStdString(PaletteFileName(n))), PaletteFileText(Grey()));
  WriteFile(QDir(folder.path()).filePath("palette02.txt"), "1\n2\nx\n");  // a warning at start-up
  EditorWindow window(dialog, folder.path(), problems);
  window.StartUp();
  // This warning must be read and closed first, since the later ones carry the same object name.
  QStringList texts = BoxTexts("warning");
  texts << ShownTexts(window);

  RunEntry(window, CommandId::kTiledView);
  texts << ShownTexts(*Child<TiledView>(window, "frmTiles"));
  RunEntry(window, CommandId::kRegionTool);  // the position label names the tool
  texts << ShownTexts(window);

  // A square, a wide and a tall picture, each with and without the last argument, reach the
  // wordings that depend on them. The dialogs are never shown; ShownTexts reads hidden widgets as
  // well.
  for (const QSize size : {QSize(8, 8), QSize(64, 16), QSize(16, 64)}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    texts << ShownTexts(ImportDialog(&window, picture, Grey()))
          << ShownTexts(ImportDialog(&window, picture, Grey(), true));
  }
  texts << ShownTexts(PngScaleDialog(&window));

  const QString bad = QDir(folder.path()).filePath("bad.tsm");
  WriteFile(bad, "1,2,x\n");
  window.LoadDesignFile(bad);
  texts << BoxTexts("warning");
  // With an empty clipboard the paste has nothing to take and must warn, whatever the desktop's
  // clipboard held before.
  QGuiApplication::clipboard()->clear();
  RunEntry(window, CommandId::kPaste);
  texts << BoxTexts("warning");

  // The question before unsaved work is lost, answered with cancel.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // These steps make an unsaved change: no selection, another colour, the pen, then one click on
  // the canvas. Without a change, closing would ask nothing and the assertion on `question` would
  // fail.
  RunEntry(window, CommandId::kDropSelection);
  RunEntry(window, CommandId::kNextColor);
  const QString pen = QCoreApplication::translate("Tool", kToolButtons[0].name);
  for (QAction* a : Child<QMenu>(window, "mnuTools")->actions())
    if (a->text() == pen) a->trigger();
  QWidget* canvas = Child<QWidget>(window, "picMain");
  QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(20, 20));
  QStringList question;
  // The question holds up close() until it is answered, so the timer must be running beforehand.
  // It repeats because the box may not be visible at the first tick, and stops before the click so
  // that the box is read once.
  auto* timer = new QTimer(&window);
  QObject::connect(timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "saveQuestion" && w->isVisible()) {
        question = ShownTexts(*w);
        timer->stop();
        w->findChild<QAbstractButton*>("cancel")->click();
      }
  });
  timer->start(5);
  window.close();
  ASSERT_FALSE(question.isEmpty());
  texts << question;

  EXPECT_GT(texts.size(), 200);
  EXPECT_EQ(JapaneseAmong(texts), "");
  EXPECT_TRUE(texts.contains("Tessimo BMP Designer[*]")) << texts.join('\n').toStdString();
}

TEST_F(EnglishTexts, TintsmithWindowMenusAndBoxesHoldNoJapanese) {
  PaletteWindow window(dialog, folder.path(), folder.path(), folder.path());
  QStringList texts = ShownTexts(window);
  // An import of more than 16 colours says what was left out; a bad one why it failed.
  std::string gpl = "GIMP Palette\n";
  // Twenty colours, from 0 0 0 to 19 0 0, are four more than a palette holds.
  for (int i = 0; i < 20; ++i) gpl += std::to_string(i) + " 0 0\n";
  const QString many = QDir(folder.path()).filePath("many.gpl");
  WriteFile(many, gpl);
  window.OpenPaletteFile(many);
  texts << BoxTexts("warning") << window.windowTitle();
  const QString bad = QDir(folder.path()).filePath("bad.gpl");
  WriteFile(bad, "GIMP Palette\n1 2\n");
  window.OpenPaletteFile(bad);
  texts << BoxTexts("warning");
  EXPECT_GT(texts.size(), 40);
  EXPECT_EQ(JapaneseAmong(texts), "");
  EXPECT_TRUE(texts.contains("&Open")) << texts.join('\n').toStdString();
}

TEST_F(EnglishTexts, ReasonsAndTheCommandLineHoldNoJapanese) {
  QStringList texts;
  for (int e :
       {EPERM, EACCES, ENOSPC, EDQUOT, EROFS, EISDIR, ENOENT, ENOTDIR, EFBIG, ENAMETOOLONG, EEXIST, ELOOP, EBUSY, EIO})
    texts << SystemErrorText(e);
  texts << SpecialFileText() << PictureReadErrorText(9) << PictureTooLargeText(20000, 10000, 100'000'000);
  // The loop runs over the enumerators by number up to the one named here; one added behind it
  // would not be covered. The same holds for the file actions below.
  for (int f = 0; f <= static_cast<int>(PictureFailure::kEmptyFile); ++f)
    texts << PictureFailureText(static_cast<PictureFailure>(f));
  for (int a = 0; a <= static_cast<int>(FileAction::kExportPng); ++a)
    texts << FileWarningText(static_cast<FileAction>(a), "/a/b", "why");
  texts << FileNameFaultText() << NoDisplayText("tessimo") << LeftCopyKeepName("/a/b.tsm");

  // The Qt-free readers' reasons, through the programs' translators.
  auto reason = [&](const std::string& s) { return QString::fromStdString(s); };
  // The inputs differ in their flaw, such as a missing value, a letter, a lone carriage return or
  // a number of 33 digits.
  for (const char* design : {"", "1,2", "1,,2", "1,x", "1,16", "1\r2", "123456789012345678901234567890123"}) {
    std::istringstream in(design);
    texts << reason(ReadDesign(in).error);
  }
  for (const char* palette : {"", "1 2", "x", "99999999999999999999", "-1"}) {
    std::istringstream in(palette);
    Palette entries{};
    texts << reason(ReadStartupPalette(in, entries));
  }
  // The flaws include a header without colours, a line of two numbers, another version number, and
  // a count of 3 followed by a single colour.
  const std::pair<const char*, const char*> imports[] = {
      {"GIMP Palette\n", "a.gpl"},      {"GIMP Palette\n1 2\n", "a.gpl"},        {"JASC-PAL\n0101\n", "a.pal"},
      {"JASC-PAL\n0100\nx\n", "a.pal"}, {"JASC-PAL\n0100\n3\n1 2 3\n", "a.pal"}, {"aabbcc\nzz\n", "a.hex"},
  };
  for (const auto& [bytes, name] : imports) {
    std::istringstream in(bytes);
    texts << reason(ImportPalette(in, name).error);
  }
  InputFile none;
  texts << reason(OpenInputFile(QDir(folder.path()).filePath("none").toStdString(), none));

  // Both descriptions are Japanese source texts. If the help showed either of them untranslated,
  // the check for Japanese below would fail.
  const CommandLine line{"tessimo", "テッシモ: 16 色のパレットで 32 × 32 マスのドット絵を描きます。",
                         "開くデザインファイル (.tsm)"};
  for (const QList<QByteArray>& arguments : {QList<QByteArray>{"tessimo", "--help"},
                                             {"tessimo", "--bogus"},
                                             {"tessimo", "a", "b"},
                                             {"tessimo", "--lang", "fr"}})
    texts << ReadArguments(arguments, line, Language::kEnglish).text;
  // Empty strings go before the count, so inputs that gave no reason do not help to reach the
  // minimum.
  texts.removeAll(QString());
  EXPECT_GT(texts.size(), 50);
  EXPECT_EQ(JapaneseAmong(texts), "");
  EXPECT_TRUE(texts.contains("Line 1, value 2 is not an integer")) << texts.join('\n').toStdString();
  EXPECT_TRUE(texts.contains("The picture is too large (20000 × 10000 pixels; at most 100,000,000 pixels)."));
}

}  // namespace
