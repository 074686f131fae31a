#include "editor/model/color_count.h"

#include <cstddef>
#include <cstdio>

#include "common/numeric.h"

ColorCounts CountColors(const CellStore& cells) {
  ColorCounts counts{};
  for (std::size_t x = 0; x < kDesignSize; ++x)
    for (std::size_t y = 0; y < kDesignSize; ++y) ++At(counts, cells[x][y]);
  return counts;
}

std::string ColorHex(ColorValue c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

std::string ShareText(int count) {
  // In tenths of a percent of the 1024 cells.
  const int tenths = static_cast<int>(RoundHalfEven(count * 1000.0 / (kDesignSize * kDesignSize)));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

std::string ColorCountText(const ColorCounts& counts, const Palette& colors) {
  std::string text;
  for (std::size_t i = 0; i < kPaletteSize; ++i)
    text += std::to_string(i + 1) + ", " + ColorHex(colors[i]) + ", " + std::to_string(counts[i]) + "\n";
  return text;
}
