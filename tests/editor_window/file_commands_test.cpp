#include <QFile>
#include <QImage>

#include "editor/model/design_file.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

namespace {

using Files = EditorWindowTest;

TEST_F(Files, SaveThenLoadRestoresPaletteAndCells) {
  Start(3);
  ChooseTool(kToolHeart);
  ChooseColor(4);
  Click(15, 15);
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  const EditorState saved = s();
  const QString path = folder.filePath("heart.tsm");
  dialog.answers = {path};
  QTest::mouseClick(cmdDataSave(), Qt::LeftButton);
  EXPECT_EQ(ReadAll(path).toStdString(), DesignFileText(saved));
  EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kSave);
  EXPECT_EQ(dialog.calls.back().filter, QString("ﾃｯｼﾓﾌｧｲﾙ(*.tsm)|*.tsm|全てのﾌｧｲﾙ(*.*)|*.*"));

  ChooseTool(kToolFillAll);
  Click(0, 0);
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  const DesignCells undo = s().UndoMap;
  dialog.answers = {path};
  QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
  EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kOpen);
  EXPECT_EQ(s().CellMap, saved.CellMap);
  EXPECT_EQ(s().NowPalette, 1);
  EXPECT_EQ(lblPalette()->text(), "2 / 3");
  EXPECT_EQ(picPalette(4)->backColor, TestColor(1, 4));
  EXPECT_TRUE(CanvasShowsDesign());
  EXPECT_EQ(s().UndoMap, undo);  // loading leaves the undo copy, pen and tool alone
  EXPECT_EQ(s().PenColor, 4);
  EXPECT_EQ(s().PenMode, kToolFillAll);
  EXPECT_EQ(WarningText(), "");
}

// The caption names the file Ctrl+S writes; Ctrl+N and an import leave none.
TEST_F(Files, TheCaptionNamesTheFileAndANewDesignHasNone) {
  Start(3);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto key = [&](const char* k) {
    const QKeyCombination c = QKeySequence(k)[0];
    QTest::keyClick(window.get(), c.key(), c.keyboardModifiers());
  };
  EXPECT_EQ(window->windowTitle(), "テッシモBMP作成支援。[*]");
  EXPECT_FALSE(window->isWindowModified());
  const QString path = folder.filePath("a.tsm");
  EditorState other;
  NewDesign(other.CellMap);
  other.CellMap[4][4] = 2;
  ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(DesignFileText(other))));
  window->LoadDesignFile(path);
  EXPECT_EQ(window->windowTitle(), "テッシモBMP作成支援。 - a.tsm[*]");
  EXPECT_FALSE(window->isWindowModified());
  ChooseTool(kToolDotPen);
  Click(1, 1);
  EXPECT_TRUE(window->isWindowModified());
  key("Ctrl+S");  // the named file, without a question
  EXPECT_TRUE(dialog.calls.empty());
  EXPECT_FALSE(window->isWindowModified());
  const QByteArray saved = ReadAll(path);
  EXPECT_EQ(saved.toStdString(), DesignFileText(s()));

  key("Ctrl+N");
  EXPECT_EQ(window->windowTitle(), "テッシモBMP作成支援。[*]");
  EXPECT_FALSE(window->isWindowModified());
  Click(2, 2);
  EXPECT_TRUE(window->isWindowModified());  // a new design drawn on differs from a new one
  dialog.answers = {QString()};             // the save asks for a file; cancelled
  key("Ctrl+S");
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kSave);
  EXPECT_EQ(ReadAll(path), saved);

  const QString other_path = folder.filePath("b.tsm");
  dialog.answers = {other_path};
  key("Ctrl+S");
  EXPECT_EQ(window->windowTitle(), "テッシモBMP作成支援。 - b.tsm[*]");
  EXPECT_EQ(ReadAll(path), saved);
}

TEST_F(Files, APaletteNumberBeyondTheLoadedOnesShowsBlack) {
  Start(3);
  EditorState other;
  other.NowPalette = 5;
  const QString path = folder.filePath("p5.tsm");
  ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(DesignFileText(other))));
  dialog.answers = {path};
  QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
  EXPECT_EQ(lblPalette()->text(), "6 / 3");
  EXPECT_EQ(picPalette(0)->backColor, 0);
  EXPECT_EQ(Shown(3, 3), qRgb(0, 0, 0));
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  EXPECT_EQ(lblPalette()->text(), "1 / 3");
}

TEST_F(Files, AFailedLoadChangesNothingAndSaysSo) {
  Start(3);
  ChooseTool(kToolCheck);
  Click(0, 0);
  const EditorState before = s();
  const QImage shown = picMain()->surface.image;
  const std::string good = DesignFileText(before);
  struct Case {
    const char* name;
    QByteArray bytes;  // empty name below means: the path is the folder itself
  } cases[] = {
      {"500 values", QByteArray::fromStdString(good.substr(0, 3 + 97 * 15))},
      {"value 16", QByteArray::fromStdString("1\r\n16" + good.substr(5))},
      {"garbage", QByteArray("\x00\x01\xff binary", 10)},
      {"empty", QByteArray()},
  };
  for (const Case& c : cases) {
    const QString path = folder.filePath("bad.tsm");
    ASSERT_TRUE(WriteAll(path, c.bytes));
    dialog.answers = {path};
    QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
    EXPECT_EQ(s().CellMap, before.CellMap) << c.name;
    EXPECT_EQ(s().NowPalette, before.NowPalette) << c.name;
    EXPECT_EQ(lblPalette()->text(), "1 / 3") << c.name;
    EXPECT_EQ(picMain()->surface.image, shown) << c.name;
    EXPECT_TRUE(WarningText().contains(path)) << c.name;
    CloseWarnings();
  }
  dialog.answers = {folder.path()};  // a folder
  QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
  EXPECT_TRUE(WarningText().contains(folder.path()));
}

TEST_F(Files, CancellingChangesNothing) {
  Start();
  ChooseTool(kToolHeart);
  Move(15, 15);  // a preview on the screen
  QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
  EXPECT_FALSE(CanvasShowsDesign());  // the open command renders nothing when cancelled
  QTest::mouseClick(cmdDataSave(), Qt::LeftButton);
  EXPECT_TRUE(CanvasShowsDesign());  // the save commands render
  EXPECT_EQ(dialog.calls.size(), 2u);
  EXPECT_EQ(WarningText(), "");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);  // only the palettes
}

TEST_F(Files, AFailedSaveKeepsTheOldFileAndSaysSo) {
  Start();
  const QString path = folder.filePath("old.tsm");
  ASSERT_TRUE(WriteAll(path, "old contents"));
  dialog.answers = {path + "/cannot/be/created.tsm", path, folder.path()};
  QTest::mouseClick(cmdDataSave(), Qt::LeftButton);
  EXPECT_TRUE(WarningText().contains(path + "/cannot/be/created.tsm"));
  EXPECT_EQ(ReadAll(path), "old contents");
  QTest::mouseClick(cmdDataSave(), Qt::LeftButton);  // onto an existing file: replaced whole
  EXPECT_EQ(ReadAll(path).toStdString(), DesignFileText(s()));
  QTest::mouseClick(cmdSave(), Qt::LeftButton);  // export onto a folder
  EXPECT_TRUE(WarningText().contains(folder.path()));
}

TEST_F(Files, ExportWritesTheCanvasPictureOfTheDesign) {
  Start();
  ChooseTool(kToolPolkaDots);
  ChooseColor(9);
  Click(0, 0);
  ChooseTool(kToolStar);
  Move(10, 10);  // a stamp preview on the screen never reaches the file
  const QString path = folder.filePath("design.bmp");
  dialog.answers = {path};
  QTest::mouseClick(cmdSave(), Qt::LeftButton);
  EXPECT_EQ(dialog.calls.back().filter, QString("BMPファイル(*.bmp)|*.bmp"));
  QImage exported;
  ASSERT_TRUE(exported.load(path, "BMP"));
  EXPECT_EQ(exported.size(), QSize(290, 290));
  EXPECT_TRUE(CanvasShowsDesign());
  EXPECT_EQ(exported.convertToFormat(QImage::Format_RGB32), picMain()->surface.image);
}

}  // namespace
