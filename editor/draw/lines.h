#pragma once
// Straight lines and axis-parallel boxes of cells in the pen colour.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/numeric.h"
#include "editor/model/editor_state.h"

// The walk of VisitLineCells along one axis: `along` the driving extent D,
// `across` the other extent d, the start and step of each coordinate.
template <bool kXDrives, typename Visit>
bool WalkLineCells(int start_along, int start_across, int along, int across, int step_along, int step_across,
                   Visit& visit) {
  // The steps k in 0..D whose driving coordinate start + step·k lies in 0..31.
  const int first = std::max(0, step_along > 0 ? -start_along : start_along - (kDesignSize - 1));
  const int last = std::min(along, step_along > 0 ? kDesignSize - 1 - start_along : start_along);
  if (first > last) return false;
  // The walk's state at step `first`: the steps taken across, and the error
  // term 2·d·k − D − 2·D·(steps across), which lies in −2·D .. −1.
  int side = 0;
  int error = -along;
  if (first > 0) {
    const std::int64_t twice_along = 2 * std::int64_t{along};
    const std::int64_t reach = 2 * std::int64_t{across} * first + along;
    side = static_cast<int>(reach / twice_along);
    error = static_cast<int>(reach - twice_along * (side + 1));
  }
  int a = start_along + step_along * first;
  int b = start_across + step_across * side;
  bool any = false;
  for (int k = first; k <= last; ++k) {
    if (b >= 0 && b < kDesignSize) {
      if constexpr (kXDrives) {
        visit(a, b);
      } else {
        visit(b, a);
      }
      any = true;
    }
    a += step_along;
    error += 2 * across;
    if (error >= 0) {
      b += step_across;
      error -= 2 * along;
    }
  }
  return any;
}

// Calls visit(x, y) for every cell of the line from (x1, y1) to (x2, y2) that
// lies in the design and returns whether there was one. The line is an
// error-term walk along the longer extent D: its k-th cell lies k steps from
// the start along it and (2·d·k + D) / (2·D) steps along the shorter extent
// d. The walk starts at the first step whose driving coordinate is in 0..31
// and stops after the last, so an end far outside the design costs nothing.
template <typename Visit>
bool VisitLineCells(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Visit visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 > x1 ? 1 : -1;
  const int sy = y2 > y1 ? 1 : -1;
  if (dx > dy) return WalkLineCells<true>(x1, y1, dx, dy, sx, sy, visit);
  return WalkLineCells<false>(y1, x1, dy, dx, sy, sx, visit);
}

// The cells from (x1, y1) to (x2, y2), both ends included; where the ideal
// line passes midway between two cells, the one farther from the start wins.
void DrawLine(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// The four sides of the rectangle with opposite corners (x1, y1), (x2, y2).
void DrawBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// Every cell of that rectangle; the corners may come in any order.
void DrawFillBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// The same three shapes drawn seamlessly (seamless.h): cells past an edge
// come in at the opposite one.
void DrawLineSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);
void DrawBoxSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);
void DrawFillBoxSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);
