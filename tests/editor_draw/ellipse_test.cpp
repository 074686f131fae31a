#include "editor/draw/ellipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "editor/draw/paint.h"
#include "tests/editor_draw/design_picture.h"

namespace {

using namespace draw_test;

// Draws each case on a design of mixed indices and checks that exactly the
// expected cells changed to the pen colour.
void ExpectCases(ShapeDraw draw, Int16 pen, const std::vector<ShapeCase>& cases) {
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorState before = Mixed(pen);
    EditorState s = before;
    draw(s, static_cast<Int16>(c.x1), static_cast<Int16>(c.y1), static_cast<Int16>(c.x2), static_cast<Int16>(c.y2));
    EXPECT_EQ(IndexPicture(s), IndexPictureWith(before, c.expected));
    EXPECT_TRUE(SpareCellsClear(s));
  }
}

// clang-format off
const std::string kRoundOutline = PictureOfRuns({
    {12, 15, 17},
    {13, 13, 14}, {13, 18, 19},
    {14, 13, 13}, {14, 19, 19},
    {15, 12, 12}, {15, 20, 20},
    {16, 12, 12}, {16, 20, 20},
    {17, 12, 12}, {17, 20, 20},
    {18, 13, 13}, {18, 19, 19},
    {19, 13, 14}, {19, 18, 19},
    {20, 15, 17},
});
// clang-format on

// clang-format off
const std::string kWideOutline = PictureOfRuns({
    {10, 14, 18},
    {11, 12, 13}, {11, 19, 20},
    {12, 10, 11}, {12, 21, 22},
    {13, 9, 9}, {13, 23, 23},
    {14, 9, 9}, {14, 23, 23},
    {15, 8, 8}, {15, 24, 24},
    {16, 8, 8}, {16, 24, 24},
    {17, 8, 8}, {17, 24, 24},
    {18, 9, 9}, {18, 23, 23},
    {19, 9, 9}, {19, 23, 23},
    {20, 10, 11}, {20, 21, 22},
    {21, 12, 13}, {21, 19, 20},
    {22, 14, 18},
});
// clang-format on

// clang-format off
const std::string kClippedOutline = PictureOfRuns({
    {11, 0, 5}, {12, 6, 7}, {13, 8, 8}, {14, 9, 9},
    {15, 10, 10}, {16, 10, 10}, {17, 10, 10},
    {18, 9, 9}, {19, 8, 8}, {20, 6, 7}, {21, 0, 5},
});
// clang-format on

std::string MirroredLeftRight(std::string picture) {
  for (std::size_t row = 0; row < kDesignSize; ++row) {
    const auto begin = picture.begin() + static_cast<std::ptrdiff_t>(row * (kDesignSize + 1));
    std::reverse(begin, begin + kDesignSize);
  }
  return picture;
}

const std::string kFourCells = PictureOfCells({{10, 9}, {9, 10}, {11, 10}, {10, 11}});

TEST(GetKouyaku, DividesByRemainders) {
  struct Gcd {
    Int16 a, b, expected;
  };
  for (const Gcd& g : std::vector<Gcd>{
           {12, 18, 6},
           {18, 12, 6},
           {4, 4, 4},
           {6, 0, 6},
           {0, 6, 6},
           {0, 0, 0},
           {9, 28, 1},
           {10, 5, 5},
           // The remainder keeps the dividend's sign, so a negative second value
           // can come back as the result.
           {12, -18, -6},
       }) {
    EXPECT_EQ(GetKouyaku(g.a, g.b), g.expected) << g.a << ", " << g.b;
  }
}

TEST(DrawCircle, FollowsTheWorkedWalks) {
  // clang-format off
  ExpectCases(DrawCircle, 4, {
      {"round, 24 cells", 16, 16, 20, 20, kRoundOutline},
      {"wide, 40 cells", 16, 16, 26, 21, kWideOutline},
      {"four cells around an unplotted centre", 10, 10, 11, 11, kFourCells},
  });
}
// clang-format on

TEST(DrawCircle, OnlyTheExtentsMatter) {
  // clang-format off
  ExpectCases(DrawCircle, 4, {
      {"extent up-left", 16, 16, 12, 12, kRoundOutline},
      {"extent up-right", 16, 16, 20, 12, kRoundOutline},
      {"extent down-left", 16, 16, 12, 20, kRoundOutline},
      {"wide, extent up-left", 16, 16, 6, 11, kWideOutline},
      {"centre and extent exchanged", 20, 20, 16, 16, Shifted(kRoundOutline, 4, 4)},
  });
}
// clang-format on

TEST(DrawCircle, ClipsAtTheEdges) {
  // clang-format off
  ExpectCases(DrawCircle, 4, {
      {"cut by the left edge", 2, 16, 12, 20, kClippedOutline},
      {"extent cell beyond the left edge", 2, 16, -8, 12, kClippedOutline},
      {"cut by the right edge", 29, 16, 19, 12, MirroredLeftRight(kClippedOutline)},
  });
}
// clang-format on

TEST(DrawCircle, ZeroWidthOrHeightIsTheMirroredLine) {
  // clang-format off
  ExpectCases(DrawCircle, 4, {
      {"single cell", 16, 16, 16, 16, PictureOfCells({{16, 16}})},
      {"row", 16, 16, 20, 16, PictureOfRuns({{16, 12, 20}})},
      {"row with its mirror clamped", 3, 10, 9, 10, PictureOfRuns({{10, 0, 9}})},
      {"row to beyond the right edge", 28, 10, 33, 10, PictureOfRuns({{10, 23, 31}})},
      {"column", 16, 16, 16, 13, PictureOfRuns({{13, 16, 16}, {14, 16, 16}, {15, 16, 16}, {16, 16, 16},
                                                 {17, 16, 16}, {18, 16, 16}, {19, 16, 16}})},
      {"column with its mirror clamped", 5, 2, 5, 9,
       PictureOfRuns({{0, 5, 5}, {1, 5, 5}, {2, 5, 5}, {3, 5, 5}, {4, 5, 5},
                      {5, 5, 5}, {6, 5, 5}, {7, 5, 5}, {8, 5, 5}, {9, 5, 5}})},
  });
}
// clang-format on

TEST(DrawCircle, FarExtentsGiveTheClippedCurve) {
  // W = 2000, H = 1: the walk's terms pass 16 bits. Near the centre column
  // the curve lies 29.8 rows below the centre, so the design shows row 30.
  // clang-format off
  ExpectCases(DrawCircle, 4, {
      {"flat and very wide", 16, 0, 2016, 1, PictureOfRuns({{30, 0, 31}})},
      // Half-height 31.3 rows: the curve just reaches the last row.
      {"flat and wider", 16, 0, 2216, 1, PictureOfRuns({{31, 0, 31}})},
      // Wider still, the outline keeps clear of a design that holds the centre.
      {"wider still", 16, 16, 4016, 17, Blank()},
      {"just past the walk limit", 16, 16, 4113, 17, Blank()},
      {"extremes of the coordinate range", 16, 16, -32768, 32767, Blank()},
  });
}
// clang-format on

TEST(DrawFillCircle, FillsTheWorkedExamples) {
  // clang-format off
  ExpectCases(DrawFillCircle, 4, {
      {"round, 61 cells", 16, 16, 20, 20,
       PictureOfRuns({{12, 15, 17}, {13, 13, 19}, {14, 13, 19}, {15, 12, 20}, {16, 12, 20},
                      {17, 12, 20}, {18, 13, 19}, {19, 13, 19}, {20, 15, 17}})},
      {"wide, 165 cells", 16, 16, 26, 21,
       PictureOfRuns({{10, 14, 18}, {11, 12, 20}, {12, 10, 22}, {13, 9, 23}, {14, 9, 23},
                      {15, 8, 24}, {16, 8, 24}, {17, 8, 24}, {18, 9, 23}, {19, 9, 23},
                      {20, 10, 22}, {21, 12, 20}, {22, 14, 18}})},
      {"five cells", 10, 10, 11, 11, PictureOfCells({{10, 9}, {9, 10}, {10, 10}, {11, 10}, {10, 11}})},
      {"cut by the left edge", 2, 16, 12, 20,
       PictureOfRuns({{11, 0, 5}, {12, 0, 7}, {13, 0, 8}, {14, 0, 9}, {15, 0, 10}, {16, 0, 10},
                      {17, 0, 10}, {18, 0, 9}, {19, 0, 8}, {20, 0, 7}, {21, 0, 5}})},
  });
  // clang-format on
  EditorState s = Filled(15, 4);
  DrawFillCircle(s, 16, 16, 20, 20);
  EXPECT_EQ(PenCells(s), 61);
  s = Filled(15, 4);
  DrawFillCircle(s, 16, 16, 26, 21);
  EXPECT_EQ(PenCells(s), 165);
}

TEST(DrawFillCircle, IgnoresWhatTheDesignHolds) {
  const std::string filled = PictureOfRuns({{12, 15, 17},
                                            {13, 13, 19},
                                            {14, 13, 19},
                                            {15, 12, 20},
                                            {16, 12, 20},
                                            {17, 12, 20},
                                            {18, 13, 19},
                                            {19, 13, 19},
                                            {20, 15, 17}});
  // Pen 15 masks with index 0; the mixed design holds every index.
  for (const Int16 pen : {Int16{15}, Int16{0}, Int16{7}}) {
    SCOPED_TRACE(pen);
    const EditorState before = Mixed(pen);
    EditorState s = before;
    DrawFillCircle(s, 16, 16, 20, 20);
    EXPECT_EQ(IndexPicture(s), IndexPictureWith(before, filled));
  }

  // A column of the pen colour through the centre neither stops the fill nor
  // spreads it: both halves fill and the column outside keeps its colour.
  EditorState before = Filled(15, 4);
  for (int y = 0; y < kDesignSize; ++y) Cell(before, 16, y) = 4;
  EditorState s = before;
  DrawFillCircle(s, 16, 16, 20, 20);
  EXPECT_EQ(IndexPicture(s), IndexPictureWith(before, filled));
}

TEST(DrawFillCircle, ZeroWidthOrHeightIsTheOutlineLine) {
  for (const ShapeCase& c : std::vector<ShapeCase>{
           {"single cell", 16, 16, 16, 16, {}},
           {"row", 3, 10, 9, 10, {}},
           {"column", 5, 2, 5, 9, {}},
           {"column to below the design", 20, 25, 20, 40, {}},
       }) {
    SCOPED_TRACE(c.name);
    EditorState outline = Mixed(4);
    DrawCircle(outline, static_cast<Int16>(c.x1), static_cast<Int16>(c.y1), static_cast<Int16>(c.x2),
               static_cast<Int16>(c.y2));
    EditorState filled = Mixed(4);
    DrawFillCircle(filled, static_cast<Int16>(c.x1), static_cast<Int16>(c.y1), static_cast<Int16>(c.x2),
                   static_cast<Int16>(c.y2));
    EXPECT_EQ(IndexPicture(filled), IndexPicture(outline));
  }
}

TEST(DrawFillCircle, CentreOutsideTheDesignDrawsTheOutlineOnly) {
  for (const ShapeCase& c : std::vector<ShapeCase>{
           {"left of the design", -3, 16, 7, 20, {}},
           {"right of the design", 32, 16, 22, 20, {}},
           {"below the design", 16, 33, 20, 23, {}},
       }) {
    SCOPED_TRACE(c.name);
    EditorState outline = Mixed(4);
    DrawCircle(outline, static_cast<Int16>(c.x1), static_cast<Int16>(c.y1), static_cast<Int16>(c.x2),
               static_cast<Int16>(c.y2));
    EXPECT_GT(PenCells(outline), PenCells(Mixed(4)));
    EditorState filled = Mixed(4);
    DrawFillCircle(filled, static_cast<Int16>(c.x1), static_cast<Int16>(c.y1), static_cast<Int16>(c.x2),
                   static_cast<Int16>(c.y2));
    EXPECT_EQ(IndexPicture(filled), IndexPicture(outline));
    EXPECT_TRUE(SpareCellsClear(filled));
  }
}

// The filled ellipse as its definition gives it: the outline's cells, and
// the cells the fill from the centre reaches without crossing them.
EditorState OutlineAndFlood(const EditorState& before, int x1, int y1, int x2, int y2) {
  EditorState outline = Filled(15, 4);
  DrawCircle(outline, static_cast<Int16>(x1), static_cast<Int16>(y1), static_cast<Int16>(x2), static_cast<Int16>(y2));
  EditorState s = before;
  std::vector<bool> taken(kDesignSize * kDesignSize);
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y)
      if (Cell(outline, x, y) == 4) {
        taken[x * kDesignSize + y] = true;
        Cell(s, x, y) = s.PenColor;
      }
  if (!InDesign(x1, y1)) return s;
  FloodFrom(x1, y1, [&](int x, int y) {
    if (taken[x * kDesignSize + y]) return false;
    taken[x * kDesignSize + y] = true;
    Cell(s, x, y) = s.PenColor;
    return true;
  });
  return s;
}

TEST(DrawFillCircle, IsTheOutlineAndWhatTheFillFromTheCentreReaches) {
  // Centres at and beside the edges and in the middle, and every extent cell
  // in and around the design.
  int compared = 0;
  for (const int x1 : {-1, 0, 2, 16, 31})
    for (const int y1 : {0, 13, 31, 32})
      for (int x2 = -4; x2 <= 36; ++x2)
        for (int y2 = -4; y2 <= 36; y2 += 2) {
          const EditorState before = Mixed(4);
          EditorState s = before;
          DrawFillCircle(s, static_cast<Int16>(x1), static_cast<Int16>(y1), static_cast<Int16>(x2),
                         static_cast<Int16>(y2));
          ASSERT_EQ(IndexPicture(s), IndexPicture(OutlineAndFlood(before, x1, y1, x2, y2)))
              << x1 << ", " << y1 << " to " << x2 << ", " << y2;
          ++compared;
        }
  EXPECT_EQ(compared, 5 * 4 * 41 * 21);
}

TEST(DrawFillCircle, FarExtentsCoverTheWholeDesign) {
  // clang-format off
  ExpectCases(DrawFillCircle, 4, {
      {"flat and very wide", 16, 0, 2016, 1,
       Shifted(Full(), 0, -1)},  // rows 0..30: row 31 lies beyond the outline
      {"wider still", 16, 16, 4016, 17, Full()},
      {"just past the walk limit", 16, 16, 4113, 17, Full()},
      {"extremes of the coordinate range", 16, 16, -32768, 32767, Full()},
  });
}
// clang-format on

}  // namespace
