#include "editor/document/region_tool.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "editor/canvas/canvas_geometry.h"
#include "editor/draw/transforms.h"

namespace {

CanvasAnswer Answer(CanvasAction action, int x, int y) {
  return {action, static_cast<Int16>(x), static_cast<Int16>(y), 0};
}

// Lifts the selected cells off the design to float where they are; unless
// `copy`, the place they leave takes kPaperIndex.
void Lift(Document& d, bool copy) {
  Selection& sel = d.selection;
  RecordStep(d.history, d.s);  // what came before is a step of its own; the lifted design never is
  CopyDesign(d.s.CellMap, sel.before);
  sel.block = BlockOf(d.s, sel.rect);
  if (!copy) ClearRect(d.s, sel.rect);
  sel.floating = true;
  sel.pasted = false;
  sel.x = sel.rect.x1;
  sel.y = sel.rect.y1;
  sel.half_x = sel.half_y = 0;
}

// Moves the floating block's top-left to (x, y), keeping at least one of its
// cells in the design; the selection is its part inside the design.
void Place(Selection& sel, int x, int y) {
  sel.x = std::clamp(x, 1 - sel.block.width, kDesignSize - 1);
  sel.y = std::clamp(y, 1 - sel.block.height, kDesignSize - 1);
  sel.rect = RectBetween(sel.x, sel.y, sel.x + sel.block.width - 1, sel.y + sel.block.height - 1);
}

}  // namespace

CanvasAnswer PressRegion(Document& d, const CanvasPointer& p, bool copy) {
  Selection& sel = d.selection;
  const int x = GetPos(p.x), y = GetPos(p.y);
  CanvasAction action = CanvasAction::kNothing;
  if (sel.selected && sel.rect.Contains(x, y)) {
    if (!sel.floating) {
      Lift(d, copy);
      action = CanvasAction::kRender;
    }
    sel.drag = SelectionDrag::kMoving;
    sel.start_x = sel.x;
    sel.start_y = sel.y;
  } else {
    // A press outside puts floating cells down and starts a new rectangle.
    if (sel.floating) {
      PutDown(d);
      action = CanvasAction::kRender;
    }
    sel.drag = SelectionDrag::kSelecting;
    sel.selected = true;
    sel.rect = RectBetween(x, y, x, y);
  }
  sel.press_x = x;
  sel.press_y = y;
  return Answer(action, x, y);
}

CanvasAnswer MoveRegion(Document& d, const CanvasPointer& p) {
  Selection& sel = d.selection;
  const int x = GetPos(p.x), y = GetPos(p.y);
  if (sel.drag == SelectionDrag::kSelecting) sel.rect = RectBetween(sel.press_x, sel.press_y, x, y);
  if (sel.drag != SelectionDrag::kMoving) return Answer(CanvasAction::kNothing, x, y);
  const int old_x = sel.x, old_y = sel.y;
  Place(sel, sel.start_x + x - sel.press_x, sel.start_y + y - sel.press_y);
  return Answer(sel.x != old_x || sel.y != old_y ? CanvasAction::kRender : CanvasAction::kNothing, x, y);
}

CanvasAnswer ReleaseRegion(Document& d, const CanvasPointer& p) {
  Selection& sel = d.selection;
  const CanvasAnswer answer = MoveRegion(d, p);
  const bool put_down = sel.drag == SelectionDrag::kMoving && !sel.pasted;
  sel.drag = SelectionDrag::kNone;
  if (put_down) PutDown(d);
  return put_down ? Answer(CanvasAction::kRender, answer.x, answer.y) : answer;
}

Shows ChooseRegionTool(Document& d) {
  d.selection.tool = true;
  return kShowTool | kShowSelection | kShowDesign;
}

Shows SelectAll(Document& d) {
  const Shows shows = PutDown(d) | ChooseRegionTool(d);
  d.selection.selected = true;
  d.selection.rect = RectBetween(0, 0, kDesignSize - 1, kDesignSize - 1);
  return shows;
}

Shows DeleteSelection(Document& d) {
  Selection& sel = d.selection;
  if (!sel.selected) return kShowNothing;
  if (sel.floating) {
    // The floating cells go; a lifted block leaves paper where it was.
    sel.floating = false;
    sel.drag = SelectionDrag::kNone;
  }
  const CellRect rect = sel.rect;
  return ChangeDesign(d, [rect](EditorState& s) { ClearRect(s, rect); }) | kShowSelection;
}

Shows Cut(Document& d) {
  const Shows selected = d.selection.selected ? kShowNothing : SelectAll(d);
  return selected | DeleteSelection(d);
}

Shows MoveSelection(Document& d, int dx, int dy) {
  Selection& sel = d.selection;
  if (!sel.selected) return kShowNothing;
  const bool was_floating = sel.floating;
  if (!was_floating) Lift(d, false);
  Place(sel, sel.x + dx, sel.y + dy);
  // Cells moved on the design are put down at once; floating ones stay up.
  return was_floating ? kShowDesign | kShowSelection : PutDown(d);
}

namespace {

// The top-left (and the half cell rounded off, 0 or 1) of a block `size`
// long about the point `centre2` / 2, rounded toward the top-left.
std::pair<int, int> AboutCentre(int centre2, int size) {
  const int twice = centre2 - size + 1;
  const int start = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
  return {start, twice - 2 * start};
}

// Replaces the selected cells by `change` of them about the same centre:
// they float above the design, which stays as it is until they are put
// down (one step of the history with the lift).
Shows ChangeSelection(Document& d, CellPatch (*change)(const CellPatch&, bool), bool how) {
  Selection& sel = d.selection;
  if (!sel.floating) Lift(d, false);
  const int cx2 = 2 * sel.x + sel.block.width - 1 + sel.half_x;  // twice the centre
  const int cy2 = 2 * sel.y + sel.block.height - 1 + sel.half_y;
  sel.block = change(sel.block, how);
  std::tie(sel.x, sel.half_x) = AboutCentre(cx2, sel.block.width);
  std::tie(sel.y, sel.half_y) = AboutCentre(cy2, sel.block.height);
  sel.rect = RectBetween(sel.x, sel.y, sel.x + sel.block.width - 1, sel.y + sel.block.height - 1);
  return kShowDesign | kShowSelection;
}

}  // namespace

Shows FlipSelection(Document& d, bool horizontal) {
  if (!d.selection.selected) return ChangeDesign(d, horizontal ? FlipDesignHorizontal : FlipDesignVertical);
  return ChangeSelection(d, FlipBlock, horizontal);
}

Shows TurnSelection(Document& d, bool right) {
  if (!d.selection.selected) return ChangeDesign(d, right ? TurnDesignRight : TurnDesignLeft);
  return ChangeSelection(d, TurnBlock, right);
}

CellPatch CopiedCells(const Document& d) {
  const Selection& sel = d.selection;
  if (sel.floating) return sel.block;
  return BlockOf(d.s, sel.selected ? sel.rect : RectBetween(0, 0, kDesignSize - 1, kDesignSize - 1));
}

Shows Paste(Document& d, const CellPatch& patch) {
  Selection& sel = d.selection;
  const int x = sel.selected ? sel.rect.x1 : 0, y = sel.selected ? sel.rect.y1 : 0;
  const Shows shows = PutDown(d) | ChooseRegionTool(d);
  RecordStep(d.history, d.s);
  CopyDesign(d.s.CellMap, sel.before);
  sel.block = patch;
  sel.floating = true;
  sel.pasted = true;
  sel.selected = true;
  sel.half_x = sel.half_y = 0;
  Place(sel, x, y);
  return shows | kShowDesign | kShowSelection;
}
