#pragma once
// Fixed figures stamped around an anchor cell. Every figure spans columns
// x - 5 .. x + 6; star, ring and box span rows y - 5 .. y + 6, the heart
// rows y - 4 .. y + 5. Parts outside the design are cut cell by cell.

#include "common/numeric.h"
#include "editor/model/editor_state.h"

void DrawHurt(EditorState& s, Int16 x, Int16 y);         // heart, 80 cells
void DrawSTAR(EditorState& s, Int16 x, Int16 y);         // star, 72 cells
void DrawCircleStamp(EditorState& s, Int16 x, Int16 y);  // ring, 32 cells
void DrawBoxStamp(EditorState& s, Int16 x, Int16 y);     // 12 x 12 square outline, 44 cells

// The same figures drawn at (x, y), reflected: each of a figure's cells
// (c, r) is written at (31 - c, r) when `columns`, at (c, 31 - r) when `rows`,
// and at (31 - c, 31 - r) when both. A figure that is not symmetric, such as
// the heart upside down, comes out as its mirror image.
void DrawHurtReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows);
void DrawSTARReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows);
void DrawCircleStampReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows);
void DrawBoxStampReflected(EditorState& s, Int16 x, Int16 y, bool columns, bool rows);
