#pragma once
// Ellipse outline and filled ellipse around an anchor cell.

#include "common/numeric.h"
#include "editor/model/editor_state.h"

// Greatest common divisor of two non-negative numbers, by remainders (the
// remainder takes the dividend's sign); GetKouyaku(n, 0) = n.
Int16 GetKouyaku(Int16 a, Int16 b);

// Outline of the ellipse centred on (x1, y1) whose size is set by the extent
// cell (x2, y2); zero width or height gives the mirrored straight line.
void DrawCircle(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// The same ellipse filled: the cells reachable from the centre without
// crossing the outline take the pen colour, whatever the design held.
void DrawFillCircle(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// Both ellipses drawn seamlessly (seamless.h): the outline's cells, and the
// filled ellipse's, folded back into the design; the filled ellipse is its
// outline and every cell between the outline's cells of each row, which is
// what the fill from the centre reaches.
void DrawCircleSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);
void DrawFillCircleSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2);
