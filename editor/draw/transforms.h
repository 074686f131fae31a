#pragma once
// Flips and quarter turns of a rectangular block of cells, and the
// whole-design moves: shifts with wrap-around, and the flips and quarter
// turns of the block of 32 x 32. Each moves every cell of its block or of the
// design to exactly one other; the design's spare cells keep 0.

#include <cstddef>

#include "editor/model/editor_state.h"

// A cell of a block, [x][y] from the block's top-left.
struct BlockCell {
  int x, y;
};

// Where cell (x, y) of a `width` x `height` block goes when the block is
// flipped left to right (`horizontal`: x to width - 1 - x) or top to bottom
// (y to height - 1 - y).
constexpr BlockCell FlippedCell(int x, int y, int width, int height, bool horizontal) {
  return horizontal ? BlockCell{width - 1 - x, y} : BlockCell{x, height - 1 - y};
}

// Where cell (x, y) of a `width` x `height` block goes when the block is
// turned a quarter clockwise (`right`: to (height - 1 - y, x)) or
// anticlockwise (to (y, width - 1 - x)); the turned block is height x width.
constexpr BlockCell TurnedCell(int x, int y, int width, int height, bool right) {
  return right ? BlockCell{height - 1 - y, x} : BlockCell{y, width - 1 - x};
}

// Writes each cell (x, y) of the `width` x `height` block at the top-left of
// `from` to `to` at `where(x, y)`; the rest of `to` is left as it is.
// `from` and `to` are grids indexed [x][y], not the same one.
template <typename From, typename To, typename Where>
void MoveBlockCells(const From& from, To& to, int width, int height, Where where) {
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const BlockCell t = where(x, y);
      At(to, t.x, t.y) = At(from, x, y);
    }
  }
}

// The `width` x `height` block of `from` flipped (as FlippedCell) or turned
// (as TurnedCell) into `to`.
template <typename From, typename To>
void FlipCells(const From& from, To& to, int width, int height, bool horizontal) {
  MoveBlockCells(from, to, width, height, [=](int x, int y) { return FlippedCell(x, y, width, height, horizontal); });
}
template <typename From, typename To>
void TurnCells(const From& from, To& to, int width, int height, bool right) {
  MoveBlockCells(from, to, width, height, [=](int x, int y) { return TurnedCell(x, y, width, height, right); });
}

// Moves every cell by (dx, dy) cells; what leaves one edge comes in at the
// opposite one. Any whole numbers, negative ones included.
void ShiftDesign(EditorState& s, int dx, int dy);

// Mirror image left to right: column x goes to 31 - x.
void FlipDesignHorizontal(EditorState& s);
// Mirror image top to bottom: row y goes to 31 - y.
void FlipDesignVertical(EditorState& s);

// A quarter turn clockwise as seen: cell (x, y) goes to (31 - y, x).
void TurnDesignRight(EditorState& s);
// A quarter turn anticlockwise: cell (x, y) goes to (y, 31 - x).
void TurnDesignLeft(EditorState& s);
