#pragma once
// A real editor window on the offscreen platform, started in a temporary
// program folder with palettes of the test's own, driven by QTest input.

#include <gtest/gtest.h>
#include <QDir>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include "common/palette_file.h"
#include "editor/model/palette_set.h"
#include "editor/window/editor_window.h"
#include "editor/window/mirror_mark.h"
#include "editor/window/render.h"
#include "editor/window/tiled_view.h"
#include "tests/support/command_rows.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/test_support.h"
#include "toolkit/qt_colors.h"

// Palette p holds colour (p * 16 + i) * 1000 + 1 at index i: every entry differs.
inline ColorValue TestColor(int p, int i) { return (p * 16 + i) * 1000 + 1; }

class EditorWindowTest : public ::testing::Test {
 protected:
  void WritePalettes(int count) {
    for (int p = 0; p < count; ++p) {
      Palette values{};
      for (int i = 0; i < 16; ++i) values[static_cast<std::size_t>(i)] = TestColor(p, i);
      std::ofstream(QDir(folder.path()).filePath(QString::fromStdString(PaletteFileName(p))).toStdString(),
                    std::ios::binary)
          << PaletteFileText(values);
    }
  }
  void Start(int palettes = 3) {
    WritePalettes(palettes);
    window = std::make_unique<EditorWindow>(dialog, folder.path(), problems);
    window->StartUp();
  }
  // Started and the active window, so that its shortcuts take keys.
  void StartActive() {
    Start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  EditorState& s() { return window->document().s; }
  // The window's widgets, by their object names.
  PictureSurface* picMain() { return Child<PictureSurface>(*window, "picMain"); }
  PictureSurface* picSmall() { return Child<PictureSurface>(*window, "picSmall"); }
  PictureBox* picPen(int i) { return Child<PictureBox>(*window, QString("picPen%1").arg(i)); }
  PictureBox* picPalette(int i) { return Child<PictureBox>(*window, QString("picPalette%1").arg(i)); }
  PictureBox* picPChange() { return Child<PictureBox>(*window, "picPChange"); }
  Label* lblPos() { return Child<Label>(*window, "lblPos"); }
  Label* lblPalette() { return Child<Label>(*window, "lblPalette"); }
  QPushButton* cmdDataOpen() { return Child<QPushButton>(*window, "cmdDataOpen"); }
  QPushButton* cmdDataSave() { return Child<QPushButton>(*window, "cmdDataSave"); }
  QPushButton* cmdSave() { return Child<QPushButton>(*window, "cmdSave"); }
  QMenu* mnuCommands() { return Child<QMenu>(*window, "mnuCommands"); }
  TiledView* frmTiles() { return Child<TiledView>(*window, "frmTiles"); }
  MirrorMark* picMirror() { return Child<MirrorMark>(*window, "picMirror"); }
  // Runs a command of the menu as its entry does.
  void Run(CommandId id) {
    const QString name = QString::fromUtf8(CommandOf(id).name);
    for (QAction* action : mnuCommands()->actions())
      if (action->text() == name) return action->trigger();
    ADD_FAILURE() << "no menu entry " << name.toStdString();
  }
  // Imports the picture at `path` through its command, the file dialog
  // answering `path`, and waits for the import's dialog or warning.
  void ImportFile(const QString& path) {
    dialog.answers.push_front(path);
    Run(CommandId::kImportPicture);
    AwaitImport();
  }
  // Waits until the picture import or paste under way has read its picture (its progress dialog is gone).
  void AwaitImport() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->findChild<QProgressDialog*>(kLongWorkProgressName); }, 30000));
  }

  // The middle pixel of a cell's box on the canvas, along one axis.
  static int Pixel(int cell) { return CellBoxStart(cell) + 3; }
  void PressPixel(int px, int py, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(picMain(), b, Qt::NoModifier, QPoint(px, py));
  }
  void MovePixel(int px, int py) { QTest::mouseMove(picMain(), QPoint(px, py)); }
  void ReleasePixel(int px, int py, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(picMain(), b, Qt::NoModifier, QPoint(px, py));
  }
  void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { PressPixel(Pixel(x), Pixel(y), b); }
  void Move(int x, int y) { MovePixel(Pixel(x), Pixel(y)); }
  void Release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { ReleasePixel(Pixel(x), Pixel(y), b); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void ChooseTool(int tool) { QTest::mouseClick(picPen(tool), Qt::LeftButton); }
  void ChooseColor(int i) { QTest::mouseClick(picPalette(i), Qt::LeftButton); }

  // The design as 32 rows of '#' (cells holding `index`) and '.'.
  std::vector<std::string> Rows(int index) {
    std::vector<std::string> rows;
    for (int y = 0; y < 32; ++y) {
      std::string row;
      for (int x = 0; x < 32; ++x) row += s().CellMap[x][y] == index ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
  int Count(int index) {
    int n = 0;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) n += s().CellMap[x][y] == index;
    return n;
  }
  // The colour the canvas shows for a cell, and the colour the state says it has.
  QRgb Shown(int x, int y) { return picMain()->surface.image.pixel(Pixel(x), Pixel(y)); }
  QRgb Expected(int x, int y) {
    return ToRgb(s().PalColor[static_cast<std::size_t>(s().NowPalette)][static_cast<std::size_t>(s().CellMap[x][y])]);
  }
  bool CanvasShowsDesign() {
    SurfaceImage fresh = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
    DrawCanvas(s(), fresh);
    return fresh.image == picMain()->surface.image;
  }
  QString WarningText() { return ::WarningText(*window); }
  // The visible dialog of that object name over the window, if any.
  template <class Dialog>
  Dialog* Open(const char* name) {
    for (auto* d : window->findChildren<Dialog*>(name))
      if (d->isVisible()) return d;
    return nullptr;
  }
  void CloseWarnings() { ::CloseWarnings(*window); }

  QTemporaryDir folder;
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  std::unique_ptr<EditorWindow> window;
};
