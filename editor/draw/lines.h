#pragma once
// Straight lines and axis-parallel boxes of cells in the pen colour.

#include "common/numeric.h"
#include "editor/model/editor_state.h"

// The cells from (x1, y1) to (x2, y2), both ends included; where the ideal
// line passes midway between two cells, the one farther from the start wins.
void DrawLine(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// The four sides of the rectangle with opposite corners (x1, y1), (x2, y2).
void DrawBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// Every cell of that rectangle; the corners may come in any order.
void DrawFillBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);
