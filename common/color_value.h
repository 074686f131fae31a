#pragma once
// A colour as red + 256 * green + 65536 * blue, each component 0..255.

#include <array>
#include <cstdint>

using ColorValue = std::int32_t;

inline constexpr ColorValue kMinColorValue = 0;         // black
inline constexpr ColorValue kMaxColorValue = 16777215;  // white
inline constexpr int kPaletteSize = 16;

using Palette = std::array<ColorValue, kPaletteSize>;

constexpr ColorValue MakeColorValue(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int RedOf(ColorValue c) { return c & 0xFF; }
constexpr int GreenOf(ColorValue c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorValue c) { return (c >> 16) & 0xFF; }
