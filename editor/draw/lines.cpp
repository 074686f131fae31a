#include "editor/draw/lines.h"

#include <algorithm>
#include <cstdlib>

#include "editor/draw/cells.h"

void DrawLine(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 > x1 ? 1 : -1;
  const int sy = y2 > y1 ? 1 : -1;
  int x = x1;
  int y = y1;
  // Error-term walk along the longer extent; cells outside the design are
  // walked but not written, so a partly outside line keeps its inside cells.
  if (dx > dy) {
    int error = -dx;
    for (int k = 0; k <= dx; ++k) {
      Plot(s, x, y);
      x += sx;
      error += 2 * dy;
      if (error >= 0) {
        y += sy;
        error -= 2 * dx;
      }
    }
  } else {
    int error = -dy;
    for (int k = 0; k <= dy; ++k) {
      Plot(s, x, y);
      y += sy;
      error += 2 * dx;
      if (error >= 0) {
        x += sx;
        error -= 2 * dy;
      }
    }
  }
}

void DrawBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  DrawLine(s, x1, y1, x2, y1);
  DrawLine(s, x1, y2, x2, y2);
  DrawLine(s, x1, y1, x1, y2);
  DrawLine(s, x2, y1, x2, y2);
}

void DrawFillBox(EditorState& s, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
  // Columns are ordered so that the filled box draws in every drag direction.
  // Columns outside the design would only walk without writing, so they are
  // skipped.
  const int first = std::max<int>(std::min(x1, x2), 0);
  const int last = std::min<int>(std::max(x1, x2), kDesignSize - 1);
  for (int x = first; x <= last; ++x) {
    const Int16 column = static_cast<Int16>(x);
    DrawLine(s, column, y1, column, y2);
  }
}
