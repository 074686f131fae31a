#pragma once
// Colours in linear light and in OKLab, and back to 8-bit sRGB: what the
// picture import and the palettes derived from pictures both measure with.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/color_value.h"

// A picture as 8-bit sRGB, three bytes (red, green, blue) per pixel, rows of
// `stride` bytes from the top. The bytes belong to the caller.
struct SrgbPicture {
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
  const std::uint8_t* bytes = nullptr;
};

// A colour in linear light, each component 0..1.
struct LinearColor {
  double r = 0;
  double g = 0;
  double b = 0;
};

struct OkLab {
  double L = 0;
  double a = 0;
  double b = 0;
};

double LinearFromSrgb(double encoded);  // both 0..1
double SrgbFromLinear(double linear);   // both 0..1
// One 8-bit sRGB component from linear light, clamped, halves to even.
int ByteOfLinear(double linear);
// The linear light of every 8-bit sRGB component value.
const std::array<double, 256>& LinearTable();
LinearColor LinearOf(ColorValue c);
OkLab OkLabOf(const LinearColor& c);
// The colour nearest to `c` in 8-bit sRGB, clamped to the gamut, halves to even.
ColorValue ColorOfOkLab(const OkLab& c);
// The squared distance between two colours in OKLab.
double Distance2(const OkLab& p, const OkLab& q);
