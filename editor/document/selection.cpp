#include "editor/document/selection.h"

#include <algorithm>

#include "common/texts.h"
#include "editor/draw/transforms.h"

CellRect RectBetween(int x1, int y1, int x2, int y2) {
  auto cut = [](int v) { return std::clamp(v, 0, kDesignSize - 1); };
  return {cut(std::min(x1, x2)), cut(std::min(y1, y2)), cut(std::max(x1, x2)), cut(std::max(y1, y2))};
}

CellPatch BlockOf(const EditorState& s, const CellRect& rect) {
  CellPatch b;
  b.width = rect.Width();
  b.height = rect.Height();
  for (int x = 0; x < b.width; ++x)
    for (int y = 0; y < b.height; ++y) {
      Cell(b.cells, x, y) = Cell(s, rect.x1 + x, rect.y1 + y);
      At(b.shown, x, y) = true;
    }
  return b;
}

void PutBlock(CellStore& cells, const CellPatch& block, int x, int y) {
  for (int i = 0; i < block.width; ++i)
    for (int j = 0; j < block.height; ++j)
      if (At(block.shown, i, j) && InDesign(x + i, y + j)) Cell(cells, x + i, y + j) = Cell(block.cells, i, j);
}

void ClearRect(EditorState& s, const CellRect& rect) {
  for (int x = rect.x1; x <= rect.x2; ++x)
    for (int y = rect.y1; y <= rect.y2; ++y) Cell(s, x, y) = kPaperIndex;
}

CellPatch TurnBlock(const CellPatch& block, bool right) {
  CellPatch t;
  t.width = block.height;
  t.height = block.width;
  TurnCells(block.cells, t.cells, block.width, block.height, right);
  TurnCells(block.shown, t.shown, block.width, block.height, right);
  return t;
}

CellPatch FlipBlock(const CellPatch& block, bool horizontal) {
  CellPatch f = block;
  FlipCells(block.cells, f.cells, block.width, block.height, horizontal);
  FlipCells(block.shown, f.shown, block.width, block.height, horizontal);
  return f;
}

std::string SelectionSizeText(const CellRect& rect) {
  return std::to_string(rect.Width()) + " × " + std::to_string(rect.Height());
}

std::string RegionToolText(const Selection& selection) {
  return selection.selected ? SelectionSizeText(selection.rect) : Tr("Selection", "選択");
}
