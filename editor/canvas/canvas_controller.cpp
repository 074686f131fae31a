#include "editor/canvas/canvas_controller.h"

#include <utility>

#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/mirror.h"
#include "editor/canvas/tools.h"

namespace {

// The pen's stroke from its last cell to (x, y), which becomes its last cell.
bool DrawPenStroke(EditorState& s, const Tool& pen, Int16 x, Int16 y) {
  const bool painted = DrawPenMirrored(s, pen.pen_size, s.LastX, s.LastY, x, y);
  s.LastX = x;
  s.LastY = y;
  return painted;
}

CanvasAnswer Answer(CanvasAction action, Int16 x, Int16 y) { return {action, x, y, 0}; }

// The colour pick of the secondary button; off the grid it picks nothing.
CanvasAnswer PickColor(const EditorState& s, Int16 x, Int16 y) {
  if (!InDesign(x, y)) return Answer(CanvasAction::kNothing, x, y);
  return {CanvasAction::kChooseColor, x, y, Cell(s, x, y)};
}

}  // namespace

std::string PositionText(Int16 x, Int16 y) { return std::to_string(x) + " , " + std::to_string(y); }

void DrawToolShape(EditorState& s, Int16 x, Int16 y) { DrawToolMirrored(s, ToolOf(s.PenMode), x, y); }

PreviewFrame::PreviewFrame(EditorState& state, Int16 x, Int16 y) : s(state) {
  CopyDesign(s.CellMap, design);
  DrawToolShape(s, x, y);
}

PreviewFrame::~PreviewFrame() { CopyDesign(design, s.CellMap); }

void ExchangeUndo(EditorState& s) {
  for (std::size_t x = 0; x < kDesignSize; ++x)
    for (std::size_t y = 0; y < kDesignSize; ++y) std::swap(s.CellMap[x][y], s.UndoMap[x][y]);
}

CanvasAnswer CanvasPress(EditorState& s, const CanvasPointer& p) {
  s.PenDown = true;
  const Int16 x = GetPos(p.x), y = GetPos(p.y);
  if (p.button == kSecondaryButton) {
    s.PenDown = false;
    return PickColor(s, x, y);
  }
  // A pen stroke starts at the press cell, whatever the tool: one may be
  // chosen while the button is held.
  s.LastX = x;
  s.LastY = y;
  // A press can only lie off the grid when another button is already held.
  if (!InDesign(x, y)) return Answer(CanvasAction::kNothing, x, y);
  const Tool& tool = ToolOf(s.PenMode);
  if (tool.kind != ToolKind::kUndo) CopyDesign(s.CellMap, s.UndoMap);
  if (tool.kind == ToolKind::kPen) DrawPenStroke(s, tool, x, y);
  if (tool.kind == ToolKind::kDragShape) {
    s.StartX = x;
    s.StartY = y;
  }
  return Answer(CanvasAction::kRender, x, y);
}

CanvasAnswer CanvasMove(EditorState& s, const CanvasPointer& p) {
  const Int16 x = GetPos(p.x), y = GetPos(p.y);
  const Tool& tool = ToolOf(s.PenMode);
  switch (tool.kind) {
    case ToolKind::kStamp:
      // Stamps follow the pointer anywhere, with or without a button held.
      return Answer(CanvasAction::kPreview, x, y);
    case ToolKind::kUndo: return Answer(s.PenDown ? CanvasAction::kRender : CanvasAction::kNothing, x, y);
    case ToolKind::kPen:
      // The stroke runs on outside the design, cut at its edges.
      if (!s.PenDown || !DrawPenStroke(s, tool, x, y)) break;
      return Answer(CanvasAction::kRender, x, y);
    case ToolKind::kDragShape:
      if (!s.PenDown || !InDesign(x, y)) break;
      return Answer(CanvasAction::kPreview, x, y);
    case ToolKind::kFill:
    case ToolKind::kPattern: break;
  }
  return Answer(CanvasAction::kNothing, x, y);
}

CanvasAnswer CanvasRelease(EditorState& s, const CanvasPointer& p) {
  s.PenDown = false;
  const Int16 x = GetPos(p.x), y = GetPos(p.y);
  // Released off the grid, the pick keeps the colour taken at the press.
  if (p.button == kSecondaryButton) return PickColor(s, x, y);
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
