#include "editor/draw/paint.h"

#include "editor/draw/cells.h"

namespace {

void Fill(EditorState& s, Int16 x, Int16 y, bool across_edges) {
  const Int16 pen = s.PenColor;
  const Int16 old = Cell(s, x, y);
  if (old == pen) return;
  // A cell is recoloured when it is taken, so none is taken twice.
  FloodFrom(
      x, y,
      [&s, pen, old](int cx, int cy) {
        Int16& cell = Cell(s, cx, cy);
        if (cell != old) return false;
        cell = pen;
        return true;
      },
      across_edges);
}

}  // namespace

void Paint(EditorState& s, Int16 x, Int16 y) {
  if (!InDesign(x, y)) return;
  Fill(s, x, y, false);
}

void PaintAcrossEdges(EditorState& s, Int16 x, Int16 y) {
  Fill(s, static_cast<Int16>(Wrapped(x)), static_cast<Int16>(Wrapped(y)), true);
}
