#include "editor/draw/lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/editor_draw/design_picture.h"

namespace {

using namespace draw_test;

void ExpectCases(ShapeDraw draw, const std::vector<ShapeCase>& cases) {
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorState s = Filled(15, 4);
    draw(s, static_cast<Int16>(c.x1), static_cast<Int16>(c.y1), static_cast<Int16>(c.x2), static_cast<Int16>(c.y2));
    EXPECT_EQ(Picture(s), c.expected);
    EXPECT_TRUE(SpareCellsClear(s));
  }
}

TEST(DrawLine, WalksWithHalvesAwayFromTheStart) {
  // clang-format off
  ExpectCases(DrawLine, {
      {"single cell", 7, 9, 7, 9, PictureOfCells({{7, 9}})},
      {"single cell outside", -1, 4, -1, 4, Blank()},
      {"x drives", 0, 0, 4, 2, PictureOfCells({{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}})},
      {"x drives reversed", 4, 2, 0, 0, PictureOfCells({{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}})},
      {"y drives", 0, 0, 2, 4, PictureOfCells({{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}})},
      {"y drives reversed", 2, 4, 0, 0, PictureOfCells({{2, 4}, {1, 3}, {1, 2}, {0, 1}, {0, 0}})},
      {"no halves", 0, 0, 5, 2, PictureOfCells({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}})},
      {"no halves reversed", 5, 2, 0, 0, PictureOfCells({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}})},
      {"diagonal", 0, 0, 3, 3, PictureOfCells({{0, 0}, {1, 1}, {2, 2}, {3, 3}})},
      {"rising diagonal", 3, 0, 0, 3, PictureOfCells({{3, 0}, {2, 1}, {1, 2}, {0, 3}})},
  });
}
// clang-format on

TEST(DrawLine, KeepsOnlyTheCellsInsideTheDesign) {
  std::string diagonal = Blank();
  std::string column = Blank();
  for (int i = 0; i < kDesignSize; ++i) {
    Mark(diagonal, i, i);
    Mark(column, 9, i);
  }
  // clang-format off
  ExpectCases(DrawLine, {
      {"row across both edges", -3, 5, 34, 5, PictureOfRuns({{5, 0, 31}})},
      {"column across both edges", 9, 40, 9, -2, column},
      {"diagonal across two corners", -5, -5, 40, 40, diagonal},
      {"wholly outside", 32, 0, 40, 31, Blank()},
      // The walk runs on through the outside cells, so the inside part is not a
      // line drawn from the edge.
      {"starting outside", -6, 0, 6, 3,
       PictureOfCells({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}})},
  });
}
// clang-format on

// The error-term walk cell by cell through every cell of the line, inside the
// design or not, writing the inside ones.
void WalkEveryCell(EditorState& s, int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
  int x = x1, y = y1;
  const auto plot = [&] {
    if (x >= 0 && x < kDesignSize && y >= 0 && y < kDesignSize) Cell(s, x, y) = s.PenColor;
  };
  if (dx > dy) {
    for (int k = 0, error = -dx; k <= dx; ++k) {
      plot();
      x += sx;
      if ((error += 2 * dy) >= 0) y += sy, error -= 2 * dx;
    }
  } else {
    for (int k = 0, error = -dy; k <= dy; ++k) {
      plot();
      y += sy;
      if ((error += 2 * dx) >= 0) x += sx, error -= 2 * dy;
    }
  }
}

void ExpectTheWholeWalk(int x1, int y1, int x2, int y2) {
  EditorState walked = Filled(15, 4);
  WalkEveryCell(walked, x1, y1, x2, y2);
  EditorState s = Filled(15, 4);
  DrawLine(s, static_cast<Int16>(x1), static_cast<Int16>(y1), static_cast<Int16>(x2), static_cast<Int16>(y2));
  ASSERT_EQ(s.CellMap, walked.CellMap) << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
}

TEST(DrawLine, StartsItsWalkAtTheDesignWithTheCellsOfTheWholeWalk) {
  // End cells inside, at the edges and beyond them, in every combination.
  const int near[] = {-41, -7, -1, 0, 1, 5, 15, 16, 30, 31, 32, 33, 47};
  for (int x1 : near)
    for (int y1 : near)
      for (int x2 : near)
        for (int y2 : near) ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(x1, y1, x2, y2));
  // One end as far out as the pointer or 16 bits reach.
  const int ends[] = {-32768, -32222, -1000, -7, 0, 5, 16, 31, 32, 1000, 32767};
  for (int x1 : {-7, 0, 5, 16, 31, 32})
    for (int y1 : {-7, 0, 5, 16, 31, 32})
      for (int x2 : ends)
        for (int y2 : ends) ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(x1, y1, x2, y2));
  // Both ends far out, the line crossing the design.
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(-32768, -32768, 32767, 32767));
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(32767, -32768, -32768, 32767));
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(-32768, 0, 32767, 1));
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(15, 32767, 16, -32768));
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(-32222, 3, 32, 28));
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeWalk(-20000, -32768, 32767, 20000));
}

TEST(DrawBox, DrawsFourSidesInAnyCornerOrder) {
  const std::string box =
      PictureOfRuns({{2, 4, 10}, {6, 4, 10}, {3, 4, 4}, {4, 4, 4}, {5, 4, 4}, {3, 10, 10}, {4, 10, 10}, {5, 10, 10}});
  // clang-format off
  ExpectCases(DrawBox, {
      {"single cell", 3, 3, 3, 3, PictureOfCells({{3, 3}})},
      {"right to left", 10, 2, 4, 6, box},
      {"bottom to top", 4, 6, 10, 2, box},
      {"flat box is a line", 2, 7, 9, 7, PictureOfRuns({{7, 2, 9}})},
      {"sides outside", -2, 5, 40, 8, PictureOfRuns({{5, 0, 31}, {8, 0, 31}})},
  });
}
// clang-format on

TEST(DrawFillBox, FillsEveryColumnInEitherOrder) {
  const std::string block =
      PictureOfRuns({{2, 3, 5}, {3, 3, 5}, {4, 3, 5}, {5, 3, 5}, {6, 3, 5}, {7, 3, 5}, {8, 3, 5}, {9, 3, 5}});
  // clang-format off
  ExpectCases(DrawFillBox, {
      {"rows upwards", 3, 9, 5, 2, block},
      {"columns leftwards", 5, 2, 3, 9, block},
      {"both reversed", 5, 9, 3, 2, block},
      {"single column", 7, 1, 7, 3, PictureOfRuns({{1, 7, 7}, {2, 7, 7}, {3, 7, 7}})},
      {"larger than the design", -2, -2, 40, 40, Full()},
      {"reversed beyond both sides", 40, 40, -2, -2, Full()},
      {"rows wholly above", 0, -9, 31, -1, Blank()},
  });
}
// clang-format on

}  // namespace
