#include "editor/window/render.h"

#include <algorithm>

void DrawCanvas(const EditorState& s, SurfaceImage& canvas) {
  SetForeColor(canvas, kGridColor);
  for (int base : {0, kCentreLine}) {
    for (int k = 0; k < kGridLinesPerHalf; ++k) {
      const int at = base + kCellPitch * k;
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
      const int px = CellBoxStart(x);
      for (int y = y0; y < y0 + 16; ++y) {
        const int py = CellBoxStart(y);
        SetForeColor(canvas, colors[static_cast<std::size_t>(s.CellMap[x][y])]);
        FillBox(canvas, px, py, px + kCellBox - 1, py + kCellBox - 1);
      }
    }
  }
}

void DrawThumbnail(const EditorState& s, SurfaceImage& thumbnail) {
  const Palette& colors = s.PalColor[static_cast<std::size_t>(s.NowPalette)];
  for (int x = 0; x < kDesignSize; ++x) {
    for (int y = 0; y < kDesignSize; ++y) {
      SetForeColor(thumbnail, colors[static_cast<std::size_t>(s.CellMap[x][y])]);
      FillBox(thumbnail, kThumbnailCell * x, kThumbnailCell * y, kThumbnailCell * (x + 1) - 1, kThumbnailCell * (y + 1) - 1);
    }
  }
}
