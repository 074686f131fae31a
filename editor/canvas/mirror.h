#pragma once
// Mirror drawing: in a mirror mode every cell a tool writes is also written
// at its mirror images about the vertical axis, the horizontal one or both.

#include <array>
#include <cstddef>
#include <functional>

#include "editor/model/editor_state.h"

struct MirrorCell {
  int x, y;
};
struct MirrorImages {
  std::array<MirrorCell, 4> cells;  // the cell itself first
  std::size_t count;                // 1, 2 or 4
};

// Design cell (x, y) and its mirror images under `mode` (kMirrorOff..kMirrorBoth).
MirrorImages MirrorImagesOf(Int16 mode, int x, int y);

// DrawMirrored in a mirror mode: `draw` runs on a blank copy, then every cell
// it wrote is written, with its mirror images, in the pen colour.
void DrawInMirrorMode(EditorState& s, const std::function<void(EditorState&)>& draw);

// Runs `draw` (a callable taking EditorState&) over the state; in a mirror
// mode the cells it writes are also written, in the pen colour, at their
// mirror images. `draw` must write the same cells whatever the design holds
// (every primitive but the flood fill): it runs once on a blank copy to
// learn them. With the mode off it is a plain call, as on every pointer move.
template <typename Draw>
void DrawMirrored(EditorState& s, const Draw& draw) {
  if (s.MirrorMode == kMirrorOff)
    draw(s);
  else
    DrawInMirrorMode(s, draw);
}

// The flood fill from (x, y) and, in a mirror mode, from each of its mirror
// cells in turn.
void PaintMirrored(EditorState& s, Int16 x, Int16 y);

// The next mode in the order off, vertical, horizontal, both, off.
Int16 NextMirrorMode(Int16 mode);

// The mode's name for the user, UTF-8: "なし", "左右対称 (縦の軸)", ...
const char* MirrorModeName(Int16 mode);
