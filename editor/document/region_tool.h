#pragma once
// The region tool on the document: selecting with the primary button, moving
// and copying the selected cells, the keys' commands on a selection, and
// pasted cells floating until they are put down. Free of Qt.

#include "editor/canvas/canvas_controller.h"
#include "editor/document/document.h"

// The canvas's events while the region tool is chosen (canvas_events routes
// them here): a drag selects, or moves the selection's cells (copies them
// when `copy` is held at the press); the release puts moved cells down.
CanvasAnswer PressRegion(Document& d, const CanvasPointer& p, bool copy);
CanvasAnswer MoveRegion(Document& d, const CanvasPointer& p);
CanvasAnswer ReleaseRegion(Document& d, const CanvasPointer& p);

// The region tool (the drawing tools rest while it is chosen; choosing a
// tool drops the selection). SelectAll chooses it and selects every cell.
Shows ChooseRegionTool(Document& d);
Shows SelectAll(Document& d);
// Delete: the selected cells take kPaperIndex (floating cells go with them).
Shows DeleteSelection(Document& d);
// Cut, once the window has copied CopiedCells: with nothing selected every
// cell is selected first (SelectAll), then the selection is deleted; one step.
Shows Cut(Document& d);
// The arrow keys: the selection's cells move by (dx, dy), cut at the edges
// (no wrapping); each move of cells on the design is one step.
Shows MoveSelection(Document& d, int dx, int dy);
// Flips and turns of the selection about its centre: the cells float until
// put down, cut to the design only then, so a turn and its opposite give
// the same cells at the same place back. Without a selection they act on
// the whole design as before.
Shows FlipSelection(Document& d, bool horizontal);
Shows TurnSelection(Document& d, bool right);
// The cells a copy takes: the floating or selected cells, or the whole design.
CellPatch CopiedCells(const Document& d);
// Floats `patch` at the top-left of the selection, or of the design when
// there is none, selected and ready to move; the region tool is chosen.
Shows Paste(Document& d, const CellPatch& patch);
