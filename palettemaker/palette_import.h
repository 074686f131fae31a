#pragma once
// The palette forms Tintsmith opens, recognised by their content:
// - the palette file (16 decimal colour values);
// - a GIMP palette: a "GIMP Palette" line, optional "Name:" and "Columns:"
//   lines, "#" comments, then lines of three decimal components 0..255 and an
//   optional name;
// - a JASC palette: "JASC-PAL", "0100", a colour count, then that many lines
//   of three decimal components 0..255;
// - a hex list: one RRGGBB of exactly six hex digits per line, no blanks.
// A larger palette gives its first 16 colours; a smaller one fills the first
// entries and leaves the rest black.

#include <istream>
#include <optional>
#include <string>

#include "common/color_value.h"

enum class PaletteForm { kPaletteFile, kGimp, kJasc, kHex };

struct ImportedPalette {
  PaletteForm form = PaletteForm::kPaletteFile;
  Palette values{};
  int colors = 0;  // colours the file holds (16 for a palette file)
};

// The palette the stream holds (a seekable one: the palette file form is read
// again from the start), or nothing for a stream that is none of the
// four forms or holds a bad colour. Palette file values outside the colour
// range are kept as read.
[[nodiscard]] std::optional<ImportedPalette> ImportPalette(std::istream& in);
