// The region tool and the clipboard on a real X server under a window
// manager, at each screen scale: the outline on the screen as it is
// selected and moved, and cells selected and moved in one Tessimo, copied,
// and pasted into a second Tessimo process.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "editor/canvas/canvas_geometry.h"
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

// Starts Tessimo on `x` at the scale and moves it to `top` (device pixels)
// at the screen's left edge.
::testing::AssertionResult StartAt(const XServer& x, Program& p, double scale, int top = 0) {
  if (x.display.isEmpty()) return ::testing::AssertionFailure() << x.error.toStdString();
  if (!StartTessimo(p, x, PaletteFiles(kPalettes), ScaleEnvironment(scale)))
    return ::testing::AssertionFailure() << "Tessimo did not start";
  if (!MoveWindow(x, p, 0, top)) return ::testing::AssertionFailure() << "its window did not move";
  return ::testing::AssertionSuccess();
}

class SelectionE2E : public ::testing::TestWithParam<double> {};

TEST_P(SelectionE2E, CellsMovedInOneTessimoArePastedIntoAnother) {
  const double scale = GetParam();
  XServer x(ScaledScreen(kScreen, scale));
  Program first, second;
  ASSERT_TRUE(StartAt(x, first, scale));
  ASSERT_TRUE(StartAt(x, second, scale, static_cast<int>(kSecondTop * scale)));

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

// Empty when the canvas of `shot` shows `before` (the design alone) but for
// the outline on the grid lines `outline` (canvas pixels), drawn along the
// whole of each of its four lines; else what differs. A line of one canvas
// pixel covers the device pixels from its start to its end at the scale,
// give or take one for the program's own rounding.
std::string OutlineOnly(const QImage& shot, const QImage& before, QPoint origin, double scale, QRect outline) {
  const QPoint canvas = origin + DevicePixel(kCanvasAt, scale);
  const int size = DevicePixel(kCanvasSize, scale);
  auto band = [scale](int line) {
    return std::pair{static_cast<int>(std::floor(line * scale)) - 1, static_cast<int>(std::ceil((line + 1) * scale))};
  };
  auto in = [](int d, std::pair<int, int> b) { return d >= b.first && d <= b.second; };
  const auto left = band(outline.left()), right = band(outline.right());
  const auto top = band(outline.top()), bottom = band(outline.bottom());
  auto differs = [&](int dx, int dy) {
    return shot.pixel(canvas + QPoint(dx, dy)) != before.pixel(canvas + QPoint(dx, dy));
  };
  int elsewhere = 0;
  for (int dy = 0; dy < size; ++dy)
    for (int dx = 0; dx < size; ++dx) {
      const bool across = (in(dy, top) || in(dy, bottom)) && dx >= left.first && dx <= right.second;
      const bool down = (in(dx, left) || in(dx, right)) && dy >= top.first && dy <= bottom.second;
      if (!across && !down && differs(dx, dy)) ++elsewhere;
    }
  std::string problems;
  if (elsewhere > 0) problems += std::to_string(elsewhere) + " device pixels off the outline changed; ";
  // Every device column of the top and bottom lines and row of the side
  // lines, corners aside, shows a dash.
  auto count_line = [&](std::pair<int, int> b, bool horizontal, int from, int to) {
    int missing = 0;
    for (int along = from; along <= to; ++along) {
      bool drawn = false;
      for (int d = b.first; d <= b.second; ++d) drawn |= horizontal ? differs(along, d) : differs(d, along);
      missing += !drawn;
    }
    return missing;
  };
  const int missing[] = {count_line(top, true, left.second + 1, right.first - 1),
                         count_line(bottom, true, left.second + 1, right.first - 1),
                         count_line(left, false, top.second + 1, bottom.first - 1),
                         count_line(right, false, top.second + 1, bottom.first - 1)};
  const char* names[] = {"top", "bottom", "left", "right"};
  for (int i = 0; i < 4; ++i)
    if (missing[i] > 0) problems += std::string(names[i]) + " line misses " + std::to_string(missing[i]) + " pixels; ";
  return problems;
}

TEST_P(SelectionE2E, TheOutlineShowsWholeAndAMoveLeavesNothingBehind) {
  const double scale = GetParam();
  XServer x(ScaledScreen(kScreen, scale));
  Program p;
  ASSERT_TRUE(StartAt(x, p, scale));
  QImage before;
  ASSERT_EQ(WaitForDesign(x, p, StartState(kPalettes), {}, &before), "");
  ASSERT_TRUE(PressKeys(x, p, "m"));
  ASSERT_TRUE(DragCells(x, p, {2, 3}, {8, 8}));
  auto outline = [](int x1, int y1, int x2, int y2) {
    return QRect(QPoint(CellBoxStart(x1) - 1, CellBoxStart(y1) - 1),
                 QPoint(CellBoxStart(x2) + kCellBox, CellBoxStart(y2) + kCellBox));
  };
  QImage shot;
  auto shows = [&](QRect o) {
    return WaitForScreen(
        x, [&](const QImage& s) { return OutlineOnly(s, before, p.origin, scale, o); }, &shot);
  };
  EXPECT_EQ(shows(outline(2, 3, 8, 8)), "");
  // The paper cells move a cell right: the design stays, the outline moves.
  ASSERT_TRUE(PressKeys(x, p, "Right"));
  EXPECT_EQ(shows(outline(3, 3, 9, 8)), "");
  ASSERT_TRUE(PressKeys(x, p, "Down"));
  EXPECT_EQ(shows(outline(3, 4, 9, 9)), "");
}

// The window manager moves a window with Alt+drag; a drag with Ctrl held
// reaches the canvas and copies the selected cells.
TEST_P(SelectionE2E, ADragWithCtrlHeldCopiesUnderTheWindowManager) {
  const double scale = GetParam();
  XServer x(ScaledScreen(kScreen, scale));
  Program p;
  ASSERT_TRUE(StartAt(x, p, scale));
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
