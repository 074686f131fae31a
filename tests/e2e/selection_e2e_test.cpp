// The region tool and the clipboard on a real X server under a window
// manager, at each screen scale: cells selected and moved in one Tessimo,
// copied, and pasted into a second Tessimo process.
#include <gtest/gtest.h>

#include "tests/e2e/programs.h"
#include "tests/e2e/scales.h"

namespace {

const std::vector<Palette> kPalettes = {TestPalette(0)};
// Room at scale 1 for two windows with their frames, one above the other.
constexpr QSize kScreen(720, 820);
constexpr int kSecondTop = 405;

// A drag with the primary button from cell `from` to cell `to`.
bool DragCells(const XServer& x, const Program& p, QPoint from, QPoint to) {
  return Xdo(x, PointerTo(p, Cell(from.x(), from.y())) + QStringList{"mousedown", "1"} +
                    PointerTo(p, Cell(to.x(), to.y())) + QStringList{"mouseup", "1"});
}

class SelectionE2E : public ::testing::TestWithParam<double> {};

TEST_P(SelectionE2E, CellsMovedInOneTessimoArePastedIntoAnother) {
  const double scale = GetParam();
  XServer x(ScaledScreen(kScreen, scale));
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  Program first, second;
  ASSERT_TRUE(StartTessimo(first, x, PaletteFiles(kPalettes), ScaleEnvironment(scale)));
  ASSERT_TRUE(MoveWindow(x, first, 0, 0));
  ASSERT_TRUE(StartTessimo(second, x, PaletteFiles(kPalettes), ScaleEnvironment(scale)));
  ASSERT_TRUE(MoveWindow(x, second, 0, static_cast<int>(kSecondTop * scale)));

  // Two dots, selected and dragged from (2, 2) to (10, 5).
  ASSERT_TRUE(ClickAt(x, first, TessimoSwatch(3)));
  ASSERT_TRUE(ClickAt(x, first, Cell(2, 2)));
  ASSERT_TRUE(ClickAt(x, first, Cell(3, 2)));
  ASSERT_TRUE(PressKeys(x, first, "m"));
  ASSERT_TRUE(DragCells(x, first, {2, 2}, {3, 2}));
  ASSERT_TRUE(DragCells(x, first, {2, 2}, {10, 5}));
  ASSERT_TRUE(PressKeys(x, first, "ctrl+c"));
  ASSERT_TRUE(PressKeys(x, first, "Escape"));  // the outline goes, so the canvas shows the design alone
  EditorState moved = StartState(kPalettes);
  PutCells(moved, 10, 5, 3, {"##"});
  QImage shot;
  EXPECT_EQ(WaitForDesign(x, first, moved, {}, &shot), "");

  // Pasted at the second one's top-left and put down.
  ASSERT_TRUE(PressKeys(x, second, "ctrl+v"));
  ASSERT_TRUE(PressKeys(x, second, "Return"));
  ASSERT_TRUE(PressKeys(x, second, "Escape"));
  EditorState pasted = StartState(kPalettes);
  PutCells(pasted, 0, 0, 3, {"##"});
  EXPECT_EQ(WaitForDesign(x, second, pasted, {}, &shot), "");
  EXPECT_EQ(ShownDesign(shot, first.origin, kPalettes[0], scale), DesignPicture(moved));
}

// The window manager moves a window with Alt+drag; a drag with Ctrl held
// reaches the canvas and copies the selected cells.
TEST_P(SelectionE2E, ADragWithCtrlHeldCopiesUnderTheWindowManager) {
  const double scale = GetParam();
  XServer x(ScaledScreen(kScreen, scale));
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  Program p;
  ASSERT_TRUE(StartTessimo(p, x, PaletteFiles(kPalettes), ScaleEnvironment(scale)));
  ASSERT_TRUE(MoveWindow(x, p, 0, 0));
  ASSERT_TRUE(ClickAt(x, p, TessimoSwatch(3)));
  ASSERT_TRUE(ClickAt(x, p, Cell(2, 2)));
  ASSERT_TRUE(PressKeys(x, p, "m"));
  ASSERT_TRUE(DragCells(x, p, {1, 1}, {2, 2}));
  // The 2 x 2 selection dragged by (5, 2) with Ctrl held.
  ASSERT_TRUE(Xdo(x, QStringList{"keydown", "ctrl"} + PointerTo(p, Cell(1, 1)) + QStringList{"mousedown", "1"} +
                         PointerTo(p, Cell(6, 3)) + QStringList{"mouseup", "1", "keyup", "ctrl"}));
  ASSERT_TRUE(PressKeys(x, p, "Escape"));
  EditorState copied = StartState(kPalettes);
  PutCells(copied, 2, 2, 3, {"#"});
  PutCells(copied, 7, 4, 3, {"#"});
  EXPECT_EQ(WaitForDesign(x, p, copied), "");
}

INSTANTIATE_TEST_SUITE_P(Scales, SelectionE2E, ::testing::Values(1.0, 1.25, 1.5, 2.0), ScaleName);

}  // namespace
