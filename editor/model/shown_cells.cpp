#include "editor/model/shown_cells.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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
  // Each row's cells as bits, so a row's runs are found a run at a time.
  static_assert(kDesignSize <= 32);
  std::array<std::uint32_t, kDesignSize> marked{};  // [y], bit x
  for (const CellAt c : cells)
    if (InDesign(c.x, c.y)) At(marked, c.y) |= std::uint32_t{1} << c.x;
  std::vector<CellBlock> blocks;
  std::size_t last_row_first = 0;  // blocks that reached the row above start here
  for (Int16 y = 0; y < kDesignSize; ++y) {
    const std::size_t this_row_first = blocks.size();
    for (std::uint32_t row = At(marked, y); row != 0;) {
      const int first = std::countr_zero(row), length = std::countr_one(row >> first);
      row &= length + first >= 32 ? 0 : ~std::uint32_t{0} << (first + length);
      const auto x = static_cast<Int16>(first), end = static_cast<Int16>(first + length - 1);
      bool joined = false;
      for (std::size_t i = last_row_first; i < this_row_first && !joined; ++i) {
        CellBlock& b = blocks[i];
        if (b.x1 == x && b.x2 == end && b.y2 == y - 1) {
          b.y2 = y;
          joined = true;
        }
      }
      if (!joined) blocks.push_back({x, y, end, y});
    }
    // Blocks extended into this row stay open for the next one.
    last_row_first =
        static_cast<std::size_t>(std::stable_partition(blocks.begin() + static_cast<std::ptrdiff_t>(last_row_first),
                                                       blocks.end(), [y](const CellBlock& b) { return b.y2 != y; }) -
                                 blocks.begin());
  }
  return blocks;
}
