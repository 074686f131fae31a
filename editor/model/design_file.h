#pragma once
// The design file: the palette number, then 32 lines of 32 comma-separated
// cell indices, every line ending in CR LF.

#include <istream>
#include <string>

#include "editor/model/editor_state.h"

struct Design {
  Int16 palette = 0;   // NowPalette, 0..15
  DesignCells cells{}; // [x][y], 0..15
};

struct DesignReadResult {
  bool ok = false;
  Design design;        // complete only when ok
  int values_read = 0;  // values accepted before the reader stopped
  std::string error;    // why it stopped, for messages; empty when ok
};

// The exact bytes of the design file for the state's palette and cells.
[[nodiscard]] std::string DesignFileText(const EditorState& s);

// Reads 1025 values (the palette number, then the cells row by row) separated
// by commas or line ends (CR LF or LF alone); the last may end the file.
// Nothing after the 1025th value is read. Blanks, empty items, anything that is
// not a decimal integer, a value of more than five digits, and values outside
// 0..15 fail the read.
[[nodiscard]] DesignReadResult ReadDesign(std::istream& in);

// Puts a design that was read whole into the state (palette and design cells).
void ApplyDesign(EditorState& s, const Design& d);
