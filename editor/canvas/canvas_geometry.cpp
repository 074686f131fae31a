#include "editor/canvas/canvas_geometry.h"

Int16 GetPos(double p) {
  if (p == 0) return 0;
  if (p == kCanvasSize - 1) return 31;
  if (p > kCanvasSize - 1) return 32;
  // Bounded before the conversion; a NaN counts as the left edge.
  if (!(p > -290000.0)) p = -290000.0;
  const double n = RoundHalfEven(p - 1);
  return static_cast<Int16>(static_cast<int>(n) / kCellPitch);
}
