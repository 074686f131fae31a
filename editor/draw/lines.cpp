#include "editor/draw/lines.h"

#include <algorithm>
#include <cstddef>

#include "editor/draw/seamless.h"

void DrawLine(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  // Cells outside the design are left out, so a partly outside line keeps its inside cells.
  VisitLineCells(x1, y1, x2, y2, [&s](int x, int y) { Cell(s, x, y) = s.PenColor; });
}

void DrawBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  DrawLine(s, x1, y1, x2, y1);
  DrawLine(s, x1, y2, x2, y2);
  DrawLine(s, x1, y1, x1, y2);
  DrawLine(s, x2, y1, x2, y2);
}

void DrawFillBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  // Columns are ordered so that the filled box draws in every drag direction;
  // columns outside the design would write nothing and are skipped.
  const int first = std::max<int>(std::min(x1, x2), 0);
  const int last = std::min<int>(std::max(x1, x2), kDesignSize - 1);
  for (int x = first; x <= last; ++x) {
    const Int16 column = static_cast<Int16>(x);
    DrawLine(s, column, y1, column, y2);
  }
}

void DrawLineSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  DrawRepeated(s, DrawLine, x1, y1, x2, y2);
}

void DrawBoxSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  DrawRepeated(s, DrawBox, x1, y1, x2, y2);
}

void DrawFillBoxSeamless(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  DrawRepeated(s, DrawFillBox, x1, y1, x2, y2);
}
