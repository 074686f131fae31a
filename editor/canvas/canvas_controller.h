#pragma once
// The canvas's press, move and release for every tool, over the editor state
// and free of any widget: each event changes the state and answers what the
// window must show for it.

#include <string>

#include "common/buttons.h"
#include "editor/model/editor_state.h"

// A mouse event on the canvas: the button (kSecondaryButton or any other
// value) and the pointer in canvas pixels.
struct CanvasPointer {
  int button = kPrimaryButton;
  double x = 0;
  double y = 0;
};

enum class CanvasAction {
  kNothing,
  kRender,       // render the design (DrawPic)
  kPreview,      // render a PreviewFrame of the current tool at the event's cell
  kChooseColor,  // choose colour `color` (the swatch highlight moves, nothing renders)
};

struct CanvasAnswer {
  CanvasAction action = CanvasAction::kNothing;
  Int16 x = 0;  // the event's cell (GetPos of the pointer)
  Int16 y = 0;
  Int16 color = 0;  // kChooseColor: the colour index picked
};

// While drawing seamlessly (EditorState::Seamless) the press still takes the
// cell under the pointer (GetPos); moves and releases take SeamlessPos, so a
// drag past an edge goes on in the repeat beyond it.
CanvasAnswer CanvasPress(EditorState& s, const CanvasPointer& p);
// Every move also shows its cell as the position text (PositionText of x, y).
CanvasAnswer CanvasMove(EditorState& s, const CanvasPointer& p);
CanvasAnswer CanvasRelease(EditorState& s, const CanvasPointer& p);

// The tiled view's cells each way: its 3 x 3 repeats of the design.
inline constexpr int kTilesCells = 3 * kDesignSize;

// A mouse event on the tiled view: the button and the cell under the
// pointer, counted across the repeats (0..95 over the view; beyond its
// edges, held at them).
struct TilesPointer {
  int button = kPrimaryButton;
  int x = 0;
  int y = 0;
};

// The tiled view's events: the canvas's, at the cell each repeat shows
// (x mod 32, y mod 32), and drawn seamlessly whatever the mode, so a stroke
// from one repeat to the next goes on across the seam. The answers' cells
// are the view's (0..95). The secondary button picks the colour of the cell.
CanvasAnswer TilesPress(EditorState& s, const TilesPointer& p);
CanvasAnswer TilesMove(EditorState& s, const TilesPointer& p);
CanvasAnswer TilesRelease(EditorState& s, const TilesPointer& p);

// The position label's text for a cell, "x , y".
std::string PositionText(Int16 x, Int16 y);

// Draws the current tool's shape or stamp at cell (x, y) into the design (a
// drag shape from the anchor StartX, StartY); other tools draw nothing.
void DrawToolShape(EditorState& s, Int16 x, Int16 y);

// A preview: while it lives, the design holds the current tool's shape at the
// cell, for one render; when it ends, the design is back as it was.
struct PreviewFrame {
  PreviewFrame(EditorState& s, Int16 x, Int16 y);
  ~PreviewFrame();
  PreviewFrame(const PreviewFrame&) = delete;
  PreviewFrame& operator=(const PreviewFrame&) = delete;

  EditorState& s;
  CellStore saved;  // the cells as they were before the preview
};

// The undo tool's exchange of the design cells and UndoMap.
void ExchangeUndo(EditorState& s);
