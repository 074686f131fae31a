#pragma once
// Seamless drawing: a shape drawn as if the design repeated in both
// directions, every cell (x, y) the design cell (x mod 32, y mod 32). The
// clipped primitives are the same at any shift by whole designs, so a shape
// is the union of the primitive drawn at each shift that brings part of it
// into the design.

#include <algorithm>

#include "common/numeric.h"
#include "editor/model/editor_state.h"

// How far apart a seamless shape's two ends may lie along each axis: three
// designs, the repeats the tiled view shows. A farther end is held at this
// distance, so a shape costs at most what a shape across the 3 x 3 costs.
inline constexpr int kSeamlessReach = 3 * kDesignSize;

// Two end cells of a seamless shape brought near the design: both shifted by
// whole designs so the first lies in 0..31, the second held within
// kSeamlessReach of it. The folded shape stays the same.
struct SeamlessEnds {
  Int16 x1, y1, x2, y2;
};

namespace seamless_detail {
// a / 32 rounded down.
constexpr int FloorDesigns(int a) { return a >= 0 ? a / kDesignSize : -((-a + kDesignSize - 1) / kDesignSize); }
// The first end's coordinate shifted into 0..31 and the second shifted alike, held near it.
constexpr void Near(Int16 first, Int16 second, Int16& out_first, Int16& out_second) {
  const int shift = -kDesignSize * FloorDesigns(first);
  const int a = first + shift;
  out_first = static_cast<Int16>(a);
  out_second = static_cast<Int16>(std::clamp(second + shift, a - kSeamlessReach, a + kSeamlessReach));
}
}  // namespace seamless_detail

constexpr SeamlessEnds NearEnds(Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  SeamlessEnds e{};
  seamless_detail::Near(x1, x2, e.x1, e.x2);
  seamless_detail::Near(y1, y2, e.y1, e.y2);
  return e;
}

// Calls draw(dx, dy) for every shift by whole designs (dx, dy multiples of
// 32) that moves some cell of columns x_lo..x_hi and rows y_lo..y_hi into the
// design.
template <typename Draw>
void ForEachRepeat(int x_lo, int x_hi, int y_lo, int y_hi, Draw draw) {
  using seamless_detail::FloorDesigns;
  for (int ky = -FloorDesigns(y_hi); ky <= FloorDesigns(kDesignSize - 1 - y_lo); ++ky)
    for (int kx = -FloorDesigns(x_hi); kx <= FloorDesigns(kDesignSize - 1 - x_lo); ++kx)
      draw(kx * kDesignSize, ky * kDesignSize);
}

// A drag shape primitive (line, box, filled box) from (x1, y1) to (x2, y2)
// drawn seamlessly: at every shift that brings part of its bounding box into
// the design, its ends brought near first (NearEnds).
template <typename Shape>
void DrawRepeated(EditorState& s, Shape shape, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  const SeamlessEnds e = NearEnds(x1, y1, x2, y2);
  ForEachRepeat(std::min(e.x1, e.x2), std::max(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.y1, e.y2),
                [&](int dx, int dy) {
                  shape(s, static_cast<Int16>(e.x1 + dx), static_cast<Int16>(e.y1 + dy), static_cast<Int16>(e.x2 + dx),
                        static_cast<Int16>(e.y2 + dy));
                });
}
