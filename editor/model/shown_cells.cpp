#include "editor/model/shown_cells.h"

std::vector<CellAt> TakeChangedCells(ShownCells& shown, const EditorState& s) {
  const Palette& colors = s.PalColor[static_cast<std::size_t>(s.NowPalette)];
  std::vector<CellAt> changed;
  if (!shown.valid) changed.reserve(kDesignSize * kDesignSize);
  for (std::size_t x = 0; x < kDesignSize; ++x) {
    for (std::size_t y = 0; y < kDesignSize; ++y) {
      const ColorValue c = colors[static_cast<std::size_t>(s.CellMap[x][y])];
      if (shown.valid && shown.color[x][y] == c) continue;
      shown.color[x][y] = c;
      changed.push_back({static_cast<Int16>(x), static_cast<Int16>(y)});
    }
  }
  shown.valid = true;
  return changed;
}
