// The canvas's press, move and release: every tool, the previews, the colour
// pick with the secondary button and the one-level undo.
#include <algorithm>

#include "editor/draw/ellipse.h"
#include "editor/draw/lines.h"
#include "editor/draw/paint.h"
#include "editor/draw/patterns.h"
#include "editor/draw/stamps.h"
#include "editor/window/editor_window.h"
#include "editor/window/render.h"

namespace {

constexpr int kSecondary = 2;

bool InDesign(Int16 x, Int16 y) { return x >= 0 && x < kDesignSize && y >= 0 && y < kDesignSize; }
bool IsPen(Int16 tool) { return tool <= kToolPen3; }
bool IsDragShape(Int16 tool) { return tool >= kToolBox && tool <= kToolLine; }
bool IsStamp(Int16 tool) { return tool >= kToolHeart && tool <= kToolBoxStamp; }

}  // namespace

void EditorWindow::DrawPen(Int16 x, Int16 y) {
  // The cell under the pointer is the top-left of the square, cut at 31.
  const int size = s.PenMode + 1;
  for (int i = x; i <= std::min(x + size - 1, kDesignSize - 1); ++i)
    for (int j = y; j <= std::min(y + size - 1, kDesignSize - 1); ++j) s.CellMap[i][j] = s.PenColor;
}

void EditorWindow::DrawToolShape(Int16 x, Int16 y) {
  switch (s.PenMode) {
    case kToolBox: DrawBox(s, s.StartX, s.StartY, x, y); break;
    case kToolEllipse: DrawCircle(s, s.StartX, s.StartY, x, y); break;
    case kToolFillBox: DrawFillBox(s, s.StartX, s.StartY, x, y); break;
    case kToolFillEllipse: DrawFillCircle(s, s.StartX, s.StartY, x, y); break;
    case kToolLine: DrawLine(s, s.StartX, s.StartY, x, y); break;
    case kToolHeart: DrawHurt(s, x, y); break;
    case kToolStar: DrawSTAR(s, x, y); break;
    case kToolRing: DrawCircleStamp(s, x, y); break;
    case kToolBoxStamp: DrawBoxStamp(s, x, y); break;
    default: break;
  }
}

void EditorWindow::PreviewToolShape(Int16 x, Int16 y) {
  // The screen shows the shape; the design never holds it.
  DesignCells copy;
  CopyDesign(s.CellMap, copy);
  DrawToolShape(x, y);
  DrawPic();
  CopyDesign(copy, s.CellMap);
}

void EditorWindow::PickColor(Int16 x, Int16 y) { ChooseColor(s.CellMap[x][y]); }

void EditorWindow::ExchangeUndo() {
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) std::swap(s.CellMap[x][y], s.UndoMap[x][y]);
}

void EditorWindow::CanvasMouseDown(const SurfaceMouse& m) {
  s.PenDown = true;
  const Int16 x = GetPos(m.x), y = GetPos(m.y);
  if (m.button == kSecondary) {
    if (InDesign(x, y)) PickColor(x, y);
    s.PenDown = false;
    return;
  }
  // A press can only lie off the grid when another button is already held.
  if (!InDesign(x, y)) return;
  if (s.PenMode != kToolUndo) CopyDesign(s.CellMap, s.UndoMap);
  if (IsPen(s.PenMode)) DrawPen(x, y);
  if (IsDragShape(s.PenMode)) {
    s.StartX = x;
    s.StartY = y;
  }
  DrawPic();
}

void EditorWindow::CanvasMouseMove(const SurfaceMouse& m) {
  const Int16 x = GetPos(m.x), y = GetPos(m.y);
  lblPos->setText(QString("%1 , %2").arg(x).arg(y));
  if (!s.PenDown && !IsStamp(s.PenMode)) return;
  if (s.PenMode <= kToolLine) {
    if (!InDesign(x, y)) return;
    if (IsPen(s.PenMode)) {
      DrawPen(x, y);
      DrawPic();
    } else if (IsDragShape(s.PenMode)) {
      PreviewToolShape(x, y);
    }
    return;
  }
  // Stamps follow the pointer anywhere; the undo tool only renders.
  if (IsStamp(s.PenMode))
    PreviewToolShape(x, y);
  else
    DrawPic();
}

void EditorWindow::CanvasMouseUp(const SurfaceMouse& m) {
  s.PenDown = false;
  const Int16 x = GetPos(m.x), y = GetPos(m.y);
  if (m.button == kSecondary) {
    // Released off the grid, the pick keeps the colour taken at the press.
    if (InDesign(x, y)) PickColor(x, y);
    return;
  }
  if (IsPen(s.PenMode)) return;
  if (s.PenMode == kToolFill) {
    if (InDesign(x, y) && s.CellMap[x][y] != s.PenColor) Paint(s, x, y);
  } else if (s.PenMode <= kToolFillAll) {
    DrawPattern(s, s.PenMode);
  } else if (s.PenMode == kToolUndo) {
    ExchangeUndo();
  } else {
    DrawToolShape(x, y);
  }
  DrawPic();
}
