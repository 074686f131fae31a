#include "editor/document/canvas_events.h"

#include "editor/document/region_tool.h"

namespace {

bool RegionDrag(const Document& d, const CanvasPointer& p) { return d.selection.tool && p.button != kSecondaryButton; }

}  // namespace

CanvasAnswer PressCanvas(Document& d, const CanvasPointer& p, bool copy) {
  return RegionDrag(d, p) ? PressRegion(d, p, copy) : CanvasPress(d.s, p);
}

CanvasAnswer MoveCanvas(Document& d, const CanvasPointer& p) {
  return d.selection.tool ? MoveRegion(d, p) : CanvasMove(d.s, p);
}

CanvasAnswer ReleaseCanvas(Document& d, const CanvasPointer& p) {
  const CanvasAnswer answer = RegionDrag(d, p) ? ReleaseRegion(d, p) : CanvasRelease(d.s, p);
  RecordStep(d.history, d.s);
  return answer;
}
