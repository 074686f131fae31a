// Shifts, flips and turns of the whole design: where a small asymmetric
// figure lands, and that repeating a move brings back the design exactly;
// and the flips and turns of a block that the whole design's moves share.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editor/draw/transforms.h"
#include "tests/editor_draw/design_picture.h"

namespace {

using namespace draw_test;

using Move = void (*)(EditorState&);

void ShiftRight(EditorState& s) { ShiftDesign(s, 1, 0); }
void ShiftLeft(EditorState& s) { ShiftDesign(s, -1, 0); }
void ShiftUp(EditorState& s) { ShiftDesign(s, 0, -1); }
void ShiftDown(EditorState& s) { ShiftDesign(s, 0, 1); }

// An L of four cells in the top-left corner: three along row 0, one below.
EditorState Figure() {
  EditorState s = Filled(0, 1);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}}) Cell(s, x, y) = 1;
  return s;
}

// A design with no symmetry and no repeat: pseudo-random indices from a fixed seed.
EditorState Irregular() {
  EditorState s;
  unsigned seed = 12345;
  for (int x = 0; x < kDesignSize; ++x) {
    for (int y = 0; y < kDesignSize; ++y) {
      seed = seed * 1103515245u + 12345u;
      Cell(s, x, y) = static_cast<Int16>((seed >> 16) % 16);
    }
  }
  return s;
}

struct MoveCase {
  const char* name;
  Move move;
  std::string expected;
};

TEST(Transforms, MoveTheFigureWhereExpected) {
  const std::vector<MoveCase> cases = {
      {"shift right", ShiftRight, PictureOfCells({{1, 0}, {2, 0}, {3, 0}, {1, 1}})},
      {"shift left wraps to the right edge", ShiftLeft, PictureOfCells({{31, 0}, {0, 0}, {1, 0}, {31, 1}})},
      {"shift up wraps to the bottom row", ShiftUp, PictureOfCells({{0, 31}, {1, 31}, {2, 31}, {0, 0}})},
      {"shift down", ShiftDown, PictureOfCells({{0, 1}, {1, 1}, {2, 1}, {0, 2}})},
      {"flip horizontally", FlipDesignHorizontal, PictureOfCells({{31, 0}, {30, 0}, {29, 0}, {31, 1}})},
      {"flip vertically", FlipDesignVertical, PictureOfCells({{0, 31}, {1, 31}, {2, 31}, {0, 30}})},
      // Clockwise: the row along the top becomes a column down the right edge.
      {"turn right", TurnDesignRight, PictureOfCells({{31, 0}, {31, 1}, {31, 2}, {30, 0}})},
      // Anticlockwise: the row along the top becomes a column up the left edge.
      {"turn left", TurnDesignLeft, PictureOfCells({{0, 31}, {0, 30}, {0, 29}, {1, 31}})},
  };
  for (const MoveCase& c : cases) {
    EditorState s = Figure();
    c.move(s);
    EXPECT_EQ(Picture(s), c.expected) << c.name;
    EXPECT_TRUE(SpareCellsClear(s)) << c.name;
  }
}

TEST(Transforms, ShiftWrapsTheSeamIntoTheMiddle) {
  // Column 31 moved on by 16 lands in column 15, next to column 0 at 16.
  EditorState s = Filled(0, 1);
  for (int y = 0; y < 32; ++y) Cell(s, 31, y) = 1;
  ShiftDesign(s, 16, 0);
  std::string expected = Blank();
  for (int y = 0; y < 32; ++y) Mark(expected, 15, y);
  EXPECT_EQ(Picture(s), expected);
}

struct RepeatCase {
  const char* name;
  Move move;
  int times;
};

TEST(Transforms, RepeatedMovesGiveTheDesignBack) {
  // clang-format off
  const std::vector<RepeatCase> cases = {
      {"four turns right", TurnDesignRight, 4}, {"four turns left", TurnDesignLeft, 4},
      {"two horizontal flips", FlipDesignHorizontal, 2}, {"two vertical flips", FlipDesignVertical, 2},
      {"32 shifts right", ShiftRight, 32}, {"32 shifts left", ShiftLeft, 32},
      {"32 shifts up", ShiftUp, 32}, {"32 shifts down", ShiftDown, 32},
  };
  // clang-format on
  const EditorState original = Irregular();
  for (const RepeatCase& c : cases) {
    EditorState s = original;
    for (int i = 0; i < c.times; ++i) {
      c.move(s);
      if (i + 1 < c.times) {
        EXPECT_TRUE(IndexPicture(s) != IndexPicture(original)) << c.name << " back after " << i + 1;
      }
    }
    EXPECT_EQ(IndexPicture(s), IndexPicture(original)) << c.name;
    EXPECT_TRUE(SpareCellsClear(s)) << c.name;
  }
}

TEST(Transforms, OppositeMovesUndoEachOther) {
  const EditorState original = Irregular();
  // clang-format off
  const std::vector<std::pair<Move, Move>> pairs = {
      {TurnDesignRight, TurnDesignLeft}, {TurnDesignLeft, TurnDesignRight},
      {ShiftRight, ShiftLeft}, {ShiftUp, ShiftDown}};
  // clang-format on
  for (const auto& [there, back] : pairs) {
    EditorState s = original;
    there(s);
    back(s);
    EXPECT_EQ(IndexPicture(s), IndexPicture(original));
  }
}

TEST(Transforms, TwoTurnsAreBothFlips) {
  EditorState turned = Irregular(), flipped = Irregular();
  TurnDesignRight(turned);
  TurnDesignRight(turned);
  FlipDesignHorizontal(flipped);
  FlipDesignVertical(flipped);
  EXPECT_EQ(IndexPicture(turned), IndexPicture(flipped));
}

TEST(Transforms, LongShiftsWrapAsManySingleOnes) {
  EditorState once = Irregular(), stepped = Irregular();
  ShiftDesign(once, -35, 70);
  for (int i = 0; i < 3; ++i) ShiftLeft(stepped);
  for (int i = 0; i < 6; ++i) ShiftDown(stepped);
  EXPECT_EQ(IndexPicture(once), IndexPicture(stepped));
}

// A 4 x 4 grid [x][y]; the moved block lies at its top-left, -1 elsewhere.
using Grid = std::array<std::array<int, 4>, 4>;

// The grid from its rows, top first, each row's cells from the left.
Grid FromRows(const std::vector<std::vector<int>>& rows) {
  Grid g;
  for (auto& column : g) column.fill(-1);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) g[x][y] = rows[y][x];
  return g;
}

struct BlockCase {
  const char* name;
  void (*move)(const Grid&, Grid&, int, int, bool);
  bool how;
  Grid expected;
};

TEST(Transforms, FlipAndTurnABlockInsideItsGrid) {
  // A block 3 wide and 2 high; the cells outside it stay as they were.
  const Grid block = FromRows({{1, 11, 21}, {2, 12, 22}});
  const std::vector<BlockCase> cases = {
      {"flip left to right", FlipCells<Grid, Grid>, true, FromRows({{21, 11, 1}, {22, 12, 2}})},
      {"flip top to bottom", FlipCells<Grid, Grid>, false, FromRows({{2, 12, 22}, {1, 11, 21}})},
      // The turned block is 2 wide and 3 high.
      {"turn right", TurnCells<Grid, Grid>, true, FromRows({{2, 1}, {12, 11}, {22, 21}})},
      {"turn left", TurnCells<Grid, Grid>, false, FromRows({{21, 22}, {11, 12}, {1, 2}})},
  };
  for (const BlockCase& c : cases) {
    Grid moved = FromRows({});
    c.move(block, moved, 3, 2, c.how);
    EXPECT_EQ(moved, c.expected) << c.name;
  }
}

}  // namespace
