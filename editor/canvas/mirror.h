#pragma once
// Mirror drawing: in a mirror mode what a pen, a drag shape, a stamp or the
// fill writes is also written at its mirror images about the vertical axis,
// the horizontal one or both. Each image is drawn from mirrored input cells,
// so a mirrored draw costs what its extra cells cost. While drawing
// seamlessly (DrawsSeamless) every image is drawn wrapped at the edges: the
// mirror images are taken first, then folded into the design.

#include <array>
#include <cstddef>

#include "editor/model/editor_state.h"

struct Tool;

struct MirrorCell {
  int x, y;
};
struct MirrorImages {
  std::array<MirrorCell, 4> cells;  // the cell itself first
  std::size_t count;                // 1, 2 or 4
};

// Design cell (x, y) and its mirror images under `mode` (kMirrorOff..kMirrorBoth).
MirrorImages MirrorImagesOf(Int16 mode, int x, int y);

// The tool's drag shape from the anchor (StartX, StartY) to (x, y), or its
// stamp at (x, y), and in a mirror mode the shape between the mirror images
// of both end cells or the stamp's figure reflected; other tools draw nothing.
// With the mode off it is the one plain call of the primitive.
void DrawToolMirrored(EditorState& s, const Tool& tool, Int16 x, Int16 y);

// A pen stroke: the pen's square of side `size` (the cell its top-left
// corner, cut at 31) at every design cell of the line from (x1, y1) to
// (x2, y2), and in a mirror mode those squares' mirror images. Returns
// whether the line has a cell in the design.
bool DrawPenMirrored(EditorState& s, int size, Int16 x1, Int16 y1, Int16 x2, Int16 y2);

// The flood fill from (x, y) and, in a mirror mode, from each of its mirror
// cells in turn.
void PaintMirrored(EditorState& s, Int16 x, Int16 y);

// The next mode in the order off, vertical, horizontal, both, off.
Int16 NextMirrorMode(Int16 mode);

// The mode's name for the user, UTF-8: "なし", "左右対称 (縦の軸)", ... (the
// source texts of the context "Mirror", translated where they are shown)
const char* MirrorModeName(Int16 mode);
