// Seamless drawing: every tool acts on the design as if it repeated in both
// directions. A shape near an edge is stated independently as the same
// shape drawn plainly where it fits whole, the design then shifted back with
// its wrap-around shift; a few cases are stated as pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/canvas/canvas_controller.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/mirror.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/canvas/tools.h"
#include "editor/draw/transforms.h"
#include "tests/support/tool_numbers.h"

namespace {

constexpr Int16 kPen = 4;

double Pixel(int cell) { return CellBoxStart(cell) + 3; }

std::string Picture(const EditorState& s) {
  std::string rows;
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) rows += s.CellMap[x][y] == kPen ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

// '#' at the cells (x mod 32, y mod 32) of `cells`.
std::string Folded(const std::vector<std::pair<int, int>>& cells) {
  std::string rows;
  for (int y = 0; y < kDesignSize; ++y) rows += std::string(kDesignSize, '.') + '\n';
  for (auto [x, y] : cells) rows[static_cast<std::size_t>((((y % 32) + 32) % 32) * 33 + ((x % 32) + 32) % 32)] = '#';
  return rows;
}

EditorState Fresh(Int16 tool, bool seamless, Int16 mirror = kMirrorOff) {
  EditorState s;
  NewDesign(s.CellMap);
  s.PenMode = tool;
  s.PenColor = kPen;
  s.MirrorMode = mirror;
  s.Seamless = seamless;
  return s;
}

// A drag shape from (x1, y1) to (x2, y2), or a stamp at (x2, y2).
void DrawTool(EditorState& s, int x1, int y1, int x2, int y2) {
  s.StartX = static_cast<Int16>(x1);
  s.StartY = static_cast<Int16>(y1);
  DrawToolShape(s, static_cast<Int16>(x2), static_cast<Int16>(y2));
}

bool TouchesEdge(const EditorState& s) {
  for (int i = 0; i < kDesignSize; ++i)
    for (auto [x, y] : {std::pair{i, 0}, {i, 31}, {0, i}, {31, i}})
      if (s.CellMap[x][y] == kPen) return true;
  return false;
}

// What the tool draws seamlessly, stated as the plain tool drawn with both
// cells moved by (dx, dy) (so that the shape lies whole inside the design,
// clear of its edges) and the design then shifted back by (-dx, -dy).
std::string PlainFoldedBack(Int16 tool, int x1, int y1, int x2, int y2, int dx, int dy) {
  EditorState s = Fresh(tool, false);
  DrawTool(s, x1 + dx, y1 + dy, x2 + dx, y2 + dy);
  EXPECT_FALSE(TouchesEdge(s)) << "the shape must fit whole where it is drawn plainly";
  ShiftDesign(s, -dx, -dy);
  return Picture(s);
}

// Each drag shape and stamp across each edge and each corner.
TEST(Seamless, ShapesAndStampsAcrossEachEdgeAndCornerFoldBack) {
  struct Place {
    const char* name;
    int x1, y1, x2, y2;  // the drag; a stamp lies at (x2, y2)
  };
  // clang-format off
  const Place places[] = {
      {"right edge", 27, 14, 35, 19},   {"left edge", 3, 18, -4, 12},
      {"top edge", 14, 2, 18, -5},      {"bottom edge", 18, 29, 13, 36},
      {"bottom right", 29, 28, 34, 35}, {"top left", 2, 3, -3, -4},
      {"top right", 28, 2, 35, -3},     {"bottom left", 3, 29, -4, 34},
  };
  // clang-format on
  int shapes = 0;
  for (Int16 tool = 0; tool < kToolCount; ++tool) {
    const ToolKind kind = ToolOf(tool).kind;
    if (kind != ToolKind::kDragShape && kind != ToolKind::kStamp) continue;
    for (const Place& p : places) {
      SCOPED_TRACE(std::string(kToolButtons[static_cast<std::size_t>(tool)].name) + " over the " + p.name);
      EditorState s = Fresh(tool, true);
      DrawTool(s, p.x1, p.y1, p.x2, p.y2);
      // Moved so that the figure's middle lies in the design's middle.
      const int mx = kind == ToolKind::kStamp ? p.x2 : p.x1, my = kind == ToolKind::kStamp ? p.y2 : p.y1;
      const std::string expected = PlainFoldedBack(tool, p.x1, p.y1, p.x2, p.y2, 16 - mx, 16 - my);
      EXPECT_EQ(Picture(s), expected);
      // The shape does cross: drawn plainly where it is, it would lose cells.
      EditorState plain = Fresh(tool, false);
      DrawTool(plain, p.x1, p.y1, p.x2, p.y2);
      EXPECT_NE(Picture(plain), expected);
      ++shapes;
    }
  }
  EXPECT_EQ(shapes, 9 * 8);
}

// Shapes longer than the design, stated on the plane and folded.
TEST(Seamless, ShapesLongerThanTheDesignFoldOntoThemselves) {
  std::vector<std::pair<int, int>> row, diagonal, box;
  for (int k = -32; k <= 63; ++k) {
    row.push_back({k, 5});
    diagonal.push_back({k, k});
  }
  for (int k = 0; k <= 40; ++k)
    for (auto cell : {std::pair{k, 0}, {k, 40}, {0, k}, {40, k}}) box.push_back(cell);
  struct Case {
    Int16 tool;
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> cells;
  };
  for (const Case& c : {Case{kToolLine, -32, 5, 63, 5, row}, Case{kToolLine, 63, 63, -32, -32, diagonal},
                        Case{kToolBox, 0, 0, 40, 40, box}}) {
    EditorState s = Fresh(c.tool, true);
    DrawTool(s, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Picture(s), Folded(c.cells)) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
  // An end far away is held three designs from the other: no endless walk.
  EditorState far = Fresh(kToolLine, true);
  DrawTool(far, 3, 5, 32000, 5);
  EXPECT_EQ(Picture(far), Folded(row));
}

TEST(Seamless, PensGoOnAtTheOppositeEdgeSquaresIncluded) {
  EditorState s = Fresh(kToolPen3, true);
  EXPECT_TRUE(DrawPenMirrored(s, 3, 30, 30, 33, 30));
  std::vector<std::pair<int, int>> cells;
  for (int x = 30; x <= 35; ++x)
    for (int y = 30; y <= 32; ++y) cells.push_back({x, y});
  EXPECT_EQ(Picture(s), Folded(cells));
}

// The mirror images are taken first, then folded: the folded stroke's mirror pictures.
TEST(Seamless, MirrorImagesAreTakenFirstThenWrapped) {
  EditorState s = Fresh(kToolLine, true, kMirrorBoth);
  DrawTool(s, 29, 2, 36, -2);
  std::vector<std::pair<int, int>> cells;
  EditorState one = Fresh(kToolLine, true);
  DrawTool(one, 29, 2, 36, -2);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y)
      if (one.CellMap[x][y] == kPen)
        for (auto c : {std::pair{x, y}, {31 - x, y}, {x, 31 - y}, {31 - x, 31 - y}}) cells.push_back(c);
  EXPECT_EQ(Picture(s), Folded(cells));
  EXPECT_EQ(Picture(one), PlainFoldedBack(kToolLine, 29, 2, 36, -2, -16, 14));
}

// Columns 10 and 20 are walls: the region left of 10 meets the one right of
// 20 only through the seam; rows 8 and 24 cut the middle band likewise.
TEST(Seamless, TheFillConnectsRegionsAcrossTheSeam) {
  for (const bool seamless : {false, true}) {
    EditorState s = Fresh(kToolFill, seamless);
    for (int i = 0; i < 32; ++i) s.CellMap[10][i] = s.CellMap[20][i] = 1;
    for (int x = 11; x < 20; ++x) s.CellMap[x][8] = s.CellMap[x][24] = 1;
    CanvasPress(s, {kPrimaryButton, Pixel(4), Pixel(4)});
    CanvasRelease(s, {kPrimaryButton, Pixel(4), Pixel(4)});
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 10; ++x) cells.push_back({x, y});
      for (int x = 21; x < 32 && seamless; ++x) cells.push_back({x, y});
    }
    EXPECT_EQ(Picture(s), Folded(cells)) << seamless;
    // The middle band's rows 0..7 meet its rows 25..31 through the top and bottom edges.
    PaintMirrored(s, 15, 3);
    for (int y = 0; y < 32; ++y) EXPECT_EQ(s.CellMap[15][y] == kPen, y < 8 || (seamless && y > 24)) << y;
  }
}

// A design of one colour: the fill across the edges takes each cell once and ends.
TEST(Seamless, TheFillKeepsItsBoundsOnADesignOfOneColour) {
  EditorState s = Fresh(kToolFill, true);
  PaintMirrored(s, -70, 97);  // the cell (26, 1) of a repeat far off
  EXPECT_EQ(Picture(s), Folded([] {
              std::vector<std::pair<int, int>> all;
              for (int x = 0; x < 32; ++x)
                for (int y = 0; y < 32; ++y) all.push_back({x, y});
              return all;
            }()));
  for (int i = 0; i < kCellStorage; ++i)
    for (int j : {32, 33}) EXPECT_TRUE(s.CellMap[i][j] == 0 && s.CellMap[j][i] == 0);
}

TEST(Seamless, DragPositionsGoOnInTheNextRepeatAndAreHeldOneDesignOff) {
  // clang-format off
  const std::pair<double, int> positions[] = {
      {0, 0}, {Pixel(31), 31}, {289, 31}, {290, 32}, {290 + Pixel(0), 32}, {289 + Pixel(5), 37},
      {578, 63}, {5000, 63}, {-1, -1}, {Pixel(30) - 289, -2}, {-289, -32}, {-1e9, -32}, {std::nan(""), -32},
  };
  // clang-format on
  for (auto [p, cell] : positions) EXPECT_EQ(SeamlessPos(p), cell) << p;
  for (int c = 0; c < 32; ++c) EXPECT_EQ(SeamlessPos(Pixel(c)), c);
}

TEST(Seamless, ACanvasStrokeLeavingTheRightEdgeComesInAtTheLeft) {
  EditorState s = Fresh(kToolDotPen, true);
  CanvasPress(s, {kPrimaryButton, Pixel(29), Pixel(6)});
  CanvasMove(s, {kPrimaryButton, 289 + Pixel(2), Pixel(6)});
  CanvasRelease(s, {kPrimaryButton, 289 + Pixel(2), Pixel(6)});
  EXPECT_EQ(Picture(s), Folded({{29, 6}, {30, 6}, {31, 6}, {32, 6}, {33, 6}, {34, 6}}));
  // A line's preview past the top edge wraps, the release draws the same.
  EditorState line = Fresh(kToolLine, true);
  CanvasPress(line, {kPrimaryButton, Pixel(5), Pixel(1)});
  const CanvasAnswer moved = CanvasMove(line, {kPrimaryButton, Pixel(5), Pixel(29) - 289});
  ASSERT_EQ(moved.action, CanvasAction::kPreview);
  EXPECT_EQ(moved.y, -3);
  std::string preview;
  {
    const PreviewFrame frame(line, moved.x, moved.y);
    preview = Picture(line);
  }
  CanvasRelease(line, {kPrimaryButton, Pixel(5), Pixel(29) - 289});
  EXPECT_EQ(Picture(line), preview);
  EXPECT_EQ(Picture(line), Folded({{5, 1}, {5, 0}, {5, -1}, {5, -2}, {5, -3}}));
  // With the mode off the same drag is cut at the edge.
  EditorState plain = Fresh(kToolDotPen, false);
  CanvasPress(plain, {kPrimaryButton, Pixel(29), Pixel(6)});
  CanvasMove(plain, {kPrimaryButton, 289 + Pixel(2), Pixel(6)});
  EXPECT_EQ(Picture(plain), Folded({{29, 6}, {30, 6}, {31, 6}}));
}

TEST(Seamless, TheTiledViewDrawsOnTheCellEachRepeatShows) {
  EditorState s = Fresh(kToolDotPen, false);
  TilesPress(s, {kPrimaryButton, 40, 70});  // the middle-left repeat's (8, 6)
  EXPECT_EQ(Picture(s), Folded({{8, 6}}));
  // From the middle repeat's right edge into the right one: on across the seam.
  TilesMove(s, {kPrimaryButton, 62, 70});
  TilesMove(s, {kPrimaryButton, 66, 70});
  TilesRelease(s, {kPrimaryButton, 66, 70});
  std::vector<std::pair<int, int>> row;
  for (int x = 8; x <= 34; ++x) row.push_back({x, 6});
  EXPECT_EQ(Picture(s), Folded(row));
  // A canvas event afterwards draws plainly again.
  CanvasPress(s, {kPrimaryButton, Pixel(30), Pixel(20)});
  CanvasMove(s, {kPrimaryButton, 289 + Pixel(1), Pixel(20)});
  EXPECT_EQ(s.CellMap[0][20], 15);
  EXPECT_EQ(s.CellMap[31][20], kPen);
  CanvasRelease(s, {kPrimaryButton, 289 + Pixel(1), Pixel(20)});
  // The secondary button picks the colour of the design cell under it; the
  // view's cells are held inside its 3 x 3 repeats.
  s.CellMap[6][7] = 9;
  const CanvasAnswer pick = TilesPress(s, {kSecondaryButton, 70, 71});
  EXPECT_EQ(pick.action, CanvasAction::kChooseColor);
  EXPECT_EQ(pick.color, 9);
  EXPECT_EQ(TilesMove(s, {kPrimaryButton, 500, -20}).x, 95);
  EXPECT_EQ(TilesMove(s, {kPrimaryButton, 500, -20}).y, 0);
}

}  // namespace
