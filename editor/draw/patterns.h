#pragma once
// Patterns laid over the whole design in the pen colour (tools 4..8). They
// only set cells, so patterns in different colours can be laid over each other.

#include "common/numeric.h"
#include "editor/model/editor_state.h"

// One polka dot: an 8 x 8 disc with cut corners over columns x - 3 .. x + 4 and
// rows y - 3 .. y + 4. Each piece's corners are clamped into the design, so a
// piece wholly outside lands on the nearest edge row or column.
void DrawMIZUTAMA(EditorState& s, Int16 x, Int16 y);

void DrawVerticalStripes(EditorState& s);    // tool 4: columns 0-3, 8-11, 16-19, 24-27
void DrawHorizontalStripes(EditorState& s);  // tool 5: the same rows
void DrawCheck(EditorState& s);              // tool 6: both stripe patterns
void DrawPolkaDots(EditorState& s);          // tool 7: twelve dots, 416 cells
void DrawFillAll(EditorState& s);            // tool 8: all 1024 cells
