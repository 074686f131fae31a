#pragma once
// The design file: the palette number, then 32 lines of 32 comma-separated
// cell indices, every line ending in CR LF.

#include <filesystem>
#include <istream>
#include <string>

#include "editor/model/editor_state.h"

struct Design {
  Int16 palette = 0;    // NowPalette, 0..15
  DesignCells cells{};  // [x][y], 0..15
};

struct DesignReadResult {
  bool ok = false;
  Design design;        // complete only when ok
  int values_read = 0;  // values accepted before the reader stopped
  std::string error;    // why it stopped, in Japanese, naming the line and value; empty when ok
};

// The exact bytes of the design file for the state's palette and cells.
[[nodiscard]] std::string DesignFileText(const EditorState& s);

// Reads 1025 values (the palette number, then the cells row by row) separated
// by commas or line ends (CR LF or LF alone); the last may end the file.
// Nothing after the 1025th value is read. Blanks, empty items, anything that is
// not a decimal integer, a value written with more than 32 characters (sign and
// leading zeros included), values outside 0..15 and a failing read (a stream
// buffer that throws, as a file's does on EIO) fail the read; nothing is thrown.
[[nodiscard]] DesignReadResult ReadDesign(std::istream& in);

// Opens `path` (a regular file) and reads it with ReadDesign; a file that is
// missing, not a regular file or cannot be opened fails with its reason.
[[nodiscard]] DesignReadResult ReadDesignFile(const std::filesystem::path& path);

// Puts a design that was read whole into the state (palette and design cells).
void ApplyDesign(EditorState& s, const Design& d);
