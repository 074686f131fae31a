#include "editor/canvas/canvas_controller.h"

#include <algorithm>
#include <utility>

#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/mirror.h"
#include "editor/canvas/tools.h"
#include "editor/draw/cells.h"

namespace {

// The pen's stroke from its last cell to (x, y), which becomes its last cell.
bool DrawPenStroke(EditorState& s, const Tool& pen, Int16 x, Int16 y) {
  const bool painted = DrawPenMirrored(s, pen.pen_size, s.LastX, s.LastY, x, y);
  s.LastX = x;
  s.LastY = y;
  return painted;
}

CanvasAnswer Answer(CanvasAction action, Int16 x, Int16 y) { return {action, x, y, 0}; }

// The colour pick of the secondary button; off the grid it picks nothing. On
// the tiled view every cell shows a design cell.
CanvasAnswer PickColor(const EditorState& s, Int16 x, Int16 y) {
  if (s.OnTiles) return {CanvasAction::kChooseColor, x, y, Cell(s, Wrapped(x), Wrapped(y))};
  if (!InDesign(x, y)) return Answer(CanvasAction::kNothing, x, y);
  return {CanvasAction::kChooseColor, x, y, Cell(s, x, y)};
}

}  // namespace

std::string PositionText(Int16 x, Int16 y) { return std::to_string(x) + " , " + std::to_string(y); }

void DrawToolShape(EditorState& s, Int16 x, Int16 y) { DrawToolMirrored(s, ToolOf(s.PenMode), x, y); }

// The whole cell map is kept and put back as one block copy.
PreviewFrame::PreviewFrame(EditorState& state, Int16 x, Int16 y) : s(state), saved(state.CellMap) {
  DrawToolShape(s, x, y);
}

PreviewFrame::~PreviewFrame() { s.CellMap = saved; }

void ExchangeUndo(EditorState& s) {
  for (std::size_t x = 0; x < kDesignSize; ++x)
    for (std::size_t y = 0; y < kDesignSize; ++y) std::swap(s.CellMap[x][y], s.UndoMap[x][y]);
}

namespace {

// The press, move and release at cells: the canvas's events and the tiled
// view's share them. `on_grid`: the press lies on a cell that draws.
CanvasAnswer PressAt(EditorState& s, int button, Int16 x, Int16 y, bool on_grid) {
  s.PenDown = true;
  if (button == kSecondaryButton) {
    s.PenDown = false;
    return PickColor(s, x, y);
  }
  // A pen stroke starts at the press cell, whatever the tool: one may be
  // chosen while the button is held.
  s.LastX = x;
  s.LastY = y;
  // A press can only lie off the grid when another button is already held.
  if (!on_grid) return Answer(CanvasAction::kNothing, x, y);
  const Tool& tool = ToolOf(s.PenMode);
  if (tool.kind != ToolKind::kUndo) CopyDesign(s.CellMap, s.UndoMap);
  if (tool.kind == ToolKind::kPen) DrawPenStroke(s, tool, x, y);
  if (tool.kind == ToolKind::kDragShape) {
    s.StartX = x;
    s.StartY = y;
  }
  return Answer(CanvasAction::kRender, x, y);
}

CanvasAnswer MoveAt(EditorState& s, Int16 x, Int16 y) {
  const Tool& tool = ToolOf(s.PenMode);
  switch (tool.kind) {
    case ToolKind::kStamp:
      // Stamps follow the pointer anywhere, with or without a button held.
      return Answer(CanvasAction::kPreview, x, y);
    case ToolKind::kUndo: return Answer(s.PenDown ? CanvasAction::kRender : CanvasAction::kNothing, x, y);
    case ToolKind::kPen:
      // The stroke runs on outside the design, cut at its edges (wrapped, seamlessly).
      if (!s.PenDown || !DrawPenStroke(s, tool, x, y)) break;
      return Answer(CanvasAction::kRender, x, y);
    case ToolKind::kDragShape:
      if (!s.PenDown || !(InDesign(x, y) || DrawsSeamless(s))) break;
      return Answer(CanvasAction::kPreview, x, y);
    case ToolKind::kFill:
    case ToolKind::kPattern: break;
  }
  return Answer(CanvasAction::kNothing, x, y);
}

// `pick_x`, `pick_y`: the cell a secondary release picks the colour of.
CanvasAnswer ReleaseAt(EditorState& s, int button, Int16 x, Int16 y, Int16 pick_x, Int16 pick_y) {
  s.PenDown = false;
  // Released off the grid, the pick keeps the colour taken at the press.
  if (button == kSecondaryButton) return PickColor(s, pick_x, pick_y);
  const Tool& tool = ToolOf(s.PenMode);
  switch (tool.kind) {
    case ToolKind::kPen: return Answer(CanvasAction::kNothing, x, y);
    case ToolKind::kFill:
      // Paint leaves a cell off the grid, or one already in the pen colour, alone.
      PaintMirrored(s, x, y);
      break;
    case ToolKind::kPattern:
      // A pattern covers the whole design already, so mirror drawing leaves it alone.
      tool.pattern(s);
      break;
    case ToolKind::kUndo: ExchangeUndo(s); break;
    case ToolKind::kDragShape:
    case ToolKind::kStamp: DrawToolShape(s, x, y); break;
  }
  return Answer(CanvasAction::kRender, x, y);
}

// The canvas's cell for a drag position: past the grid, wrapped while drawing seamlessly.
Int16 DragPos(const EditorState& s, double p) { return s.Seamless ? SeamlessPos(p) : GetPos(p); }

// A tiled view's cell held inside its 3 x 3 repeats.
Int16 InTiles(int v) { return static_cast<Int16>(std::clamp(v, 0, kTilesCells - 1)); }

}  // namespace

CanvasAnswer CanvasPress(EditorState& s, const CanvasPointer& p) {
  s.OnTiles = false;
  const Int16 x = GetPos(p.x), y = GetPos(p.y);
  return PressAt(s, p.button, x, y, InDesign(x, y));
}

CanvasAnswer CanvasMove(EditorState& s, const CanvasPointer& p) {
  s.OnTiles = false;
  return MoveAt(s, DragPos(s, p.x), DragPos(s, p.y));
}

CanvasAnswer CanvasRelease(EditorState& s, const CanvasPointer& p) {
  s.OnTiles = false;
  return ReleaseAt(s, p.button, DragPos(s, p.x), DragPos(s, p.y), GetPos(p.x), GetPos(p.y));
}

CanvasAnswer TilesPress(EditorState& s, const TilesPointer& p) {
  s.OnTiles = true;
  return PressAt(s, p.button, InTiles(p.x), InTiles(p.y), true);
}

CanvasAnswer TilesMove(EditorState& s, const TilesPointer& p) {
  s.OnTiles = true;
  return MoveAt(s, InTiles(p.x), InTiles(p.y));
}

CanvasAnswer TilesRelease(EditorState& s, const TilesPointer& p) {
  s.OnTiles = true;
  const Int16 x = InTiles(p.x), y = InTiles(p.y);
  return ReleaseAt(s, p.button, x, y, x, y);
}
