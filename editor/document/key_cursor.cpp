/*
 * Turns key actions into pointer events at a cell's centre, so they run through the same canvas
 * functions as the mouse. A press sets `held`, moves carry the drag on, and a release acts only
 * while `held` is set. The picking click is a whole press and release of its own, so it is refused
 * during a drag.
 */
#include "editor/document/key_cursor.h"

#include <algorithm>

#include "common/texts.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/document/canvas_events.h"
#include "editor/model/color_count.h"

namespace {

double CellCentre(Int16 c) { return CellBoxStart(c) + kCellBox / 2; }

Int16 Clamped(int c) { return static_cast<Int16>(std::clamp(c, 0, kDesignSize - 1)); }

}  // namespace

CanvasPointer CursorPointer(const KeyCursor& c, int button) { return {button, CellCentre(c.x), CellCentre(c.y)}; }

// A region press selects a rectangle at once, so without `held` the arrows would stop moving the
// cursor in mid-drag.
bool CursorTakesArrows(const Document& d, const KeyCursor& c) { return c.held || !d.selection.selected; }

CanvasAnswer MoveKeyCursor(Document& d, KeyCursor& c, int dx, int dy) {
  // At x = 31 a step of 1 gives 32, which is clamped back to 31.
  c.x = Clamped(c.x + dx);
  c.y = Clamped(c.y + dy);
  return MoveCanvas(d, CursorPointer(c));
}

CanvasAnswer PressKeyCursor(Document& d, KeyCursor& c) {
  // A mouse button already held keeps its press.
  if (c.held || d.s.PenDown || d.selection.drag != SelectionDrag::kNone) return {CanvasAction::kNothing, c.x, c.y, 0};
  c.held = true;
  return PressCanvas(d, CursorPointer(c));
}

CanvasAnswer ReleaseKeyCursor(Document& d, KeyCursor& c) {
  if (!c.held) return {CanvasAction::kNothing, c.x, c.y, 0};
  c.held = false;
  return ReleaseCanvas(d, CursorPointer(c));
}

CanvasAnswer PickAtKeyCursor(Document& d, const KeyCursor& c) {
  if (c.held) return {CanvasAction::kNothing, c.x, c.y, 0};
  PressCanvas(d, CursorPointer(c, kSecondaryButton));
  return ReleaseCanvas(d, CursorPointer(c, kSecondaryButton));
}

std::string KeyCursorText(const Document& d, const KeyCursor& c) {
  // Backs the reference ShownDesign returns while cells float, so it must live until the cell is
  // read.
  CellStore laid;
  const Int16 index = Cell(ShownDesign(d, laid), c.x, c.y);
  return Arg(Tr("KeyCursor", "%1: 色 %2 %3"),
             {PositionText(c.x, c.y), std::to_string(index + 1), ColorHex(At(PaletteInUse(d.s), index))});
}
