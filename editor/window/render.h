#pragma once
// Rendering of the design on the canvas (290 x 290: 8 x 8 boxes between
// 1-pixel grid lines, doubled centre line) and the thumbnail (64 x 64, two
// pixels per cell), and where the canvas lies on the screen.

#include "editor/canvas/canvas_geometry.h"
#include "editor/model/editor_state.h"
#include "editor/model/shown_cells.h"
#include "toolkit/picture_surface.h"

inline constexpr ColorValue kGridColor = 13619151;  // red, green and blue 207

// The canvas picture: grid lines, then every cell box in its colour (of
// `colors`, or of the state's palette in use). `canvas` is made 290 x 290 if it is not.
void DrawCanvas(const EditorState& s, SurfaceImage& canvas);
void DrawCanvas(const CellStore& cells, const Palette& colors, SurfaceImage& canvas);
// The thumbnail: each cell as a 2 x 2 block. `thumbnail` is made 64 x 64 if it is not.
void DrawThumbnail(const EditorState& s, SurfaceImage& thumbnail);
void DrawThumbnail(const CellStore& cells, const Palette& colors, SurfaceImage& thumbnail);

// Brings the canvas and the thumbnail, which show the same cells, up to
// `cells` in `colors`: only the cells whose colour differs from `shown` are
// redrawn and repainted, so a render that changes no cell repaints nothing.
// Both are drawn whole when `shown` is not valid.
void RenderDesign(const CellStore& cells, const Palette& colors, PictureSurface& canvas, PictureSurface& thumbnail,
                  ShownCells& shown);

// Which canvas pixel each device pixel shows (PixelLayout, which see for the
// arguments): plain, so that at whole scales the screen shows the picture
// scaled exactly, with the doubled centre line one device pixel wider than
// the widest single grid line wherever plain sampling leaves it no wider
// (at scales just above 1), taken from the boxes beside it.
std::vector<int> CanvasPixelSources(int image_size, int logical_size, double ratio, double phase);
// The canvas's layout (PictureSurface::layout): CanvasPixelSources, and a
// pointer that may be on a box pixel or on a grid line is on the box.
inline const SurfaceLayout CanvasPixelAt(CanvasPixelSources, [](int p) { return !IsGridLine(p); });
