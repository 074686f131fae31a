#include "editor/draw/transforms.h"

namespace {

// The design's cells as they are before a move that rewrites them.
DesignCells Before(const EditorState& s) {
  DesignCells before;
  CopyDesign(s.CellMap, before);
  return before;
}

// v moved by d along an axis of 32 cells, wrapped into 0..31.
int Wrap(int v, int d) {
  const int r = (v + d % kDesignSize) % kDesignSize;
  return r < 0 ? r + kDesignSize : r;
}

}  // namespace

void ShiftDesign(EditorState& s, int dx, int dy) {
  MoveBlockCells(Before(s), s.CellMap, kDesignSize, kDesignSize, [dx, dy](int x, int y) {
    return BlockCell{Wrap(x, dx), Wrap(y, dy)};
  });
}

void FlipDesignHorizontal(EditorState& s) { FlipCells(Before(s), s.CellMap, kDesignSize, kDesignSize, true); }

void FlipDesignVertical(EditorState& s) { FlipCells(Before(s), s.CellMap, kDesignSize, kDesignSize, false); }

void TurnDesignRight(EditorState& s) { TurnCells(Before(s), s.CellMap, kDesignSize, kDesignSize, true); }

void TurnDesignLeft(EditorState& s) { TurnCells(Before(s), s.CellMap, kDesignSize, kDesignSize, false); }
