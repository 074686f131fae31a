#include "editor/window/render.h"

#include <algorithm>

namespace {

// First pixel of the box of cell c along one axis: past the doubled centre
// line the boxes sit one pixel further on.
int BoxStart(int c) { return c <= 15 ? 9 * c + 1 : 9 * c + 2; }

}  // namespace

void DrawCanvas(const EditorState& s, SurfaceImage& canvas) {
  SetForeColor(canvas, kGridColor);
  for (int base : {0, 145}) {
    for (int k = 0; k <= 16; ++k) {
      const int at = base + 9 * k;
      DrawSurfaceLine(canvas, at, 0, at, kCanvasSize);
      DrawSurfaceLine(canvas, 0, at, kCanvasSize, at);
    }
  }
  const Palette& colors = s.PalColor[static_cast<std::size_t>(s.NowPalette)];
  // Four passes over the quarters, each column by column.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const int x0 = quarter % 2 == 0 ? 0 : 16;
    const int y0 = quarter < 2 ? 0 : 16;
    for (int x = x0; x < x0 + 16; ++x) {
      const int px = BoxStart(x);
      for (int y = y0; y < y0 + 16; ++y) {
        const int py = BoxStart(y);
        SetForeColor(canvas, colors[static_cast<std::size_t>(s.CellMap[x][y])]);
        FillBox(canvas, px, py, px + 7, py + 7);
      }
    }
  }
}

void DrawThumbnail(const EditorState& s, SurfaceImage& thumbnail) {
  const Palette& colors = s.PalColor[static_cast<std::size_t>(s.NowPalette)];
  for (int x = 0; x < kDesignSize; ++x) {
    for (int y = 0; y < kDesignSize; ++y) {
      SetForeColor(thumbnail, colors[static_cast<std::size_t>(s.CellMap[x][y])]);
      FillBox(thumbnail, 2 * x, 2 * y, 2 * x + 1, 2 * y + 1);
    }
  }
}

Int16 GetPos(double p) {
  if (p == 0) return 0;
  if (p == 289) return 31;
  if (p > 289) return 32;
  // Bounded before the conversion; a NaN counts as the left edge.
  if (!(p > -290000.0)) p = -290000.0;
  const double n = RoundHalfEven(p - 1);
  return static_cast<Int16>(static_cast<int>(n) / 9);
}
