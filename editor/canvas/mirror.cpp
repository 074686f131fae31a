#include "editor/canvas/mirror.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "common/texts.h"
#include "editor/canvas/tools.h"
#include "editor/draw/cells.h"
#include "editor/draw/lines.h"
#include "editor/draw/paint.h"
#include "editor/draw/seamless.h"
#include "editor/draw/stamps.h"

namespace {

// One mirror image: which axes it reflects.
struct Reflection {
  bool columns, rows;
};

struct Reflections {
  std::array<Reflection, 4> images;  // the plain image first
  std::size_t count;
};

Reflections ReflectionsOf(Int16 mode) {
  Reflections r{{{{false, false}}}, 1};
  if (mode & kMirrorVertical) r.images[r.count++] = {true, false};
  if (mode & kMirrorHorizontal) {
    const std::size_t n = r.count;
    for (std::size_t i = 0; i < n; ++i) r.images[r.count++] = {r.images[i].columns, true};
  }
  return r;
}

// A cell coordinate reflected, for a primitive's arguments. The cells the
// pointer yields (-32222..32) stay far inside 16 bits; anything beyond is
// held at the 16-bit limit, still far outside the design.
Int16 ReflectedArgument(Int16 v, bool flip) {
  return static_cast<Int16>(std::min<int>(Reflected(v, flip), std::numeric_limits<Int16>::max()));
}

// The pen's square at (x, y) as image `r` shows it; its cells past 31 lie
// outside the design in every image.
void PlotSquare(EditorState& s, int size, int x, int y, Reflection r) {
  for (int i = x; i < x + size; ++i)
    for (int j = y; j < y + size; ++j) Plot(s, Reflected(i, r.columns), Reflected(j, r.rows));
}

// The same square seamlessly: its cells past an edge come in at the opposite
// one, the mirror image taken first.
void PlotSquareWrapped(EditorState& s, int size, int x, int y, Reflection r) {
  for (int i = x; i < x + size; ++i)
    for (int j = y; j < y + size; ++j) PlotWrapped(s, Reflected(i, r.columns), Reflected(j, r.rows));
}

// Calls stamp(x', y') at the anchor (x, y) folded into the design and at each
// shift by whole designs that brings part of a figure there into the design:
// every figure lies within columns x - 5 .. x + 6 and rows y - 5 .. y + 6.
template <typename Stamp>
void StampRepeated(Int16 x, Int16 y, Stamp stamp) {
  const int ax = Wrapped(x), ay = Wrapped(y);
  ForEachRepeat(ax - 5, ax + 6, ay - 5, ay + 6,
                [&](int dx, int dy) { stamp(static_cast<Int16>(ax + dx), static_cast<Int16>(ay + dy)); });
}

}  // namespace

MirrorImages MirrorImagesOf(Int16 mode, int x, int y) {
  const Reflections r = ReflectionsOf(mode);
  MirrorImages m{{}, r.count};
  for (std::size_t i = 0; i < r.count; ++i)
    m.cells[i] = {Reflected(x, r.images[i].columns), Reflected(y, r.images[i].rows)};
  return m;
}

void DrawToolMirrored(EditorState& s, const Tool& tool, Int16 x, Int16 y) {
  const Reflections images = ReflectionsOf(s.MirrorMode);
  const bool seamless = DrawsSeamless(s);
  if (tool.kind == ToolKind::kDragShape) {
    // Seamlessly the mirror images are taken first, then folded.
    const ShapeFunction shape = seamless ? tool.seamless_shape : tool.shape;
    shape(s, s.StartX, s.StartY, x, y);
    // Every shape's cells follow its two end cells under reflection: the line
    // walk steps the other way along a reflected axis by the same counts, and
    // the ellipses are symmetric about their centre.
    for (std::size_t i = 1; i < images.count; ++i) {
      const Reflection r = images.images[i];
      shape(s, ReflectedArgument(s.StartX, r.columns), ReflectedArgument(s.StartY, r.rows),
            ReflectedArgument(x, r.columns), ReflectedArgument(y, r.rows));
    }
  }
  if (tool.kind == ToolKind::kStamp && seamless) {
    // A figure's reflection falls in the design exactly where the figure
    // does, so the figure's shifts serve its mirror images too.
    StampRepeated(x, y, [&](Int16 sx, Int16 sy) {
      tool.stamp(s, sx, sy);
      for (std::size_t i = 1; i < images.count; ++i)
        tool.stamp_reflected(s, sx, sy, images.images[i].columns, images.images[i].rows);
    });
  } else if (tool.kind == ToolKind::kStamp) {
    tool.stamp(s, x, y);
    // A figure drawn at a mirrored anchor would keep its own orientation, so
    // each image is the figure's reflection.
    for (std::size_t i = 1; i < images.count; ++i)
      tool.stamp_reflected(s, x, y, images.images[i].columns, images.images[i].rows);
  }
}

bool DrawPenMirrored(EditorState& s, int size, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  const Reflections images = ReflectionsOf(s.MirrorMode);
  if (DrawsSeamless(s)) {
    // The line's cells at every shift that brings part of it into the
    // design, each with its square wrapped.
    const SeamlessEnds e = NearEnds(x1, y1, x2, y2);
    ForEachRepeat(std::min(e.x1, e.x2), std::max(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.y1, e.y2),
                  [&](int dx, int dy) {
                    VisitLineCells(static_cast<Int16>(e.x1 + dx), static_cast<Int16>(e.y1 + dy),
                                   static_cast<Int16>(e.x2 + dx), static_cast<Int16>(e.y2 + dy), [&](int x, int y) {
                                     for (std::size_t i = 0; i < images.count; ++i)
                                       PlotSquareWrapped(s, size, x, y, images.images[i]);
                                   });
                  });
    return true;
  }
  return VisitLineCells(x1, y1, x2, y2, [&](int x, int y) {
    for (std::size_t i = 0; i < images.count; ++i) PlotSquare(s, size, x, y, images.images[i]);
  });
}

void PaintMirrored(EditorState& s, Int16 x, Int16 y) {
  if (DrawsSeamless(s)) {
    // The fill runs across the edges from the folded cell and its mirror cells.
    const MirrorImages m = MirrorImagesOf(s.MirrorMode, Wrapped(x), Wrapped(y));
    for (std::size_t i = 0; i < m.count; ++i)
      PaintAcrossEdges(s, static_cast<Int16>(m.cells[i].x), static_cast<Int16>(m.cells[i].y));
    return;
  }
  // A cell off the grid has its mirror images off it too, and Paint leaves such cells alone.
  const MirrorImages m = MirrorImagesOf(s.MirrorMode, x, y);
  for (std::size_t i = 0; i < m.count; ++i)
    Paint(s, static_cast<Int16>(m.cells[i].x), static_cast<Int16>(m.cells[i].y));
}

Int16 NextMirrorMode(Int16 mode) { return static_cast<Int16>((mode + 1) % kMirrorModeCount); }

const char* MirrorModeName(Int16 mode) {
  static const char* const kNames[kMirrorModeCount] = {
      QT_TRANSLATE_NOOP("Mirror", "なし"), QT_TRANSLATE_NOOP("Mirror", "左右対称 (縦の軸)"),
      QT_TRANSLATE_NOOP("Mirror", "上下対称 (横の軸)"), QT_TRANSLATE_NOOP("Mirror", "上下左右対称 (両方の軸)")};
  return kNames[mode & 3];
}
