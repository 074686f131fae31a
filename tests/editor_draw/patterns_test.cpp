#include "editor/draw/patterns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_draw/design_picture.h"
#include "tests/support/tool_numbers.h"

namespace {

using namespace draw_test;

// Rows in a band are set across; other rows show the vertical bands.
std::string RowsAndColumns(bool rows, bool columns) {
  std::string text;
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) {
      const bool set = (rows && y % 8 < 4) || (columns && x % 8 < 4);
      text += set ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}

// clang-format off
const std::string kPolkaDots = Lines({
    "....########........########....",
    "....########........########....",
    ".....######..........######.....",
    "......####............####......",
    "##............####............##",
    "###..........######..........###",
    "####........########........####",
    "####........########........####",
    "####........########........####",
    "####........########........####",
    "###..........######..........###",
    "##............####............##",
    "......####............####......",
    ".....######..........######.....",
    "....########........########....",
    "....########........########....",
    "....########........########....",
    "....########........########....",
    ".....######..........######.....",
    "......####............####......",
    "##............####............##",
    "###..........######..........###",
    "####........########........####",
    "####........########........####",
    "####........########........####",
    "####........########........####",
    "###..........######..........###",
    "##............####............##",
    "......####............####......",
    ".....######..........######.....",
    "....########........########....",
    "....########........########....",
});
// clang-format on

struct Pattern {
  const char* name;
  Int16 tool;
  void (*draw)(EditorState&);
  std::string expected;
  int cells;
};

const std::vector<Pattern> kPatterns = {
    {"vertical stripes", kToolVerticalStripes, DrawVerticalStripes, RowsAndColumns(false, true), 512},
    {"horizontal stripes", kToolHorizontalStripes, DrawHorizontalStripes, RowsAndColumns(true, false), 512},
    {"check", kToolCheck, DrawCheck, RowsAndColumns(true, true), 768},
    {"polka dots", kToolPolkaDots, DrawPolkaDots, kPolkaDots, 416},
    {"fill all", kToolFillAll, DrawFillAll, Full(), 1024},
};

TEST(Patterns, LayTheirFiguresOverTheDesign) {
  for (const Pattern& p : kPatterns) {
    SCOPED_TRACE(p.name);
    EditorState s = Filled(15, 0);
    p.draw(s);
    EXPECT_EQ(Picture(s), p.expected);
    EXPECT_EQ(PenCells(s), p.cells);
    EXPECT_TRUE(SpareCellsClear(s));
  }
}

TEST(Patterns, KeepTheCellsBetweenTheirFigures) {
  for (const Pattern& p : kPatterns) {
    SCOPED_TRACE(p.name);
    const EditorState before = Mixed(6);
    EditorState s = before;
    p.draw(s);
    EXPECT_EQ(IndexPicture(s), IndexPictureWith(before, p.expected));
  }
}

TEST(Patterns, LayerInTheOrderDrawn) {
  // Vertical stripes in 1, then horizontal stripes in 2: the crossings take 2.
  EditorState s = Filled(15, 1);
  DrawVerticalStripes(s);
  s.PenColor = 2;
  DrawHorizontalStripes(s);
  std::string expected;
  for (int y = 0; y < kDesignSize; ++y)
    expected += (y % 8 < 4 ? std::string(32, '2') : std::string("1111FFFF1111FFFF1111FFFF1111FFFF")) + '\n';
  EXPECT_EQ(IndexPicture(s), expected);
}

TEST(DrawMIZUTAMA, DrawsADiscWithCutCorners) {
  EditorState s = Filled(15, 9);
  DrawMIZUTAMA(s, 10, 10);
  EXPECT_EQ(
      Picture(s),
      PictureOfRuns(
          {{7, 9, 12}, {8, 8, 13}, {9, 7, 14}, {10, 7, 14}, {11, 7, 14}, {12, 7, 14}, {13, 8, 13}, {14, 9, 12}}));
  EXPECT_EQ(PenCells(s), 52);
}

TEST(DrawMIZUTAMA, ClampsPiecesOntoTheEdges) {
  struct Case {
    const char* name;
    int x, y;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {"half across the top edge", 7, -1, PictureOfRuns({{0, 4, 11}, {1, 4, 11}, {2, 5, 10}, {3, 6, 9}})},
           {"half across the right edge", 31, 7,
            PictureOfRuns({{4, 30, 31},
                           {5, 29, 31},
                           {6, 28, 31},
                           {7, 28, 31},
                           {8, 28, 31},
                           {9, 28, 31},
                           {10, 29, 31},
                           {11, 30, 31}})},
           {"wholly above: every piece lands on row 0", 7, -5, PictureOfRuns({{0, 4, 11}})},
           {"wholly right: every piece lands on column 31", 40, 10,
            PictureOfRuns({{7, 31, 31},
                           {8, 31, 31},
                           {9, 31, 31},
                           {10, 31, 31},
                           {11, 31, 31},
                           {12, 31, 31},
                           {13, 31, 31},
                           {14, 31, 31}})},
       }) {
    SCOPED_TRACE(c.name);
    EditorState s = Filled(15, 9);
    DrawMIZUTAMA(s, static_cast<Int16>(c.x), static_cast<Int16>(c.y));
    EXPECT_EQ(Picture(s), c.expected);
    EXPECT_TRUE(SpareCellsClear(s));
  }
}

}  // namespace
