#pragma once
// Where things are on the editor's canvas, thumbnail and tool panel, in
// window pixels: the one definition the renderer, the pointer mapping, the
// layout and the tests share.

#include "common/numeric.h"

inline constexpr int kEditorWidth = 677;      // the editor window's client area, fixed
inline constexpr int kEditorHeight = 379;     // (and its background picture)
inline constexpr int kCanvasSize = 290;       // picMain: 290 x 290 pixels, 0..289
inline constexpr int kCellPitch = 9;          // one grid line and one cell box
inline constexpr int kCellBox = 8;            // a cell box is 8 x 8 pixels
inline constexpr int kCentreLine = 145;       // second line of the doubled centre line (the first is 144)
inline constexpr int kGridLinesPerHalf = 17;  // lines at 9k and at 145 + 9k, k = 0..16
inline constexpr int kThumbnailCell = 2;      // picSmall: 2 x 2 pixels per cell
inline constexpr int kThumbnailSize = 64;
inline constexpr int kToolButtonSize = 32;

// First pixel of the box of cell c along one axis: past the doubled centre
// line the boxes sit one pixel further on.
constexpr int CellBoxStart(int c) { return c <= 15 ? kCellPitch * c + 1 : kCellPitch * c + 2; }

// The cell index along one axis for a pointer coordinate in canvas pixels:
// 0..31 on the canvas, 32 beyond its right or bottom edge, 0 or negative
// beyond its left or top edge. p - 1 is rounded halves to even first.
Int16 GetPos(double p);

// The cell index along one axis for a pointer coordinate while drawing
// seamlessly: GetPos's on the canvas (0..289); past its edges the grid goes
// on as the next repeat of the canvas would show it, 289 pixels on (its
// first line the canvas's last), cell 32 from pixel 290 and cell -1 up to
// pixel -1; held within one design of the canvas, -32..63.
Int16 SeamlessPos(double p);

// Whether canvas pixel p lies on a grid line along one axis.
constexpr bool IsGridLine(int p) {
  return p < kCentreLine ? p % kCellPitch == 0 : (p - kCentreLine) % kCellPitch == 0;
}

struct PanelPoint {
  int x, y;
};
// Top-left corner of tool button picPen(i) in the window: rows of 3, 6, 5, 4 and 1 tools.
constexpr PanelPoint ToolButtonCorner(int i) {
  if (i <= 2) return {24 + kToolButtonSize * i, 124};
  if (i <= 8) return {24 + kToolButtonSize * (i - 3), 156};
  if (i <= 13) return {24 + kToolButtonSize * (i - 9), 188};
  if (i <= 17) return {24 + kToolButtonSize * (i - 14), 220};
  return {24, 252};
}
