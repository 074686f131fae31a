#pragma once
// Flood fill of a side-connected region of one colour index.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/numeric.h"
#include "editor/model/editor_state.h"

// Recolours with the pen colour every cell reachable from (x, y) by side steps
// through cells of the start cell's index. Does nothing for a start cell
// outside the design or one that already holds the pen colour.
void Paint(EditorState& s, Int16 x, Int16 y);

// The same fill on a design that repeats in both directions: it starts at
// cell (x mod 32, y mod 32), and the side neighbours of an edge cell include
// the cell at the opposite edge (right of column 31 is column 0). Each cell
// is taken at most once, so a design of one colour costs its 1024 cells.
void PaintAcrossEdges(EditorState& s, Int16 x, Int16 y);

// The flood under Paint: calls take(x, y) for the design cell (x, y) and then
// for the side neighbours in the design of every cell it took (returned true
// for). take must claim a cell at most once, so the work list never holds
// more than the 1024 cells. `across_edges`: the neighbours wrap at the edges.
template <typename Take>
void FloodFrom(int x, int y, Take take, bool across_edges = false) {
  std::array<std::uint16_t, kDesignSize * kDesignSize> pending;  // cells x * 32 + y
  std::size_t count = 0;
  const auto visit = [&](int cx, int cy) {
    if (take(cx, cy)) pending[count++] = static_cast<std::uint16_t>(cx * kDesignSize + cy);
  };
  visit(x, y);
  while (count > 0) {
    const int packed = pending[--count];
    const int cx = packed / kDesignSize;
    const int cy = packed % kDesignSize;
    constexpr int last = kDesignSize - 1;
    if (cy > 0 || across_edges) visit(cx, cy > 0 ? cy - 1 : last);
    if (cy < last || across_edges) visit(cx, cy < last ? cy + 1 : 0);
    if (cx > 0 || across_edges) visit(cx > 0 ? cx - 1 : last, cy);
    if (cx < last || across_edges) visit(cx < last ? cx + 1 : 0, cy);
  }
}
