#pragma once
// The region tool: a rectangle of selected cells, and cells floating above
// the design while they are moved or after a paste, until they are put down.
// Free of Qt; the document owns one (Document::selection).

#include <string>

#include "editor/model/editor_state.h"

// A rectangle of cells, both corners included (x1 <= x2, y1 <= y2).
struct CellRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool operator==(const CellRect&) const = default;
};

// Cells lifted from the design or pasted: `width` x `height` of `cells`
// ([x][y] from the block's top-left), the block's top-left at (x, y) in the
// design, which may lie partly outside it; `shown[x][y]` false leaves the
// design's cell there as it is (a pasted picture's transparent pixels).
struct CellPatch {
  DesignCells cells{};
  std::array<std::array<bool, kDesignSize>, kDesignSize> shown{};
  int width = 0, height = 0;
  bool operator==(const CellPatch&) const = default;
};

enum class SelectionDrag {
  kNone,
  kSelecting,  // the primary button drags out a new rectangle
  kMoving,     // the primary button drags the floating cells
};

struct Selection {
  bool tool = false;      // the region tool is chosen (the drawing tools then rest)
  bool selected = false;  // a rectangle is selected
  CellRect rect;          // the selected cells (the floating block's cells while floating)
  bool floating = false;  // `block` floats above the design at rect's top-left
  CellPatch block;
  int x = 0, y = 0;  // the floating block's top-left in the design
  // The half cell (0 or 1) each way that the last turn rounded the block's
  // top-left down by: twice its centre is 2 * x + width - 1 + half_x, which
  // the next turn keeps, so a turn and its opposite end where they began.
  int half_x = 0, half_y = 0;
  bool pasted = false;   // the floating block came from a paste: it stays up until put down
  DesignCells before{};  // a lifted block's design from before the lift, for Esc
  SelectionDrag drag = SelectionDrag::kNone;
  int press_x = 0, press_y = 0;  // the cell of the drag's press
  int start_x = 0, start_y = 0;  // the floating block's top-left at the press
};

// The rectangle from cell (x1, y1) to (x2, y2) in any order, cut to the design.
CellRect RectBetween(int x1, int y1, int x2, int y2);

// The cells of `rect` (inside the design) as a block, every cell shown.
CellPatch BlockOf(const EditorState& s, const CellRect& rect);

// Writes the shown cells of `block` into `cells` with its top-left at
// (x, y); cells outside the design are left out.
void PutBlock(CellStore& cells, const CellPatch& block, int x, int y);

// Sets every cell of `rect` to kPaperIndex.
void ClearRect(EditorState& s, const CellRect& rect);

// The block turned a quarter clockwise (`right`) or anticlockwise, or
// flipped left to right (`horizontal`) or top to bottom.
CellPatch TurnBlock(const CellPatch& block, bool right);
CellPatch FlipBlock(const CellPatch& block, bool horizontal);

// The size text lblPos shows while a selection is dragged: "W × H".
std::string SelectionSizeText(const CellRect& rect);
// What lblPos shows in place of the pointer's cell while the region tool is
// chosen, its mark: the selection's size, or "選択" while there is none.
std::string RegionToolText(const Selection& selection);
