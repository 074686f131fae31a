#pragma once
// Rendering of the design on the canvas (290 x 290: 8 x 8 boxes between
// 1-pixel grid lines, doubled centre line) and the thumbnail (64 x 64, two
// pixels per cell), and the mapping of a pointer coordinate to a cell.

#include "editor/canvas/canvas_geometry.h"
#include "editor/model/editor_state.h"
#include "toolkit/picture_surface.h"

inline constexpr ColorValue kGridColor = 13619151;  // red, green and blue 207

// The canvas picture: grid lines, then every cell box in its colour.
void DrawCanvas(const EditorState& s, SurfaceImage& canvas);
// The thumbnail: each cell as a 2 x 2 block.
void DrawThumbnail(const EditorState& s, SurfaceImage& thumbnail);
