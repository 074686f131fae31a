#include "editor/draw/ellipse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "common/color_value.h"
#include "editor/draw/cells.h"
#include "editor/draw/lines.h"
#include "editor/draw/seamless.h"

namespace {

// With a width or height above this (the other at least 1) one half-axis
// exceeds 2700 cells and the other 42, so no outline cell lies within 32 cells
// of the centre in both directions: the outline misses a design that holds the
// centre. Such walks are skipped, which also keeps their terms inside 32 bits
// and the extents inside the 16 bits of GetKouyaku.
constexpr int kMaxWalkExtent = 4096;

// Bound applied to the rounded starting values before they become integers.
constexpr double kStartBound = 1 << 30;

int RoundToInt(double v) { return static_cast<int>(std::clamp(RoundHalfEven(v), -kStartBound, kStartBound)); }

// Zero width or height: the row or column from the extent cell's mirror image
// through the centre (clamped into the design) to the extent cell.
void DrawFlat(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2, int height) {
  if (height == 0) {
    DrawLine(s, static_cast<Int16>(Clamp31(2 * x1 - x2)), static_cast<Int16>(Clamp31(y1)), x2, y2);
  } else {
    DrawLine(s, static_cast<Int16>(Clamp31(x1)), static_cast<Int16>(Clamp31(2 * y1 - y2)), x2, y2);
  }
}

// Follows h*X^2 + w*Y^2 = R^2 from the centre row to the centre column with two
// decision values, calling plot(x, y) for the four mirror cells of each point.
// The centre cell itself is never plotted.
template <typename PlotCell>
void WalkOutline(int x1, int y1, int width, int height, PlotCell plot) {
  if (width > kMaxWalkExtent || height > kMaxWalkExtent) return;
  const int g = GetKouyaku(static_cast<Int16>(height), static_cast<Int16>(width));
  const int h = height / g;
  const int w = width / g;
  const double dw = width;
  const double dh = height;
  const double r = std::sqrt(dw * dw * h + dh * dh * w) / 1.5;
  const double root_h = std::sqrt(static_cast<double>(h));

  int x = RoundToInt(r / root_h);
  int y = 0;
  int e1 = RoundToInt(root_h * -2.0 * r + h + 2 * w);
  int e2 = RoundToInt(root_h * -4.0 * r + 2 * h + w);

  while (x >= 0) {
    plot(x1 + x, y1 + y);
    plot(x1 - x, y1 + y);
    plot(x1 + x, y1 - y);
    plot(x1 - x, y1 - y);
    if (e1 < 0) {
      y += 1;
      e1 += 4 * w * y + 2 * w;
      e2 += 4 * w * y;
    } else if (e2 >= 0) {
      x -= 1;
      e1 -= 4 * h * x;
      e2 -= 4 * h * x + 2 * h;
    } else {
      x -= 1;
      y += 1;
      e1 += 4 * w * y - 4 * h * x + 2 * w;
      e2 += 4 * w * y - 4 * h * x + 2 * h;
    }
  }
}

}  // namespace

Int16 GetKouyaku(Int16 a, Int16 b) {
  while (b != 0) {
    // A remainder is smaller in size than its divisor, so it fits 16 bits.
    const Int16 r = static_cast<Int16>(a % b);
    a = b;
    b = r;
  }
  return a;
}

void DrawCircle(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  const int width = std::abs(x1 - x2);
  const int height = std::abs(y1 - y2);
  if (width == 0 || height == 0) {
    DrawFlat(s, x1, y1, x2, y2, height);
    return;
  }
  WalkOutline(x1, y1, width, height, [&s](int x, int y) { Plot(s, x, y); });
}

void DrawFillCircle(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  const int width = std::abs(x1 - x2);
  const int height = std::abs(y1 - y2);
  if (width == 0 || height == 0) {
    DrawFlat(s, x1, y1, x2, y2, height);
    return;
  }

  // A centre outside the design leaves the clipped outline unfilled.
  if (!InDesign(x1, y1)) {
    WalkOutline(x1, y1, width, height, [&s](int x, int y) { Plot(s, x, y); });
    return;
  }
  // The fill from the centre takes the cells the outline encloses, whatever
  // the design holds. The outline walk is monotone in each quarter, so each
  // row's outline cells are one run on either side of the centre and the
  // fill reaches every cell between them (and no further, in a design that
  // holds the centre): each row of the design is the cells up to its
  // farthest outline cell. An outline too wide to walk misses the design
  // and encloses all of it.
  std::array<int, kDesignSize> reach;  // [row's distance from the centre]
  reach.fill(width > kMaxWalkExtent || height > kMaxWalkExtent ? kDesignSize : -1);
  WalkOutline(0, 0, width, height, [&](int x, int y) {
    const int row = std::abs(y);
    if (row < kDesignSize) At(reach, row) = std::max(At(reach, row), std::abs(x));
  });
  for (int y = 0; y < kDesignSize; ++y) {
    const int r = At(reach, std::abs(y - y1));
    if (r < 0) continue;
    const int from = std::max(x1 - r, 0), to = std::min(x1 + r, kDesignSize - 1);
    for (int x = from; x <= to; ++x) Cell(s, x, y) = s.PenColor;
  }
}

namespace {

// Zero width or height, seamlessly: the line from the extent cell's mirror
// image through the centre to the extent cell, unclamped.
void DrawFlatSeamless(EditorState& s, const SeamlessEnds& e, int height) {
  if (height == 0) {
    DrawLineSeamless(s, static_cast<Int16>(2 * e.x1 - e.x2), e.y1, e.x2, e.y2);
  } else {
    DrawLineSeamless(s, e.x1, static_cast<Int16>(2 * e.y1 - e.y2), e.x2, e.y2);
  }
}

}  // namespace

void DrawCircleSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  const SeamlessEnds e = NearEnds(x1, y1, x2, y2);
  const int width = std::abs(e.x1 - e.x2);
  const int height = std::abs(e.y1 - e.y2);
  if (width == 0 || height == 0) return DrawFlatSeamless(s, e, height);
  WalkOutline(e.x1, e.y1, width, height, [&s](int x, int y) { PlotWrapped(s, x, y); });
}

void DrawFillCircleSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  const SeamlessEnds e = NearEnds(x1, y1, x2, y2);
  const int width = std::abs(e.x1 - e.x2);
  const int height = std::abs(e.y1 - e.y2);
  if (width == 0 || height == 0) return DrawFlatSeamless(s, e, height);
  // The outline walk is monotone in each quarter, so each row's outline cells
  // are one run on either side of the centre and the fill from the centre
  // reaches every cell between them: a row is the cells up to its farthest
  // outline cell. Within kSeamlessReach no half-axis exceeds 96 cells.
  std::array<int, 2 * kSeamlessReach> reach;
  reach.fill(-1);
  int rows = 0;
  WalkOutline(0, 0, width, height, [&](int x, int y) {
    const int row = std::abs(y);
    if (row >= static_cast<int>(reach.size())) return;
    At(reach, row) = std::max(At(reach, row), std::abs(x));
    rows = std::max(rows, row);
  });
  for (int dy = -rows; dy <= rows; ++dy) {
    const int r = At(reach, std::abs(dy));
    if (r < 0) continue;
    const int y = Wrapped(e.y1 + dy);
    // A row as wide as the design covers all of it once.
    const int from = 2 * r + 1 >= kDesignSize ? 0 : e.x1 - r;
    const int to = 2 * r + 1 >= kDesignSize ? kDesignSize - 1 : e.x1 + r;
    for (int x = from; x <= to; ++x) Cell(s, Wrapped(x), y) = s.PenColor;
  }
}
