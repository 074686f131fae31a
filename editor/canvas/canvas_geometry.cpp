#include "editor/canvas/canvas_geometry.h"

#include "editor/model/editor_state.h"

Int16 GetPos(double p) {
  if (p == 0) return 0;
  if (p == kCanvasSize - 1) return 31;
  if (p > kCanvasSize - 1) return 32;
  // Bounded before the conversion; a NaN counts as the left edge.
  if (!(p > -290000.0)) p = -290000.0;
  const double n = RoundHalfEven(p - 1);
  return static_cast<Int16>(static_cast<int>(n) / kCellPitch);
}

Int16 SeamlessPos(double p) {
  constexpr int kRepeatPixels = kCanvasSize - 1;  // a repeat's first grid line is the canvas's last
  if (p >= 0 && p <= kCanvasSize - 1) return GetPos(p);
  // Beyond one repeat, and a NaN, the position is held at that repeat's far cell.
  if (!(p >= -kRepeatPixels)) return -kDesignSize;
  if (p < 0) return static_cast<Int16>(GetPos(p + kRepeatPixels) - kDesignSize);
  if (p > 2 * kRepeatPixels) return 2 * kDesignSize - 1;
  return static_cast<Int16>(GetPos(p - kRepeatPixels) + kDesignSize);
}
