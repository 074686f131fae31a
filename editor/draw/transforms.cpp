#include "editor/draw/transforms.h"

#include <cstddef>

namespace {

constexpr int kLast = kDesignSize - 1;

// Rewrites the design so that cell `to(x, y)` holds what cell (x, y) held.
template <typename Target>
void MoveCells(EditorState& s, Target to) {
  DesignCells before;
  CopyDesign(s.CellMap, before);
  for (int x = 0; x < kDesignSize; ++x) {
    for (int y = 0; y < kDesignSize; ++y) {
      const auto [tx, ty] = to(x, y);
      s.CellMap[static_cast<std::size_t>(tx)][static_cast<std::size_t>(ty)] =
          before[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
  }
}

// v moved by d along an axis of 32 cells, wrapped into 0..31.
int Wrap(int v, int d) {
  const int r = (v + d % kDesignSize) % kDesignSize;
  return r < 0 ? r + kDesignSize : r;
}

struct Cell {
  int x, y;
};

}  // namespace

void ShiftDesign(EditorState& s, int dx, int dy) {
  MoveCells(s, [dx, dy](int x, int y) { return Cell{Wrap(x, dx), Wrap(y, dy)}; });
}

void FlipDesignHorizontal(EditorState& s) {
  MoveCells(s, [](int x, int y) { return Cell{kLast - x, y}; });
}

void FlipDesignVertical(EditorState& s) {
  MoveCells(s, [](int x, int y) { return Cell{x, kLast - y}; });
}

void TurnDesignRight(EditorState& s) {
  MoveCells(s, [](int x, int y) { return Cell{kLast - y, x}; });
}

void TurnDesignLeft(EditorState& s) {
  MoveCells(s, [](int x, int y) { return Cell{y, kLast - x}; });
}
