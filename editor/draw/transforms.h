#pragma once
// Whole-design moves: shifts with wrap-around, flips and quarter turns. Each
// moves every design cell to exactly one other; the spare cells keep 0.

#include "editor/model/editor_state.h"

// Moves every cell by (dx, dy) cells; what leaves one edge comes in at the
// opposite one. Any whole numbers, negative ones included.
void ShiftDesign(EditorState& s, int dx, int dy);

// Mirror image left to right: column x goes to 31 - x.
void FlipDesignHorizontal(EditorState& s);
// Mirror image top to bottom: row y goes to 31 - y.
void FlipDesignVertical(EditorState& s);

// A quarter turn clockwise as seen: cell (x, y) goes to (31 - y, x).
void TurnDesignRight(EditorState& s);
// A quarter turn anticlockwise: cell (x, y) goes to (y, 31 - x).
void TurnDesignLeft(EditorState& s);
