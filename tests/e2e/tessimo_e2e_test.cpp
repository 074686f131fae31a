// Tessimo on a real X server under a window manager: real pointer and key
// events, Qt's own file dialog, and the screen, the design file and the BMP
// file read back; the drawing check at each screen scale of its table.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "tests/e2e/programs.h"
#include "tests/e2e/scales.h"
#include "tests/support/tool_numbers.h"

namespace {

const std::vector<Palette> kPalettes = {TestPalette(0), TestPalette(1), TestPalette(2)};

// Tessimo on its own X server, at scale 1 or at `scale` on a screen grown with it.
class TessimoSession : public ::testing::Test {
 protected:
  TessimoSession() = default;
  explicit TessimoSession(double scale) : scale(scale), x(ScaledScreen(QSize(800, 600), scale)) {}

  void SetUp() override {
    ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
    ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles(kPalettes), ScaleEnvironment(scale)))
        << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
  }

  QStringList To(int cx, int cy) const { return PointerTo(tessimo, Cell(cx, cy)); }
  void Click(QPoint client, int button = 1) { ASSERT_TRUE(ClickAt(x, tessimo, client, button)); }
  void ClickCell(int cx, int cy, int button = 1) { Click(Cell(cx, cy), button); }
  void Input(const QStringList& words) { ASSERT_TRUE(Xdo(x, words)); }

  // Waits until the canvas shows the design of `want`, and the canvas,
  // thumbnail and any further areas show as drawn at the scale.
  void ExpectShown(const EditorState& want, const std::string& step, const std::vector<ScreenArea>& more = {}) {
    EXPECT_EQ(WaitForDesign(x, tessimo, want, more, &shot), "") << step;
  }
  bool Bordered(int swatch) const { return SwatchBordered(shot, tessimo.origin, TessimoSwatchRect(swatch), scale); }

  // The file dialog opened by `keys` answered with `text` and `finish`.
  void UseDialog(const QString& keys, const QString& title, const QString& text, const QString& finish) {
    ASSERT_TRUE(PressKeys(x, tessimo, keys));
    ASSERT_FALSE(WaitForDialog(x, title).isEmpty())
        << "no dialog " << title.toStdString() << " after " << keys.toStdString();
    ASSERT_TRUE(AnswerDialog(x, title, text, finish)) << title.toStdString() << " did not close";
  }

  const double scale = 1;
  XServer x;
  Program tessimo;
  QImage shot;
};

class TessimoE2E : public TessimoSession {};

// The drawing check at each scale of the table.
class TessimoDrawingE2E : public TessimoSession, public ::testing::WithParamInterface<double> {
 protected:
  TessimoDrawingE2E() : TessimoSession(GetParam()) {}
};

TEST_P(TessimoDrawingE2E, DrawsWithToolsAndSwatchesAndSavesTheDesignFile) {
  EditorState want = StartState(kPalettes);
  ExpectShown(want, "start-up", SwatchAreas(kPalettes[0], 0, TessimoSwatchRect));
  EXPECT_TRUE(Bordered(0));

  // Ellipse in colour 4 around (9, 9); the drag shows a live preview.
  Click(TessimoSwatch(4));
  Click(ToolButton(kToolEllipse));
  Input(To(9, 9) + QStringList{"mousedown", "1"} + To(11, 10) + To(12, 11));
  // The outline through (12, 11): columns 6..12, rows 6..12.
  EditorState preview = want;
  // clang-format off
  PutCells(preview, 6, 6, 4,
           {"...#...",
            ".##.##.",
            "#.....#",
            "#.....#",
            "#.....#",
            ".##.##.",
            "...#..."});
  // clang-format on
  ExpectShown(preview, "ellipse preview while the button is held");
  Input(To(14, 13) + QStringList{"mouseup", "1"});
  // The outline through (14, 13): columns 5..13, rows 5..13.
  // clang-format off
  PutCells(want, 5, 5, 4,
           {"...###...",
            "..#...#..",
            ".#.....#.",
            "#.......#",
            "#.......#",
            "#.......#",
            ".#.....#.",
            "..#...#..",
            "...###..."});
  // clang-format on

  // Filled box in colour 9, dragged from (28, 20) to the left and down.
  Click(TessimoSwatch(9));
  Click(ToolButton(kToolFillBox));
  Input(To(28, 20) + QStringList{"mousedown", "1"} + To(24, 22) + To(19, 27) + QStringList{"mouseup", "1"});
  FillCells(want, 19, 20, 28, 27, 9);

  // Heart in colour 12 at (28, 2), cut at the top and right edges: what is
  // left of it lies in rows 0..7, columns 23..31.
  Click(TessimoSwatch(12));
  Click(ToolButton(kToolHeart));
  ClickCell(28, 2);
  // clang-format off
  PutCells(want, 23, 0, 12,
           {"#########",
            "#########",
            ".########",
            ".########",
            "..#######",
            "...######",
            "....####.",
            ".....##.."});
  // clang-format on
  const EditorState before_fill = want;

  // Fill in colour 2 inside the ellipse.
  Click(TessimoSwatch(2));
  Click(ToolButton(kToolFill));
  ClickCell(9, 9);
  // clang-format off
  PutCells(want, 6, 6, 2,
           {"..###..",
            ".#####.",
            "#######",
            "#######",
            "#######",
            ".#####.",
            "..###.."});
  // clang-format on
  ExpectShown(want, "after the fill");

  // Undo, released anywhere on the canvas: the design before the fill.
  Click(ToolButton(kToolUndo));
  ClickCell(0, 31);
  want = before_fill;
  ExpectShown(want, "after the undo");

  // The secondary button picks colour 9 from the box; the dot pen uses it.
  ClickCell(22, 24, 3);
  Click(ToolButton(kToolDotPen));
  ClickCell(3, 28);
  PutCells(want, 3, 28, 9, {"#"});

  // A click on the palette label shows the design in the second palette.
  Click(PaletteLabel());
  want.NowPalette = 1;
  ExpectShown(want, "in palette 2", SwatchAreas(kPalettes[1], 9, TessimoSwatchRect));
  EXPECT_TRUE(Bordered(9));
  EXPECT_FALSE(Bordered(0));

  const QString path = QDir(tessimo.work).filePath("drawn.tsm");
  ASSERT_NO_FATAL_FAILURE(UseDialog("alt+d", kSaveDialogTitle, path, "Return"));
  ASSERT_TRUE(WaitForFile(path));
  const std::string saved = ReadFile(path).toStdString();
  EXPECT_EQ(saved, DesignFileBytes(want));
  EXPECT_EQ(saved.substr(0, 3), "1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Scales, TessimoDrawingE2E, ::testing::Values(1.0, 1.25, 1.5, 2.0), ScaleName);

TEST_F(TessimoE2E, LoadsADesignFileAndExportsTheCanvasAsBmp) {
  // Bands of colour 6 four cells wide every eight cells, both ways; a
  // diagonal of colour 1 from (0, 31) to (31, 0); a star of colour 13.
  EditorState design = StartState(kPalettes);
  for (int band = 0; band < kDesignSize; band += 8) {
    FillCells(design, band, 0, band + 3, kDesignSize - 1, 6);
    FillCells(design, 0, band, kDesignSize - 1, band + 3, 6);
  }
  for (int x = 0; x < kDesignSize; ++x) PutCells(design, x, kDesignSize - 1 - x, 1, {"#"});
  // clang-format off
  PutCells(design, 10, 11, 13,
           {"......##......",
            "......##......",
            ".....####.....",
            ".....####.....",
            ".############.",
            "..##########..",
            "...########...",
            "....######....",
            "...########...",
            "...###..###...",
            "..###....###..",
            "..##......##.."});
  // clang-format on
  design.NowPalette = 2;
  const QString design_path = QDir(tessimo.work).filePath("check.tsm");
  ASSERT_TRUE(WriteFile(design_path, QByteArray::fromStdString(DesignFileBytes(design))));

  ASSERT_NO_FATAL_FAILURE(UseDialog("alt+o", kOpenDialogTitle, design_path, "Return"));
  ExpectShown(design, "after the load", SwatchAreas(kPalettes[2], 0, TessimoSwatchRect));

  const QString bmp_path = QDir(tessimo.work).filePath("canvas.bmp");
  ASSERT_NO_FATAL_FAILURE(UseDialog("alt+s", kSaveDialogTitle, bmp_path, "Return"));
  ASSERT_TRUE(WaitForFile(bmp_path));
  const QImage exported(bmp_path);
  ASSERT_EQ(exported.size(), QSize(290, 290));
  ScreenArea picture = CanvasArea(design);
  picture.at = {};
  EXPECT_EQ(CompareArea(exported.convertToFormat(QImage::Format_RGB32), {}, picture), "");
  ExpectShown(design, "after the export");
}

TEST_F(TessimoE2E, UndoAndRedoKeysReachBackOverALoad) {
  EditorState drawn = StartState(kPalettes);
  Click(TessimoSwatch(3));
  Click(ToolButton(kToolBox));
  Input(To(2, 2) + QStringList{"mousedown", "1"} + To(8, 6) + QStringList{"mouseup", "1"});
  // clang-format off
  PutCells(drawn, 2, 2, 3,
           {"#######",
            "#.....#",
            "#.....#",
            "#.....#",
            "#######"});
  // clang-format on
  ExpectShown(drawn, "after the box");

  // Columns of colour 11 four cells wide every eight cells.
  EditorState design = StartState(kPalettes);
  for (int band = 0; band < kDesignSize; band += 8) FillCells(design, band, 0, band + 3, kDesignSize - 1, 11);
  design.NowPalette = 1;
  const QString path = QDir(tessimo.work).filePath("stripes.tsm");
  ASSERT_TRUE(WriteFile(path, QByteArray::fromStdString(DesignFileBytes(design))));
  ASSERT_NO_FATAL_FAILURE(UseDialog("ctrl+o", kOpenDialogTitle, path, "Return"));
  ExpectShown(design, "after the load", SwatchAreas(kPalettes[1], 3, TessimoSwatchRect));

  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+z"));
  ExpectShown(drawn, "Ctrl+Z: the box in the first palette again", SwatchAreas(kPalettes[0], 3, TessimoSwatchRect));
  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+z"));
  ExpectShown(StartState(kPalettes), "Ctrl+Z again: the start-up design");
  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+y"));
  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+shift+z"));
  ExpectShown(design, "Ctrl+Y and Ctrl+Shift+Z: the loaded design", SwatchAreas(kPalettes[1], 3, TessimoSwatchRect));
}

TEST_F(TessimoE2E, EscapeCancelsEachFileDialogAndNothingIsWritten) {
  const QStringList program_files = QDir(tessimo.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

  EditorState want = StartState(kPalettes);
  Click(TessimoSwatch(5));
  Click(ToolButton(kToolFillAll));
  ClickCell(5, 5);
  FillCells(want, 0, 0, kDesignSize - 1, kDesignSize - 1, 5);
  ExpectShown(want, "after fill all");

  const QDir work(tessimo.work);
  // Names that match no file: while the dialog's completion list is open it
  // takes the Escape itself.
  ASSERT_NO_FATAL_FAILURE(UseDialog("alt+d", kSaveDialogTitle, work.filePath("cancelled.tsm"), "Escape"));
  ASSERT_NO_FATAL_FAILURE(UseDialog("alt+s", kSaveDialogTitle, work.filePath("cancelled.bmp"), "Escape"));
  ASSERT_NO_FATAL_FAILURE(UseDialog("alt+o", kOpenDialogTitle, "", "Escape"));
  ExpectShown(want, "after three cancelled dialogs");

  // A save after the cancels: once its file is there, every earlier command
  // has run to its end.
  const QString path = work.filePath("after.tsm");
  ASSERT_NO_FATAL_FAILURE(UseDialog("alt+d", kSaveDialogTitle, path, "Return"));
  ASSERT_TRUE(WaitForFile(path));
  EXPECT_EQ(ReadFile(path).toStdString(), DesignFileBytes(want));
  EXPECT_EQ(work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), QStringList({"after.tsm"}));
  EXPECT_EQ(QDir(tessimo.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), program_files);
}

// A faulty palette file written into the followed folder while the user
// works in another program over Tessimo, under the window manager: one
// warning box (titled as the window) comes up on top, without a step to the
// palette, and no second one follows.
TEST_F(TessimoE2E, AFaultyPaletteThatAppearsIsWarnedOfOnceOnTop) {
  auto warnings = [&] {
    const ToolRun found = SearchWindows(x, {"--onlyvisible", "--name", "^" + kTessimoCaption + "$"});
    QStringList ids = QString::fromLatin1(found.out).split('\n', Qt::SkipEmptyParts);
    ids.removeAll(tessimo.window);
    return ids;
  };
  Program other;
  ASSERT_TRUE(StartTintsmith(other, x));
  ASSERT_TRUE(MoveWindow(x, other, 0, 0));
  ASSERT_TRUE(ClickAt(x, other, ComponentBox(0)));
  ASSERT_TRUE(WriteFile(QDir(tessimo.folder).filePath("palette03.txt"), "1\n2\nred\n"));
  // The user types on in the other program until the warning comes.
  ASSERT_TRUE(PollUntil(
      [&] {
        if (!warnings().isEmpty()) return true;
        Xdo(x, {"key", "BackSpace", "type", "7"});
        return false;
      },
      10000))
      << "no warning";
  // The top of the window manager's stacking order is the warning.
  const QString stacking = QString::fromLatin1(RunTool(x, "xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).out);
  const QString top = stacking.section(',', -1).trimmed();
  bool hex = false;
  EXPECT_EQ(QString::number(top.toULongLong(&hex, 16)), warnings().front()) << stacking.toStdString();
  // The folder stays quiet: no second box.
  EXPECT_FALSE(PollUntil([&] { return warnings().size() > 1; }, 1500));
  EXPECT_EQ(warnings().size(), 1);
  EXPECT_EQ(ReadFile(tessimo.dir.filePath("output.txt")).count("palette03.txt: "), 1);  // and one line
}

// Palettes moved out of the followed folder and back while a saved design
// uses one of them: the design keeps its palette number, shows in black
// meanwhile (as a loaded design beyond the set does) and in its palette once
// they are back, the caption never takes the modified mark, and Ctrl+S
// writes the number the design had.
TEST_F(TessimoE2E, PalettesMovedOutAndBackLeaveTheDesignAsItWas) {
  EditorState design = StartState(kPalettes);
  for (int band = 0; band < kDesignSize; band += 4) FillCells(design, band, 0, band + 1, kDesignSize - 1, 9);
  design.NowPalette = 2;
  const QByteArray bytes = QByteArray::fromStdString(DesignFileBytes(design));
  const QString path = QDir(tessimo.work).filePath("kept.tsm");
  ASSERT_TRUE(WriteFile(path, bytes));
  ASSERT_NO_FATAL_FAILURE(UseDialog("ctrl+o", kOpenDialogTitle, path, "Return"));
  ExpectShown(design, "after the load", SwatchAreas(kPalettes[2], 0, TessimoSwatchRect));
  const std::string caption = (kTessimoCaption + " - kept.tsm\n").toStdString();
  const auto shown_caption = [&] {
    return RunTool(x, "xdotool", {"getwindowname", tessimo.window}).out.toStdString();
  };
  EXPECT_EQ(shown_caption(), caption);

  const QDir folder(tessimo.folder);
  const QDir aside(tessimo.work);
  const QStringList moved = {"palette01.txt", "palette02.txt"};
  for (const QString& name : moved)
    ASSERT_TRUE(QFile::rename(folder.filePath(name), aside.filePath(name))) << name.toStdString();
  EditorState away = design;
  away.PalColor[1] = away.PalColor[2] = Palette{};
  std::vector<ScreenArea> black = SwatchAreas(Palette{}, 0, TessimoSwatchRect);
  black.push_back(CanvasArea(away));
  black.push_back(ThumbnailArea(away));
  EXPECT_EQ(WaitForScreen(x, tessimo.origin, black, &shot), "") << "while palettes 2 and 3 are away";
  EXPECT_EQ(shown_caption(), caption);

  for (const QString& name : moved)
    ASSERT_TRUE(QFile::rename(aside.filePath(name), folder.filePath(name))) << name.toStdString();
  ExpectShown(design, "with the palettes back", SwatchAreas(kPalettes[2], 0, TessimoSwatchRect));
  EXPECT_EQ(shown_caption(), caption);

  // The file is overwritten first, so that the save shows in it.
  ASSERT_TRUE(WriteFile(path, "0\r\n"));
  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+s"));
  EXPECT_TRUE(PollUntil([&] { return ReadFile(path) == bytes; }, 10000)) << ReadFile(path).left(8).toStdString();
  EXPECT_EQ(shown_caption(), caption);
}

}  // namespace
