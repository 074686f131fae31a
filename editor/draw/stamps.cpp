#include "editor/draw/stamps.h"

#include <array>
#include <cstddef>

#include "editor/draw/cells.h"
#include "editor/draw/lines.h"

namespace {

// A straight piece of a figure, as offsets from the anchor.
struct Segment {
  int dx1, dy1, dx2, dy2;
};

struct Offset {
  int dx, dy;
};

// Heart: rows of the two lobes, the widest rows, then the point narrowing by
// one cell on each side per row.
// clang-format off
constexpr std::array<Segment, 12> kHeart{{
    {-4, -4, -2, -4}, {3, -4, 5, -4},
    {-5, -3, -1, -3}, {2, -3, 6, -3},
    {-5, -2, 6, -2},
    {-5, -1, 6, -1},
    {-4, 0, 5, 0},
    {-4, 1, 5, 1},
    {-3, 2, 4, 2},
    {-2, 3, 3, 3},
    {-1, 4, 2, 4},
    {0, 5, 1, 5},
}};
// clang-format on

// clang-format off
constexpr std::array<Segment, 15> kStar{{
    {0, -5, 1, -5},
    {0, -4, 1, -4},
    {-1, -3, 2, -3},
    {-1, -2, 2, -2},
    {-5, -1, 6, -1},
    {-4, 0, 5, 0},
    {-3, 1, 4, 1},
    {-2, 2, 3, 2},
    {-3, 3, 4, 3},
    {-3, 4, -1, 4}, {2, 4, 4, 4},
    {-4, 5, -2, 5}, {3, 5, 5, 5},
    {-4, 6, -3, 6}, {4, 6, 5, 6},
}};
// clang-format on

// Ring cells column by column from x - 5 to x + 6, each column top down.
// clang-format off
constexpr std::array<Offset, 32> kRing{{
    {-5, -1}, {-5, 0}, {-5, 1}, {-5, 2},
    {-4, -3}, {-4, -2}, {-4, 3}, {-4, 4},
    {-3, -4}, {-3, 5},
    {-2, -4}, {-2, 5},
    {-1, -5}, {-1, 6},
    {0, -5}, {0, 6},
    {1, -5}, {1, 6},
    {2, -5}, {2, 6},
    {3, -4}, {3, 5},
    {4, -4}, {4, 5},
    {5, -3}, {5, -2}, {5, 3}, {5, 4},
    {6, -1}, {6, 0}, {6, 1}, {6, 2},
}};
// clang-format on

// Left, top, bottom and right sides.
constexpr std::array<Segment, 4> kBox{{
    {-5, -5, -5, 6},
    {-5, -5, 6, -5},
    {-5, 6, 6, 6},
    {6, -5, 6, 6},
}};

// Whether any cell of a figure can fall in the design. Anchors past this range
// draw nothing, and within it every corner of a piece fits 16 bits.
bool CanReachDesign(Int16 x, Int16 y) { return x >= -6 && x <= kDesignSize + 4 && y >= -6 && y <= kDesignSize + 4; }

// Which axes a figure is reflected in: column c goes to 31 - c, row r to 31 - r.
struct Flip {
  bool columns = false;
  bool rows = false;
};

// Within the reach of CanReachDesign every coordinate of a figure fits 16 bits.
Int16 Flipped(int v, bool flip) { return static_cast<Int16>(Reflected(v, flip)); }

// The pieces are lines along a row or a column, so a piece between the
// reflected end cells is the reflection of the piece.
template <std::size_t N>
void DrawSegments(EditorState& s, Int16 x, Int16 y, const std::array<Segment, N>& segments, Flip f = {}) {
  if (!CanReachDesign(x, y)) return;
  for (const Segment& g : segments) {
    DrawLine(s, Flipped(x + g.dx1, f.columns), Flipped(y + g.dy1, f.rows), Flipped(x + g.dx2, f.columns),
             Flipped(y + g.dy2, f.rows));
  }
}

void DrawRing(EditorState& s, Int16 x, Int16 y, Flip f = {}) {
  if (!CanReachDesign(x, y)) return;
  for (const Offset& o : kRing) Plot(s, Flipped(x + o.dx, f.columns), Flipped(y + o.dy, f.rows));
}

}  // namespace

void DrawHurt(EditorState& s, Int16 x, Int16 y) { DrawSegments(s, x, y, kHeart); }

void DrawSTAR(EditorState& s, Int16 x, Int16 y) { DrawSegments(s, x, y, kStar); }

void DrawCircleStamp(EditorState& s, Int16 x, Int16 y) { DrawRing(s, x, y); }

void DrawBoxStamp(EditorState& s, Int16 x, Int16 y) { DrawSegments(s, x, y, kBox); }

void DrawHurtReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows) {
  DrawSegments(s, x, y, kHeart, {columns, rows});
}

void DrawSTARReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows) {
  DrawSegments(s, x, y, kStar, {columns, rows});
}

void DrawCircleStampReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows) {
  DrawRing(s, x, y, {columns, rows});
}

void DrawBoxStampReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows) {
  DrawSegments(s, x, y, kBox, {columns, rows});
}
