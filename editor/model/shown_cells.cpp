#include "editor/model/shown_cells.h"

#include <algorithm>

std::vector<CellAt> TakeChangedCells(ShownCells& shown, const CellStore& cells, const Palette& colors) {
  std::vector<CellAt> changed;
  if (!shown.valid) changed.reserve(kDesignSize * kDesignSize);
  const bool same_colors = shown.valid && shown.colors == colors;
  for (std::size_t x = 0; x < kDesignSize; ++x) {
    const auto& now = cells[x];
    auto& before = shown.index[x];
    // With the same colours, a column whose indices are the same changed nothing.
    if (same_colors && std::equal(before.begin(), before.end(), now.begin())) continue;
    for (std::size_t y = 0; y < kDesignSize; ++y) {
      const Int16 i = now[y];
      const bool differs = !shown.valid || At(shown.colors, before[y]) != At(colors, i);
      before[y] = i;
      if (differs) changed.push_back({static_cast<Int16>(x), static_cast<Int16>(y)});
    }
  }
  shown.colors = colors;
  shown.valid = true;
  return changed;
}

std::vector<CellBlock> CellBlocks(const std::vector<CellAt>& cells) {
  std::array<std::array<bool, kDesignSize>, kDesignSize> marked{};  // [y][x]
  for (const CellAt c : cells)
    if (InDesign(c.x, c.y)) At(marked, c.y, c.x) = true;
  std::vector<CellBlock> blocks;
  std::size_t last_row_first = 0;  // blocks that reached the row above start here
  for (Int16 y = 0; y < kDesignSize; ++y) {
    const std::size_t this_row_first = blocks.size();
    const auto& row = At(marked, y);
    for (Int16 x = 0; x < kDesignSize; ++x) {
      if (!At(row, x)) continue;
      Int16 end = x;
      while (end + 1 < kDesignSize && At(row, end + 1)) ++end;
      bool joined = false;
      for (std::size_t i = last_row_first; i < this_row_first && !joined; ++i) {
        CellBlock& b = blocks[i];
        if (b.x1 == x && b.x2 == end && b.y2 == y - 1) {
          b.y2 = y;
          joined = true;
        }
      }
      if (!joined) blocks.push_back({x, y, end, y});
      x = end;
    }
    // Blocks extended into this row stay open for the next one.
    last_row_first =
        static_cast<std::size_t>(std::stable_partition(blocks.begin() + static_cast<std::ptrdiff_t>(last_row_first),
                                                       blocks.end(), [y](const CellBlock& b) { return b.y2 != y; }) -
                                 blocks.begin());
  }
  return blocks;
}
