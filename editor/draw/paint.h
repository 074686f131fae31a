#pragma once
// Flood fill of a side-connected region of one colour index.

#include "common/numeric.h"
#include "editor/model/editor_state.h"

// Recolours with the pen colour every cell reachable from (x, y) by side steps
// through cells of the start cell's index. Does nothing for a start cell
// outside the design or one that already holds the pen colour.
void Paint(EditorState& s, Int16 x, Int16 y);
