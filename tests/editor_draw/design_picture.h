#pragma once
// Test helpers that show the design as text: one line per row, top row first,
// '#' for a cell holding the pen colour and '.' for any other.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "editor/model/editor_state.h"

namespace draw_test {

// A two-corner shape, its arguments and the cells it must set.
struct ShapeCase {
  const char* name;
  int x1, y1, x2, y2;
  std::string expected;
};
using ShapeDraw = void (*)(EditorState&, Int16, Int16, Int16, Int16);

struct Run {
  int row, from, to;  // columns from..to of one row
};

// Every design cell set to `fill`, spare cells 0, pen colour `pen`.
inline EditorState Filled(Int16 fill, Int16 pen) {
  EditorState s;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) Cell(s, x, y) = fill;
  s.PenColor = pen;
  return s;
}

// A design holding every index 0..15 in a scattered arrangement.
inline EditorState Mixed(Int16 pen) {
  EditorState s;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) Cell(s, x, y) = static_cast<Int16>((7 * x + 3 * y + x * y) % 16);
  s.PenColor = pen;
  return s;
}

// Columns left..left+cols-1 of rows top..top+rows-1; cells outside the design show '.'.
inline std::string Window(const EditorState& s, int left, int top, int cols, int rows) {
  std::string text;
  for (int y = top; y < top + rows; ++y) {
    for (int x = left; x < left + cols; ++x) {
      const bool inside = x >= 0 && x < kDesignSize && y >= 0 && y < kDesignSize;
      text += inside && Cell(s, x, y) == s.PenColor ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}

inline std::string Picture(const EditorState& s) { return Window(s, 0, 0, kDesignSize, kDesignSize); }

// The design as hexadecimal colour indices, for tests that mix colours.
inline std::string IndexPicture(const EditorState& s) {
  std::string text;
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) text += "0123456789ABCDEF"[Cell(s, x, y) & 15];
    text += '\n';
  }
  return text;
}

inline std::string Blank() {
  std::string text;
  for (int y = 0; y < kDesignSize; ++y) text += std::string(kDesignSize, '.') + '\n';
  return text;
}

inline std::string Full() {
  std::string text;
  for (int y = 0; y < kDesignSize; ++y) text += std::string(kDesignSize, '#') + '\n';
  return text;
}

inline void Mark(std::string& picture, int x, int y) {
  if (x >= 0 && x < kDesignSize && y >= 0 && y < kDesignSize)
    picture[static_cast<std::size_t>(y * (kDesignSize + 1) + x)] = '#';
}

inline std::string PictureOfRuns(std::initializer_list<Run> runs) {
  std::string picture = Blank();
  for (const Run& r : runs)
    for (int x = r.from; x <= r.to; ++x) Mark(picture, x, r.row);
  return picture;
}

inline std::string PictureOfCells(std::initializer_list<std::pair<int, int>> cells) {
  std::string picture = Blank();
  for (const auto& [x, y] : cells) Mark(picture, x, y);
  return picture;
}

// Joins picture lines, each given without its line end.
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + '\n';
  return text;
}

// The picture moved by (dx, dy); what leaves the design is dropped.
inline std::string Shifted(const std::string& picture, int dx, int dy) {
  std::string moved = Blank();
  for (int y = 0; y < kDesignSize; ++y)
    for (int x = 0; x < kDesignSize; ++x)
      if (picture[static_cast<std::size_t>(y * (kDesignSize + 1) + x)] == '#') Mark(moved, x + dx, y + dy);
  return moved;
}

inline int PenCells(const EditorState& s) {
  int count = 0;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) count += Cell(s, x, y) == s.PenColor ? 1 : 0;
  return count;
}

inline bool SpareCellsClear(const EditorState& s) {
  for (int a = 0; a < kCellStorage; ++a)
    for (int b = kDesignSize; b < kCellStorage; ++b)
      if (Cell(s, a, b) != 0 || Cell(s, b, a) != 0) return false;
  return true;
}

// The index picture of `before` with the cells marked in `shape` set to its
// pen colour: what a primitive that draws `shape` must leave.
inline std::string IndexPictureWith(const EditorState& before, const std::string& shape) {
  EditorState expected = before;
  for (int y = 0; y < kDesignSize; ++y)
    for (int x = 0; x < kDesignSize; ++x)
      if (shape[static_cast<std::size_t>(y * (kDesignSize + 1) + x)] == '#') Cell(expected, x, y) = before.PenColor;
  return IndexPicture(expected);
}

}  // namespace draw_test
