#include "editor/document/selection.h"

#include <algorithm>
#include <cstring>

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
  // The block's columns and rows inside the design; a column piece with
  // every cell shown is copied whole.
  const int i1 = std::max(0, -x), i2 = std::min(block.width, kDesignSize - x);
  const int j1 = std::max(0, -y), j2 = std::min(block.height, kDesignSize - y);
  if (j1 >= j2) return;
  for (int i = i1; i < i2; ++i) {
    const bool* shown = &At(block.shown, i, j1);
    const Int16* from = &Cell(block.cells, i, j1);
    Int16* to = &Cell(cells, x + i, y + j1);
    const std::size_t n = static_cast<std::size_t>(j2 - j1);
    if (std::memchr(shown, false, n) == nullptr)
      std::copy_n(from, n, to);
    else
      for (std::size_t j = 0; j < n; ++j)
        if (shown[j]) to[j] = from[j];
  }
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
