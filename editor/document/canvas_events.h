#pragma once
// The canvas's mouse events on the document: the drawing tools (the canvas
// controller) or, while it is chosen, the region tool. Free of Qt.

#include "editor/canvas/canvas_controller.h"
#include "editor/document/document.h"

// The canvas's mouse events. A release ends a whole stroke, shape, stamp,
// fill, pattern or undo exchange: one step of the history. With the region
// tool the primary button selects, or moves the selection's cells (copies
// them, leaving the design as it is, when `copy` is held at the press).
CanvasAnswer PressCanvas(Document& d, const CanvasPointer& p, bool copy = false);
CanvasAnswer MoveCanvas(Document& d, const CanvasPointer& p);
CanvasAnswer ReleaseCanvas(Document& d, const CanvasPointer& p);

// The tiled view's mouse events (TilesPress ...), a release one step of the
// history as on the canvas. The region tool selects on the canvas alone:
// with it chosen the primary button does nothing here.
CanvasAnswer PressTiles(Document& d, const TilesPointer& p);
CanvasAnswer MoveTiles(Document& d, const TilesPointer& p);
CanvasAnswer ReleaseTiles(Document& d, const TilesPointer& p);
