#include "editor/draw/patterns.h"

#include <array>

#include "editor/draw/cells.h"
#include "editor/draw/lines.h"

namespace {

// Stripes are four cells wide and start every eight cells.
constexpr int kBandCount = 4;
constexpr int kBandPeriod = 8;
constexpr int kBandWidth = 4;

struct DotPiece {
  int dx1, dy1, dx2, dy2;
  bool block;  // a filled box rather than a single row
};

constexpr std::array<DotPiece, 5> kDotPieces{{
    {-1, -3, 2, -3, false},
    {-2, -2, 3, -2, false},
    {-3, -1, 4, 2, true},
    {-2, 3, 3, 3, false},
    {-1, 4, 2, 4, false},
}};

struct Anchor {
  int x, y;
};

// Two square lattices of period 16, the second offset by 8 in each direction;
// dots anchored at -1 or 31 complete each other when the design is tiled.
// clang-format off
constexpr std::array<Anchor, 12> kDotAnchors{{
    {7, -1}, {7, 15}, {7, 31},
    {23, -1}, {23, 15}, {23, 31},
    {-1, 7}, {15, 7}, {31, 7},
    {-1, 23}, {15, 23}, {31, 23},
}};
// clang-format on

Int16 Clamped(int v) { return static_cast<Int16>(Clamp31(v)); }

}  // namespace

void DrawMIZUTAMA(EditorState& s, Int16 x, Int16 y) {
  for (const DotPiece& p : kDotPieces) {
    const Int16 x1 = Clamped(x + p.dx1);
    const Int16 y1 = Clamped(y + p.dy1);
    const Int16 x2 = Clamped(x + p.dx2);
    const Int16 y2 = Clamped(y + p.dy2);
    if (p.block) {
      DrawFillBox(s, x1, y1, x2, y2);
    } else {
      DrawLine(s, x1, y1, x2, y2);
    }
  }
}

void DrawVerticalStripes(EditorState& s) {
  for (int i = 0; i < kBandCount; ++i) {
    const int first = kBandPeriod * i;
    DrawFillBox(s, static_cast<Int16>(first), 0, static_cast<Int16>(first + kBandWidth - 1), kDesignSize - 1);
  }
}

void DrawHorizontalStripes(EditorState& s) {
  for (int i = 0; i < kBandCount; ++i) {
    const int first = kBandPeriod * i;
    DrawFillBox(s, 0, static_cast<Int16>(first), kDesignSize - 1, static_cast<Int16>(first + kBandWidth - 1));
  }
}

void DrawCheck(EditorState& s) {
  for (int i = 0; i < kBandCount; ++i) {
    const Int16 first = static_cast<Int16>(kBandPeriod * i);
    const Int16 last = static_cast<Int16>(first + kBandWidth - 1);
    DrawFillBox(s, 0, first, kDesignSize - 1, last);
    DrawFillBox(s, first, 0, last, kDesignSize - 1);
  }
}

void DrawPolkaDots(EditorState& s) {
  for (const Anchor& a : kDotAnchors) {
    DrawMIZUTAMA(s, static_cast<Int16>(a.x), static_cast<Int16>(a.y));
  }
}

void DrawFillAll(EditorState& s) { DrawFillBox(s, 0, 0, kDesignSize - 1, kDesignSize - 1); }
