#include "editor/model/shown_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class Shown : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 16; ++i) colors[static_cast<std::size_t>(i)] = i * 1000;
    for (std::size_t x = 0; x < kDesignSize; ++x)
      for (std::size_t y = 0; y < kDesignSize; ++y) cells[x][y] = static_cast<Int16>((x + y) % 16);
  }
  CellStore cells{};
  Palette colors{};
  ShownCells shown;
};

TEST_F(Shown, EveryCellAtFirstThenOnlyTheCellsWhoseColourChanged) {
  EXPECT_EQ(TakeChangedCells(shown, cells, colors).size(), 1024u);
  EXPECT_TRUE(shown.valid);
  EXPECT_TRUE(TakeChangedCells(shown, cells, colors).empty());

  cells[3][30] = 9;
  cells[31][0] = static_cast<Int16>((31 + 0) % 16);  // written, but the same index
  cells[32][5] = 7;                                  // a spare cell, outside the design
  std::vector<CellAt> changed = TakeChangedCells(shown, cells, colors);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].x, 3);
  EXPECT_EQ(changed[0].y, 30);

  // Neighbours, the ends of a column and a lone cell, in column order.
  // Neighbours, the ends of a column and a lone cell, in column order; then
  // the same cells back as they were.
  for (const int shift : {1, 0}) {
    for (const auto& [x, y] : {std::pair{7, 31}, {7, 0}, {7, 1}, {8, 17}, {7, 16}})
      cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = static_cast<Int16>((x + y + shift) % 16);
    std::vector<std::pair<int, int>> at;
    for (const CellAt c : TakeChangedCells(shown, cells, colors)) at.emplace_back(c.x, c.y);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{7, 0}, {7, 1}, {7, 16}, {7, 31}, {8, 17}})) << shift;
  }

  // Other colours recolour the cells whose colour differs in them only.
  Palette other = colors;
  other[5] = 77;
  changed = TakeChangedCells(shown, cells, other);
  EXPECT_EQ(changed.size(), 64u);  // the cells holding index 5
  for (const CellAt c : changed) EXPECT_EQ(cells[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)], 5);

  // A new index of the same colour changes nothing shown.
  other[6] = other[9];
  EXPECT_EQ(TakeChangedCells(shown, cells, other).size(), 64u);  // the cells holding 6
  cells[0][6] = 9;                                               // held 6, now 9: the same colour
  EXPECT_TRUE(TakeChangedCells(shown, cells, other).empty());

  shown.valid = false;
  EXPECT_EQ(TakeChangedCells(shown, cells, other).size(), 1024u);
}

TEST(CellBlocksOf, HoldExactlyTheCellsInFewRectangles) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // '#': a changed cell, from cell (0, 0)
    std::size_t blocks;
  } cases[] = {
      {"none", {}, 0},
      {"one cell", {"#"}, 1},
      {"a square", {"###", "###", "###"}, 1},
      {"a row split in two", {"##.##"}, 2},
      {"an L", {"#..", "#..", "###"}, 2},
      {"a ring", {".###.", "#...#", "#...#", ".###."}, 4},
      {"a cross", {".#.", "###", ".#."}, 3},
      {"the last column", {std::string(31, '.') + "#", std::string(31, '.') + "#"}, 1},
  };
  for (const Case& c : cases) {
    std::vector<CellAt> cells;
    for (std::size_t y = 0; y < c.rows.size(); ++y)
      for (std::size_t x = 0; x < c.rows[y].size(); ++x)
        if (c.rows[y][x] == '#') cells.push_back({static_cast<Int16>(x), static_cast<Int16>(y)});
    const std::vector<CellBlock> blocks = CellBlocks(cells);
    EXPECT_EQ(blocks.size(), c.blocks) << c.name;
    // Every cell in exactly one block, and no block holds another cell.
    std::array<std::array<int, kDesignSize>, kDesignSize> covered{};
    for (const CellBlock& b : blocks)
      for (int x = b.x1; x <= b.x2; ++x)
        for (int y = b.y1; y <= b.y2; ++y) ++covered[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    std::array<std::array<int, kDesignSize>, kDesignSize> want{};
    for (const CellAt cell : cells) want[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = 1;
    EXPECT_EQ(covered, want) << c.name;
  }
}

}  // namespace
