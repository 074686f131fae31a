#pragma once
// The canvas's keyboard cursor: a cell that the arrow keys move and Space
// presses and releases the primary button on, through the same canvas events
// as the mouse, with the pointer at the centre of the cursor's cell. Free of Qt.

#include <string>

#include "editor/canvas/canvas_controller.h"
#include "editor/document/document.h"

struct KeyCursor {
  Int16 x = 0, y = 0;  // the cursor's cell, always in the design
  bool held = false;   // Space is down: the primary button is pressed at the cursor (a mouse press ends it)
};

// The pointer at the centre of the cursor's cell, in canvas pixels.
CanvasPointer CursorPointer(const KeyCursor& c, int button = kPrimaryButton);

// Whether the arrow keys move the cursor: while no selection is active, and
// while Space is held (a drag under way, a selection's too).
bool CursorTakesArrows(const Document& d, const KeyCursor& c);

// An arrow key: the cursor moves by (dx, dy), stopping at the design's edges,
// and the canvas takes a move to its cell.
CanvasAnswer MoveKeyCursor(Document& d, KeyCursor& c, int dx, int dy);
// Space down: a primary press at the cursor; nothing while already held or
// while a mouse button is held on the canvas.
CanvasAnswer PressKeyCursor(Document& d, KeyCursor& c);
// Space up: the primary release at the cursor; nothing unless held.
CanvasAnswer ReleaseKeyCursor(Document& d, KeyCursor& c);
// Shift+Space: the secondary button's press and release at the cursor,
// which pick the colour of its cell; nothing while Space is held.
CanvasAnswer PickAtKeyCursor(Document& d, const KeyCursor& c);

// The cursor's cell and its colour as shown (floating cells over the
// design) for a screen reader:
// "x , y: 色 N #RRGGBB", N numbered 1 to 16 as the swatches are.
std::string KeyCursorText(const Document& d, const KeyCursor& c);
