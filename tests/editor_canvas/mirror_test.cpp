// Mirror drawing: every tool's cells also at their mirror images, previews
// included, and the fill from the release cell and its mirror cells.
#include "editor/canvas/mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/canvas/canvas_controller.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/canvas/tools.h"
#include "tests/support/tool_numbers.h"

namespace {

double Pixel(int cell) { return CellBoxStart(cell) + 3; }

// The design as rows of '#' (cells of `index`) and '.', top row first.
std::string Picture(const EditorState& s, int index) {
  std::string rows;
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) rows += s.CellMap[x][y] == index ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

std::vector<std::string> Rows(const std::string& picture) {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < picture.size(); at += kDesignSize + 1) rows.push_back(picture.substr(at, kDesignSize));
  return rows;
}

std::string Join(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& r : rows) text += r + '\n';
  return text;
}

// The picture left to right (vertical axis) or top to bottom (horizontal axis).
std::string Flipped(const std::string& picture, bool columns, bool rows) {
  std::vector<std::string> r = Rows(picture);
  if (columns)
    for (std::string& row : r) std::reverse(row.begin(), row.end());
  if (rows) std::reverse(r.begin(), r.end());
  return Join(r);
}

// Cells marked in either picture.
std::string Union(const std::string& a, const std::string& b) {
  std::string u = a;
  for (std::size_t i = 0; i < u.size(); ++i)
    if (b[i] == '#') u[i] = '#';
  return u;
}

// What a shape drawn without mirror becomes under `mode`: with its mirror images.
std::string Mirrored(const std::string& picture, Int16 mode) {
  const bool columns = mode & kMirrorVertical, rows = mode & kMirrorHorizontal;
  std::string m = picture;
  if (columns) m = Union(m, Flipped(picture, true, false));
  if (rows) m = Union(m, Flipped(picture, false, true));
  if (columns && rows) m = Union(m, Flipped(picture, true, true));
  return m;
}

EditorState Fresh(Int16 tool, Int16 color, Int16 mode) {
  EditorState s;
  NewDesign(s.CellMap);
  s.PenMode = tool;
  s.PenColor = color;
  s.MirrorMode = mode;
  return s;
}

// Press at (10, 10), move to (14, 12), release at (16, 13).
void Stroke(EditorState& s) {
  CanvasPress(s, {kPrimaryButton, Pixel(10), Pixel(10)});
  CanvasMove(s, {kPrimaryButton, Pixel(14), Pixel(12)});
  CanvasRelease(s, {kPrimaryButton, Pixel(16), Pixel(13)});
}

bool SpareCellsZero(const EditorState& s) {
  for (int i = 0; i < kCellStorage; ++i)
    for (int j : {32, 33})
      if (s.CellMap[i][j] != 0 || s.CellMap[j][i] != 0) return false;
  return true;
}

TEST(Mirror, ImagesOfACell) {
  auto cells = [](Int16 mode) {
    const MirrorImages m = MirrorImagesOf(mode, 3, 5);
    std::vector<std::pair<int, int>> v;
    for (std::size_t i = 0; i < m.count; ++i) v.emplace_back(m.cells[i].x, m.cells[i].y);
    return v;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(cells(kMirrorOff), (V{{3, 5}}));
  EXPECT_EQ(cells(kMirrorVertical), (V{{3, 5}, {28, 5}}));
  EXPECT_EQ(cells(kMirrorHorizontal), (V{{3, 5}, {3, 26}}));
  EXPECT_EQ(cells(kMirrorBoth), (V{{3, 5}, {28, 5}, {3, 26}, {28, 26}}));
}

TEST(Mirror, ModesStepRound) {
  EXPECT_EQ(NextMirrorMode(kMirrorOff), kMirrorVertical);
  EXPECT_EQ(NextMirrorMode(kMirrorVertical), kMirrorHorizontal);
  EXPECT_EQ(NextMirrorMode(kMirrorHorizontal), kMirrorBoth);
  EXPECT_EQ(NextMirrorMode(kMirrorBoth), kMirrorOff);
  EXPECT_EQ(EditorState{}.MirrorMode, kMirrorOff);
}

TEST(Mirror, ADotAtItsFourImages) {
  EditorState s = Fresh(kToolDotPen, 2, kMirrorBoth);
  CanvasPress(s, {kPrimaryButton, Pixel(2), Pixel(3)});
  CanvasRelease(s, {kPrimaryButton, Pixel(2), Pixel(3)});
  std::string expected = Join(std::vector<std::string>(32, std::string(32, '.')));
  for (auto [x, y] : {std::pair{2, 3}, {29, 3}, {2, 28}, {29, 28}})
    expected[static_cast<std::size_t>(y * 33 + x)] = '#';
  EXPECT_EQ(Picture(s, 2), expected);
}

TEST(Mirror, EveryMirroredToolWritesTheMirrorImagesOfItsCells) {
  // The stroke without mirror, mirrored as a picture, is what each mode draws.
  for (std::size_t tool = 0; tool < kTools.size(); ++tool) {
    const ToolKind kind = kTools[tool].kind;
    if (kind != ToolKind::kPen && kind != ToolKind::kDragShape && kind != ToolKind::kStamp) continue;
    EditorState plain = Fresh(static_cast<Int16>(tool), 4, kMirrorOff);
    Stroke(plain);
    for (Int16 mode : {kMirrorVertical, kMirrorHorizontal, kMirrorBoth}) {
      SCOPED_TRACE(std::string(kToolButtons[tool].name) + " mode " + std::to_string(mode));
      EditorState s = Fresh(static_cast<Int16>(tool), 4, mode);
      Stroke(s);
      EXPECT_EQ(Picture(s, 4), Mirrored(Picture(plain, 4), mode));
      EXPECT_TRUE(SpareCellsZero(s));
    }
  }
}

TEST(Mirror, PatternsAndFillAllAreNotMirrored) {
  // A pattern covers the whole design already: mirrored it would cover more,
  // vertical stripes every column.
  for (std::size_t tool = 0; tool < kTools.size(); ++tool) {
    if (kTools[tool].kind != ToolKind::kPattern) continue;
    EditorState plain = Fresh(static_cast<Int16>(tool), 4, kMirrorOff);
    Stroke(plain);
    for (Int16 mode : {kMirrorVertical, kMirrorHorizontal, kMirrorBoth}) {
      EditorState s = Fresh(static_cast<Int16>(tool), 4, mode);
      Stroke(s);
      EXPECT_EQ(Picture(s, 4), Picture(plain, 4)) << kToolButtons[tool].name << " mode " << mode;
    }
  }
  EditorState stripes = Fresh(kToolVerticalStripes, 4, kMirrorBoth);
  Stroke(stripes);
  const std::string row = "####....####....####....####....";
  EXPECT_EQ(Picture(stripes, 4), Join(std::vector<std::string>(32, row)));
}

// The design `before` with the cells that `plain` holds in `pen` set to
// `pen` at themselves and at their mirror images under `mode`.
CellStore WithMirrorImages(const CellStore& before, const CellStore& plain, Int16 pen, Int16 mode) {
  CellStore expected = before;
  for (int x = 0; x < kDesignSize; ++x) {
    for (int y = 0; y < kDesignSize; ++y) {
      if (plain[x][y] != pen) continue;
      const int mx = mode & kMirrorVertical ? 31 - x : x;
      const int my = mode & kMirrorHorizontal ? 31 - y : y;
      expected[x][y] = expected[mx][y] = expected[x][my] = expected[mx][my] = pen;
    }
  }
  return expected;
}

// A design holding every index in a scattered arrangement, so that a shape
// that read the design would show it.
CellStore Scattered() {
  CellStore cells{};
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) cells[x][y] = static_cast<Int16>((7 * x + 3 * y + x * y) % 16);
  return cells;
}

constexpr Int16 kModes[] = {kMirrorVertical, kMirrorHorizontal, kMirrorBoth};

TEST(Mirror, ShapesFromMirroredEndCellsAreTheMirrorImagesOfThePlainShape) {
  // Anchors across the design, end cells inside, at its edges, just beyond
  // and as far out as the pointer reaches.
  const Int16 anchors[] = {0, 1, 6, 15, 16, 25, 30, 31};
  const Int16 ends[] = {-32222, -40, -1, 0, 4, 15, 16, 27, 31, 32};
  const CellStore scattered = Scattered();
  for (Int16 tool = kToolBox; tool <= kToolLine; ++tool) {
    for (Int16 ax : anchors) {
      for (Int16 ay : anchors) {
        for (Int16 ex : ends) {
          for (Int16 ey : ends) {
            EditorState plain = Fresh(tool, 4, kMirrorOff);
            plain.StartX = ax;
            plain.StartY = ay;
            DrawToolShape(plain, ex, ey);
            for (Int16 mode : kModes) {
              EditorState s = Fresh(tool, 4, mode);
              s.CellMap = scattered;
              s.StartX = ax;
              s.StartY = ay;
              DrawToolShape(s, ex, ey);
              ASSERT_EQ(s.CellMap, WithMirrorImages(scattered, plain.CellMap, 4, mode))
                  << kToolButtons[static_cast<std::size_t>(tool)].name << " (" << ax << ", " << ay << ") to (" << ex
                  << ", " << ey << ") mode " << mode;
              ASSERT_EQ(s.StartX, ax);
              ASSERT_EQ(s.StartY, ay);
            }
          }
        }
      }
    }
  }
}

TEST(Mirror, StampsAreTheMirrorImagesOfTheirFigures) {
  const Int16 anchors[] = {-8, -7, -6, -5, -2, 0, 3, 5, 15, 16, 26, 28, 31, 32, 36, 37, 38};
  const CellStore scattered = Scattered();
  for (Int16 tool = kToolHeart; tool <= kToolBoxStamp; ++tool) {
    for (Int16 x : anchors) {
      for (Int16 y : anchors) {
        EditorState plain = Fresh(tool, 4, kMirrorOff);
        DrawToolShape(plain, x, y);
        for (Int16 mode : kModes) {
          EditorState s = Fresh(tool, 4, mode);
          s.CellMap = scattered;
          DrawToolShape(s, x, y);
          ASSERT_EQ(s.CellMap, WithMirrorImages(scattered, plain.CellMap, 4, mode))
              << kToolButtons[static_cast<std::size_t>(tool)].name << " at (" << x << ", " << y << ") mode " << mode;
        }
      }
    }
  }
}

TEST(Mirror, TheHeartMirroredTopToBottomStandsOnItsHead) {
  // Heart rows 6..15 at (15, 10): lobes in row 6, point in row 15. The image
  // has its point in row 16 and its lobes in row 25, not a heart at (15, 21).
  EditorState s = Fresh(kToolHeart, 4, kMirrorHorizontal);
  DrawToolShape(s, 15, 10);
  const std::vector<std::string> rows = Rows(Picture(s, 4));
  EXPECT_EQ(rows[6], "...........###....###...........");
  EXPECT_EQ(rows[15], "...............##...............");
  EXPECT_EQ(rows[16], rows[15]);
  EXPECT_EQ(rows[25], rows[6]);
}

TEST(Mirror, PenStrokesAreTheMirrorImagesOfThePlainStroke) {
  const double pixels[] = {-1e9, -20, Pixel(0), Pixel(7), Pixel(15), Pixel(16), Pixel(24), Pixel(31), 300};
  const int presses[] = {0, 5, 15, 16, 29, 31};
  for (Int16 tool : {kToolDotPen, kToolPen2, kToolPen3}) {
    for (int px : presses) {
      for (int py : presses) {
        for (double mx : pixels) {
          for (double my : pixels) {
            const auto stroke = [&](EditorState& e) {
              CanvasPress(e, {kPrimaryButton, Pixel(px), Pixel(py)});
              CanvasMove(e, {kPrimaryButton, mx, my});
              CanvasMove(e, {kPrimaryButton, Pixel(31 - px), Pixel(py)});
              CanvasRelease(e, {kPrimaryButton, Pixel(31 - px), Pixel(py)});
            };
            EditorState plain = Fresh(tool, 4, kMirrorOff);
            stroke(plain);
            for (Int16 mode : kModes) {
              EditorState s = Fresh(tool, 4, mode);
              stroke(s);
              EditorState before = Fresh(tool, 4, mode);
              ASSERT_EQ(s.CellMap, WithMirrorImages(before.CellMap, plain.CellMap, 4, mode))
                  << kToolButtons[static_cast<std::size_t>(tool)].name << " from (" << px << ", " << py << ") by ("
                  << mx << ", " << my << ") mode " << mode;
            }
          }
        }
      }
    }
  }
}

TEST(Mirror, PreviewsShowTheMirroredShapeAndRestoreTheDesign) {
  for (Int16 tool : {kToolLine, kToolEllipse, kToolStar}) {
    EditorState plain = Fresh(tool, 6, kMirrorOff);
    EditorState s = Fresh(tool, 6, kMirrorVertical);
    for (EditorState* e : {&plain, &s}) CanvasPress(*e, {kPrimaryButton, Pixel(4), Pixel(6)});
    const CellStore before = s.CellMap;
    const CanvasAnswer a = CanvasMove(s, {kPrimaryButton, Pixel(12), Pixel(9)});
    ASSERT_EQ(a.action, CanvasAction::kPreview);
    std::string shown, plain_shown;
    {
      const PreviewFrame frame(plain, a.x, a.y);
      plain_shown = Picture(plain, 6);
    }
    {
      const PreviewFrame frame(s, a.x, a.y);
      shown = Picture(s, 6);
    }
    EXPECT_EQ(shown, Mirrored(plain_shown, kMirrorVertical)) << tool;
    EXPECT_NE(shown, plain_shown) << tool;
    EXPECT_EQ(s.CellMap, before) << tool;
  }
}

TEST(Mirror, FillStartsAtTheReleaseCellAndItsMirrorCells) {
  // Walls in columns 8 and 20 split the design into three regions; the
  // mirror of (3, 3) is (28, 3) in the right one, the middle stays.
  EditorState s = Fresh(kToolFill, 9, kMirrorVertical);
  for (int y = 0; y < 32; ++y) s.CellMap[8][y] = s.CellMap[20][y] = 4;
  CanvasPress(s, {kPrimaryButton, Pixel(3), Pixel(3)});
  CanvasRelease(s, {kPrimaryButton, Pixel(3), Pixel(3)});
  const std::string row = std::string(8, '#') + std::string(13, '.') + std::string(11, '#');
  EXPECT_EQ(Picture(s, 9), Join(std::vector<std::string>(32, row)));

  // The horizontal mirror of a cell in the same region fills nothing more;
  // both axes reach the right region from the mirror cells too.
  EditorState h = Fresh(kToolFill, 9, kMirrorHorizontal);
  EditorState b = Fresh(kToolFill, 9, kMirrorBoth);
  for (EditorState* e : {&h, &b}) {
    for (int y = 0; y < 32; ++y) e->CellMap[8][y] = e->CellMap[20][y] = 4;
    CanvasPress(*e, {kPrimaryButton, Pixel(3), Pixel(3)});
    CanvasRelease(*e, {kPrimaryButton, Pixel(3), Pixel(3)});
  }
  EXPECT_EQ(Picture(h, 9), Join(std::vector<std::string>(32, std::string(8, '#') + std::string(24, '.'))));
  EXPECT_EQ(Picture(b, 9), Picture(s, 9));
}

TEST(Mirror, FillReleasedOffTheGridFillsNothing) {
  EditorState s = Fresh(kToolFill, 9, kMirrorBoth);
  CanvasPress(s, {kPrimaryButton, Pixel(3), Pixel(3)});
  CanvasRelease(s, {kPrimaryButton, Pixel(3), 300});
  EXPECT_EQ(Picture(s, 9), Join(std::vector<std::string>(32, std::string(32, '.'))));
  EXPECT_TRUE(SpareCellsZero(s));
}

}  // namespace
