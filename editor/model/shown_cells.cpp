#include "editor/model/shown_cells.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

std::vector<CellAt> TakeChangedCells(ShownCells& shown, const CellStore& cells, const Palette& colors) {
  std::vector<CellAt> changed;
  changed.reserve(shown.valid ? 64 : kDesignSize * kDesignSize);
  const bool same_colors = shown.valid && shown.colors == colors;
  for (std::size_t x = 0; x < kDesignSize; ++x) {
    const auto& now = cells[x];
    auto& before = shown.index[x];
    if (same_colors) {
      // With the same colours only a cell whose index changed may show
      // another colour; a column's indices are compared four at a time.
      constexpr std::size_t kPerWord = sizeof(std::uint64_t) / sizeof(Int16);
      for (std::size_t y0 = 0; y0 < kDesignSize; y0 += kPerWord) {
        std::uint64_t a, b;
        std::memcpy(&a, &before[y0], sizeof a);
        std::memcpy(&b, &now[y0], sizeof b);
        if (a == b) continue;
        for (std::size_t y = y0; y < y0 + kPerWord; ++y) {
          const Int16 i = now[y];
          if (before[y] == i) continue;
          if (At(colors, before[y]) != At(colors, i))
            changed.push_back({static_cast<Int16>(x), static_cast<Int16>(y)});
          before[y] = i;
        }
      }
      continue;
    }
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
  // The blocks that reached the row above, and those reaching this row (a row
  // holds at most 16 runs).
  std::array<std::size_t, kDesignSize / 2> above{}, here{};
  std::size_t above_count = 0;
  for (Int16 y = 0; y < kDesignSize; ++y) {
    std::size_t here_count = 0;
    for (std::uint32_t row = At(marked, y); row != 0;) {
      const int first = std::countr_zero(row), length = std::countr_one(row >> first);
      row &= length + first >= 32 ? 0 : ~std::uint32_t{0} << (first + length);
      const auto x = static_cast<Int16>(first), end = static_cast<Int16>(first + length - 1);
      std::size_t joined = blocks.size();
      for (std::size_t k = 0; k < above_count; ++k) {
        const CellBlock& b = blocks[above[k]];
        if (b.x1 == x && b.x2 == end) joined = above[k];
      }
      if (joined == blocks.size())
        blocks.push_back({x, y, end, y});
      else
        blocks[joined].y2 = y;
      here[here_count++] = joined;
    }
    std::copy_n(here.begin(), here_count, above.begin());
    above_count = here_count;
  }
  return blocks;
}
