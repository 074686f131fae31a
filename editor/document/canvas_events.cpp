/*
 * Sends each mouse event to the region tool or to the drawing controller, by the selection's tool
 * flag and, for presses and releases, by the button too. A release is recorded only after it has
 * changed the design.
 */
#include "editor/document/canvas_events.h"

#include "editor/document/region_tool.h"

namespace {

// The secondary button still reaches the drawing controller while the region tool is chosen.
bool RegionDrag(const Document& d, const CanvasPointer& p) { return d.selection.tool && p.button != kSecondaryButton; }

bool RegionDrag(const Document& d, const TilesPointer& p) { return d.selection.tool && p.button != kSecondaryButton; }

CanvasAnswer Nothing(const TilesPointer& p) {
  return {CanvasAction::kNothing, static_cast<Int16>(p.x), static_cast<Int16>(p.y), 0};
}

}  // namespace

CanvasAnswer PressCanvas(Document& d, const CanvasPointer& p, bool copy) {
  return RegionDrag(d, p) ? PressRegion(d, p, copy) : CanvasPress(d.s, p);
}

// No button test here: while the region tool is chosen, moves go to it alone, even after a
// secondary press.
CanvasAnswer MoveCanvas(Document& d, const CanvasPointer& p) {
  return d.selection.tool ? MoveRegion(d, p) : CanvasMove(d.s, p);
}

CanvasAnswer ReleaseCanvas(Document& d, const CanvasPointer& p) {
  const CanvasAnswer answer = RegionDrag(d, p) ? ReleaseRegion(d, p) : CanvasRelease(d.s, p);
  RecordStep(d.history, d.s);
  return answer;
}

CanvasAnswer PressTiles(Document& d, const TilesPointer& p) {
  return RegionDrag(d, p) ? Nothing(p) : TilesPress(d.s, p);
}

CanvasAnswer MoveTiles(Document& d, const TilesPointer& p) {
  return d.selection.tool ? Nothing(p) : TilesMove(d.s, p);
}

CanvasAnswer ReleaseTiles(Document& d, const TilesPointer& p) {
  if (RegionDrag(d, p)) return Nothing(p);
  const CanvasAnswer answer = TilesRelease(d.s, p);
  RecordStep(d.history, d.s);
  return answer;
}
